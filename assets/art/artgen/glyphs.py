"""White pictograms drawn on buttons and icons, each centred on (cx, cy) and about s points across."""

import math

from .svg import INK, circle, ellipse, fmt, group, line, path, polygon, polyline, rect, star


def _outlined(d, fill, s, outline=True, extra=""):
    width = s * 0.09
    under = path(d, INK, INK, width, extra) if outline else ""
    return under + path(d, fill, None, 0, extra)


def arrow_left(cx, cy, s, color="#ffffff"):
    h = s / 2
    d = (f"M{fmt(cx - h)} {fmt(cy)} L{fmt(cx - h * 0.1)} {fmt(cy - h * 0.8)} L{fmt(cx - h * 0.1)} {fmt(cy - h * 0.35)} "
         f"L{fmt(cx + h)} {fmt(cy - h * 0.35)} L{fmt(cx + h)} {fmt(cy + h * 0.35)} L{fmt(cx - h * 0.1)} {fmt(cy + h * 0.35)} "
         f"L{fmt(cx - h * 0.1)} {fmt(cy + h * 0.8)} Z")
    return _outlined(d, color, s)


def play(cx, cy, s, color="#ffffff"):
    h = s / 2
    d = f"M{fmt(cx - h * 0.6)} {fmt(cy - h)} L{fmt(cx + h)} {fmt(cy)} L{fmt(cx - h * 0.6)} {fmt(cy + h)} Z"
    return _outlined(d, color, s)


def tick(cx, cy, s, color="#ffffff"):
    h = s / 2
    points = [(cx - h, cy), (cx - h * 0.3, cy + h * 0.7), (cx + h, cy - h * 0.7)]
    return polyline(points, INK, s * 0.36) + polyline(points, color, s * 0.22)


def cross(cx, cy, s, color="#ffffff"):
    h = s * 0.42
    body = ""
    for width, stroke in ((s * 0.36, INK), (s * 0.22, color)):
        body += line(cx - h, cy - h, cx + h, cy + h, stroke, width) + line(cx + h, cy - h, cx - h, cy + h, stroke, width)
    return body


def plus(cx, cy, s, color="#ffffff"):
    h = s * 0.42
    body = ""
    for width, stroke in ((s * 0.38, INK), (s * 0.24, color)):
        body += line(cx - h, cy, cx + h, cy, stroke, width) + line(cx, cy - h, cx, cy + h, stroke, width)
    return body


def gem(cx, cy, s, color="#ff2e63", light="#ff8fab"):
    h = s / 2
    outline = [(cx - h, cy - h * 0.3), (cx - h * 0.5, cy - h * 0.8), (cx + h * 0.5, cy - h * 0.8), (cx + h, cy - h * 0.3),
               (cx, cy + h)]
    return (
        polygon(outline, color, INK, s * 0.07)
        + polygon([(cx - h * 0.5, cy - h * 0.8), (cx + h * 0.5, cy - h * 0.8), (cx + h * 0.35, cy - h * 0.3),
                   (cx - h * 0.35, cy - h * 0.3)], light, None, 0)
        + polygon([(cx - h * 0.35, cy - h * 0.3), (cx + h * 0.35, cy - h * 0.3), (cx, cy + h * 0.9)], "#ffffff", None, 0,
                  'fill-opacity="0.25"')
        + line(cx - h, cy - h * 0.3, cx + h, cy - h * 0.3, INK, s * 0.04)
    )


def coin_stack(cx, cy, s):
    h = s / 2
    body = ""
    for i in range(3):
        y = cy + h * 0.55 - i * h * 0.45
        body += ellipse(cx, y + h * 0.1, h * 0.85, h * 0.35, "#d9941a", INK, s * 0.06)
        body += ellipse(cx, y, h * 0.85, h * 0.35, "#ffd23f", INK, s * 0.06)
    return body + star(cx, cy - h * 0.35, h * 0.3, h * 0.13, "#fff3a0", None, 0)


