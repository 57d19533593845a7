"""The home-screen character: twelve parts placed by the game's part table, plus the speech bubble.

Parts are drawn in their own canvases (points, y down). The face is drawn without eyes and without the top
of the skull: the hair layer and the bald layer lie behind it and complete the head, so a hat can sit on
the bald one."""

from .svg import INK, art, circle, defs, ellipse, group, line, linear_gradient, path, polyline, radial_gradient, rect

WIDTH, HEIGHT = 150, 208

SKIN, SKIN_DARK, CHEEK = "#ffd3ac", "#e8a77a", "#ff9f8f"
HAIR, HAIR_DARK = "#f08a24", "#b95c10"
SHIRT, SHIRT_DARK = "#3fb6e8", "#1f7fb8"
PANTS, SHOE = "#4b4f8c", "#8a4a2a"

# part: (texture, size, parent, anchor, position as a fraction of the parent's size, z order)
PARTS = {
    "HEAD": ("character_head_empty", (120, 120), None, (0.5, 0.5), (0.5, 0.63), 50),
    "HEAD_DRESSED": ("character_head_dressed", (120, 120), "HEAD", (0.5, 0.5), (0.5, 0.5), -10),
    "HEAD_BOLD": ("character_head_bold", (120, 120), "HEAD", (0.5, 0.5), (0.5, 0.5), -10),
    "EYE_LEFT": ("character_eye_left", (20, 24), "HEAD", (0.5, 0.5), (0.81, 0.36), 0),
    "EYE_RIGHT": ("character_eye_right", (20, 24), "HEAD", (0.5, 0.5), (0.57, 0.36), 0),
    "SMILE": ("character_smile", (34, 14), "HEAD", (0.5, 0.5), (0.64, 0.17), 0),
    "TALKING_MOUTH": ("character_talking_mouth", (20, 14), "HEAD", (0.5, 0.5), (0.60, 0.19), 0),
    "BODY": ("character_body", (48, 62), None, (0.5, 0.5), (0.59, 0.22), 0),
    "HAND_LEFT": ("character_hand_left", (24, 46), None, (0.3, 0.8), (0.68, 0.29), -10),
    "HAND_RIGHT": ("character_hand_right", (24, 46), None, (0.7, 0.8), (0.45, 0.29), 60),
    "LEG_LEFT": ("character_leg_left", (22, 24), None, (0.5, 0.8), (0.67, 0.10), -20),
    "LEG_RIGHT": ("character_leg_right", (22, 24), None, (0.5, 0.8), (0.57, 0.09), -5),
}
PART_SIZES = {texture: size for texture, size, *_ in PARTS.values()}
PART_SIZES["character_say_bubble"] = (180, 90)

# Head geometry shared by the face and the two layers behind it.
DOME = (60, 66, 50, 47)  # centre x, centre y, radius x, radius y
FACE_TOP = 46  # the face covers the head below this line


def _dome(fill, clip=""):
    cx, cy, rx, ry = DOME
    return ellipse(cx, cy, rx, ry, fill, INK, 2, clip)


def assemble(sprite, items, arm_rotation=0):
    """The character as the game builds it: parts, hand copies above held items, and worn items."""
    root = sprite(None, (WIDTH, HEIGHT), (0, 0), (0, 0))
    nodes = {}
    bald = any(item.head_bold for item in items)
    for part, (texture, size, parent, anchor, fraction, z) in PARTS.items():
        if part == "SMILE" or part == "TALKING_MOUTH" or part == ("HEAD_DRESSED" if bald else "HEAD_BOLD"):
            continue
        holder = nodes[parent] if parent else root
        rotation = arm_rotation if part.startswith("HAND") else 0
        node = sprite(texture, size, anchor, (fraction[0] * holder.size[0], fraction[1] * holder.size[1]), z, rotation)
        nodes[part] = holder.add(node)
        if part.startswith("HAND"):
            node.add(sprite(texture, size, (0.5, 0.5), (size[0] / 2, size[1] / 2), 1500))
    for item in items:
        for part in item.parts:
            holder = nodes[part]
            position = (item.anchor[0] * holder.size[0], item.anchor[1] * holder.size[1])
            holder.add(sprite(item.texture, item.size, (0.5, 0.5), position, 1510 if item.above else 1490))
    return root


@art("character_head_empty")
def face(w, h):
    cx, cy, rx, ry = DOME
    clip = defs(f'<clipPath id="c"><rect x="-10" y="{FACE_TOP}" width="140" height="90"/></clipPath>')
    body = clip + ellipse(16, 80, 9, 12, SKIN, INK, 2) + ellipse(17, 80, 4.5, 7, SKIN_DARK, None, 0)
    body += group(ellipse(cx, cy, rx, ry, SKIN, INK, 2), extra='clip-path="url(#c)"')
    body += ellipse(92, 97, 5.5, 4, CHEEK, None, 0, 'fill-opacity="0.7"')
    body += ellipse(50, 95, 7, 4.5, CHEEK, None, 0, 'fill-opacity="0.7"')
    body += path("M58 62 Q68 57 77 62", "none", INK, 2.2) + path("M89 62 Q98 58 106 63", "none", INK, 2.2)
    body += path("M68 100 Q77 106 86 100", "none", INK, 2)
    body += ellipse(85, 89, 7, 6, SKIN_DARK, INK, 1.8) + ellipse(83, 87, 2.5, 1.8, "#ffffff", None, 0, 'fill-opacity="0.6"')
    return body


