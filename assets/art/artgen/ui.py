"""Interface pieces: buttons, action icons, currencies, alert frames and decorations, panels and badges."""

import math

from . import glyphs as g
from .character import CHEEK, HAIR, SKIN, SKIN_DARK
from .svg import (INK, art, circle, defs, ellipse, fmt, gloss, glow, group, line, linear_gradient, path, polygon,
                  polyline, radial_gradient, rays, rect, shade, star)

GREEN, BLUE, ORANGE, RED, PURPLE, TEAL, YELLOW = "#3ccf4e", "#2f86d6", "#ff9f1c", "#ef3b3b", "#8e5bd9", "#20b8a8", "#ffc93a"
ALERT_BLUE = "#1474d5"
FRAME, FRAME_DARK = "#ffe7a3", "#d9a441"


def round_button(w, h, color, content=lambda cx, cy, s: ""):
    """A glossy round button; the pictogram sits on it."""
    cx, cy = w / 2, h / 2
    width = max(1.2, min(w, h) * 0.045)
    r = (min(w, h) / 2 - width / 2 - 0.3) / 1.06
    return (
        defs(linear_gradient("b", [(0, shade(color, 1.3)), (1, shade(color, 0.8))]))
        + circle(cx, cy + r * 0.06, r, shade(color, 0.55), INK, width)
        + circle(cx, cy - r * 0.02, r * 0.9, "url(#b)", None, 0)
        + gloss(cx - r * 0.55, cy - r * 0.82, r * 1.1, r * 0.5, 0.5)
        + content(cx, cy + r * 0.02, r * 1.05)
    )


def pill(w, h, color, inset=1.2, gloss_opacity=0.5):
    r = (h - 2 * inset) / 2
    return (
        defs(linear_gradient("p", [(0, shade(color, 1.3)), (1, shade(color, 0.82))]))
        + rect(inset, inset, w - 2 * inset, h - 2 * inset, shade(color, 0.55), INK, 1.5, r)
        + rect(inset + 1.2, inset + 0.8, w - 2 * inset - 2.4, h - 2 * inset - 3.4, "url(#p)", None, 0, r - 1)
        + gloss(inset + r * 0.6, inset + 1.8, w - 2 * inset - r * 1.2, (h - 2 * inset) * 0.3, gloss_opacity)
    )


def panel(w, h, color, opacity=1.0, radius=8, border="#ffffff", border_opacity=0.9):
    return (
        rect(2.5, 2.5, w - 4, h - 4, "#000000", None, 0, radius, 'fill-opacity="0.3"')
        + rect(1, 1, w - 4, h - 4, color, INK, 1.4, radius, f'fill-opacity="{fmt(opacity)}"')
        + rect(2.6, 2.6, w - 7.2, h - 7.2, "none", border, 1.2, radius - 1.5, f'stroke-opacity="{fmt(border_opacity)}"')
    )


def tile_glyph(cx, cy, s, draw):
    h = s / 2
    return (
        rect(cx - h, cy - h, s, s, "#fff8e6", INK, s * 0.08, s * 0.18)
        + rect(cx - h, cy + h * 0.55, s, h * 0.45, "#e2c48a", None, 0, s * 0.1, 'fill-opacity="0.6"')
        + draw(cx, cy - h * 0.05, s * 0.62)
    )


# Buttons --------------------------------------------------------------------------------------------------

art("button_back")(lambda w, h: round_button(w, h, ORANGE, lambda cx, cy, s: g.arrow_left(cx - s * 0.04, cy, s * 0.95)))
art("button_send")(lambda w, h: round_button(w, h, GREEN, lambda cx, cy, s: g.play(cx + s * 0.08, cy, s * 0.8)))
art("button_buy")(lambda w, h: pill(w, h, GREEN))
art("alert_button_ok")(lambda w, h: round_button(w, h, GREEN, lambda cx, cy, s: g.tick(cx, cy, s * 0.95)))
art("alert_button_cancel")(lambda w, h: round_button(w, h, RED, lambda cx, cy, s: g.cross(cx, cy, s * 0.85)))
art("plus_button")(lambda w, h: round_button(w, h, GREEN, lambda cx, cy, s: g.plus(cx, cy, s * 0.95)))
art("gdpr_consent_alert_button")(lambda w, h: pill(w, h, "#f2f7ff", gloss_opacity=0.8))
art("alert_rate_button_yes")(lambda w, h: pill(w, h, GREEN))
art("alert_rate_button_no")(lambda w, h: pill(w, h, "#9aa3b5"))
art("ruby_ad_alert_ruby_button")(lambda w, h: pill(w, h, "#e8398a"))
art("game_enter_word")(lambda w, h: pill(w, h, GREEN) + g.tick(w / 2, h / 2 - 1, h * 0.5))
art("game_settings_button")(lambda w, h: round_button(w, h, PURPLE, lambda cx, cy, s: g.gear(cx, cy, s * 1.2)))
art("game_task_button")(lambda w, h: round_button(w, h, ORANGE, lambda cx, cy, s: g.target(cx, cy, s * 1.1)))
art("buy_hints")(lambda w, h: round_button(w, h, YELLOW, lambda cx, cy, s: g.bulb(cx, cy, s * 1.15)))
art("inventory_button_shop")(lambda w, h: round_button(w, h, TEAL, lambda cx, cy, s: g.cart(cx, cy, s * 1.15)))
art("home_button_rules")(lambda w, h: round_button(w, h, ORANGE, lambda cx, cy, s: g.scroll(cx, cy, s * 1.15)))
art("home_button_inventory")(lambda w, h: round_button(w, h, TEAL, lambda cx, cy, s: g.shirt(cx, cy, s * 1.1)))
art("home_button_feedback")(lambda w, h: round_button(w, h, BLUE, lambda cx, cy, s: g.speech(cx, cy, s * 1.1)))
art("home_button_daily_quest")(lambda w, h: round_button(w, h, PURPLE, lambda cx, cy, s: g.checklist(cx, cy, s * 1.1)))
art("home_button_ad")(lambda w, h: round_button(w, h, "#e8398a", lambda cx, cy, s: g.gift(cx, cy + s * 0.05, s * 1.1)))
art("ruby_ad_alert_ad_button")(lambda w, h: round_button(w, h, ORANGE, lambda cx, cy, s: g.video(cx, cy, s * 1.1)))
art("ruby_ad_alert_set_bonus_button")(lambda w, h: round_button(w, h, GREEN, lambda cx, cy, s: g.shirt(cx, cy, s) + star(cx, cy + s * 0.05, s * 0.18, s * 0.08, YELLOW, INK, 0.8)))