def heart(cx, cy, s, color="#ff3b5c"):
    h = s / 2
    d = (f"M{fmt(cx)} {fmt(cy + h * 0.9)} C{fmt(cx - h * 1.3)} {fmt(cy)} {fmt(cx - h * 0.9)} {fmt(cy - h * 1.05)} "
         f"{fmt(cx)} {fmt(cy - h * 0.45)} C{fmt(cx + h * 0.9)} {fmt(cy - h * 1.05)} {fmt(cx + h * 1.3)} {fmt(cy)} "
         f"{fmt(cx)} {fmt(cy + h * 0.9)} Z")
    return path(d, color, INK, s * 0.07)


def house(cx, cy, s, color="#ffffff"):
    h = s / 2
    d = (f"M{fmt(cx - h)} {fmt(cy - h * 0.05)} L{fmt(cx)} {fmt(cy - h * 0.9)} L{fmt(cx + h)} {fmt(cy - h * 0.05)} "
         f"L{fmt(cx + h * 0.7)} {fmt(cy - h * 0.05)} L{fmt(cx + h * 0.7)} {fmt(cy + h * 0.8)} L{fmt(cx + h * 0.2)} {fmt(cy + h * 0.8)} "
         f"L{fmt(cx + h * 0.2)} {fmt(cy + h * 0.3)} L{fmt(cx - h * 0.2)} {fmt(cy + h * 0.3)} L{fmt(cx - h * 0.2)} {fmt(cy + h * 0.8)} "
         f"L{fmt(cx - h * 0.7)} {fmt(cy + h * 0.8)} L{fmt(cx - h * 0.7)} {fmt(cy - h * 0.05)} Z")
    return _outlined(d, color, s)


def circular_arrow(cx, cy, s, color="#ffffff", turns=1):
    r = s * 0.36
    body = ""
    for k in range(turns):
        start = -60 + k * 180
        sweep = 250 if turns == 1 else 120
        a1, a2 = math.radians(start), math.radians(start + sweep)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        x2, y2 = cx + r * math.cos(a2), cy + r * math.sin(a2)
        large = 1 if sweep > 180 else 0
        d = f"M{fmt(x1)} {fmt(y1)} A{fmt(r)} {fmt(r)} 0 {large} 1 {fmt(x2)} {fmt(y2)}"
        body += path(d, "none", INK, s * 0.3) + path(d, "none", color, s * 0.17)
        tip = math.radians(start + sweep)
        tx, ty = -math.sin(tip), math.cos(tip)
        nx, ny = math.cos(tip), math.sin(tip)
        head = [(x2 + tx * s * 0.2, y2 + ty * s * 0.2), (x2 + nx * s * 0.18, y2 + ny * s * 0.18),
                (x2 - nx * s * 0.18, y2 - ny * s * 0.18)]
        body += polygon(head, color, INK, s * 0.05)
    return body


def speaker(cx, cy, s, waves=True, color="#ffffff"):
    h = s / 2
    d = (f"M{fmt(cx - h * 0.9)} {fmt(cy - h * 0.3)} L{fmt(cx - h * 0.45)} {fmt(cy - h * 0.3)} L{fmt(cx + h * 0.1)} {fmt(cy - h * 0.85)} "
         f"L{fmt(cx + h * 0.1)} {fmt(cy + h * 0.85)} L{fmt(cx - h * 0.45)} {fmt(cy + h * 0.3)} L{fmt(cx - h * 0.9)} {fmt(cy + h * 0.3)} Z")
    body = _outlined(d, color, s)
    if waves:
        for r in (0.5, 0.85):
            a = math.radians(48)
            x0, y0 = cx + h * 0.1 + h * r * math.cos(a), cy - h * r * math.sin(a)
            arc = f"M{fmt(x0)} {fmt(y0)} A{fmt(h * r)} {fmt(h * r)} 0 0 1 {fmt(x0)} {fmt(2 * cy - y0)}"
            body += path(arc, "none", INK, s * 0.16) + path(arc, "none", color, s * 0.08)
    return body


