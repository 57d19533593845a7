"""Board objects: letter tiles, floor tiles, task objects and barriers (a board cell is 34 points)."""

import math

from .svg import (INK, art, circle, defs, ellipse, fmt, gloss, glow, group, line, linear_gradient, path, polygon,
                  polyline, radial_gradient, rect, rotate, shade, star)

CELL = 34


def tile_body(w, h, top, bottom, rim, inset=2.2, radius=6):
    """A chunky rounded tile with a darker lower lip: the shape every letter tile shares."""
    x, y, tw, th = inset, inset, w - 2 * inset, h - 2 * inset
    return (
        defs(linear_gradient("face", [(0, top), (1, bottom)]))
        + rect(x, y, tw, th, rim, INK, 1.6, radius)
        + rect(x + 1.2, y + 1.2, tw - 2.4, th - 4.6, "url(#face)", None, 0, radius - 1.5)
        + gloss(x + 4, y + 2.6, tw - 12, 5, 0.55)
    )


@art("node_letter")
def letter_tile(w, h):
    return tile_body(w, h, "#fffaf0", "#f3e3bd", "#d2a869")


@art("node_letter_use")
def letter_use_tile(w, h):
    body = tile_body(w, h, "#fff3a8", "#ffc93a", "#d98a14")
    for cx, cy in ((6.5, 7), (27.5, 7), (6.5, 25.5), (27.5, 25.5)):
        body += star(cx, cy, 3.2, 1.4, "#ffffff", "#d98a14", 0.7)
    return body


@art("game_task_node_letter")
def task_letter(w, h):
    return tile_body(w, h, "#4fb3ff", "#1f74d6", "#124c9a", inset=1, radius=4)


FLOOR = {1: ("#7fd6c2", "#3aa88f"), 2: ("#b79cf0", "#7a56d1"), 3: ("#f08a7a", "#c2423a")}


def floor_tile(level):
    def draw(w, h):
        light, dark = FLOOR[level]
        body = defs(linear_gradient("f", [(0, light), (1, dark)])) + rect(0.6, 0.6, w - 1.2, h - 1.2, "url(#f)", INK, 1.2, 3)
        # Each armour layer adds one inner frame, so the count reads at a glance.
        for i in range(level):
            inset = 3 + i * 3.2
            body += rect(inset, inset, w - 2 * inset, h - 2 * inset, "none", shade(dark, 0.7), 1.2, 2)
        for cx, cy in ((3, 3), (w - 3, 3), (3, h - 3), (w - 3, h - 3)):
            body += circle(cx, cy, 1.1, "#ffffff", None, 0, 'fill-opacity="0.8"')
        return body

    return draw


for _level in (1, 2, 3):
    art(f"node_tile_armor{_level}")(floor_tile(_level))


@art("node_gold")
def gold(w, h):
    bar = lambda x, y, s: (
        polygon([(x, y + 9 * s), (x + 4 * s, y), (x + 18 * s, y), (x + 22 * s, y + 9 * s)], "#ffcf3d", INK, 1.4)
        + polygon([(x + 4 * s, y), (x + 18 * s, y), (x + 16 * s, y + 3 * s), (x + 6 * s, y + 3 * s)], "#fff1a0", None, 0)
        + line(x + 3 * s, y + 7 * s, x + 19 * s, y + 7 * s, "#d9941a", 1)
    )
    return (
        ellipse(17, 29, 14, 3, "#000000", None, 0, 'fill-opacity="0.2"')
        + bar(2, 19, 0.95) + bar(12, 19, 0.95) + bar(7, 9.5, 0.95)
        + star(25, 8, 3.5, 1.3, "#ffffff", None, 0)
    )


@art("node_gold_shine", "money_shine", "hint_particle")
def sparkle(w, h):
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    return glow("g", cx, cy, r, "#fff6c0", 0.8) + star(cx, cy, r * 0.95, r * 0.22, "#ffffff", None, 0, count=4)