@art("home_button_play")
def play_button(w, h):
    # The player's level is written over the middle in black, so the button is light; the play mark sits left.
    return pill(w, h, "#ffc93a") + g.play(h * 0.36, h / 2 - 1, h * 0.3)


@art("game_backspace")
def backspace(w, h):
    body = round_button(w, h, ORANGE)
    cx, cy = w / 2, h / 2
    d = f"M{fmt(cx - 8)} {fmt(cy)} L{fmt(cx - 3)} {fmt(cy - 5.5)} L{fmt(cx + 8)} {fmt(cy - 5.5)} L{fmt(cx + 8)} {fmt(cy + 5.5)} L{fmt(cx - 3)} {fmt(cy + 5.5)} Z"
    return body + path(d, "#ffffff", INK, 1.2) + g.cross(cx + 2.5, cy, 6, ORANGE)


@art("game_clear_word")
def clear_word(w, h):
    return round_button(w, h, RED, lambda cx, cy, s: g.cross(cx, cy, s * 0.8))


# Action-menu icons ----------------------------------------------------------------------------------------

def action(color, content):
    return lambda w, h: round_button(w, h, color, content)


ACTIONS = {
    "action_watch_ad": (ORANGE, lambda cx, cy, s: g.video(cx, cy, s * 1.05)),
    "action_watch_gift_ad": ("#e8398a", lambda cx, cy, s: g.gift(cx, cy + s * 0.05, s * 1.05)),
    "action_vk_group": ("#4a76a8", lambda cx, cy, s: g.people(cx, cy, s * 1.05)),
    "action_fb_group": ("#3b5bdb", lambda cx, cy, s: g.speech(cx, cy - s * 0.05, s * 0.95)),
    "action_restart": (BLUE, lambda cx, cy, s: g.circular_arrow(cx, cy, s * 1.05)),
    "action_go_back_home": (GREEN, lambda cx, cy, s: g.house(cx, cy, s * 1.0)),
    "action_cancel_level": (RED, lambda cx, cy, s: g.flag_exit(cx, cy, s * 1.0)),
    "action_sound_on": (TEAL, lambda cx, cy, s: g.speaker(cx - s * 0.05, cy, s * 1.0)),
    "action_sound_off": ("#8d96a8", lambda cx, cy, s: g.speaker(cx - s * 0.15, cy, s * 1.0, False) + g.cross(cx + s * 0.3, cy, s * 0.4, "#ff6b6b")),
    "action_music_on": (PURPLE, lambda cx, cy, s: g.note(cx, cy, s * 0.95)),
    "action_music_off": ("#8d96a8", lambda cx, cy, s: g.note(cx, cy, s * 0.95) + g.slash(cx, cy, s * 1.0)),
    "action_language_app": (BLUE, lambda cx, cy, s: g.globe(cx, cy, s * 0.95)),
    "action_language_game": (GREEN, lambda cx, cy, s: g.globe(cx - s * 0.12, cy - s * 0.1, s * 0.8) + tile_glyph(cx + s * 0.25, cy + s * 0.25, s * 0.5, g.letter_a)),
    "action_rate_app": (YELLOW, lambda cx, cy, s: star(cx, cy + s * 0.04, s * 0.55, s * 0.24, "#ffffff", INK, s * 0.06)),
    "action_error_report": ("#ff7a45", lambda cx, cy, s: g.bug(cx, cy, s * 0.9)),
    "alert_hint_any_letter": (BLUE, lambda cx, cy, s: tile_glyph(cx, cy, s * 0.9, g.question)),
    "alert_hint_word": (GREEN, lambda cx, cy, s: tile_glyph(cx - s * 0.15, cy - s * 0.05, s * 0.65, g.letter_a) + g.magnifier(cx + s * 0.15, cy + s * 0.1, s * 0.75)),
    "alert_hint_refresh_letters": (ORANGE, lambda cx, cy, s: g.circular_arrow(cx, cy, s * 1.2, "#ffffff", 2) + tile_glyph(cx, cy, s * 0.34, g.letter_a)),
}
for _name, (_color, _content) in ACTIONS.items():
    art(_name)(action(_color, _content))

