"""The 54 equipment items. Each is drawn in the coordinates of the character part that carries it (points,
y down, the same canvases as in character.py) and cropped to a box centred on the item's anchor point, so it
lands where it belongs when the game centres it there."""

import math

from .character import PARTS, SKIN
from .svg import (INK, art, circle, defs, ellipse, fmt, gloss, group, line, linear_gradient, path, polygon,
                  polyline, rect, shade, star)

SET_NAMES = ["beginner", "pirate", "chef", "doctor", "hockey", "viking", "tourist", "engineer", "joker"]
SLOT_PARTS = [["HEAD"], ["HEAD"], ["HAND_RIGHT"], ["HAND_LEFT"], ["BODY"], ["LEG_RIGHT", "LEG_LEFT"]]
ABOVE_EXCEPTIONS = {2, 9, 14, 33}


class Item:
    def __init__(self, number, name, anchor, size, draw):
        self.number, self.texture, self.anchor, self.size, self.draw = number, "equipment_item_" + name, anchor, size, draw
        place = (number - 1) % 6
        self.parts = SLOT_PARTS[place]
        self.head_bold = place == 0
        self.above = place in (0, 4, 5) or number in ABOVE_EXCEPTIONS

    def part_size(self):
        return PARTS[self.parts[0]][1]

    def svg(self, w, h):
        pw, ph = self.part_size()
        cx, cy = self.anchor[0] * pw, ph - self.anchor[1] * ph
        return group(self.draw(), f"translate({fmt(w / 2 - cx)} {fmt(h / 2 - cy)})")


ITEMS = []


def item(number, name, anchor, size):
    def register(draw):
        entry = Item(number, name, anchor, size, draw)
        ITEMS.append(entry)
        art(entry.texture)(entry.svg)
        return draw

    return register


def items_of_set(set_name):
    first = SET_NAMES.index(set_name) * 6 + 1
    return [entry for entry in ITEMS if first <= entry.number < first + 6]


def check_sizes(manifest_sizes):
    for entry in ITEMS:
        if manifest_sizes.get(entry.texture) != entry.size:
            raise SystemExit(f"{entry.texture}: manifest size {manifest_sizes.get(entry.texture)} != {entry.size}")


# Shared shapes --------------------------------------------------------------------------------------------

def cap_crown(color, top=12, bottom=50, left=12, right=110):
    mid = (left + right) / 2
    return path(f"M{left} {bottom} Q{left} {top} {mid} {top} Q{right} {top} {right} {bottom} Z", color, INK, 2)


def glasses(x1, x2, y, r, frame, lens="#ffffff", lens_opacity=0.35, temple_to=34, square=False):
    body = line(temple_to, y - 3, x1 - r, y - 2, frame, 2.2)
    body += path(f"M{x1 + r} {y - 2} Q{(x1 + x2) / 2} {y - 6} {x2 - r} {y - 2}", "none", frame, 2.2)
    for x in (x1, x2):
        if square:
            body += rect(x - r, y - r * 0.8, 2 * r, 1.6 * r, lens, frame, 2.4, 3, f'fill-opacity="{lens_opacity}"')
        else:
            body += circle(x, y, r, lens, frame, 2.4, f'fill-opacity="{lens_opacity}"')
    return body


def belt(color, buckle, y=41.4):
    return (
        rect(-0.5, y - 5, 49, 10, color, INK, 1.6, 2)
        + rect(18, y - 6, 11, 12, buckle, INK, 1.6, 2)
        + rect(21, y - 3, 5, 6, color, None, 0, 1)
    )


def shoe(color, sole, top, toe=26, heel=4, bottom=23.5):
    return (
        path(f"M{heel} {bottom} L{heel} {top} Q{heel + 8} {top - 1} {heel + 10} {top} "
             f"L{heel + 11} {bottom - 7} Q{toe} {bottom - 8} {toe} {bottom - 2} L{toe} {bottom} Z", color, INK, 1.6)
        + rect(heel - 0.5, bottom - 2.5, toe - heel + 1, 3, sole, INK, 1.2, 1.5)
    )


def stick(x1, y1, x2, y2, color, width):
    return line(x1, y1, x2, y2, INK, width + 3) + line(x1, y1, x2, y2, color, width)


