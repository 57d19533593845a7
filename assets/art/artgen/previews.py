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

    def image(self, texture, x, y, anchor=(0.5, 0.5), scale=1, rotation=0):
        scale *= self.scale / 4  # the images hold 4 pixels per point
        self.lines.append(f"image {os.path.join(self.png_dir, texture + '.png')} {self.x(x):.2f} {self.y(y):.2f} "
                          f"{scale:g} {scale:g} {rotation:g} {anchor[0]:g} {anchor[1]:g}")

    def gradient(self, x, y, w, h, top, bottom, bands=48):
        for i in range(bands):
            t = i / (bands - 1)
            color = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)
            self.rect(x, y + h - (i + 1) * h / bands, w, h / bands + 0.5, color)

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


def _level_completed(panel, w=260):
    """The level-completed alert's pieces at the places its layout gives them."""
    stars_h, label_h = 120, 22
    h = math.ceil((40 + stars_h + label_h + 40 + 80) / 15) * 15
    _alert(panel, w, h, (20, 116, 213, 255))
    panel.clip(0, 7.5, w - 5, h - 15)
    panel.image("alert_shine", w / 2, h / 2, scale=1.2)
    panel.image("alert_center_flash", w / 2, 0.65 * h)
    panel.lines.append("noclip")
    y0 = h - 40 - stars_h / 2 - 5
    panel.image("alert_ribbon", w / 2 - 2, y0 - 0.1 * stars_h)
    for (dx, dy), side, full in (((-63, 0), "left", True), ((0, 20), "center", True), ((63, 0), "right", False)):
        panel.image(f"star_{side}_{'full' if full else 'blank'}", w / 2 - 2 + dx, y0 + dy)
    y1 = y0 - stars_h / 2 + 5
    panel.image("alert_level_panel", w / 2, y1)
    for i, (y, icon) in enumerate(((y1 - 40, "alert_completed_reward"), (y1 - 60, "alert_completed_bonus"), (y1 - 90, None))):
        if icon:
            panel.image(icon, 0.2 * w, y, anchor=(0, 0.5))
        panel.image("alert_completed_coins", 0.8 * w, y - 1.6, anchor=(1, 0.5))
    panel.rect(0.2 * w, y1 - 75, 0.6 * w, 2, (255, 255, 255, 51))
    panel.image("add_ruby", 0, h)


def _level_screen(panel, w=320, h=480):
    """The level screen laid out the way the level scene lays it out, with a sample board."""
    panel.gradient(0, 0, w, h, (30, 115, 244), (11, 51, 153))
    panel.image("game_background_moon", 45, h - 80)
    panel.image("game_background_forest", w / 2, 90)
    for x, y in ((90, 420), (150, 380), (260, 430), (30, 330), (300, 300)):
        panel.image("game_background_star", x, y, scale=0.3)
    panel.image("game_background_witch", 230, h - 22 - 10)
    panel.image("game_settings_button", 22, h - 22)
    panel.image("game_task_button", w - 22, h - 22)
    panel.image("game_task_node", w / 2, h - 34)
    panel.image("node_gold", (w - 220) / 2 + 73.3, h - 34)
    panel.image("node_monster", (w - 220) / 2 + 146.7, h - 34)
    lx, ly = w - (w - 204) / 4 + 2, h - 68 - 10 - 17
    panel.image("limit_word_count", lx, ly)
    for dx in (-13.5, 13.5):
        panel.image("digit_counter_panel", lx + dx, ly - 39)
        panel.image("digit_counter_line", lx + dx, ly - 39)
    bx, by = w / 2, h / 2
    panel.rect(bx - 104, by - 172, 208, 344, (221, 175, 40, 255))
    panel.rect(bx - 102, by - 170, 204, 340, (76, 128, 190, 255))
    cells = {(0, 9): "node_wall_armor2", (5, 9): "node_bomb", (2, 5): "node_gold", (3, 5): "node_coin",
             (1, 2): "node_multi_hit", (4, 7): "node_viral_source", (3, 1): "node_ice_source", (0, 0): "node_trash_armor1"}
    covers = {(1, 8): "node_chain_armor2", (4, 3): "node_ice", (2, 2): "node_earth_armor2", (5, 5): "node_viral"}
    for c in range(6):
        for r in range(10):
            x, y = bx - 102 + 17 + 34 * c, by - 170 + 17 + 34 * r
            if (c + r) % 4 == 0 and (c, r) not in cells:
                panel.image(f"node_tile_armor{1 + (c * 3 + r) % 3}", x, y)
            panel.image(cells.get((c, r), "node_letter_use" if (c, r) == (2, 7) else "node_letter"), x, y)
            if (c, r) in covers:
                panel.image(covers[(c, r)], x, y)
    panel.image("node_monster", bx - 102 + 17 + 34 * 4, by - 170 + 17 + 34 * 1)
    panel.image("node_squid", bx - 102 + 17 + 34 * 1, by - 170 + 17 + 34 * 6 + 6, scale=0.8)
    wy = by - 192
    panel.image("game_word_background", bx, wy)
    panel.image("game_clear_word", bx - 90 - 17, wy + 2)
    panel.image("game_backspace", bx + 90 + 17, wy + 2)
    panel.image("game_enter_word", bx, wy - 32.3)
    for i, hint in enumerate(("hint_letter", "hint_word", "hint_refresh")):
        panel.image(hint, w - 22, 22 + 39 * i)
        panel.image("hint_badge", w - 22 + 12, 22 + 39 * i - 12)
    panel.image("buy_hints", 22, 22)