# The level's hint buttons share the pictograms of the hint offers, on their own colours.
art("hint_letter")(action(BLUE, ACTIONS["alert_hint_any_letter"][1]))
art("hint_word")(action(GREEN, ACTIONS["alert_hint_word"][1]))
art("hint_refresh")(action(ORANGE, ACTIONS["alert_hint_refresh_letters"][1]))


@art("hint_badge")
def hint_badge(w, h):
    return circle(w / 2, h / 2, w / 2 - 1, RED, "#ffffff", 1.4) + gloss(w * 0.25, h * 0.16, w * 0.5, h * 0.22, 0.5)


@art("hint_bonus_badge")
def hint_bonus_badge(w, h):
    return circle(w / 2, h / 2, w / 2 - 1, GREEN, "#ffffff", 1.4) + star(w / 2, h / 2 + 0.3, w * 0.32, w * 0.14, "#ffffff", None, 0)


# Currencies -----------------------------------------------------------------------------------------------

art("money_ruby", "action_ruby_fly")(lambda w, h: g.gem(w / 2, h / 2, min(w, h) * 0.92))
art("money_coins")(lambda w, h: g.coin_stack(w / 2, h / 2 + 0.5, min(w, h) * 0.92))
art("alert_completed_coins")(lambda w, h: g.coin_stack(w / 2, h / 2 + 0.5, min(w, h) * 0.92))


def parchment_bar(w, h):
    """A light rounded bar for the brown counts and words written on it."""
    r = (h - 3) / 2
    return (
        defs(linear_gradient("p", [(0, "#fffaf0"), (1, "#f3deb0")]))
        + rect(1.8, 2.6, w - 2.6, h - 3.4, "#000000", None, 0, r, 'fill-opacity="0.25"')
        + rect(1, 1.5, w - 2.6, h - 3.4, "url(#p)", INK, 1.4, r)
        + rect(2.6, 3.1, w - 5.8, h - 6.6, "none", "#d9b574", 1, r - 1.6)
    )


art("money_panel")(parchment_bar)


@art("add_ruby")
def add_ruby(w, h):
    return glow("g", w / 2, h / 2, w / 2, "#ffd6e7", 0.9) + g.gem(w / 2, h / 2 + 2, w * 0.62) + g.plus(w * 0.78, h * 0.24, w * 0.26)


@art("ruby_ad_alert_ruby_count_circle")
def ruby_count_circle(w, h):
    return circle(w / 2, h / 2, w / 2 - 1.2, "#ffffff", INK, 1.4) + circle(w / 2, h / 2, w / 2 - 3.2, "none", ALERT_BLUE, 1.2)


# Alert frame ----------------------------------------------------------------------------------------------
# Strips are 15 points high and tile vertically. The panel spans x 0..W-4 and has a shadow 4 points to the
# right and below; the alert's colour layer (x 2..W-6, from 8 above the bottom to 6 below the top) shows
# through the strips' open middle.

SHADOW = 'fill="#000000" fill-opacity="0.35"'


def _frame_band(w, y0, y1, inner_x0, inner_x1):
    """Left and right frame bands between y0 and y1 (strip coordinates)."""
    return (
        f'<rect x="{fmt(w - 4)}" y="{fmt(y0)}" width="4" height="{fmt(y1 - y0)}" {SHADOW}/>'
        + rect(0, y0, inner_x0, y1 - y0, FRAME, None, 0)
        + rect(inner_x1, y0, w - 4 - inner_x1, y1 - y0, FRAME, None, 0)
        + line(0.5, y0, 0.5, y1, INK, 1) + line(w - 4.5, y0, w - 4.5, y1, INK, 1)
        + line(inner_x0, y0, inner_x0, y1, FRAME_DARK, 1) + line(inner_x1, y0, inner_x1, y1, FRAME_DARK, 1)
    )


@art("alert_middle")
def alert_middle(w, h):
    return _frame_band(w, 0, h, 3, w - 7)


def _frame_ring(outer, inner):
    """The cream frame between the panel's outline and the opening the colour layer shows through."""
    return (
        path(outer + " Z " + inner + " Z", FRAME, None, 0, 'fill-rule="evenodd"')
        + path(outer, "none", INK, 1) + path(inner, "none", FRAME_DARK, 1)
    )