def note(cx, cy, s, color="#ffffff"):
    h = s / 2
    body = ""
    for width, stroke in ((s * 0.2, INK), (s * 0.1, color)):
        body += path(f"M{fmt(cx - h * 0.25)} {fmt(cy + h * 0.55)} L{fmt(cx - h * 0.25)} {fmt(cy - h * 0.8)} "
                     f"L{fmt(cx + h * 0.75)} {fmt(cy - h * 0.95)} L{fmt(cx + h * 0.75)} {fmt(cy + h * 0.35)}", "none", stroke, width)
    body += ellipse(cx - h * 0.5, cy + h * 0.6, h * 0.35, h * 0.27, color, INK, s * 0.06)
    body += ellipse(cx + h * 0.5, cy + h * 0.4, h * 0.35, h * 0.27, color, INK, s * 0.06)
    return body


def slash(cx, cy, s, color="#ff3b3b"):
    h = s * 0.48
    return line(cx - h, cy + h, cx + h, cy - h, INK, s * 0.24) + line(cx - h, cy + h, cx + h, cy - h, color, s * 0.13)


def globe(cx, cy, s, color="#ffffff"):
    r = s / 2
    w = s * 0.07
    return (
        circle(cx, cy, r, color, INK, w)
        + ellipse(cx, cy, r * 0.45, r, "none", "#2f86d6", w * 0.8)
        + line(cx - r, cy, cx + r, cy, "#2f86d6", w * 0.8)
        + path(f"M{fmt(cx - r * 0.85)} {fmt(cy - r * 0.5)} Q{fmt(cx)} {fmt(cy - r * 0.3)} {fmt(cx + r * 0.85)} {fmt(cy - r * 0.5)}",
               "none", "#2f86d6", w * 0.8)
        + path(f"M{fmt(cx - r * 0.85)} {fmt(cy + r * 0.5)} Q{fmt(cx)} {fmt(cy + r * 0.3)} {fmt(cx + r * 0.85)} {fmt(cy + r * 0.5)}",
               "none", "#2f86d6", w * 0.8)
        + line(cx, cy - r, cx, cy + r, "#2f86d6", w * 0.8)
    )


def letter_a(cx, cy, s, color=INK, width=None):
    h = s / 2
    width = width or s * 0.16
    return (
        polyline([(cx - h * 0.75, cy + h * 0.85), (cx, cy - h * 0.85), (cx + h * 0.75, cy + h * 0.85)], color, width)
        + line(cx - h * 0.4, cy + h * 0.25, cx + h * 0.4, cy + h * 0.25, color, width)
    )


def question(cx, cy, s, color=INK, width=None):
    h = s / 2
    width = width or s * 0.16
    d = (f"M{fmt(cx - h * 0.5)} {fmt(cy - h * 0.4)} Q{fmt(cx - h * 0.5)} {fmt(cy - h * 0.9)} {fmt(cx)} {fmt(cy - h * 0.9)} "
         f"Q{fmt(cx + h * 0.55)} {fmt(cy - h * 0.9)} {fmt(cx + h * 0.55)} {fmt(cy - h * 0.4)} "
         f"Q{fmt(cx + h * 0.55)} {fmt(cy - h * 0.05)} {fmt(cx)} {fmt(cy + h * 0.15)} L{fmt(cx)} {fmt(cy + h * 0.35)}")
    return path(d, "none", color, width) + circle(cx, cy + h * 0.8, width * 0.65, color, None, 0)


def exclamation(cx, cy, s, color=INK, width=None):
    h = s / 2
    width = width or s * 0.18
    return line(cx, cy - h * 0.85, cx, cy + h * 0.3, color, width) + circle(cx, cy + h * 0.78, width * 0.6, color, None, 0)


