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


class Panel:
    """A region of the screens preview with its own point coordinates (y up, origin at its lower-left)."""

    def __init__(self, lines, png_dir, scale, left, top, height):
        self.lines, self.png_dir, self.scale = lines, png_dir, scale
        self.left, self.top, self.height = left, top, height

    def x(self, x):
        return self.left + x * self.scale

    def y(self, y):
        return self.top + (self.height - y) * self.scale

    def image(self, texture, x, y, anchor=(0.5, 0.5), scale=1):
        self.lines.append(f"image {os.path.join(self.png_dir, texture + '.png')} {self.x(x):.2f} {self.y(y):.2f} "
                          f"{scale:g} {scale:g} 0 {anchor[0]:g} {anchor[1]:g}")

    def rect(self, x, y, w, h, rgba):
        self.lines.append(f"rect {self.x(x):.2f} {self.y(y + h):.2f} {w * self.scale:.2f} {h * self.scale:.2f} "
                          + " ".join(str(c) for c in rgba))

    def clip(self, x, y, w, h):
        self.lines.append(f"clip {self.x(x):.2f} {self.y(y + h):.2f} {w * self.scale:.2f} {h * self.scale:.2f}")


def _alert(panel, w, h, color):
    """Built the way the game builds an alert's background."""
    s = 2
    panel.rect(s, 4 * s, w - 4 * s, h - 7 * s, color)
    n = math.ceil(h / 15)
    panel.image("alert_top", w / 2, 15 * n - 7.5)
    panel.image("alert_bottom", w / 2, 7.5)
    panel.clip(0, 7.5, w - 5, h - 15)
    for c in range(math.ceil(w / 50)):
        for r in range(math.ceil(h / 50)):
            offset = (0, -15, 15)[c % 3]
            panel.image(f"alert_background{(c * 5 + r * 7) % 12 + 1}", (c + 0.5) * 50, (r + 0.5) * 50 + offset)
    panel.image("alert_flash", w / 2, h / 2)
    panel.lines.append("noclip")
    for i in range(n - 2):
        panel.image("alert_middle", w / 2, (i + 1.5) * 15)
    panel.image("alert_button_ok", w / 2 - s, 2 * s)
    panel.image("alert_button_cancel", w - 2 * s, h - 2 * s)


def _tip(panel, w, h):
    n = h // 15
    panel.image("tip_top", w / 2, h - 7.5)
    panel.image("tip_bottom", w / 2, 7.5)
    for i in range(n - 2):
        panel.image("tip_middle", w / 2, (i + 1.5) * 15)


BOARD = [
    # row from the top: (floor tile, object, cover) per cell
    [(1, "node_letter", None), (2, "node_letter", None), (3, "node_letter", None), (None, "node_letter_use", None),
     (None, "node_letter", "node_chain_armor1"), (None, "node_letter", "node_chain_armor3")],
    [(None, "node_gold", None), (None, "pearl", None), (None, "node_coin", None), (None, "monster", None),
     (None, "node_multi_hit", None), (None, "squid", None)],
    [(None, "node_wall_armor1", None), (None, "node_wall_armor3", None), (None, "bomb", None),
     (None, "node_trash_armor1", None), (None, "node_trash_armor3", None), (None, "node_viral_source", None)],
    [(None, "node_letter", "node_earth_armor1"), (None, "node_letter", "node_earth_armor3"),
     (None, "node_letter", "node_ice"), (None, "node_ice_source", None), (None, "node_letter", "node_viral"),
     (1, "node_letter", None)],
]


def _board(panel):
    cell = 34
    rows = len(BOARD)
    panel.rect(0, 0, cell * 6, cell * rows, (40, 60, 110, 255))
    for r, row in enumerate(BOARD):
        for c, (floor, thing, cover) in enumerate(row):
            x, y = c * cell + cell / 2, (rows - 1 - r) * cell + cell / 2
            if floor:
                panel.image(f"node_tile_armor{floor}", x, y)
            if thing == "pearl":
                panel.image("node_pearl_sun", x - 8.5, y)
                panel.image("node_pearl_moon", x + 8.5, y)
            elif thing == "monster":
                panel.image("node_monster", x, y)
                panel.image("node_monster_shield", x, y)
            elif thing == "squid":
                panel.image("node_letter", x, y)
                panel.image("node_squid", x, y + 6, scale=0.8)
            elif thing == "bomb":
                panel.image("node_bomb", x, y)
                panel.image("node_bomb_fire", x - cell / 2 + 0.95 * cell, y - cell / 2 + 0.95 * cell)
            else:
                panel.image(thing, x, y)
            if cover:
                panel.image(cover, x, y)


def screens(png_dir, scale):
    """The frame pieces assembled the way the game assembles them, and a sample of the board."""
    width = 260 + 20 + 260 + 20 + 154 + 20 + 204 + 20
    lines = [f"canvas {width * scale} {260 * scale} 70 90 130"]
    _alert(Panel(lines, png_dir, scale, 10 * scale, 20 * scale, 165), 260, 165, (20, 116, 213, 255))
    _alert(Panel(lines, png_dir, scale, 290 * scale, 20 * scale, 120), 260, 120, (200, 32, 32, 255))
    _tip(Panel(lines, png_dir, scale, 570 * scale, 20 * scale, 60), 154, 60)
    _tip(Panel(lines, png_dir, scale, 570 * scale, 100 * scale, 30), 154, 30)
    _board(Panel(lines, png_dir, scale, 744 * scale, 20 * scale, 136))
    board = Panel(lines, png_dir, scale, 744 * scale, 170 * scale, 70)
    board.image("node_boss", 34, 35)
    board.image("node_boss_flying_background", 136, 35, scale=0.5)
    board.image("node_boss_flying_mouth_hit", 136, 35 - 68 * 0.15, scale=0.5)
    return "\n".join(lines) + "\n"