@art("alert_top")
def alert_top(w, h):
    outer = f"M0.5 {h} L0.5 10 Q0.5 4 6.5 4 L{fmt(w - 10.5)} 4 Q{fmt(w - 4.5)} 4 {fmt(w - 4.5)} 10 L{fmt(w - 4.5)} {h}"
    inner = f"M3 {h} L3 9 Q3 7 5 7 L{fmt(w - 9)} 7 Q{fmt(w - 7)} 7 {fmt(w - 7)} 9 L{fmt(w - 7)} {h}"
    shadow = f"M{fmt(w - 4.5)} 8 Q{fmt(w)} 8 {fmt(w)} 12 L{fmt(w)} {h} L{fmt(w - 4.5)} {h} Z"
    return f'<path d="{shadow}" {SHADOW}/>' + _frame_ring(outer, inner)


@art("alert_bottom")
def alert_bottom(w, h):
    outer = f"M0.5 0 L0.5 3 Q0.5 9 6.5 9 L{fmt(w - 10.5)} 9 Q{fmt(w - 4.5)} 9 {fmt(w - 4.5)} 3 L{fmt(w - 4.5)} 0"
    inner = f"M3 0 L3 4 Q3 6 5 6 L{fmt(w - 9)} 6 Q{fmt(w - 7)} 6 {fmt(w - 7)} 4 L{fmt(w - 7)} 0"
    shadow = (f"M{fmt(w - 4.5)} 0 L{fmt(w)} 0 L{fmt(w)} 7 Q{fmt(w)} 13 {fmt(w - 6)} 13 L10 13 Q4 13 4 9 "
              f"L{fmt(w - 10.5)} 9 Q{fmt(w - 4.5)} 9 {fmt(w - 4.5)} 3 Z")
    return f'<path d="{shadow}" {SHADOW}/>' + _frame_ring(outer, inner)


def _tile_pattern(index):
    """Faint white doodles on a transparent tile, kept inside the tile so any neighbour joins seamlessly."""

    def draw(w, h):
        style = 'fill-opacity="0.13"'
        stroke = 'stroke-opacity="0.13"'
        c = w / 2
        shapes = [
            lambda: star(c, c, 14, 6, "#ffffff", None, 0, extra=style),
            lambda: g.letter_a(c, c, 22, "#ffffff", 4).replace('stroke="#ffffff"', f'stroke="#ffffff" {stroke}'),
            lambda: circle(c, c, 12, "none", "#ffffff", 4, stroke) + circle(c, c, 3, "#ffffff", None, 0, style),
            lambda: g.question(c, c, 24, "#ffffff", 4).replace('stroke="#ffffff"', f'stroke="#ffffff" {stroke}').replace(
                'fill="#ffffff"', f'fill="#ffffff" {style}'),
            lambda: "".join(circle(c + dx, c + dy, 3.2, "#ffffff", None, 0, style) for dx in (-11, 0, 11) for dy in (-11, 0, 11)
                            if (dx + dy) % 22 == 0),
            lambda: rect(c - 12, c - 12, 24, 24, "none", "#ffffff", 4, 5, stroke + f' transform="rotate(15 {c} {c})"'),
            lambda: g.heart(c, c + 1, 24, "#ffffff").replace(f'stroke="{INK}"', 'stroke="none"').replace('fill="#ffffff"', f'fill="#ffffff" {style}'),
            lambda: path(f"M{c - 15} {c + 6} Q{c - 7} {c - 10} {c} {c} Q{c + 7} {c + 10} {c + 15} {c - 6}", "none", "#ffffff", 4, stroke),
            lambda: star(c, c, 15, 4, "#ffffff", None, 0, count=4, extra=style) + circle(c + 12, c - 12, 2.5, "#ffffff", None, 0, style),
            lambda: polygon([(c, c - 14), (c + 13, c + 9), (c - 13, c + 9)], "none", "#ffffff", 4, stroke),
            lambda: g.plus(c, c, 22, "#ffffff").replace(f'stroke="{INK}"', 'stroke="none"').replace('stroke="#ffffff"', f'stroke="#ffffff" {stroke}'),
            lambda: "".join(star(c + dx, c + dy, 5, 2, "#ffffff", None, 0, extra=style) for dx, dy in ((-9, -8), (10, -3), (-2, 11))),
        ]
        return shapes[index]()

    return draw


for _i in range(12):
    art(f"alert_background{_i + 1}")(_tile_pattern(_i))


@art("alert_flash")
def alert_flash(w, h):
    grad = radial_gradient("f", [(0, "#ffffff", 0.55), (0.6, "#ffffff", 0.18), (1, "#ffffff", 0)])
    return defs(grad) + ellipse(w / 2, h / 2, w / 2, h / 2, "url(#f)", None)


@art("alert_center_flash")
def alert_center_flash(w, h):
    return glow("g", w / 2, h / 2, w / 2, "#fff3b0", 0.85)


@art("alert_shine")
def alert_shine(w, h):
    return rays(w / 2, h / 2, w / 2, 16, "#fff6c8", 0.6, "r")