def _home_screen(panel, w=320, h=480):
    panel.gradient(0, 0, w, h, (30, 115, 244), (11, 51, 153))
    panel.image("home_sunrise", w / 2, h / 4)
    panel.gradient(0, 0, w, h / 4, (0, 19, 1), (35, 90, 45))
    for i in range(5):
        for j in range(3):
            panel.image(f"home_grass{(i + j) % 4 + 1}", w / 5 * (0.25 + i + 0.5 * ((i * 7 + j * 3) % 10) / 10),
                        h / 4 / 3 * j - 10 + h / 12 * 0.5 * ((i + j * 5) % 10) / 10, anchor=(0.5, 0))
    panel.image("home_stonehenge", w / 2, h / 4 + 32)
    cx, cy = (w - 150) * 0.4, (h - 208) * 0.3
    root = character.assemble(Sprite, [])
    drawn = []
    _draw_order(root, (1, 0, 0, 1, cx, cy), 0, drawn)
    for sprite, m, rotation in drawn:
        ax, ay = sprite.anchor[0] * sprite.size[0], sprite.anchor[1] * sprite.size[1]
        panel.image(sprite.texture, m[0] * ax + m[2] * ay + m[4], m[1] * ax + m[3] * ay + m[5], sprite.anchor)
    panel.image("home_button_play", w / 2, h * 0.09)
    panel.image("home_button_ad", w / 2 + 56, h * 0.09 - 8.5)
    panel.image("game_settings_button", 22, 22)
    for i, name in enumerate(("home_button_feedback", "home_button_daily_quest")):
        panel.image(name, 22, 22 + 39 * (i + 1))
    panel.image("home_button_inventory", 22, 22 + 39 * 2 + 73)
    panel.image("home_button_rules", w - 22, 22)
    panel.image("money_panel", 5 + 40, h - 5 - 13)
    panel.image("money_ruby", 5 + 11 + 5, h - 5 - 13)
    panel.image("money_panel", 5 + 40, h - 5 - 13 - 31)
    panel.image("money_coins", 5 + 11 + 5, h - 5 - 13 - 31)
    panel.image("node_life", w - 5 - 20, h - 5 - 18)


def _wardrobe(panel, sizes, w=320, h=480):
    """The wardrobe laid out as its scene lays it out, the character wearing the viking set."""
    panel.gradient(0, 0, w, h, (30, 115, 244), (11, 51, 153))
    panel.image("inventory_floor", w / 2, h / 2)
    worn = equipment.items_of_set("viking")
    cx, cy = (w - 150) * 0.4, h * 0.5
    drawn = []
    _draw_order(character.assemble(Sprite, worn), (1, 0, 0, 1, cx, cy), 0, drawn)
    for sprite, m, rotation in drawn:
        ax, ay = sprite.anchor[0] * sprite.size[0], sprite.anchor[1] * sprite.size[1]
        panel.image(sprite.texture, m[0] * ax + m[2] * ay + m[4], m[1] * ax + m[3] * ay + m[5], sprite.anchor)

    def fitted(texture, x, y, box):
        tw, th = sizes[texture]
        panel.image(texture, x, y, scale=min(1, box / tw, box / th))

    slots = {"head": (0.14, 0.88), "face": (0.86, 0.88), "body": (0.14, 0.6), "hand_left": (0.86, 0.74),
             "hand_right": (0.14, 0.74), "boots": (0.86, 0.6)}
    for slot, (fx, fy) in slots.items():
        panel.image("inventory_equipped_cell", fx * w, fy * h)
        fitted(f"equipment_type_{slot}" if slot in ("face", "boots") else {
            "head": "equipment_item_viking_helmet", "body": "equipment_item_viking_belt",
            "hand_left": "equipment_item_viking_hammer", "hand_right": "equipment_item_viking_shield"}[slot],
            fx * w, fy * h, 30)
    gx, gy = w / 2, h * 0.25 - 17
    for k, slot in enumerate(("head", "face", "body", "hand_right", "hand_left", "boots")):
        panel.image("inventory_bookmark_selected" if k == 0 else "inventory_bookmark", gx - 118 + 45.33 * k, gy + 100)
        panel.image(f"equipment_type_{slot}", gx - 118 + 45.33 * k, gy + 100, scale=0.7)
    panel.image("inventory_panel", gx + 2, gy - 2)
    heads = [item.texture for item in equipment.ITEMS if item.head_bold]
    for i in range(5):
        for j in range(8):
            x, y = gx - 119 + 34 * j, gy + 68 - 34 * i
            panel.image("inventory_cell", x, y)
            if i * 8 + j < len(heads):
                fitted(heads[i * 8 + j], x, y, 28)
    panel.image("button_back", 22, 22)
    panel.image("inventory_button_shop", w - 22, h - 22)
    panel.image("money_panel", 5 + 40, h - 5 - 13)
    panel.image("money_coins", 5 + 11 + 5, h - 5 - 13)


def screens(png_dir, scale, sizes):
    """The frame pieces assembled the way the game assembles them, and a sample of the board."""
    width = 260 + 20 + 260 + 20 + 154 + 20 + 204 + 20
    lines = [f"canvas {width * scale} {(260 + 500 + 500) * scale} 70 90 130"]
    _wardrobe(Panel(lines, png_dir, scale, 10 * scale, 770 * scale, 480), sizes)
    _level_screen(Panel(lines, png_dir, scale, 10 * scale, 270 * scale, 480))
    _home_screen(Panel(lines, png_dir, scale, 350 * scale, 270 * scale, 480))
    _level_completed(Panel(lines, png_dir, scale, 700 * scale, 300 * scale, 315))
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