# Beginner -------------------------------------------------------------------------------------------------

@item(1, "beginner_cap", (0.57, 0.7), (112, 50))
def beginner_cap():
    return (
        path("M84 48 Q112 44 124 56 Q104 60 82 54 Z", "#2f9e44", INK, 2)
        + cap_crown("#51cf66", 14, 52, 14, 106)
        + path("M30 40 Q60 30 92 38", "none", "#2f9e44", 2)
        + circle(60, 13, 4, "#ffd43b", INK, 1.5)
        + star(64, 32, 7, 3, "#ffd43b", INK, 1.2)
    )


@item(2, "beginner_wizzen_glasses", (0.59, 0.33), (76, 26))
def beginner_glasses():
    return glasses(68.4, 97.2, 79.6, 11, "#7a4a1f", "#e6f4ff", 0.3, temple_to=34)


@item(3, "beginner_magic_book", (0.8, 0.3), (22, 24))
def magic_book():
    return (
        rect(8.5, 20.5, 21, 23, "#7b2cbf", INK, 1.6, 2)
        + rect(9.5, 21.5, 4, 21, "#5a189a", None, 0)
        + star(21, 32, 6, 2.6, "#ffd43b", INK, 1)
        + rect(27, 22, 2.5, 20, "#fff3d6", None, 0)
    )


@item(4, "beginner_magic_wand", (1.35, 0.8), (37, 66))
def magic_wand():
    return (
        stick(16, 40, 44, -12, "#5c3d2e", 2.6)
        + line(40, -5, 44, -12, "#ffffff", 2.6)
        + star(45, -16, 7.5, 3.2, "#ffd43b", INK, 1.4)
        + circle(38, -21, 1.4, "#fff3a0", None, 0) + circle(50, -7, 1.2, "#fff3a0", None, 0)
    )


@item(5, "beginner_necklace", (0.48, 0.7), (32, 25))
def necklace():
    body = path("M9 6 Q23 36 37 6", "none", "#c9a227", 1.4)
    for i in range(7):
        t = (i + 1) / 8
        x = (1 - t) ** 2 * 9 + 2 * (1 - t) * t * 23 + t * t * 37
        y = (1 - t) ** 2 * 6 + 2 * (1 - t) * t * 36 + t * t * 6
        body += circle(x, y, 1.8, "#ffffff", INK, 0.8)
    return body + path("M23 21 L27 26 L23 31 L19 26 Z", "#4dabf7", INK, 1.2)


@item(6, "beginner_sneakers", (0.68, 0.42), (22, 20))
def beginner_sneakers():
    return (
        shoe("#ff6b6b", "#ffffff", 5, toe=25.5, heel=4.5)
        + line(10, 10, 14, 10, "#ffffff", 1.2) + line(10, 13.5, 15, 13.5, "#ffffff", 1.2)
    )


# Pirate ---------------------------------------------------------------------------------------------------

@item(7, "pirate_hat", (0.57, 0.74), (116, 48))
def pirate_hat():
    return (
        path("M12 48 Q22 26 40 22 Q50 6 68 8 Q88 6 96 22 Q116 26 124 48 Q100 38 68 42 Q36 38 12 48 Z",
             "#2b2b3a", INK, 2)
        + path("M24 44 Q68 30 112 44", "none", "#ffd43b", 2)
        + circle(68, 26, 6.5, "#ffffff", INK, 1.4)
        + circle(66, 25, 1.3, INK, None, 0) + circle(70, 25, 1.3, INK, None, 0)
        + line(62, 34, 74, 30, "#ffffff", 1.8) + line(62, 30, 74, 34, "#ffffff", 1.8)
    )


@item(8, "pirate_eyepatch", (0.62, 0.38), (72, 30))
def eyepatch():
    return (
        path("M38.4 62 Q68 70 110.4 66", "none", INK, 2.4)
        + ellipse(68.4, 77, 10.5, 11.5, "#1f1f2a", INK, 1.6)
        + ellipse(65, 73, 3, 2, "#5a5a70", None, 0)
    )