@art("star_flash")
def star_flash(w, h):
    return rays(w / 2, h / 2, w / 2, 12, "#fff3a0", 0.8, "r", 0.35) + glow("g", w / 2, h / 2, w * 0.3, "#ffffff", 0.9)


@art("game_task_node_flash")
def task_flash(w, h):
    return glow("g", w / 2, h / 2, w / 2, "#fff3a0", 0.95)


@art("alert_ribbon")
def alert_ribbon(w, h):
    red, dark = "#e8413c", "#a61e22"
    return (
        polygon([(2, 18), (34, 18), (34, 46), (2, 46), (12, 32)], dark, INK, 1.6)
        + polygon([(w - 2, 18), (w - 34, 18), (w - 34, 46), (w - 2, 46), (w - 12, 32)], dark, INK, 1.6)
        + polygon([(24, 40), (34, 46), (34, 38)], "#6e1417", INK, 1.2)
        + polygon([(w - 24, 40), (w - 34, 46), (w - 34, 38)], "#6e1417", INK, 1.2)
        + path(f"M24 8 Q{w / 2} 0 {w - 24} 8 L{w - 24} 40 Q{w / 2} 32 24 40 Z", red, INK, 1.8)
        + path(f"M30 12 Q{w / 2} 5 {w - 30} 12", "none", "#ff8a80", 2)
        + path(f"M30 36 Q{w / 2} 29 {w - 30} 36", "none", dark, 1.4)
    )


@art("alert_level_panel")
def level_panel(w, h):
    return (
        rect(2, 3, w - 4, h - 5, "#b0721c", INK, 1.6, 10)
        + rect(4, 4, w - 8, h - 10, YELLOW, None, 0, 8)
        + gloss(14, 6, w - 28, 7, 0.5)
        + star(12, h / 2, 5, 2.2, "#fff3a0", INK, 0.8) + star(w - 12, h / 2, 5, 2.2, "#fff3a0", INK, 0.8)
    )


@art("alert_completed_reward")
def completed_reward(w, h):
    return g.gift(w / 2, h / 2 + 2, w * 0.85)


@art("alert_completed_bonus")
def completed_bonus(w, h):
    return (
        polygon([(w * 0.3, h * 0.55), (w * 0.2, h * 0.98), (w * 0.38, h * 0.88), (w * 0.48, h * 0.98), (w * 0.5, h * 0.6)], BLUE, INK, 1.2)
        + polygon([(w * 0.7, h * 0.55), (w * 0.8, h * 0.98), (w * 0.62, h * 0.88), (w * 0.52, h * 0.98), (w * 0.5, h * 0.6)], RED, INK, 1.2)
        + circle(w / 2, h * 0.42, w * 0.36, YELLOW, INK, 1.6)
        + star(w / 2, h * 0.43, w * 0.24, w * 0.1, "#ffffff", "#d98a14", 1)
    )


def character_head(w, h, mood):
    s = w / 126
    body = group(
        ellipse(16, 80, 9, 12, SKIN, INK, 2.4)
        + ellipse(60, 66, 50, 47, SKIN, INK, 2.4)
        + path("M12 70 Q6 44 22 30 Q18 16 34 16 Q36 4 52 8 Q60 -1 70 6 Q84 0 88 12 Q104 10 104 26 Q116 32 110 50 "
               "Q100 40 88 42 Q80 34 70 40 Q60 32 50 40 Q40 34 32 44 Q22 46 20 60 Z", HAIR, INK, 2.4)
        + ellipse(100, 96, 7, 4.5, CHEEK, None, 0, 'fill-opacity="0.7"') + ellipse(50, 95, 7, 4.5, CHEEK, None, 0, 'fill-opacity="0.7"')
        + (
            ellipse(68, 77, 8.6, 10.6, "#ffffff", INK, 2) + ellipse(97, 77, 8.6, 10.6, "#ffffff", INK, 2)
            + circle(69, 81, 4.5, "#3a2a6a", None, 0) + circle(98, 81, 4.5, "#3a2a6a", None, 0)
            + path("M58 60 Q66 62 76 57", "none", INK, 2.6) + path("M89 57 Q98 62 106 60", "none", INK, 2.6)
            + path("M68 106 Q77 98 86 106", "none", INK, 2.4)
            + ellipse(106, 88, 3, 4.5, "#6fc3ff", INK, 1.2)
            if mood == "sad" else
            star(68, 77, 11, 5, YELLOW, INK, 1.6) + star(97, 77, 11, 5, YELLOW, INK, 1.6)
            + path("M62 98 Q77 114 92 98 Z", "#8a1f2e", INK, 2)
        )
        + ellipse(85, 89, 7, 6, SKIN_DARK, INK, 2),
        f"scale({fmt(s)}) translate(4 2)",
    )
    return body


art("alert_character_head_sad")(lambda w, h: character_head(w, h, "sad"))
art("alert_rate_corner_character")(lambda w, h: character_head(w, h, "happy"))