@art("task_game_node_tail")
def tail(w, h):
    return glow("g", w / 2, h / 2, w / 2, "#fff3a0", 1.0) + circle(w / 2, h / 2, w * 0.16, "#ffffff", None, 0)


def pearl_half(sun):
    def draw(w, h):
        # The two halves meet on the seam (the left edge of the moon, the right edge of the sun).
        r = 15.5
        cx = w if sun else 0
        sweep = 0 if sun else 1
        d = f"M{fmt(cx)} {fmt(17 - r)} A{fmt(r)} {fmt(r)} 0 0 {sweep} {fmt(cx)} {fmt(17 + r)} Z"
        if sun:
            grad = radial_gradient("p", [(0, "#fff4c2"), (0.6, "#ffb530"), (1, "#f06f1f")], 0.7, 0.35, 0.8)
        else:
            grad = radial_gradient("p", [(0, "#ffffff"), (0.6, "#c9d8ff"), (1, "#7a8fd6")], 0.3, 0.35, 0.8)
        body = defs(grad) + path(d, "url(#p)", INK, 1.4)
        if sun:
            for i in range(5):
                a = math.radians(110 + i * 35)
                body += line(w + 8.5 * math.cos(a), 17 + 8.5 * math.sin(a), w + 12.5 * math.cos(a),
                             17 + 12.5 * math.sin(a), "#fff2b0", 1.6)
            body += circle(w - 0.5, 17, 6.5, "#ffe066", "#e08a1c", 1)
        else:
            body += path("M4.5 11 A7 7 0 1 0 4.5 23 A5.5 5.5 0 1 1 4.5 11 Z", "#f4f7ff", "#7a8fd6", 1)
            body += circle(9, 25, 1, "#ffffff", None, 0) + circle(11, 9, 0.8, "#ffffff", None, 0)
        return body

    return draw


art("node_pearl_sun")(pearl_half(True))
art("node_pearl_moon")(pearl_half(False))


def coin(squeeze):
    def draw(w, h):
        rx = 14 * squeeze
        body = ellipse(17, 17.8, max(rx, 1.6), 14, "#c27a10", INK, 1.4)
        body += ellipse(17 - 0.8 * squeeze, 17, max(rx - 1, 1), 13, "#ffc53a", INK if squeeze > 0.3 else None, 1.2)
        if squeeze > 0.3:
            body += ellipse(17, 17, rx * 0.7, 9.5, "none", "#e7961d", 1.2)
            body += group(star(0, 0, 7, 3, "#fff2a6", "#d98a14", 0.8),
                          f"translate(17 17) scale({fmt(squeeze)} 1)")
            body += gloss(17 - rx * 0.6, 6, rx * 0.7, 4, 0.6)
        return body

    return draw


for _name, _squeeze in (("node_coin", 1.0), ("node_coin_frame1", 0.7), ("node_coin_frame2", 0.3),
                        ("node_coin_frame3", 0.08)):
    art(_name)(coin(_squeeze))


