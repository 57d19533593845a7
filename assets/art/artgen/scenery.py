"""Backgrounds and scenery of the home, rules, level and wardrobe screens."""

import math

from .svg import INK, art, circle, defs, ellipse, fmt, gloss, glow, group, line, linear_gradient, path, polygon, rays, rect, star


@art("home_stonehenge")
def stonehenge(w, h):
    stone = lambda x, y, sw, sh, tilt: group(
        rect(-sw / 2, -sh, sw, sh, "#8d93a6", INK, 1.6, 3) + rect(-sw / 2 + 2, -sh + 2, sw * 0.35, sh - 4, "#a9aec0", None, 0, 2)
        + line(-sw * 0.1, -sh * 0.7, sw * 0.15, -sh * 0.45, "#6b7186", 1),
        f"translate({fmt(x)} {fmt(y)}) rotate({fmt(tilt)})")
    body = ellipse(w / 2, h - 3, w * 0.48, 3.5, "#000000", None, 0, 'fill-opacity="0.25"')
    body += stone(28, h - 2, 18, 40, -4) + stone(172, h - 2, 18, 42, 3)
    body += stone(70, h - 2, 20, 52, 0) + stone(130, h - 2, 20, 52, 0)
    body += rect(56, h - 60, 88, 12, "#9ca1b4", INK, 1.6, 3) + rect(60, h - 58, 50, 3, "#b9bdcc", None, 0, 1.5)
    body += stone(100, h - 2, 16, 30, 0)
    body += path(f"M60 {h - 4} Q64 {h - 12} 68 {h - 4} M134 {h - 4} Q137 {h - 10} 141 {h - 4}", "none", "#3f9a3f", 1.6)
    return body


@art("home_sunrise")
def sunrise(w, h):
    c = w / 2
    return (
        rays(c, c, c, 14, "#ffe9a0", 0.55, "r", 0.45)
        + glow("g", c, c, c * 0.7, "#fff1b8", 0.8)
        + defs(linear_gradient("s", [(0, "#fff27a"), (1, "#ff9d2e")]))
        + circle(c, c, c * 0.42, "url(#s)", "#e8851c", 2)
    )


@art("inventory_set_glow")
def set_glow(w, h):
    # The light of a whole worn set, tinted by the wardrobe: the sunrise's rays without its sun, beginning
    # about where the character's outline does, so nothing shows between its head, body and arms.
    c = w / 2
    return rays(c, c, c, 14, "#ffe9a0", 0.55, "r", 0.45, inner=c * 0.45)


def grass(variant):
    def draw(w, h):
        blades = {
            0: [(-8, -14, -4), (-3, -19, 0), (3, -16, 3), (8, -12, 6)],
            1: [(-9, -11, -6), (-4, -17, -1), (1, -20, 1), (6, -15, 4), (10, -10, 7)],
            2: [(-6, -16, -3), (0, -13, 0), (6, -18, 4)],
            3: [(-9, -13, -5), (-2, -18, -1), (4, -14, 2), (9, -17, 7)],
        }[variant]
        body = ""
        for color, grow in (("#2f7a30", 1.0), ("#5cc052", 0.82)):
            for x, tip, lean in blades:
                bx = w / 2 + x
                body += path(f"M{fmt(bx - 2.5)} {h} Q{fmt(bx + lean * 0.3)} {fmt(h + tip * 0.5 * grow)} {fmt(bx + lean)} {fmt(h + tip * grow)} "
                             f"Q{fmt(bx + lean * 0.4 + 1)} {fmt(h + tip * 0.5 * grow)} {fmt(bx + 2.5)} {h} Z", color, None, 0)
        if variant == 1:
            body += circle(w / 2 + 1, 3.5, 2.6, "#ffe14d", INK, 0.9) + circle(w / 2 + 1, 3.5, 1, "#ff8a3d", None, 0)
        return body

    return draw


for _i in range(4):
    art(f"home_grass{_i + 1}")(grass(_i))