@art("character_head_bold")
def bald_head(w, h):
    cx, cy, rx, ry = DOME
    return (
        _dome(SKIN)
        + ellipse(48, 30, 16, 7, "#ffffff", None, 0, 'fill-opacity="0.45" transform="rotate(-20 48 30)"')
    )


@art("character_head_dressed")
def hair_head(w, h):
    cx, cy, rx, ry = DOME
    # The hair ends above the face's top line, so nothing of it is cut off where the face covers it.
    hair = (
        "M14 47 Q6 30 22 28 Q18 14 34 16 Q36 4 52 8 Q60 -1 70 6 Q84 0 88 12 Q104 10 104 26 Q116 32 108 46 "
        "Q100 38 88 42 Q80 34 70 40 Q60 32 50 40 Q40 34 32 43 Q22 40 14 47 Z"
    )
    return (
        _dome(SKIN)
        + defs(linear_gradient("hair", [(0, "#ffad4a"), (1, HAIR)]))
        + path(hair, "url(#hair)", INK, 2)
        + path("M40 22 Q48 16 58 20", "none", "#ffd08a", 2)
        + path("M70 16 Q80 12 88 18", "none", "#ffd08a", 2)
        + path("M24 36 Q30 28 40 30", "none", HAIR_DARK, 1.5)
    )


def eye(w, h):
    return (
        ellipse(10, 12, 8.6, 10.6, "#ffffff", INK, 1.8)
        + circle(12, 13, 4.6, "#3a2a6a", None, 0)
        + circle(12.5, 13.5, 2.4, "#120a22", None, 0)
        + circle(10.6, 11, 1.5, "#ffffff", None, 0)
    )


art("character_eye_left", "character_eye_right")(eye)


@art("character_smile")
def smile(w, h):
    return (
        path("M2 2 Q17 4 32 2 Q30 13 17 13 Q4 13 2 2 Z", "#8a1f2e", INK, 1.6)
        + path("M4 2.8 Q17 4.6 30 2.8 L29.5 5 Q17 6.5 4.5 5 Z", "#ffffff", None, 0)
        + path("M11 11 Q17 8 23 11 Q17 13.4 11 11 Z", "#ff6f7f", None, 0)
    )


@art("character_talking_mouth")
def talking_mouth(w, h):
    return ellipse(10, 7, 8.5, 6, "#8a1f2e", INK, 1.6) + ellipse(10, 10, 5, 2.6, "#ff6f7f", None, 0)


@art("character_body")
def body(w, h):
    torso = "M9 2 Q24 -2 39 2 Q45 6 45 24 Q46 40 44 52 L4 52 Q2 40 3 24 Q3 6 9 2 Z"
    return (
        defs(linear_gradient("shirt", [(0, SHIRT), (1, SHIRT_DARK)], 0, 0, 1, 0))
        + rect(5, 44, 38, 16, PANTS, INK, 1.8, 5)
        + path(torso, "url(#shirt)", INK, 1.8)
        + path("M14 30 Q24 34 34 30", "none", SHIRT_DARK, 1.4)
        + circle(30, 18, 4.5, "#ffe14d", INK, 1.3)
        + path("M28 18 L30 20 L33 16", "none", INK, 1.1)
    )


def arm(pivot_x, fist_x):
    def draw(w, h):
        elbow_x = (pivot_x + fist_x) / 2
        sleeve = f"M{pivot_x} 6 Q{elbow_x} 16 {(elbow_x + fist_x) / 2:g} 28"
        forearm = f"M{(elbow_x + fist_x) / 2:g} 26 L{fist_x} 38"
        return (
            path(sleeve, "none", INK, 13) + path(sleeve, "none", SHIRT, 9.4)
            + path(forearm, "none", INK, 8.6) + path(forearm, "none", SKIN, 5.2)
            + circle(fist_x, 39, 5.8, SKIN, INK, 1.8)
            + path(f"M{fist_x - 3} 37 Q{fist_x} 39 {fist_x + 3} 37", "none", SKIN_DARK, 1)
        )

    return draw


art("character_hand_right")(arm(16.8, 7))
art("character_hand_left")(arm(7.2, 17))


def leg(w, h):
    return (
        rect(6, -1, 10, 18, PANTS, INK, 1.8, 3)
        + path("M3.5 22.5 Q3 15 10 14.5 L16 14.5 Q21 15 21 19.5 Q21 22.5 18 22.5 Z", SHOE, INK, 1.8)
        + path("M7 16.5 Q12 15.5 17 16.5", "none", "#c0784a", 1.4)
    )


art("character_leg_left", "character_leg_right")(leg)


@art("character_say_bubble")
def say_bubble(w, h):
    return (
        path("M22 70 L10 88 L40 72 Z", "#ffffff", INK, 2)
        + rect(3, 3, 174, 70, "#ffffff", INK, 2.2, 18)
        + path("M23 71 L38 71", "none", "#ffffff", 3)
        + path("M14 12 Q30 6 50 7", "none", "#dce9ff", 3)
    )