@item(9, "pirate_hook", (0.48, 0.05), (14, 19))
def hook():
    return (
        rect(6, 34.5, 11, 6, "#7a4a1f", INK, 1.4, 2)
        + path("M11.5 40.5 L11.5 47 Q11.5 52.5 7 52 Q4.5 51 5 48", "none", INK, 4.2)
        + path("M11.5 40.5 L11.5 47 Q11.5 52.5 7 52 Q4.5 51 5 48", "none", "#c9d1e0", 2)
    )


@item(10, "pirate_sword", (1.27, 0.9), (35, 70))
def pirate_sword():
    return (
        path("M19 32 Q38 4 46 -34 Q48 -12 24 36 Z", "#dee5f0", INK, 1.6)
        + line(12, 33, 26, 39, INK, 4.5) + line(12, 33, 26, 39, "#ffd43b", 2.4)
        + stick(17, 39, 15, 43, "#7a4a1f", 3)
    )


@item(11, "pirate_belt", (0.48, 0.3), (49, 12))
def pirate_belt():
    return belt("#6b3e1f", "#ffd43b")


@item(12, "pirate_boots", (0.6, 0.38), (22, 20))
def pirate_boots():
    return shoe("#2b2b3a", "#6b3e1f", 5.5, toe=24, heel=2.5) + rect(1.5, 5, 13, 4, "#5a3a2a", INK, 1.3, 1)


# Chef -----------------------------------------------------------------------------------------------------

@item(13, "chef_cap", (0.57, 0.84), (96, 38))
def chef_cap():
    return (
        rect(32, 24, 72, 14, "#f1f3f5", INK, 2, 3)
        + path("M30 26 Q22 8 40 6 Q48 0 58 3 Q68 -1 78 3 Q90 0 96 6 Q112 8 106 26 Z", "#ffffff", INK, 2)
        + path("M52 24 Q50 14 54 8", "none", "#ced4da", 1.6) + path("M80 24 Q82 14 78 8", "none", "#ced4da", 1.6)
    )


@item(14, "chef_mustache", (0.68, 0.22), (40, 14))
def chef_mustache():
    return path(
        "M81.6 91 Q90 86 97 90 Q102 93 101.4 99 Q96 96 90 97 Q84 98 81.6 95 Q79 98 73 97 Q67 96 61.8 99 "
        "Q61 93 66 90 Q73 86 81.6 91 Z", "#4a2a14", INK, 1.4)


@item(15, "chef_pan", (1.78, 0.28), (78, 30))
def chef_pan():
    return (
        stick(4, 36, 54, 33, "#3a3a48", 3.4)
        + circle(66, 33, 13.6, "#3a3a48", INK, 1.8)
        + circle(66, 33, 9.5, "#55556a", None, 0)
        + ellipse(66, 33, 5, 3.2, "#ffd43b", "#f08c00", 1) + circle(66, 33, 1.6, "#f08c00", None, 0)
    )


@item(16, "chef_paddle", (1.23, 0.75), (32, 60))
def chef_paddle():
    return stick(15, 40, 36, -2, "#c08a55", 3) + ellipse(38, -8, 6.5, 10, "#d9a066", INK, 1.6, 'transform="rotate(27 38 -8)"')


@item(17, "chef_apron", (0.48, 0.45), (30, 44))
def chef_apron():
    return (
        path("M12 12 L34 12 L36 24 Q38 44 37 56 L9 56 Q8 44 10 24 Z", "#ffffff", INK, 1.6)
        + rect(17, 36, 12, 8, "#e9ecef", INK, 1.2, 1)
        + line(8, 24, 38, 24, "#ff6b6b", 2)
    )


def clog(color):
    return shoe(color, shade(color, 0.7), 9, toe=28, heel=5, bottom=22.4)


@item(18, "chef_shoes", (0.75, 0.38), (24, 16))
def chef_shoes():
    return clog("#f8f9fa")


# Doctor ---------------------------------------------------------------------------------------------------

@item(19, "doctor_hat", (0.57, 0.7), (104, 50))
def doctor_hat():
    return (
        cap_crown("#63e6be", 13, 56, 17, 119)
        + rect(18, 44, 100, 10, "#38d9a9", INK, 1.8, 4)
        + circle(68, 30, 9, "#ffffff", INK, 1.4)
        + rect(66, 24.5, 4, 11, "#fa5252", None, 0) + rect(62.5, 28, 11, 4, "#fa5252", None, 0)
    )