def monster(mood):
    """A round green gremlin with horns: idle, blinking, or hit."""

    def draw(w, h):
        body = ellipse(17, 31, 12, 2.5, "#000000", None, 0, 'fill-opacity="0.2"')
        body += polygon([(7, 10), (5, 2), (12, 7)], "#fff3d6", INK, 1.2)
        body += polygon([(27, 10), (29, 2), (22, 7)], "#fff3d6", INK, 1.2)
        squash = 1.08 if mood == "hit" else 1.0
        body += defs(radial_gradient("m", [(0, "#b8f060"), (1, "#4fa830")], 0.4, 0.35, 0.7))
        body += ellipse(17, 19 + (1 if mood == "hit" else 0), 14 * squash, 12.5 / squash, "url(#m)", INK, 1.5)
        body += ellipse(7.5, 29, 3.5, 2.2, "#4fa830", INK, 1.1) + ellipse(26.5, 29, 3.5, 2.2, "#4fa830", INK, 1.1)
        if mood == "hit":
            body += polyline([(8, 13), (12, 16), (8, 18)], INK, 1.6) + polyline([(26, 13), (22, 16), (26, 18)], INK, 1.6)
            body += ellipse(17, 24, 5, 3.5, "#7a1f2a", INK, 1.2)
        else:
            if mood == "blink":
                body += polyline([(8.5, 16), (13.5, 16)], INK, 1.6) + polyline([(20.5, 16), (25.5, 16)], INK, 1.6)
            else:
                body += circle(11, 15.5, 4, "#ffffff", INK, 1.1) + circle(23, 15.5, 4, "#ffffff", INK, 1.1)
                body += circle(12, 16, 2, INK, None, 0) + circle(24, 16, 2, INK, None, 0)
            body += path("M10 22 Q17 28 24 22 Z", "#7a1f2a", INK, 1.2)
            body += polygon([(12.5, 22.6), (14, 25), (15.5, 23.3)], "#ffffff", None, 0)
            body += polygon([(18.5, 23.3), (20, 25), (21.5, 22.6)], "#ffffff", None, 0)
        return body

    return draw


art("node_monster")(monster("idle"))
art("node_monster_frame1")(monster("blink"))
art("node_monster_hit")(monster("hit"))


@art("node_monster_shield")
def monster_shield(w, h):
    grad = radial_gradient("s", [(0, "#9fe8ff", 0.05), (0.75, "#5cc8ff", 0.25), (1, "#2a8fe0", 0.7)])
    return (
        defs(grad)
        + circle(17, 17, 16, "url(#s)", "#2a8fe0", 1.2)
        + path("M7 10 A12 12 0 0 1 17 5", "none", "#ffffff", 1.8, 'stroke-opacity="0.8"')
        + circle(25, 9, 1.3, "#ffffff", None, 0)
    )


@art("node_multi_hit")
def multi_hit(w, h):
    body = defs(linear_gradient("b", [(0, "#a9b3c4"), (1, "#687489")]))
    body += polygon([(3, 8), (9, 2), (25, 2), (31, 8), (31, 26), (25, 32), (9, 32), (3, 26)], "url(#b)", INK, 1.6)
    body += polygon([(7, 9), (11, 5), (23, 5), (27, 9), (27, 25), (23, 29), (11, 29), (7, 25)], "#8a95a8", "#545f73", 1)
    for cx, cy in ((9, 9), (25, 9), (9, 25), (25, 25)):
        body += circle(cx, cy, 1.6, "#d7dde8", "#545f73", 0.8)
    body += star(17, 17, 6.5, 2.8, "#ffd23f", INK, 1.1, count=4)
    return body


@art("node_multi_hit_damage")
def multi_hit_damage(w, h):
    return glow("g", 8, 8, 8, "#ffb347", 0.9) + star(8, 8, 7, 2.4, "#fff1b0", "#e8731a", 0.8, count=6)


def squid(jump):
    def draw(w, h):
        body = ""
        legs = 5
        for i in range(legs):
            x = 8 + i * 4.5
            spread = (i - 2) * (3.2 if jump else 1.2)
            end_y = 30 if not jump else 27
            body += path(
                f"M{fmt(x)} 20 Q{fmt(x + spread * 0.5 - 2)} {fmt(end_y - 3)} {fmt(x + spread)} {fmt(end_y)}",
                "none", INK, 4.2)
            body += path(
                f"M{fmt(x)} 20 Q{fmt(x + spread * 0.5 - 2)} {fmt(end_y - 3)} {fmt(x + spread)} {fmt(end_y)}",
                "none", "#b065e0", 2.4)
        top = 3 if not jump else 1
        body += defs(radial_gradient("q", [(0, "#e2b4ff"), (1, "#8e3fd1")], 0.4, 0.3, 0.7))
        body += path(f"M6 21 C6 {fmt(top + 4)} 28 {fmt(top + 4)} 28 21 Q17 24 6 21 Z", "url(#q)", INK, 1.5)
        body += circle(13, 15, 3.4, "#ffffff", INK, 1) + circle(21, 15, 3.4, "#ffffff", INK, 1)
        if jump:
            body += polyline([(11, 14), (13.5, 15.5), (11, 17)], INK, 1.3) + polyline([(23, 14), (20.5, 15.5), (23, 17)], INK, 1.3)
        else:
            body += circle(13.6, 15.5, 1.7, INK, None, 0) + circle(21.6, 15.5, 1.7, INK, None, 0)
        body += gloss(11, top + 5, 9, 3, 0.5)
        return body

    return draw