# Panels, cells and bars -----------------------------------------------------------------------------------

art("language_cell_panel")(lambda w, h: panel(w, h, "#0b4a94", 0.9, h / 2 - 2, "#7fb8f0"))
art("notification_background")(lambda w, h: panel(w, h, "#1c2541", 0.85, 12))
art("daily_quest_cell_background")(lambda w, h: panel(w, h, "#ffffff", 0.97, 12, "#9cc7f0"))
art("inventory_panel")(lambda w, h: panel(w, h, "#1c2541", 0.55, 14))
art("inventory_shop_cell_background")(lambda w, h: panel(w, h, "#0f5fb0", 0.95, 14))
art("inventory_shop_cell_background_owned")(lambda w, h: panel(w, h, "#1f9a48", 0.95, 14))
art("game_task_node")(lambda w, h: panel(w, h, "#1c2541", 0.8, 16))


@art("language_cell_check_mark", "game_task_node_done")
def check_mark(w, h):
    return circle(w / 2, h / 2, w / 2 - 1, GREEN, INK, 1.2) + g.tick(w / 2, h / 2 + 0.4, w * 0.52)


art("game_word_background")(parchment_bar)


def bar(w, h, color, frame):
    r = h / 2
    if frame:
        return rect(0.6, 0.6, w - 1.2, h - 1.2, "#241c3a", INK, 1.2, r - 0.6) + rect(1.8, 1.8, w - 3.6, h - 3.6, "#3a3052", None, 0, r - 1.8)
    return (
        defs(linear_gradient("l", [(0, shade(color, 1.35)), (1, shade(color, 0.8))]))
        + rect(0, 0, w, h, "url(#l)", None, 0, r)
        + rect(r * 0.6, h * 0.15, w - r * 1.2, h * 0.25, "#ffffff", None, 0, h * 0.12, 'fill-opacity="0.55"')
    )


art("health_point_full")(lambda w, h: bar(w, h, "#ff4d5e", False))
art("health_point_empty")(lambda w, h: bar(w, h, None, True))
art("daily_quest_line_full")(lambda w, h: bar(w, h, GREEN, False))
art("daily_quest_line_empty")(lambda w, h: bar(w, h, None, True))


@art("digit_counter_panel")
def digit_panel(w, h):
    return (
        rect(1, 1, w - 2, h - 2, "#2a2140", INK, 1.4, 5)
        + rect(2.6, 2.6, w - 5.2, h / 2 - 2.6, "#3d3360", None, 0, 3.5)
        + rect(2.6, h / 2, w - 5.2, h / 2 - 2.6, "#342a52", None, 0, 3.5)
    )


@art("digit_counter_line")
def digit_line(w, h):
    return (
        rect(1.5, h / 2 - 0.8, w - 3, 1.6, "#120c22", None, 0, 0.8, 'fill-opacity="0.85"')
        + circle(2.6, h / 2, 1.2, "#8a80a8", None, 0) + circle(w - 2.6, h / 2, 1.2, "#8a80a8", None, 0)
    )


@art("limit_word_count")
def limit_word_count(w, h):
    body = round_button(w, h, BLUE)
    for i, y in enumerate((13, 20, 27)):
        body += rect(11, y - 2.5, 18 - i * 4, 5, "#ffffff", INK, 1, 2.5)
    return body


@art("node_life")
def node_life(w, h):
    return g.heart(w / 2, h / 2 + 1, min(w, h) * 0.95) + gloss(w * 0.24, h * 0.26, w * 0.2, h * 0.13, 0.6)


@art("info_bubble")
def info_bubble(w, h):
    return (
        rect(2.5, 2.5, w - 4, h - 4, "#000000", None, 0, 10, 'fill-opacity="0.25"')
        + rect(1, 1, w - 4, h - 4, "#ffffff", INK, 1.4, 10)
    )


@art("info_bubble_arrow")
def info_bubble_arrow(w, h):
    return path(f"M0.6 0 L{w / 2} {h - 1} L{w - 0.6} 0 Z", "#ffffff", None, 0) + polyline(
        [(0.6, 0.7), (w / 2, h - 1), (w - 0.6, 0.7)], INK, 1.4)


# Tip balloon strips (154 points wide, 15 high, tiling vertically like the alert's).
TIP, TIP_LIGHT = "#3b2a8c", "#8f7cf0"


@art("tip_middle")
def tip_middle(w, h):
    return (
        f'<rect x="{fmt(w - 2)}" y="0" width="2" height="{fmt(h)}" {SHADOW}/>'
        + rect(0, 0, w - 2, h, TIP, None, 0)
        + line(0.7, 0, 0.7, h, INK, 1.4) + line(w - 2.7, 0, w - 2.7, h, INK, 1.4)
        + line(2.4, 0, 2.4, h, TIP_LIGHT, 1) + line(w - 4.4, 0, w - 4.4, h, TIP_LIGHT, 1)
    )