@item(20, "doctor_mask", (0.58, 0.23), (92, 20))
def doctor_mask():
    return (
        line(24, 84, 46, 88, "#e9ecef", 1.6) + line(24, 92, 46, 96, "#e9ecef", 1.6)
        + path("M46 84 Q80 80 114 84 L112 100 Q80 104 48 100 Z", "#a5d8ff", INK, 1.6)
        + line(50, 90, 110, 90, "#74c0fc", 1.2) + line(50, 95, 110, 95, "#74c0fc", 1.2)
    )


@item(21, "doctor_bag", (0.44, -0.36), (22, 48))
def doctor_bag():
    return (
        path("M5 54 L5 44 Q10.6 36 16 44 L16 54", "none", INK, 2.4)
        + rect(0.5, 52, 21, 33.5, "#8b5a2b", INK, 1.8, 4)
        + rect(0.5, 52, 21, 8, "#6b3e1f", INK, 1.4, 3)
        + rect(8.6, 65, 4, 12, "#ffffff", None, 0) + rect(4.6, 69, 12, 4, "#ffffff", None, 0)
    )


@item(22, "doctor_scalpel", (1.1, 0.6), (20, 42))
def doctor_scalpel():
    return stick(17, 39, 26, 14, "#adb5bd", 2.6) + path("M25 16 Q33 4 35.5 -2 Q35 8 28 17 Z", "#e9ecef", INK, 1.4)


@item(23, "doctor_phonendoscope", (0.5, 0.8), (28, 22))
def phonendoscope():
    return (
        path("M11 2 Q10 18 20 20 Q28 21 30 12", "none", INK, 3) + path("M11 2 Q10 18 20 20 Q28 21 30 12", "none", "#495057", 1.4)
        + path("M37 2 Q38 14 30 12", "none", INK, 3) + path("M37 2 Q38 14 30 12", "none", "#495057", 1.4)
        + circle(30, 17, 4.5, "#ced4da", INK, 1.4) + circle(30, 17, 2, "#868e96", None, 0)
    )


@item(24, "doctor_sneakers", (0.75, 0.38), (24, 16))
def doctor_sneakers():
    return clog("#63e6be")


# Hockey ---------------------------------------------------------------------------------------------------

@item(25, "hockey_helmet", (0.62, 0.4), (132, 112))
def hockey_helmet():
    return (
        path("M8.4 90 L8.4 60 Q8 16 62 18 Q112 18 116 56 L140 60 L134 68 L110 66 L102 60 Q86 56 70 60 L40 64 "
             "L40 98 Q24 104 8.4 90 Z", "#1c7ed6", INK, 2)
        + path("M30 100 Q60 124 100 114", "none", INK, 2.4)
        + path("M24 36 Q50 22 80 26", "none", "#74c0fc", 3)
        + rect(18, 64, 16, 26, "#1864ab", INK, 1.4, 4)
    )


@item(26, "hockey_mask", (0.63, 0.35), (72, 76))
def hockey_mask():
    body = path("M40 56 Q42 40 76 40 Q110 40 111 58 L110 96 Q104 116 76 116 Q46 116 41 96 Z", "#f8f9fa", INK, 2)
    for x, y in ((60, 66), (92, 66), (76, 96), (60, 96), (92, 96), (76, 80)):
        body += ellipse(x, y, 5.5 if y != 66 else 8, 3 if y != 66 else 5, INK, None, 0)
    return body + path("M50 50 Q76 44 102 50", "none", "#fa5252", 2.4)


@item(27, "hockey_bag", (0.55, -0.2), (32, 34))
def hockey_bag():
    return (
        path("M6 50 Q8 38 16 38 Q22 38 22 46", "none", INK, 2.4)
        + rect(-2, 47, 31.2, 24.5, "#1c7ed6", INK, 1.8, 8)
        + rect(-2, 55, 31.2, 5, "#fab005", None, 0)
        + circle(13.6, 62.5, 3, "#ffffff", INK, 1)
    )