art("node_squid")(squid(False))
art("node_squid_jump")(squid(True))


def brick_wall(level):
    def draw(w, h):
        body = rect(1, 1, 32, 32, "#7a3b1c", INK, 1.6, 3)
        rows = 4
        for r in range(rows):
            y = 2 + r * 7.6
            offset = 0 if r % 2 == 0 else -5
            x = 2 + offset
            while x < 32:
                x0, x1 = max(x, 2.2), min(x + 9.6, 31.8)
                body += rect(x0, y + 0.4, x1 - x0, 6.6, "#f5923a" if (r + int(x)) % 3 else "#e27a26", None, 0, 1)
                body += rect(x0 + 0.8, y + 0.9, max(x1 - x0 - 1.6, 0), 1.4, "#ffc07a", None, 0, 0.7)
                x += 10.4
        if level >= 2:
            body += rect(1, 12.5, 32, 4.5, "#9aa3b5", INK, 1.2, 1)
            body += circle(5, 14.75, 1, "#e6e9ef", None, 0) + circle(29, 14.75, 1, "#e6e9ef", None, 0)
        if level >= 3:
            body += rect(14.75, 1, 4.5, 32, "#9aa3b5", INK, 1.2, 1)
            body += circle(17, 5, 1, "#e6e9ef", None, 0) + circle(17, 29, 1, "#e6e9ef", None, 0)
        return body

    return draw


for _level in (1, 2, 3):
    art(f"node_wall_armor{_level}")(brick_wall(_level))


@art("node_bomb")
def bomb(w, h):
    grad = radial_gradient("b", [(0, "#6d6a86"), (1, "#1d1a2e")], 0.35, 0.3, 0.75)
    return (
        defs(grad)
        + path("M24 9 Q28 4 31.5 3.5", "none", "#8a6a3a", 2)
        + rect(21, 6.5, 6, 5, "#8d93a6", INK, 1.2, 1, 'transform="rotate(45 24 9)"')
        + circle(16, 19, 13.5, "url(#b)", INK, 1.6)
        + circle(16, 19, 8.5, "#3b3752", "#59557a", 1)
        + gloss(7, 9, 8, 5, 0.45)
    )


@art("node_bomb_fire")
def bomb_fire(w, h):
    return (
        glow("g", 6, 6, 6, "#ffb020", 0.9)
        + star(6, 6, 5.5, 2.2, "#ff6a1f", None, 0, count=7)
        + star(6, 6, 3.2, 1.4, "#fff2a0", None, 0, count=5)
    )


def boom(frame):
    def draw(w, h):
        t = frame / 6
        r = 8 + 26 * t
        fade = 1 - max(0, (frame - 3) / 3.5)
        body = glow("g", 34, 34, min(r * 1.25, 34), "#ffd27a", 0.9 * fade)
        body += star(34, 34, r, r * 0.6, "#ff7b24", None, 0, count=11, angle=frame * 13,
                     extra=f'fill-opacity="{fmt(fade)}"')
        body += star(34, 34, r * 0.72, r * 0.45, "#ffd23f", None, 0, count=9, angle=frame * 29,
                     extra=f'fill-opacity="{fmt(fade)}"')
        if frame <= 4:
            body += circle(34, 34, r * 0.35, "#fffbe6", None, 0, f'fill-opacity="{fmt(fade)}"')
        if frame >= 3:
            for i in range(7):
                a = math.radians(i * 51 + frame * 7)
                d = r * 0.95
                body += circle(34 + d * math.cos(a), 34 + d * math.sin(a), 3.5 * (1.2 - t * 0.5), "#8a8799", None, 0,
                               f'fill-opacity="{fmt(0.7 * fade)}"')
        return body

    return draw


