"""Layouts for the art_preview tool: a contact sheet of every texture, and the character assembled from its
parts the way the game places them (bare, and wearing each equipment set)."""

import math
import os

from . import character, equipment

CELL_W, CELL_H, BOX = 150, 172, 136
COLUMNS = 18


def contact_sheet(textures, png_dir, scale):
    rows = math.ceil(len(textures) / COLUMNS)
    lines = [f"canvas {COLUMNS * CELL_W} {rows * CELL_H} 250 248 240"]
    for i, (value, name, width, height) in enumerate(textures):
        x, y = (i % COLUMNS) * CELL_W + 7, (i // COLUMNS) * CELL_H + 6
        lines.append(f"checker {x} {y} {BOX} {BOX}")
        lines.append(f"fit {os.path.join(png_dir, name + '.png')} {x} {y} {BOX} {BOX}")
        label = name if len(name) <= 24 else name[:23] + "~"
        lines.append(f"text {x} {y + BOX + 12} 10 {value} {label}")
        lines.append(f"text {x} {y + BOX + 24} 10 {width:g}x{height:g} pt")
    return "\n".join(lines) + "\n"


class Sprite:
    """One placed texture of the preview: a tiny scene graph with anchors, z orders and rotations."""

    def __init__(self, texture, size, anchor=(0.5, 0.5), position=(0, 0), z=0, rotation=0):
        self.texture, self.size, self.anchor = texture, size, anchor
        self.position, self.z, self.rotation = position, z, rotation
        self.children = []

    def add(self, child):
        self.children.append(child)
        return child


def _multiply(a, b):
    return (
        a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
        a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
        a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5],
    )


def _local(sprite):
    # y up; a positive rotation turns clockwise, as on screen.
    r = math.radians(-sprite.rotation)
    c, s = math.cos(r), math.sin(r)
    ax, ay = sprite.anchor[0] * sprite.size[0], sprite.anchor[1] * sprite.size[1]
    x, y = sprite.position
    return (c, s, -s, c, x - (c * ax - s * ay), y - (s * ax + c * ay))


def _draw_order(sprite, parent_matrix, parent_rotation, out):
    matrix = _multiply(parent_matrix, _local(sprite))
    rotation = parent_rotation + sprite.rotation
    ordered = sorted(enumerate(sprite.children), key=lambda item: (item[1].z, item[0]))
    for _, child in ordered:
        if child.z < 0:
            _draw_order(child, matrix, rotation, out)
    if sprite.texture:
        out.append((sprite, matrix, rotation))
    for _, child in ordered:
        if child.z >= 0:
            _draw_order(child, matrix, rotation, out)


def _place(root, png_dir, scale, left, top, height):
    lines = []
    drawn = []
    _draw_order(root, (1, 0, 0, 1, 0, 0), 0, drawn)
    for sprite, m, rotation in drawn:
        ax, ay = sprite.anchor[0] * sprite.size[0], sprite.anchor[1] * sprite.size[1]
        wx, wy = m[0] * ax + m[2] * ay + m[4], m[1] * ax + m[3] * ay + m[5]
        lines.append(
            f"image {os.path.join(png_dir, sprite.texture + '.png')} {left + wx * scale:.2f} "
            f"{top + (height - wy) * scale:.2f} 1 1 {rotation:g} {sprite.anchor[0]:g} {sprite.anchor[1]:g}"
        )
    return lines


def characters(png_dir, scale):
    poses = [("no equipment", None, 0)] + [(name, name, 0) for name in equipment.SET_NAMES] + [
        ("arms raised", None, -120)]
    w, h = character.WIDTH, character.HEIGHT
    cell_w, cell_h = (w + 30) * scale, (h + 34) * scale
    columns = 6
    rows = math.ceil(len(poses) / columns)
    lines = [f"canvas {columns * cell_w} {rows * cell_h} 190 225 250"]
    for i, (title, set_name, arm_rotation) in enumerate(poses):
        left = (i % columns) * cell_w + 15 * scale
        top = (i // columns) * cell_h + 24 * scale
        lines.append(f"checker {left} {top} {w * scale} {h * scale}")
        root = character.assemble(Sprite, equipment.items_of_set(set_name) if set_name else [], arm_rotation)
        lines += _place(root, png_dir, scale, left, top, h)
        lines.append(f"text {left} {top - 8 * scale} {9 * scale} {title}")
    return "\n".join(lines) + "\n"
