#!/usr/bin/env python3
"""Writes the SVG source of every texture listed in textures.tsv, the rasteriser's job list and the preview
layouts (contact sheet, assembled character). Files whose content did not change are left untouched, so the
rasteriser only renders what changed."""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artgen import svg  # noqa: E402
from artgen import board, character, equipment, scenery, ui  # noqa: E402,F401  (modules register drawings)
from artgen import previews  # noqa: E402

SCALE = 4


def read_manifest(path):
    textures = []
    with open(path, encoding="utf-8") as manifest:
        for number, line in enumerate(manifest, 1):
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 4 or not fields[1].endswith(".png"):
                raise SystemExit(f"{path}:{number}: expected 'value<TAB>file.png<TAB>width<TAB>height'")
            textures.append((int(fields[0]), fields[1][:-4], float(fields[2]), float(fields[3])))
    return textures


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as existing:
            if existing.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--manifest", required=True)
    parser.add_argument("--svg-dir", required=True)
    parser.add_argument("--png-dir", required=True)
    parser.add_argument("--preview-dir", required=True)
    args = parser.parse_args()

    textures = read_manifest(args.manifest)
    names = {name for _, name, _, _ in textures}
    undrawn = sorted(name for name in names if svg.drawing(name) is None)
    unlisted = sorted(svg.registered_names() - names)
    if undrawn or unlisted:
        raise SystemExit(f"textures without a drawing: {undrawn}; drawings not in the manifest: {unlisted}")
    sizes = {name: (w, h) for _, name, w, h in textures}
    equipment.check_sizes(sizes)
    for name, size in character.PART_SIZES.items():
        if sizes.get(name) != size:
            raise SystemExit(f"{name}: manifest size {sizes.get(name)} != {size}")

    os.makedirs(args.svg_dir, exist_ok=True)
    os.makedirs(args.png_dir, exist_ok=True)
    os.makedirs(args.preview_dir, exist_ok=True)
    jobs = []
    for _, name, width, height in textures:
        body = svg.drawing(name)(width, height)
        source = os.path.join(args.svg_dir, name + ".svg")
        write_if_changed(source, svg.document(width, height, body, SCALE))
        jobs.append(f"{source} {os.path.join(args.png_dir, name + '.png')} {round(width * SCALE)} {round(height * SCALE)}")
    write_if_changed(os.path.join(args.svg_dir, "jobs.txt"), "\n".join(jobs) + "\n")

    write_if_changed(
        os.path.join(args.preview_dir, "textures.layout"), previews.contact_sheet(textures, args.png_dir, SCALE)
    )
    write_if_changed(os.path.join(args.preview_dir, "character.layout"), previews.characters(args.png_dir, SCALE))
    write_if_changed(os.path.join(args.preview_dir, "screens.layout"), previews.screens(args.png_dir, SCALE, sizes))


if __name__ == "__main__":
    main()