for _frame in range(1, 7):
    art(f"node_boom_frame{_frame}")(boom(_frame))


def chain_link(cx, cy, angle, color="#b9c0cf"):
    return group(
        rect(-4.6, -2.6, 9.2, 5.2, "none", INK, 3.6, 2.6) + rect(-4.6, -2.6, 9.2, 5.2, "none", color, 1.8, 2.6),
        f"translate({fmt(cx)} {fmt(cy)}) rotate({fmt(angle)})",
    )


def chain_across(x1, y1, x2, y2):
    angle = math.degrees(math.atan2(y2 - y1, x2 - x1))
    count = 5
    return "".join(
        chain_link(x1 + (x2 - x1) * (i + 0.5) / count, y1 + (y2 - y1) * (i + 0.5) / count, angle + (90 if i % 2 else 0) * 0)
        for i in range(count)
    )


def chains(level):
    def draw(w, h):
        body = chain_across(1, 1, 33, 33)
        if level >= 2:
            body += chain_across(33, 1, 1, 33)
        if level >= 3:
            body += path("M13 15 V12 A4 4 0 0 1 21 12 V15", "none", INK, 3.4) + path(
                "M13 15 V12 A4 4 0 0 1 21 12 V15", "none", "#b9c0cf", 1.6)
            body += rect(11, 15, 12, 10, "#ffc53a", INK, 1.4, 2) + circle(17, 19.5, 1.5, INK, None, 0)
            body += rect(16.4, 19.5, 1.2, 3.2, INK, None, 0)
        return body

    return draw


for _level in (1, 2, 3):
    art(f"node_chain_armor{_level}")(chains(_level))


@art("node_chain_particle")
def chain_particle(w, h):
    return rect(1, 2, 6, 4, "none", INK, 2.4, 2) + rect(1, 2, 6, 4, "none", "#b9c0cf", 1.2, 2)


def earth(level):
    """Mud heaped over a cell from the bottom; each layer buries more of it, the letter's middle stays readable."""

    def draw(w, h):
        top = {1: 25, 2: 21, 3: 20}[level]
        body = path(f"M1 33 L1 {top + 3} Q5 {top - 3} 10 {top + 1} Q14 {top - 4} 19 {top} Q24 {top - 5} 28 {top + 1} "
                    f"Q32 {top - 2} 33 {top + 3} L33 33 Z", "#a8733a", INK, 1.4, 'fill-opacity="0.95"')
        body += path(f"M4 {top + 4} Q8 {top} 12 {top + 3} Q16 {top - 1} 20 {top + 2}", "none", "#c99a5a", 1.6)
        for x, y in ((7, 30), (16, 28), (26, 30), (22, top + 6)):
            if y > top + 3:
                body += circle(x, y, 1.3, "#6e4620", None, 0)
        if level >= 2:
            body += path(f"M26 {top} Q27 {top - 6} 30 {top - 7} M27 {top - 2} Q24 {top - 7} 22 {top - 6}", "none", "#4fa830", 1.6)
        if level == 3:
            body += path("M1 1 L1 9 Q6 6 10 9 Q14 5 17 7 Q21 4 25 8 Q29 5 33 8 L33 1 Z", "#a8733a", INK, 1.4, 'fill-opacity="0.95"')
            body += circle(8, 4, 1.2, "#6e4620", None, 0) + circle(24, 4, 1.2, "#6e4620", None, 0)
        return body

    return draw


for _level in (1, 2, 3):
    art(f"node_earth_armor{_level}")(earth(_level))