@item(28, "hockey_stick", (1.3, 0.6), (34, 60))
def hockey_stick():
    return (
        stick(46, -11, 19, 41, "#e8a33d", 3.2)
        + path("M15.5 41 L18.5 47 Q24 49 48 47 L48 43 Q28 44 22 41 Z", "#343a40", INK, 1.4)
        + line(41, -1, 44, -7, INK, 3.4)
    )


@item(29, "hockey_belt", (0.48, 0.3), (49, 12))
def hockey_belt():
    return belt("#1c7ed6", "#e9ecef")


@item(30, "hockey_skates", (0.6, 0.35), (24, 19))
def hockey_skates():
    return (
        shoe("#343a40", "#868e96", 6.5, toe=24, heel=2.5, bottom=21.5)
        + line(2, 24.4, 25, 24.4, "#dee2e6", 1.6) + line(5, 21.5, 5, 24, "#868e96", 1.4) + line(21, 21.5, 21, 24, "#868e96", 1.4)
        + line(6, 11, 11, 11, "#ffffff", 1.2) + line(6, 14, 12, 14, "#ffffff", 1.2)
    )


# Viking ---------------------------------------------------------------------------------------------------

@item(31, "viking_helmet", (0.58, 0.8), (120, 56))
def viking_helmet():
    horn = lambda d: path(d, "#fff3d6", INK, 2)
    return (
        horn("M22 38 Q6 26 10 -4 Q18 14 34 22 Z")
        + horn("M116 38 Q132 26 129 -4 Q120 14 104 22 Z")
        + cap_crown("#adb5bd", 12, 50, 18, 120)
        + rect(16, 42, 106, 10, "#868e96", INK, 1.8, 3)
        + line(69, 13, 69, 42, "#868e96", 4)
        + circle(30, 47, 1.6, "#e9ecef", None, 0) + circle(108, 47, 1.6, "#e9ecef", None, 0)
    )


@item(32, "viking_mask", (0.67, 0.33), (58, 38))
def viking_mask():
    return (
        path("M52 62 Q68 60 84 64 Q98 60 108 62 L108 70 Q96 66 86 72 L84 98 L80 98 L80 72 Q68 66 52 70 Z",
             "#868e96", INK, 1.6)
        + circle(56, 66, 1.3, "#e9ecef", None, 0) + circle(104, 66, 1.3, "#e9ecef", None, 0)
    )


@item(33, "viking_shield", (0.5, 0.23), (32, 32))
def viking_shield():
    return (
        circle(12, 35.4, 15, "#c2410c", INK, 2)
        + path("M12 20.4 L12 50.4 M-3 35.4 L27 35.4", "none", "#fed7aa", 3)
        + circle(12, 35.4, 4.5, "#adb5bd", INK, 1.4)
        + circle(12, 35.4, 15, "none", "#7c2d12", 1.2)
    )


@item(34, "viking_hammer", (1.1, 0.6), (26, 45))
def viking_hammer():
    return (
        stick(17, 40, 28, 2, "#8b5a2b", 3)
        + rect(16, -3.5, 22, 11, "#adb5bd", INK, 1.8, 2, 'transform="rotate(16 27 2)"')
        + line(22, -1, 34, 3, "#e9ecef", 1.4)
    )


@item(35, "viking_belt", (0.48, 0.3), (49, 12))
def viking_belt():
    return belt("#7c4a1e", "#adb5bd")


@item(36, "viking_boots", (0.6, 0.42), (22, 20))
def viking_boots():
    body = shoe("#8b5a2b", "#5c3d2e", 6, toe=24, heel=2.5)
    for x in (3, 7, 11, 15):
        body += circle(x, 5.5, 2.6, "#f1e3c8", INK, 1)
    return body


# Tourist --------------------------------------------------------------------------------------------------

@item(37, "tourist_cap", (0.67, 0.69), (120, 50))
def tourist_cap():
    return (
        path("M88 46 Q120 40 140 52 Q116 60 86 54 Z", "#ffe066", INK, 2)
        + cap_crown("#fab005", 14, 54, 20, 108)
        + path("M30 40 Q64 30 100 40", "none", "#e67700", 2.2)
        + circle(64, 14, 3.5, "#ffffff", INK, 1.2)
    )