@art("tip_top")
def tip_top(w, h):
    r = 7
    return (
        f'<path d="M{fmt(w - 2)} 4 Q{fmt(w)} 5 {fmt(w)} 9 L{fmt(w)} {h} L{fmt(w - 2)} {h} Z" {SHADOW}/>'
        + path(f"M0.7 {h} L0.7 {r + 2} Q0.7 2 {r + 0.7} 2 L{fmt(w - 2.7 - r)} 2 Q{fmt(w - 2.7)} 2 {fmt(w - 2.7)} {r + 2} L{fmt(w - 2.7)} {h}",
               TIP, INK, 1.4)
        + path(f"M2.4 {h} L2.4 {r + 2} Q2.4 3.7 {r + 0.7} 3.7 L{fmt(w - 2.7 - r)} 3.7 Q{fmt(w - 4.4)} 3.7 {fmt(w - 4.4)} {r + 2} L{fmt(w - 4.4)} {h}",
               "none", TIP_LIGHT, 1)
    )


@art("tip_bottom")
def tip_bottom(w, h):
    r = 7
    return (
        f'<path d="M{fmt(w - 2)} 0 L{fmt(w)} 0 L{fmt(w)} 9 Q{fmt(w)} 15 {fmt(w - 8)} 15 L6 15 Q3 15 3 13 L{fmt(w - 2)} 13 Z" {SHADOW}/>'
        + path(f"M0.7 0 L0.7 {fmt(h - r - 2)} Q0.7 {h - 2} {r + 0.7} {h - 2} L{fmt(w - 2.7 - r)} {h - 2} Q{fmt(w - 2.7)} {h - 2} "
               f"{fmt(w - 2.7)} {fmt(h - r - 2)} L{fmt(w - 2.7)} 0", TIP, INK, 1.4)
        + path(f"M2.4 0 L2.4 {fmt(h - r - 2)} Q2.4 {h - 3.7} {r + 0.7} {h - 3.7} L{fmt(w - 2.7 - r)} {h - 3.7} Q{fmt(w - 4.4)} {h - 3.7} "
               f"{fmt(w - 4.4)} {fmt(h - r - 2)} L{fmt(w - 4.4)} 0", "none", TIP_LIGHT, 1)
    )


# Stars of the level-completed alert -----------------------------------------------------------------------

def result_star(full, tilt):
    def draw(w, h):
        cx, cy, r = w / 2, h / 2 + 1, w * 0.46
        if full:
            body = defs(linear_gradient("s", [(0, "#fff07a"), (1, "#ffb400")]))
            fill = "url(#s)"
        else:
            body, fill = "", "#5b6585"
        body += star(cx, cy, r, r * 0.5, fill, INK, w * 0.045, angle=-90 + tilt)
        inner = "#ffe45c" if full else "#434c6a"
        body += star(cx, cy + r * 0.05, r * 0.62, r * 0.31, inner, None, 0, angle=-90 + tilt)
        if full:
            body += gloss(cx - r * 0.45, cy - r * 0.55, r * 0.5, r * 0.22, 0.7)
        return body

    return draw


for _side, _tilt in (("left", -12), ("center", 0), ("right", 12)):
    art(f"star_{_side}_blank")(result_star(False, _tilt))
    art(f"star_{_side}_full")(result_star(True, _tilt))


# Daily bonus ----------------------------------------------------------------------------------------------

@art("daily_bonus_node")
def daily_bonus_node(w, h):
    return (
        rect(2, 3, w - 3, h - 3, "#000000", None, 0, 10, 'fill-opacity="0.3"')
        + rect(1, 1, w - 3, h - 3, "#6c4bd8", INK, 1.6, 10)
        + rect(3, 3, w - 7, h * 0.3, "#8e72ff", None, 0, 8)
        + circle(w * 0.2, 4, 2.4, "#ffffff", INK, 1) + circle(w * 0.75, 4, 2.4, "#ffffff", INK, 1)
    )


@art("daily_bonus_owned")
def daily_bonus_owned(w, h):
    return (
        rect(1, 1, w - 3, h - 3, "#1c2541", None, 0, 10, 'fill-opacity="0.45"')
        + circle(w / 2, h / 2, w * 0.3, GREEN, INK, 1.6) + g.tick(w / 2, h / 2 + 0.5, w * 0.34)
    )


@art("daily_bonus_now")
def daily_bonus_now(w, h):
    return (
        glow("g", w / 2, h / 2, w / 2, "#fff3a0", 0.7)
        + rect(4, 4, w - 8, h - 8, "none", YELLOW, 3, 12)
        + rect(4, 4, w - 8, h - 8, "none", "#ffffff", 1, 12, 'stroke-opacity="0.8"')
    )


# Scene transition -----------------------------------------------------------------------------------------

@art("transition_icon")
def transition_icon(w, h):
    # The iris opens in the shape of a star; only its coverage matters, so it is plain white.
    return star(w / 2, h / 2 + 6, w * 0.48, w * 0.24, "#ffffff", None, 0)