def trash(level):
    def draw(w, h):
        body = ellipse(17, 31, 14, 2.6, "#000000", None, 0, 'fill-opacity="0.2"')
        if level == 1:
            # A tied olive rubbish bag: lumpy, with two ears at the knot, so it never reads as a bomb.
            body += path("M7 31 C2 26 4 17 11 15 L23 15 C30 17 32 26 27 31 Z", "#7a9a4a", INK, 1.5)
            body += path("M11 15 Q14 18 17 15 Q20 18 23 15", "none", "#5a7a34", 1.2)
            body += path("M12 24 Q14 28 13 30 M22 22 Q24 27 22 30", "none", "#5a7a34", 1.2)
            body += path("M14 15 L12 7 Q15 8 17 12 Q19 8 22 7 L20 15 Z", "#7a9a4a", INK, 1.3)
            body += rect(14, 12.5, 6, 2.6, "#c9d86a", INK, 0.8, 1.2)
            body += gloss(9, 18, 6, 4, 0.35)
        else:
            body += polygon([(8, 11), (26, 11), (24, 31), (10, 31)], "#7f8ca3", INK, 1.5)
            for x in (13, 17, 21):
                body += line(x, 14, x - (x - 17) * 0.1, 28, "#5a667d", 1.2)
            body += rect(6, 8, 22, 4, "#9aa6bd", INK, 1.4, 1.5) + rect(14, 5, 6, 3, "#9aa6bd", INK, 1.2, 1)
            if level == 3:
                body += path("M4 31 C1 25 5 21 10 22 C12 26 11 30 9 31 Z", "#3a3a4a", INK, 1.3)
                body += path("M25 31 C24 25 28 22 32 25 C33 28 32 30 30 31 Z", "#4f8a3a", INK, 1.3)
                body += polygon([(20, 8), (24, 2), (27, 7)], "#e8e0c8", INK, 1.1)
                body += circle(10, 7, 2.5, "#d94a3a", INK, 1)
        return body

    return draw


for _level in (1, 2, 3):
    art(f"node_trash_armor{_level}")(trash(_level))


@art("node_viral")
def viral_cover(w, h):
    grad = radial_gradient("v", [(0, "#9cf04a", 0.15), (0.7, "#6bd02a", 0.45), (1, "#3f9a16", 0.85)])
    blob = "M3 6 Q2 2 7 2 Q12 4 17 2 Q23 1 27 2 Q33 2 32 8 Q30 13 32 18 Q34 25 32 29 Q31 33 26 32 Q20 30 15 32 Q8 34 4 31 Q1 27 3 22 Q4 17 2 12 Z"
    body = defs(grad) + path(blob, "url(#v)", "#2f7a10", 1.3)
    for cx, cy, r in ((7, 27, 2.2), (27, 7, 1.8), (28, 26, 1.4), (6, 8, 1.2)):
        body += circle(cx, cy, r, "#c8ff8a", "#2f7a10", 0.7, 'fill-opacity="0.85"')
    return body


@art("node_viral_source")
def viral_source(w, h):
    body = defs(radial_gradient("v", [(0, "#c6ff7a"), (1, "#3f9a16")], 0.4, 0.35, 0.7))
    for i in range(8):
        a = math.radians(i * 45 + 22)
        body += circle(17 + 13 * math.cos(a), 18 + 13 * math.sin(a), 3, "#6bd02a", INK, 1.2)
    body += circle(17, 18, 12, "url(#v)", INK, 1.5)
    body += circle(13, 16, 3.6, "#ffffff", INK, 1) + circle(21.5, 16, 3.6, "#ffffff", INK, 1)
    body += circle(13.8, 16.8, 1.8, "#b0143a", None, 0) + circle(22.3, 16.8, 1.8, "#b0143a", None, 0)
    body += path("M12 23 Q14.5 21 17 23 Q19.5 25 22 23", "none", INK, 1.3)
    return body