@item(38, "tourist_sun_glasses", (0.6, 0.35), (76, 22))
def sun_glasses():
    return glasses(68.4, 97.2, 78, 10, INK, "#212529", 0.9, temple_to=34, square=True) + line(60, 74, 65, 74, "#ffffff", 1.4) + line(89, 74, 94, 74, "#ffffff", 1.4)


@item(39, "tourist_map", (0.5, -0.15), (26, 28))
def tourist_map():
    return (
        polygon([(-1, 41), (7, 39), (16, 41), (25, 39), (25, 66), (16, 68), (7, 66), (-1, 68)], "#fff3bf", INK, 1.6)
        + line(7, 39, 7, 66, "#e0c97a", 1) + line(16, 41, 16, 68, "#e0c97a", 1)
        + path("M2 60 Q8 48 14 54 Q19 58 22 46", "none", "#fa5252", 1.4, 'stroke-dasharray="2 1.5"')
        + circle(22, 46, 1.6, "#fa5252", None, 0)
    )


@item(40, "tourist_water", (1.05, 0.6), (14, 30))
def tourist_water():
    return (
        rect(19, 9, 12, 24.5, "#74c0fc", INK, 1.6, 4, 'fill-opacity="0.9"')
        + rect(21.5, 4, 7, 5.5, "#1971c2", INK, 1.4, 1.5)
        + rect(19.6, 17, 10.8, 7, "#ffffff", None, 0)
        + rect(21, 11, 2, 18, "#ffffff", None, 0, 1, 'fill-opacity="0.5"')
    )


@item(41, "tourist_polaroid", (0.45, 0.65), (25, 24))
def polaroid():
    return (
        path("M11 9.7 L16 20 M33 9.7 L28 20", "none", INK, 1.4)
        + rect(9.1, 19, 25, 14.5, "#f8f9fa", INK, 1.6, 2.5)
        + circle(21.6, 26.5, 5, "#343a40", INK, 1.2) + circle(20.5, 25.5, 1.4, "#ffffff", None, 0)
        + rect(28, 21, 4, 2.5, "#fa5252", None, 0)
    )


@item(42, "tourist_sandals", (0.7, 0.25), (22, 10))
def sandals():
    return (
        rect(4.4, 20.5, 22, 2.8, "#e67700", INK, 1.2, 1.4)
        + path("M8 20.5 Q12 13.5 17 20.5", "none", INK, 2.6) + path("M8 20.5 Q12 13.5 17 20.5", "none", "#fab005", 1.4)
        + path("M18 20.5 Q21 15 24 20.5", "none", INK, 2.6) + path("M18 20.5 Q21 15 24 20.5", "none", "#fab005", 1.4)
    )


# Engineer -------------------------------------------------------------------------------------------------

@item(43, "engineer_helmet", (0.58, 0.7), (118, 48))
def engineer_helmet():
    return (
        rect(10.6, 46, 118, 10, "#fab005", INK, 2, 5)
        + cap_crown("#ffd43b", 12, 50, 20, 118)
        + path("M69 12 L69 48 M54 16 L54 48 M84 16 L84 48", "none", "#fab005", 3)
        + path("M30 34 Q40 24 52 22", "none", "#fff3bf", 2.4)
    )


@item(44, "engineer_glasses", (0.6, 0.35), (76, 22))
def engineer_glasses():
    return glasses(68.4, 97.2, 78, 10, "#1c1c28", "#dbe4ff", 0.35, temple_to=34, square=True)


@item(45, "engineer_project", (0.6, 0.25), (30, 14))
def engineer_project():
    return (
        path("M0 40 L26 27 L29 33 L3 46 Z", "#4dabf7", INK, 1.6, 'transform="translate(0 -5)"')
        + ellipse(27.5, 25, 2.5, 3.5, "#1971c2", INK, 1.2, 'transform="rotate(-27 27.5 25)"')
        + line(5, 37, 22, 28.6, "#d0ebff", 1)
    )