def gift(cx, cy, s, box="#ff5c8a", ribbon="#ffd23f"):
    h = s / 2
    w = s * 0.06
    return (
        rect(cx - h * 0.8, cy - h * 0.2, h * 1.6, h * 1.1, box, INK, w, h * 0.1)
        + rect(cx - h * 0.92, cy - h * 0.5, h * 1.84, h * 0.38, shade_box(box), INK, w, h * 0.08)
        + rect(cx - h * 0.15, cy - h * 0.5, h * 0.3, h * 1.4, ribbon, INK, w * 0.7)
        + path(f"M{fmt(cx)} {fmt(cy - h * 0.5)} C{fmt(cx - h * 0.9)} {fmt(cy - h * 1.2)} {fmt(cx - h * 0.7)} {fmt(cy - h * 0.3)} "
               f"{fmt(cx)} {fmt(cy - h * 0.5)} C{fmt(cx + h * 0.7)} {fmt(cy - h * 0.3)} {fmt(cx + h * 0.9)} {fmt(cy - h * 1.2)} "
               f"{fmt(cx)} {fmt(cy - h * 0.5)} Z", ribbon, INK, w)
    )


def shade_box(color):
    from .svg import shade
    return shade(color, 1.25)


def video(cx, cy, s, color="#ffffff"):
    h = s / 2
    w = s * 0.07
    return (
        rect(cx - h, cy - h * 0.65, h * 2, h * 1.3, color, INK, w, h * 0.2)
        + play(cx + h * 0.05, cy, s * 0.45, "#ff4d4d")
    )


def people(cx, cy, s, color="#ffffff"):
    h = s / 2
    body = ""
    for dx, scale in ((-0.45, 0.8), (0.45, 0.8), (0, 1.0)):
        x = cx + dx * h
        r = h * 0.3 * scale
        body += path(f"M{fmt(x - r * 1.6)} {fmt(cy + h * 0.8)} Q{fmt(x - r * 1.6)} {fmt(cy + r * 0.2)} {fmt(x)} {fmt(cy + r * 0.2)} "
                     f"Q{fmt(x + r * 1.6)} {fmt(cy + r * 0.2)} {fmt(x + r * 1.6)} {fmt(cy + h * 0.8)} Z", color, INK, s * 0.06)
        body += circle(x, cy - r * 1.2, r, color, INK, s * 0.06)
    return body


def flag_exit(cx, cy, s, color="#ffffff"):
    h = s / 2
    return (
        rect(cx - h * 0.7, cy - h * 0.9, h * 1.1, h * 1.8, "#8a5a3a", INK, s * 0.06, h * 0.1)
        + rect(cx - h * 0.55, cy - h * 0.75, h * 0.8, h * 1.5, "#2b2140", None, 0)
        + arrow_left(cx + h * 0.25, cy, s * 0.75, color)
    )


def bug(cx, cy, s):
    h = s / 2
    w = s * 0.06
    body = ""
    for dy in (-0.3, 0.1, 0.5):
        body += line(cx - h * 0.95, cy + h * dy, cx + h * 0.95, cy + h * dy, INK, w * 1.3)
    body += line(cx - h * 0.3, cy - h * 0.75, cx - h * 0.55, cy - h * 1.0, INK, w) + line(cx + h * 0.3, cy - h * 0.75, cx + h * 0.55, cy - h * 1.0, INK, w)
    body += ellipse(cx, cy + h * 0.1, h * 0.6, h * 0.8, "#ff5c5c", INK, w)
    body += circle(cx, cy - h * 0.6, h * 0.35, "#3a3050", INK, w)
    body += line(cx, cy - h * 0.3, cx, cy + h * 0.9, INK, w)
    body += circle(cx - h * 0.25, cy + h * 0.05, h * 0.12, INK, None, 0) + circle(cx + h * 0.3, cy + h * 0.4, h * 0.1, INK, None, 0)
    return body