@art("game_background_forest")
def forest(w, h):
    def tree(x, base, height, color):
        width = height * 0.42
        return polygon([(x, base - height), (x + width * 0.55, base - height * 0.55), (x + width * 0.3, base - height * 0.55),
                        (x + width, base), (x - width, base), (x - width * 0.3, base - height * 0.55),
                        (x - width * 0.55, base - height * 0.55)], color, None, 0)

    body = path(f"M0 {h * 0.55} Q{w * 0.25} {h * 0.42} {w * 0.5} {h * 0.52} Q{w * 0.75} {h * 0.6} {w} {h * 0.48} L{w} {h} L0 {h} Z",
                "#1f3d5c", None, 0)
    for i in range(9):
        x = 12 + i * 38
        body += tree(x, h * 0.72, 60 + (i * 23) % 28, "#1d4a52")
    body += path(f"M0 {h * 0.7} Q{w * 0.3} {h * 0.62} {w * 0.6} {h * 0.7} Q{w * 0.8} {h * 0.75} {w} {h * 0.66} L{w} {h} L0 {h} Z",
                 "#173a3f", None, 0)
    for i in range(7):
        x = 24 + i * 48
        body += tree(x, h + 4, 86 + (i * 31) % 34, "#0f2a30")
    body += rect(0, h - 14, w, 14, "#0c2227", None, 0)
    for i in range(12):
        body += circle(10 + i * 27, h - 20 - (i * 13) % 40, 1.2, "#fff7a8", None, 0, 'fill-opacity="0.8"')
    return body


@art("game_background_witch")
def witch(w, h):
    dark = "#1b1530"
    return group(
        line(4, 32, 50, 26, "#5a3a22", 2.6)
        + polygon([(50, 26), (60, 20), (61, 33), (52, 30)], "#c9a25a", INK, 1)
        + path("M22 30 Q24 16 30 14 Q36 18 36 28 Z", dark, None, 0)
        + circle(30, 12, 4.5, dark, None, 0)
        + polygon([(24, 10), (36, 10), (31, -1)], dark, None, 0)
        + polygon([(21, 10), (39, 10), (38, 12), (22, 12)], dark, None, 0)
        + path("M26 22 Q18 26 14 20", "none", dark, 3)
        + path("M34 28 Q38 36 44 36", "none", dark, 2.4)
        + circle(50, 8, 1.2, "#fff3a0", None, 0) + circle(56, 14, 0.9, "#fff3a0", None, 0),
        "translate(-2.5 6)",
    )


@art("game_background_moon")
def moon(w, h):
    c = w / 2
    cut = defs(f'<mask id="m"><rect x="0" y="0" width="{w}" height="{h}" fill="#ffffff"/>'
               f'<circle cx="{c + 10}" cy="{c - 6}" r="17" fill="#000000"/></mask>')
    return (
        glow("g", c, c, c, "#fff6cf", 0.6)
        + cut
        + group(circle(c, c, 20, "#fff3c2", "#e0c060", 1.4)
                + circle(c - 9, c + 7, 2.6, "#f0dc96", None, 0) + circle(c - 12, c - 4, 1.8, "#f0dc96", None, 0),
                extra='mask="url(#m)"')
    )


@art("game_background_star")
def twinkle(w, h):
    c = w / 2
    return glow("g", c, c, c, "#fff6cf", 0.8) + star(c, c, c * 0.9, c * 0.2, "#ffffff", None, 0, count=4)


@art("rules_scroll_folded")
def rules_scroll(w, h):
    # A rolled leather banner: the rule's name is written on it in white.
    body = defs(linear_gradient("p", [(0, "#d9773a"), (1, "#a34a1c")]))
    body += rect(14, 5, w - 28, h - 10, "url(#p)", INK, 1.6, 3)
    body += line(20, 9, w - 20, 9, "#f0a070", 1.2)
    for x in (5, w - 21):
        body += rect(x, 2, 16, h - 4, "#7a3414", INK, 1.6, 8) + rect(x + 3, 5, 4, h - 10, "#a85428", None, 0, 2)
    return body


@art("inventory_floor")
def inventory_floor(w, h):
    return (
        ellipse(w / 2, h / 2 + 4, w * 0.46, h * 0.4, "#000000", None, 0, 'fill-opacity="0.25"')
        + ellipse(w / 2, h / 2, w * 0.46, h * 0.38, "#7a4fd0", INK, 2)
        + ellipse(w / 2, h / 2, w * 0.38, h * 0.3, "none", "#a98af0", 2.4)
        + ellipse(w / 2, h / 2, w * 0.3, h * 0.22, "#8e66e0", None, 0)
        + "".join(star(w / 2 + w * 0.34 * math.cos(a), h / 2 + h * 0.27 * math.sin(a), 3, 1.3, "#ffd23f", None, 0)
                  for a in (i * math.pi / 4 for i in range(8)))
    )