def ice_block(w, h, opacity):
    grad = linear_gradient("i", [(0, "#e8fbff", opacity), (1, "#7fd0f5", opacity)], 0, 0, 1, 1)
    return (
        defs(grad)
        + rect(1.5, 1.5, 31, 31, "url(#i)", "#3b9bd6", 1.6, 4)
        + polygon([(4, 4), (14, 4), (4, 14)], "#ffffff", None, 0, 'fill-opacity="0.6"')
        + line(22, 6, 29, 13, "#ffffff", 1.4, 'stroke-opacity="0.8"')
        + line(6, 24, 11, 29, "#ffffff", 1.2, 'stroke-opacity="0.7"')
        + polyline([(20, 22), (24, 25), (23, 29)], "#3b9bd6", 0.9, 'stroke-opacity="0.7"')
    )


@art("node_ice")
def ice_cover(w, h):
    return ice_block(w, h, 0.55)


def snowflake(cx, cy, r, color, width):
    body = ""
    for i in range(6):
        a = math.radians(i * 60 - 90)
        x2, y2 = cx + r * math.cos(a), cy + r * math.sin(a)
        body += line(cx, cy, x2, y2, color, width)
        for side in (-1, 1):
            b = a + side * math.radians(40)
            mx, my = cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a)
            body += line(mx, my, mx + r * 0.3 * math.cos(b), my + r * 0.3 * math.sin(b), color, width)
    return body


@art("node_ice_source")
def ice_source(w, h):
    body = defs(linear_gradient("c", [(0, "#ffffff"), (1, "#6cc4f0")], 0, 0, 1, 1))
    body += polygon([(17, 1.5), (30, 10), (30, 24), (17, 32.5), (4, 24), (4, 10)], "url(#c)", "#1f6fb0", 1.6)
    body += polygon([(17, 1.5), (30, 10), (17, 17), (4, 10)], "#ffffff", None, 0, 'fill-opacity="0.55"')
    body += line(17, 17, 17, 32.5, "#1f6fb0", 1) + line(4, 10, 17, 17, "#1f6fb0", 1) + line(30, 10, 17, 17, "#1f6fb0", 1)
    body += snowflake(17, 21, 6, "#1f6fb0", 1.1)
    return body


@art("node_ice_source_spell")
def ice_spell(w, h):
    return glow("g", 17, 17, 17, "#bff0ff", 0.9) + snowflake(17, 17, 13, "#ffffff", 1.8) + snowflake(17, 17, 13, "#59b8ee", 0.7)


BOSS, BOSS_DARK, BOSS_LIGHT = "#9b4de0", "#5e2a96", "#d3a6ff"


def boss_face(w, h, mood, size):
    """The boss: a crowned, horned purple blob two cells wide; drawn on a 68-point canvas and scaled."""
    s = size / 68
    body = ellipse(34, 64, 26, 3.5, "#000000", None, 0, 'fill-opacity="0.2"')
    body += polygon([(14, 18), (6, 2), (22, 12)], "#fff3d6", INK, 1.6) + polygon([(54, 18), (62, 2), (46, 12)], "#fff3d6", INK, 1.6)
    body += defs(radial_gradient("b", [(0, BOSS_LIGHT), (0.6, BOSS), (1, BOSS_DARK)], 0.4, 0.3, 0.75))
    squash = (1.06, 0.95) if mood == "hit" else (1, 1)
    body += ellipse(34, 38, 28 * squash[0], 25 * squash[1], "url(#b)" if mood != "hit" else "#e05a7a", INK, 2)
    body += polygon([(20, 16), (22, 4), (28, 11), (34, 2), (40, 11), (46, 4), (48, 16)], "#ffd23f", INK, 1.6)
    body += circle(34, 8, 2, "#ff3b5c", INK, 0.8)
    eyes = {"idle": (0, 0), "look": (2, 0), "blink": None, "hit": None}.get(mood, (0, 0))
    if eyes is None:
        if mood == "hit":
            body += polyline([(18, 30), (26, 34), (18, 38)], INK, 2.2) + polyline([(50, 30), (42, 34), (50, 38)], INK, 2.2)
        else:
            body += path("M17 34 Q23 38 29 34", "none", INK, 2) + path("M39 34 Q45 38 51 34", "none", INK, 2)
    else:
        body += circle(23, 33, 6.5, "#ffffff", INK, 1.4) + circle(45, 33, 6.5, "#ffffff", INK, 1.4)
        body += circle(24 + eyes[0], 34, 3.2, INK, None, 0) + circle(46 + eyes[0], 34, 3.2, INK, None, 0)
        body += path("M15 24 L29 28", "none", INK, 2.2) + path("M53 24 L39 28", "none", INK, 2.2)
    if mood == "hit":
        body += ellipse(34, 50, 8, 6, "#5a1024", INK, 1.6)
    else:
        open_mouth = mood == "blink"
        body += path("M22 46 Q34 58 46 46 Z" if open_mouth else "M22 47 Q34 54 46 47", "#5a1024" if open_mouth else "none", INK, 1.8)
        body += polygon([(25, 47.5), (27.5, 51.5), (30, 49)], "#ffffff", INK, 0.8)
        body += polygon([(38, 49), (40.5, 51.5), (43, 47.5)], "#ffffff", INK, 0.8)
    body += gloss(16, 20, 14, 6, 0.35)
    return group(body, f"scale({fmt(s)})")