def gear(cx, cy, s, color="#ffffff", teeth=8, angle=0, hole=True):
    r_out, r_in = s / 2, s * 0.36
    points = []
    for i in range(teeth * 4):
        a = math.radians(angle + i * 360 / (teeth * 4))
        r = r_out if i % 4 in (1, 2) else r_in
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    body = polygon(points, color, INK, s * 0.06)
    if hole:
        body += circle(cx, cy, s * 0.14, INK, None, 0)
    return body


def scroll(cx, cy, s, color="#fff1c9"):
    h = s / 2
    w = s * 0.06
    return (
        rect(cx - h * 0.7, cy - h * 0.75, h * 1.4, h * 1.5, color, INK, w, h * 0.05)
        + rect(cx - h * 0.9, cy - h * 0.95, h * 1.8, h * 0.35, "#e0b86a", INK, w, h * 0.17)
        + rect(cx - h * 0.9, cy + h * 0.6, h * 1.8, h * 0.35, "#e0b86a", INK, w, h * 0.17)
        + line(cx - h * 0.4, cy - h * 0.25, cx + h * 0.4, cy - h * 0.25, "#b08850", w)
        + line(cx - h * 0.4, cy + h * 0.05, cx + h * 0.4, cy + h * 0.05, "#b08850", w)
        + line(cx - h * 0.4, cy + h * 0.35, cx + h * 0.2, cy + h * 0.35, "#b08850", w)
    )


def shirt(cx, cy, s, color="#ffffff", outline=True):
    h = s / 2
    d = (f"M{fmt(cx - h * 0.35)} {fmt(cy - h * 0.85)} L{fmt(cx - h)} {fmt(cy - h * 0.5)} L{fmt(cx - h * 0.75)} {fmt(cy)} "
         f"L{fmt(cx - h * 0.55)} {fmt(cy - h * 0.1)} L{fmt(cx - h * 0.55)} {fmt(cy + h * 0.85)} L{fmt(cx + h * 0.55)} {fmt(cy + h * 0.85)} "
         f"L{fmt(cx + h * 0.55)} {fmt(cy - h * 0.1)} L{fmt(cx + h * 0.75)} {fmt(cy)} L{fmt(cx + h)} {fmt(cy - h * 0.5)} "
         f"L{fmt(cx + h * 0.35)} {fmt(cy - h * 0.85)} Q{fmt(cx)} {fmt(cy - h * 0.5)} {fmt(cx - h * 0.35)} {fmt(cy - h * 0.85)} Z")
    return _outlined(d, color, s, outline)


def speech(cx, cy, s, color="#ffffff"):
    h = s / 2
    d = (f"M{fmt(cx - h * 0.9)} {fmt(cy - h * 0.7)} L{fmt(cx + h * 0.9)} {fmt(cy - h * 0.7)} L{fmt(cx + h * 0.9)} {fmt(cy + h * 0.4)} "
         f"L{fmt(cx - h * 0.1)} {fmt(cy + h * 0.4)} L{fmt(cx - h * 0.55)} {fmt(cy + h * 0.9)} L{fmt(cx - h * 0.5)} {fmt(cy + h * 0.4)} "
         f"L{fmt(cx - h * 0.9)} {fmt(cy + h * 0.4)} Z")
    body = _outlined(d, color, s)
    for dx in (-0.45, 0, 0.45):
        body += circle(cx + h * dx, cy - h * 0.15, h * 0.12, "#2f86d6", None, 0)
    return body


def checklist(cx, cy, s):
    h = s / 2
    w = s * 0.06
    body = rect(cx - h * 0.75, cy - h * 0.9, h * 1.5, h * 1.8, "#ffffff", INK, w, h * 0.12)
    for i, y in enumerate((-0.45, 0.05, 0.55)):
        body += tick(cx - h * 0.35, cy + h * y, s * 0.22, "#3ccf4e") if i < 2 else rect(cx - h * 0.48, cy + h * y - h * 0.12, h * 0.25, h * 0.25, "none", INK, w * 0.7)
        body += line(cx - h * 0.05, cy + h * y, cx + h * 0.5, cy + h * y, "#8a8fa8", w * 1.2)
    return body