@item(46, "engineer_pencil", (1.0, 0.6), (24, 45))
def engineer_pencil():
    return (
        polygon([(12.5, 38), (15, 42), (31.5, 2), (28, 0.5)], "#ffd43b", INK, 1.4)
        + polygon([(28, 0.5), (31.5, 2), (34.5, -4.5)], "#f1d2a8", INK, 1.2)
        + polygon([(12.5, 38), (15, 42), (13, 43.5), (11.5, 40.5)], "#ff8787", INK, 1.2)
    )


@item(47, "engineer_tie", (0.53, 0.65), (10, 31))
def engineer_tie():
    return (
        polygon([(22.4, 6.2), (28.4, 6.2), (26.5, 10.5), (24.3, 10.5)], "#c92a2a", INK, 1.2)
        + polygon([(24.3, 10.5), (26.5, 10.5), (29.8, 32), (25.4, 37), (21, 32)], "#e03131", INK, 1.3)
        + line(22.8, 20, 28, 16, "#ff8787", 1.2) + line(22.4, 27, 29, 22, "#ff8787", 1.2)
    )


@item(48, "engineer_shoes", (0.7, 0.3), (22, 13))
def engineer_shoes():
    return shoe("#8b5a2b", "#343a40", 11, toe=26.4, heel=4.4, bottom=23)


# Joker ----------------------------------------------------------------------------------------------------

@item(49, "joker_hat", (0.58, 0.91), (156, 54))
def joker_hat():
    return (
        path("M16 34 Q12 10 -4 4 Q16 -6 34 14 Z", "#7048e8", INK, 2)
        + path("M120 34 Q126 8 142 6 Q128 -10 104 14 Z", "#12b886", INK, 2)
        + path("M36 30 Q44 -10 68 -12 Q92 -10 102 30 Z", "#fa5252", INK, 2)
        + rect(14, 26, 108, 10, "#ffd43b", INK, 1.8, 4)
        + circle(-4, 4, 4, "#ffd43b", INK, 1.4) + circle(142, 6, 4, "#ffd43b", INK, 1.4) + circle(68, -12, 4, "#ffd43b", INK, 1.4)
    )


@item(50, "joker_red_ball", (0.7, 0.25), (18, 18))
def joker_red_ball():
    return circle(84, 90, 8.4, "#f03e3e", INK, 1.6) + ellipse(81, 87, 3, 2, "#ffffff", None, 0, 'fill-opacity="0.7"')


@item(51, "joker_cards", (0.95, 0.1), (24, 22))
def joker_cards():
    body = ""
    for i, angle in enumerate((-30, -5, 20)):
        body += group(rect(-4.5, -14, 9, 13, "#ffffff", INK, 1.2, 1.5)
                      + (star(0, -8, 2.8, 1.2, "#fa5252", None, 0) if i != 1 else circle(0, -8, 2.4, INK, None, 0)),
                      f"translate(21 48) rotate({angle})")
    return body


@item(52, "joker_staff", (1.3, 0.8), (34, 66))
def joker_staff():
    return (
        stick(16, 40, 38, -12, "#7048e8", 2.6)
        + circle(41, -16, 7.5, "#ffd43b", INK, 1.6)
        + circle(39, -17, 1.2, INK, None, 0) + circle(43.5, -17, 1.2, INK, None, 0)
        + path("M38 -13.5 Q41 -11 44 -13.5", "none", INK, 1.1)
        + path("M34 -20 Q36 -25 41 -23.5 Q46 -25 48 -20", "#fa5252", INK, 1.2)
    )


@item(53, "joker_jabot", (0.53, 0.8), (34, 20))
def joker_jabot():
    body = ""
    for i, x in enumerate((12, 19, 26, 33, 40)):
        body += path(f"M{x - 4} 4 Q{x} 20 {x + 4} 4 Z", "#ffffff" if i % 2 else "#ffe3e3", INK, 1.2)
    return body + circle(25.4, 12, 3, "#fa5252", INK, 1.2)


@item(54, "joker_boots", (0.6, 0.3), (24, 14))
def joker_boots():
    return (
        shoe("#7048e8", "#5f3dc4", 11, toe=22, heel=2.5, bottom=23.5)
        + path("M20 17 Q25 18 24 13", "none", INK, 3) + path("M20 17 Q25 18 24 13", "none", "#7048e8", 1.6)
        + circle(24, 12, 1.8, "#ffd43b", INK, 1)
    )