def wheel(frame):
    return lambda w, h: g.gear(w / 2, h / 2, w * 0.9, "#ffd23f", 10, frame * 36 / 5) + circle(w / 2, h / 2, w * 0.16, "#ffffff", INK, 1.4)


for _frame in range(5):
    art(f"transition_wheel{_frame + 1}")(wheel(_frame))


# Wardrobe and shop ----------------------------------------------------------------------------------------

def slot(w, h, fill, border, border_width=1.6):
    return (
        rect(1.5, 1.5, w - 3, h - 3, fill, INK, 1.2, 6, 'fill-opacity="0.85"')
        + rect(3, 3, w - 6, h - 6, "none", border, border_width, 4.5, 'stroke-opacity="0.8"')
    )


art("inventory_cell")(lambda w, h: slot(w, h, "#2c3a66", "#5b74c2", 1))
art("inventory_equipped_cell")(lambda w, h: slot(w, h, "#2c3a66", YELLOW, 2))


def bookmark(fill, light):
    return lambda w, h: (
        path(f"M2 {h - 1} L2 6 Q2 2 6 2 L{w - 6} 2 Q{w - 2} 2 {w - 2} 6 L{w - 2} {h - 1} Z", fill, INK, 1.4)
        + path(f"M5 7 Q5 5 8 5 L{w - 8} 5 Q{w - 5} 5 {w - 5} 7", "none", light, 1.6)
    )


art("inventory_bookmark")(bookmark("#3b4f8f", "#6f86d6"))
art("inventory_bookmark_selected")(bookmark("#ff9f1c", "#ffd08a"))
art("inventory_shop_bookbark_background")(bookmark("#0f5fb0", "#5aa5ef"))
art("inventory_shop_bookbark_background_selected")(bookmark("#20b8a8", "#8ff0e4"))


@art("inventory_shop_cell_hidden")
def shop_cell_hidden(w, h):
    return circle(w / 2, h / 2, w / 2 - 2, "#1c2541", "#5b74c2", 2, 'fill-opacity="0.7"') + g.lock(w / 2, h / 2 + 2, w * 0.55, "#b8c4e8")


@art("inventory_shop_cell_owned")
def shop_cell_owned(w, h):
    return pill(w, h, GREEN) + g.tick(w / 2, h / 2 - 0.5, h * 0.5)


@art("inventory_shop_cell_set_info")
def set_info(w, h):
    cx = w / 2
    return (
        circle(cx, h / 2, w / 2 - 1, BLUE, INK, 1.4)
        + circle(cx, h * 0.3, 1.7, "#ffffff", None, 0)
        + line(cx, h * 0.45, cx, h * 0.74, "#ffffff", 3)
    )


def silhouette(draw):
    """Slot icons are one flat colour (white) so the game can tint them."""
    return lambda w, h: draw(w / 2, h / 2, w)


WHITE = "#ffffff"
art("equipment_type_head")(silhouette(lambda cx, cy, s: path(
    f"M{cx - 12} {cy + 5} Q{cx - 12} {cy - 10} {cx} {cy - 10} Q{cx + 10} {cy - 10} {cx + 11} {cy + 2} L{cx + 15} {cy + 4} "
    f"Q{cx + 14} {cy + 8} {cx + 8} {cy + 8} L{cx - 12} {cy + 8} Z", WHITE, None, 0)))
art("equipment_type_face")(silhouette(lambda cx, cy, s: (
    circle(cx - 7, cy, 6, "none", WHITE, 3) + circle(cx + 7, cy, 6, "none", WHITE, 3)
    + path(f"M{cx - 2} {cy - 1} Q{cx} {cy - 3} {cx + 2} {cy - 1}", "none", WHITE, 2.4)
    + line(cx - 13, cy - 1, cx - 15, cy - 4, WHITE, 2.4) + line(cx + 13, cy - 1, cx + 15, cy - 4, WHITE, 2.4))))
art("equipment_type_body")(silhouette(lambda cx, cy, s: g.shirt(cx, cy, s * 0.85, WHITE, outline=False)))
art("equipment_type_hand_right")(silhouette(lambda cx, cy, s: path(
    f"M{cx - 11} {cy - 11} Q{cx} {cy - 14} {cx + 11} {cy - 11} L{cx + 11} {cy - 2} Q{cx + 10} {cy + 9} {cx} {cy + 13} "
    f"Q{cx - 10} {cy + 9} {cx - 11} {cy - 2} Z", WHITE, None, 0)))
art("equipment_type_hand_left")(silhouette(lambda cx, cy, s: (
    line(cx - 9, cy + 10, cx + 6, cy - 5, WHITE, 3) + star(cx + 8, cy - 7, 7, 3, WHITE, None, 0))))
art("equipment_type_boots")(silhouette(lambda cx, cy, s: path(
    f"M{cx - 9} {cy - 11} L{cx + 1} {cy - 11} L{cx + 1} {cy + 1} Q{cx + 12} {cy + 1} {cx + 12} {cy + 7} L{cx + 12} {cy + 10} "
    f"L{cx - 9} {cy + 10} Z", WHITE, None, 0)))