art("node_boss")(lambda w, h: boss_face(w, h, "idle", w))
art("node_boss_frame1")(lambda w, h: boss_face(w, h, "blink", w))
art("node_boss_frame2")(lambda w, h: boss_face(w, h, "look", w))
art("node_boss_hit")(lambda w, h: boss_face(w, h, "hit", w))
art("node_boss_info")(lambda w, h: boss_face(w, h, "idle", w))


@art("node_boss_flying_background")
def boss_flying(w, h):
    # The boss rushing at the player: a huge face whose mouth is a separate sprite.
    c = w / 2
    body = glow("g", c, c, c, "#c98cff", 0.6)
    body += polygon([(30, 44), (14, 6), (48, 30)], "#fff3d6", INK, 2.4) + polygon([(106, 44), (122, 6), (88, 30)], "#fff3d6", INK, 2.4)
    body += defs(radial_gradient("b", [(0, BOSS_LIGHT), (0.6, BOSS), (1, BOSS_DARK)], 0.4, 0.3, 0.75))
    body += circle(c, c + 6, 54, "url(#b)", INK, 3)
    body += polygon([(38, 34), (42, 12), (54, 26), (68, 8), (82, 26), (94, 12), (98, 34)], "#ffd23f", INK, 2.4)
    body += circle(46, 64, 13, "#ffffff", INK, 2.2) + circle(90, 64, 13, "#ffffff", INK, 2.2)
    body += circle(49, 66, 6.5, INK, None, 0) + circle(93, 66, 6.5, INK, None, 0)
    body += path("M28 46 L58 54", "none", INK, 3.4) + path("M108 46 L78 54", "none", INK, 3.4)
    body += gloss(30, 36, 26, 10, 0.35)
    return body


@art("node_boss_flying_mouth_hit")
def boss_mouth_hit(w, h):
    return ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, "#5a1024", INK, 2) + ellipse(w / 2, h * 0.68, w * 0.25, h * 0.16, "#ff6f7f", None, 0)


@art("node_boss_flying_mouth_sad")
def boss_mouth_sad(w, h):
    return path(f"M4 {h - 4} Q{w / 2} 2 {w - 4} {h - 4} Q{w / 2} {h - 10} 4 {h - 4} Z", "#5a1024", INK, 2)


@art("node_boss_flying_mist")
def boss_mist(w, h):
    grad = radial_gradient("m", [(0, "#d9b3ff", 0.7), (0.6, "#a36bf0", 0.35), (1, "#7a3fd0", 0)])
    body = defs(grad)
    for cx, cy, r in ((34, 46, 30), (68, 36, 36), (102, 46, 30), (52, 58, 22), (86, 58, 22)):
        body += circle(cx, cy, r, "url(#m)", None)
    return body