def magnifier(cx, cy, s, color="#ffffff"):
    h = s / 2
    return (
        line(cx + h * 0.25, cy + h * 0.25, cx + h * 0.85, cy + h * 0.85, INK, s * 0.26)
        + line(cx + h * 0.25, cy + h * 0.25, cx + h * 0.85, cy + h * 0.85, "#8a5a3a", s * 0.14)
        + circle(cx - h * 0.15, cy - h * 0.15, h * 0.55, "#cfefff", INK, s * 0.1)
        + path(f"M{fmt(cx - h * 0.45)} {fmt(cy - h * 0.2)} A{fmt(h * 0.32)} {fmt(h * 0.32)} 0 0 1 {fmt(cx - h * 0.15)} {fmt(cy - h * 0.5)}",
               "none", "#ffffff", s * 0.06)
    )


def lock(cx, cy, s, color="#ffffff"):
    h = s / 2
    return (
        path(f"M{fmt(cx - h * 0.45)} {fmt(cy)} L{fmt(cx - h * 0.45)} {fmt(cy - h * 0.35)} A{fmt(h * 0.45)} {fmt(h * 0.45)} 0 0 1 "
             f"{fmt(cx + h * 0.45)} {fmt(cy - h * 0.35)} L{fmt(cx + h * 0.45)} {fmt(cy)}", "none", color, s * 0.12)
        + rect(cx - h * 0.7, cy - h * 0.05, h * 1.4, h * 1.0, color, None, 0, h * 0.15)
    )


def bulb(cx, cy, s):
    h = s / 2
    w = s * 0.06
    return (
        circle(cx, cy - h * 0.2, h * 0.62, "#ffe14d", INK, w)
        + rect(cx - h * 0.3, cy + h * 0.35, h * 0.6, h * 0.45, "#b8c0d0", INK, w, h * 0.08)
        + path(f"M{fmt(cx - h * 0.2)} {fmt(cy + h * 0.05)} L{fmt(cx - h * 0.1)} {fmt(cy - h * 0.35)} L{fmt(cx + h * 0.1)} {fmt(cy - h * 0.05)} "
               f"L{fmt(cx + h * 0.2)} {fmt(cy - h * 0.4)}", "none", "#e08a1c", w)
        + circle(cx - h * 0.25, cy - h * 0.45, h * 0.14, "#ffffff", None, 0)
    )


def cart(cx, cy, s, color="#ffffff"):
    h = s / 2
    w = s * 0.08
    return (
        polyline([(cx - h, cy - h * 0.7), (cx - h * 0.65, cy - h * 0.7), (cx - h * 0.35, cy + h * 0.4), (cx + h * 0.7, cy + h * 0.4)], INK, w * 2)
        + polygon([(cx - h * 0.55, cy - h * 0.45), (cx + h * 0.95, cy - h * 0.45), (cx + h * 0.75, cy + h * 0.2), (cx - h * 0.38, cy + h * 0.2)],
                  color, INK, w)
        + polyline([(cx - h, cy - h * 0.7), (cx - h * 0.65, cy - h * 0.7), (cx - h * 0.35, cy + h * 0.4), (cx + h * 0.7, cy + h * 0.4)], color, w)
        + circle(cx - h * 0.25, cy + h * 0.7, h * 0.17, color, INK, w * 0.7)
        + circle(cx + h * 0.55, cy + h * 0.7, h * 0.17, color, INK, w * 0.7)
    )


def target(cx, cy, s):
    h = s / 2
    w = s * 0.06
    return (circle(cx, cy, h, "#ffffff", INK, w) + circle(cx, cy, h * 0.68, "#ff4d4d", INK, w * 0.7)
            + circle(cx, cy, h * 0.38, "#ffffff", INK, w * 0.7) + circle(cx, cy, h * 0.14, "#ff4d4d", None, 0))
