"""Small SVG writing helpers. Coordinates are points with y pointing down, as in SVG."""

import math

INK = "#2a2140"  # the one outline colour of every drawing

_REGISTRY = {}


def art(*names):
    """Registers a drawing function f(w, h) -> SVG body for the given texture base names."""

    def register(function):
        for name in names:
            if name in _REGISTRY:
                raise ValueError("texture drawn twice: " + name)
            _REGISTRY[name] = function
        return function

    return register


def drawing(name):
    return _REGISTRY.get(name)


def registered_names():
    return set(_REGISTRY)


def document(width, height, body, scale=4):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(width * scale)}" height="{fmt(height * scale)}" '
        f'viewBox="0 0 {fmt(width)} {fmt(height)}">\n{body}\n</svg>\n'
    )


def fmt(value):
    if isinstance(value, str):
        return value
    text = f"{value:.3f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _style(fill, stroke, width, extra=""):
    parts = [f'fill="{fill}"']
    if stroke:
        parts.append(f'stroke="{stroke}" stroke-width="{fmt(width)}" stroke-linejoin="round" stroke-linecap="round"')
    if extra:
        parts.append(extra)
    return " ".join(parts)


def circle(cx, cy, r, fill, stroke=INK, width=1.5, extra=""):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {_style(fill, stroke, width, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, width=1.5, extra=""):
    return (
        f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" '
        f"{_style(fill, stroke, width, extra)}/>"
    )


def rect(x, y, w, h, fill, stroke=INK, width=1.5, r=0, extra=""):
    return (
        f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(r)}" '
        f"{_style(fill, stroke, width, extra)}/>"
    )


def path(d, fill, stroke=INK, width=1.5, extra=""):
    return f'<path d="{d}" {_style(fill, stroke, width, extra)}/>'


def line(x1, y1, x2, y2, stroke=INK, width=1.5, extra=""):
    return path(f"M{fmt(x1)} {fmt(y1)} L{fmt(x2)} {fmt(y2)}", "none", stroke, width, extra)


def polygon(points, fill, stroke=INK, width=1.5, extra=""):
    return path("M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in points) + " Z", fill, stroke, width, extra)


def polyline(points, stroke=INK, width=1.5, extra=""):
    return path("M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in points), "none", stroke, width, extra)


def group(body, transform="", extra=""):
    attributes = (f' transform="{transform}"' if transform else "") + (" " + extra if extra else "")
    return f"<g{attributes}>{body}</g>"


def rotate(angle, cx, cy):
    return f"rotate({fmt(angle)} {fmt(cx)} {fmt(cy)})"


def star_points(cx, cy, outer, inner, count=5, angle=-90):
    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        a = math.radians(angle + i * 180 / count)
        points.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return points


def star(cx, cy, outer, inner, fill, stroke=INK, width=1.5, count=5, angle=-90, extra=""):
    return polygon(star_points(cx, cy, outer, inner, count, angle), fill, stroke, width, extra)


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=1):
    body = "".join(
        f'<stop offset="{fmt(offset)}" stop-color="{color}" stop-opacity="{fmt(opacity)}"/>'
        for offset, color, opacity in _stops(stops)
    )
    return (
        f'<linearGradient id="{gid}" x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}">{body}'
        "</linearGradient>"
    )


def radial_gradient(gid, stops, cx=0.5, cy=0.5, r=0.5):
    body = "".join(
        f'<stop offset="{fmt(offset)}" stop-color="{color}" stop-opacity="{fmt(opacity)}"/>'
        for offset, color, opacity in _stops(stops)
    )
    return f'<radialGradient id="{gid}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}">{body}</radialGradient>'


def _stops(stops):
    for stop in stops:
        if len(stop) == 2:
            yield stop[0], stop[1], 1
        else:
            yield stop


def defs(*items):
    return "<defs>" + "".join(items) + "</defs>"


def shade(color, factor):
    """Darkens (factor < 1) or lightens (factor > 1) a #rrggbb colour."""
    r, g, b = (int(color[i : i + 2], 16) for i in (1, 3, 5))
    if factor < 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * (factor - 1)) for c in (r, g, b))
    return "#%02x%02x%02x" % (min(r, 255), min(g, 255), min(b, 255))


def gloss(x, y, w, h, opacity=0.45):
    """The white highlight band that gives objects their shiny cartoon look."""
    return ellipse(x + w / 2, y + h / 2, w / 2, h / 2, "#ffffff", None, 0, f'fill-opacity="{fmt(opacity)}"')


def glow(gid, cx, cy, r, color, opacity=0.9):
    """A soft radial light, fully transparent at its edge."""
    return defs(radial_gradient(gid, [(0, color, opacity), (0.5, color, opacity * 0.45), (1, color, 0)])) + circle(
        cx, cy, r, f"url(#{gid})", None
    )


def rays(cx, cy, r, count, color, opacity, gid, spread=0.5, angle=0, inner=0):
    """Sun-like rays fading outwards; with an inner radius they rise out of a clear middle instead of its centre."""
    wedges = []
    step = 360 / count
    for i in range(count):
        a1 = math.radians(angle + i * step - step * spread / 2)
        a2 = math.radians(angle + i * step + step * spread / 2)
        corners = [(inner, a1), (r, a1), (r, a2), (inner, a2)]
        wedges.append("M" + " L".join(f"{fmt(cx + d * math.cos(a))} {fmt(cy + d * math.sin(a))}" for d, a in corners) + " Z")
    stops = [(0, color, opacity), (0.7, color, opacity * 0.5), (1, color, 0)]
    if inner:
        # Faded in over the first quarter of their length, so no hard rim marks where they begin.
        start = inner / r
        stops = [(start, color, 0), (start + (1 - start) * 0.25, color, opacity)] + stops[1:]
    fade = radial_gradient(gid, stops)
    fade = fade.replace("<radialGradient", '<radialGradient gradientUnits="userSpaceOnUse"').replace(
        f'cx="0.5" cy="0.5" r="0.5"', f'cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"'
    )
    return defs(fade) + path(" ".join(wedges), f"url(#{gid})", None)
