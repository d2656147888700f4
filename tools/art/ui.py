"""Touch interface: panels, buttons, icons, bars, joystick, overlays and the logo (UI pixels at 1920 x 1080)."""

import math

from characters import gem_shape
from palette import EMBER, GEMS, OUTLINE, UI_CREAM, UI_PANEL
from svg import Svg, smooth_d

O = OUTLINE
C = UI_CREAM


def panel(svg, face, rim):
    w, h = svg.w, svg.h
    svg.rect(4, 4, w - 8, h - 8, rx=28, fill=rim, stroke=O, sw=6)
    svg.rect(20, 20, w - 40, h - 40, rx=16, fill=svg.linear([(0, face[0]), (1, face[1])]), stroke=O, sw=4)
    svg.rect(12, 10, w - 24, 6, rx=3, fill="#ffffff", opacity=0.18)


def button(svg, pressed):
    w, h = svg.w, svg.h
    drop = 0 if pressed else 10
    svg.rect(6, 16, w - 12, h - 22, rx=34, fill="#7a2a10", stroke=O, sw=6)
    top = [(0, "#ffcf6a"), (1, "#f07a1a")] if not pressed else [(0, "#e89a3a"), (1, "#c85a14")]
    svg.rect(6, 6 + (10 - drop), w - 12, h - 22, rx=34, fill=svg.linear(top), stroke=O, sw=6)
    if not pressed:
        svg.rect(30, 16, w - 60, 12, rx=6, fill="#ffffff", opacity=0.35)


def round_button(svg, pressed):
    c = svg.w / 2
    drop = 0 if pressed else 8
    svg.circle(c, c + 6, c - 8, fill="#3a1a10", stroke=O, sw=6)
    face = [(0, "#5a4656"), (1, "#2c2230")] if not pressed else [(0, "#3b2e3f"), (1, "#241b28")]
    svg.circle(c, c - drop + 6, c - 12, fill=svg.linear(face), stroke=O, sw=6)
    svg.circle(c, c - drop + 6, c - 22, fill="none", stroke=EMBER[2], sw=4, opacity=0.9)
    if not pressed:
        svg.ellipse(c, c - drop - 26, c * 0.45, c * 0.16, fill="#ffffff", opacity=0.18)


def glyph(svg, d=None, points=None, fill=C, width=None):
    """Cream glyph with a dark rim; d is a path or points a stroked polyline."""
    if points is not None:
        for sw, col in ((width + 8, O), (width, fill)):
            svg.line_path(points, stroke=col, sw=sw)
    else:
        svg.path(d, fill=fill, stroke=O, sw=6)


def gear(cx, cy, r_out, r_in, teeth):
    p = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = r_out if (i % 4) in (1, 2) else r_in
        p.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in p) + " Z"


def note(svg, x):
    glyph(svg, f"M{x} 22 L{x + 36} 14 L{x + 36} 62 A10 9 0 1 1 {x + 30} 54 L{x + 30} 30 L{x + 6} 35 L{x + 6} 70 "
               f"A10 9 0 1 1 {x} 62 Z")


def speaker(svg):
    glyph(svg, "M14 38 L30 38 L50 20 L50 76 L30 58 L14 58 Z")


def slash(svg):
    glyph(svg, points=[(18, 80), (80, 16)], width=8, fill="#ff5a2a")


def draw_icon(svg, name):
    s = svg
    if name == "pause":
        glyph(s, "M26 18 H42 V78 H26 Z"); glyph(s, "M54 18 H70 V78 H54 Z")
    elif name == "play":
        glyph(s, "M30 16 L78 48 L30 80 Z")
    elif name == "close":
        glyph(s, points=[(24, 24), (72, 72)], width=12); glyph(s, points=[(72, 24), (24, 72)], width=12)
    elif name == "back":
        glyph(s, "M16 48 L44 20 L44 36 L80 36 L80 60 L44 60 L44 76 Z")
    elif name == "arrow_left":
        glyph(s, "M20 48 L62 16 L62 80 Z")
    elif name == "arrow_right":
        glyph(s, "M76 48 L34 16 L34 80 Z")
    elif name == "accept":
        glyph(s, points=[(18, 50), (38, 70), (78, 26)], width=12, fill="#8af07a")
    elif name == "restart":
        s.path("M48 16 A32 32 0 1 1 18 40", stroke=O, sw=20, fill=None)
        s.path("M48 16 A32 32 0 1 1 18 40", stroke=C, sw=11, fill=None)
        glyph(s, "M40 4 L60 18 L40 32 Z")
    elif name == "reload":
        for rot in (0, 180):
            s.group(transform=f"rotate({rot} 48 48)")
            s.path("M20 40 A30 30 0 0 1 72 30", stroke=O, sw=18, fill=None)
            s.path("M20 40 A30 30 0 0 1 72 30", stroke=C, sw=9, fill=None)
            glyph(s, "M60 22 L84 22 L78 44 Z")
            s.end()
    elif name == "menu":
        for y in (24, 44, 64):
            glyph(s, f"M18 {y} H78 V{y + 10} H18 Z")
    elif name == "settings":
        glyph(s, gear(48, 48, 36, 27, 8) + " M48 36 A12 12 0 1 0 48.1 36 Z")
    elif name == "music":
        note(s, 28)
    elif name == "music_off":
        note(s, 28); slash(s)
    elif name == "sound":
        speaker(s)
        for r in (14, 26):
            s.path(f"M{56} {48 - r} A{r} {r} 0 0 1 {56} {48 + r}", stroke=O, sw=12, fill=None)
            s.path(f"M{56} {48 - r} A{r} {r} 0 0 1 {56} {48 + r}", stroke=C, sw=5, fill=None)
    elif name == "sound_off":
        speaker(s); glyph(s, points=[(60, 34), (82, 62)], width=7, fill="#ff5a2a"); glyph(s, points=[(82, 34), (60, 62)], width=7, fill="#ff5a2a")
    elif name == "battle":
        s.circle(48, 48, 28, stroke=O, sw=16); s.circle(48, 48, 28, stroke="#ff6a3a", sw=8)
        for a, b in (((48, 8), (48, 30)), ((48, 66), (48, 88)), ((8, 48), (30, 48)), ((66, 48), (88, 48))):
            glyph(s, points=[a, b], width=8)
        s.circle(48, 48, 6, fill="#ff6a3a", stroke=O, sw=3)
    elif name == "fire":
        glyph(s, smooth_d([(48, 8), (70, 40), (76, 62), (48, 88), (20, 62), (30, 36), (40, 50)]), fill=EMBER[2])
        s.path(smooth_d([(48, 40), (62, 62), (48, 80), (34, 64)]), fill=EMBER[0])
    elif name == "shop":
        glyph(s, "M48 10 L80 42 L60 42 L60 84 L36 84 L36 42 L16 42 Z", fill="#8af07a")
    elif name == "repair":
        s.group(transform="rotate(45 48 48)")
        glyph(s, "M42 30 H54 V86 H42 Z")
        glyph(s, "M30 8 A20 20 0 0 0 66 8 L66 18 L56 28 L40 28 L30 18 Z")
        s.end()
    elif name == "exit":
        glyph(s, "M18 12 H58 V30 H50 V20 H26 V76 H50 V66 H58 V84 H18 Z")
        glyph(s, "M40 40 H64 V28 L86 48 L64 68 V56 H40 Z")
    elif name == "info":
        s.circle(48, 48, 38, fill=C, stroke=O, sw=6)
        s.rect(42, 40, 12, 34, rx=4, fill=O); s.circle(48, 26, 7, fill=O)
    elif name == "lock":
        s.path("M28 44 V32 A20 20 0 0 1 68 32 V44", stroke=O, sw=18, fill=None)
        s.path("M28 44 V32 A20 20 0 0 1 68 32 V44", stroke="#b8bec9", sw=9, fill=None)
        s.rect(18, 42, 60, 44, rx=8, fill=svg.linear([(0, "#ffd86a"), (1, "#c88a1a")]), stroke=O, sw=6)
        s.circle(48, 60, 7, fill=O); s.rect(45, 62, 6, 14, fill=O)
    elif name == "trophy":
        cup = svg.linear([(0, "#fff0a0"), (1, "#e8a010")])
        s.path("M22 20 Q10 20 12 36 Q14 52 34 54", stroke=O, sw=12, fill=None)
        s.path("M74 20 Q86 20 84 36 Q82 52 62 54", stroke=O, sw=12, fill=None)
        s.path("M22 14 H74 V34 Q74 62 48 64 Q22 62 22 34 Z", fill=cup, stroke=O, sw=6)
        s.rect(40, 62, 16, 14, fill=cup, stroke=O, sw=5); s.rect(26, 76, 44, 12, rx=4, fill="#8a5a28", stroke=O, sw=5)
    elif name == "ammo":
        for x in (20, 42, 64):
            s.rect(x, 38, 14, 46, rx=3, fill="#c88a3a", stroke=O, sw=5)
            s.path(f"M{x} 40 Q{x + 7} 6 {x + 14} 40 Z", fill=EMBER[1], stroke=O, sw=5)
    elif name == "clock":
        s.circle(48, 52, 36, fill=svg.radial([(0, "#fff6e0"), (1, "#e8c890")]), stroke=O, sw=6)
        s.rect(40, 6, 16, 10, rx=3, fill="#b8bec9", stroke=O, sw=4)
        glyph(s, points=[(48, 52), (48, 28)], width=6, fill=O)
        glyph(s, points=[(48, 52), (66, 60)], width=6, fill="#e8431b")
    elif name in GEMS:
        gem_shape(s, name, 48, 48, 40)


ICONS = ["pause", "play", "close", "back", "arrow_left", "arrow_right", "accept", "restart", "reload", "menu", "settings",
         "music", "music_off", "sound", "sound_off", "battle", "fire", "shop", "repair", "exit", "info", "lock", "trophy",
         "ammo", "clock", "gold", "raspberyl", "sapphire"]


def badge(svg, col):
    """Round badge behind improvement and upgrade icons."""
    c = svg.w / 2
    svg.circle(c, c, c - 6, fill=svg.radial([(0, col[0]), (1, col[1])], cx=0.4, cy=0.35, r=0.7), stroke=O, sw=6)
    svg.circle(c, c, c - 16, stroke="#ffffff", sw=3, opacity=0.25)


def improvement(svg, kind):
    badge(svg, {"shelter_hp": ("#8af07a", "#2a7a3a"), "speed": ("#7fd8ff", "#1f5aa8"), "drill": ("#ffd86a", "#b86a10"),
                "gun_power": ("#ff8a5a", "#a8240e"), "gun_rotate": ("#d0a0ff", "#5a2aa0"),
                "gun_reload": ("#ffe08a", "#a86a1a")}[kind])
    s = svg
    if kind == "shelter_hp":
        s.path("M64 22 L96 34 Q96 78 64 104 Q32 78 32 34 Z", fill="#f4f8ff", stroke=O, sw=6)
        s.path("M58 44 H70 V56 H82 V68 H70 V80 H58 V68 H46 V56 H58 Z", fill="#e8431b", stroke=O, sw=3)
    elif kind == "speed":
        s.path("M30 34 H70 L98 64 L70 94 H30 L58 64 Z", fill="#f4f8ff", stroke=O, sw=6)
        s.path("M18 50 H40 M14 64 H44 M18 78 H40", stroke=O, sw=5)
    elif kind == "drill":
        s.path("M26 52 H50 V76 H26 Z", fill="#5e6370", stroke=O, sw=5)
        s.path("M50 44 L106 64 L50 84 Z", fill=s.linear([(0, "#ffffff"), (1, "#8d93a0")]), stroke=O, sw=5)
        s.path("M66 52 L72 76 M82 58 L86 70", stroke=O, sw=4)
    elif kind == "gun_power":
        s.path("M54 20 L82 20 L70 52 L92 52 L46 108 L58 66 L36 66 Z", fill="#fff1b0", stroke=O, sw=6)
    elif kind == "gun_rotate":
        s.path("M64 26 A38 38 0 1 1 28 52", stroke=O, sw=18, fill=None)
        s.path("M64 26 A38 38 0 1 1 28 52", stroke="#f4f8ff", sw=9, fill=None)
        s.path("M16 40 L40 36 L34 62 Z", fill="#f4f8ff", stroke=O, sw=5)
        s.rect(58, 58, 36, 12, rx=4, fill="#5e6370", stroke=O, sw=4)
        s.circle(60, 64, 10, fill="#8d93a0", stroke=O, sw=4)
    elif kind == "gun_reload":
        s.circle(64, 68, 36, fill="#f4f8ff", stroke=O, sw=6)
        s.path("M64 68 L64 44 M64 68 L82 76", stroke=O, sw=6)
        s.path("M40 20 H88 L76 32 H52 Z", fill="#c88a3a", stroke=O, sw=5)


def upgrade(svg, kind):
    badge(svg, {"extra_fuel": ("#ffb060", "#a8400e"), "quality_materials": ("#b8c8e0", "#3a4a6a"),
                "efficient_processing": ("#ffe08a", "#8a5a10"), "none": ("#6a5a66", "#2c2230")}[kind])
    s = svg
    if kind == "extra_fuel":  # fuel canister with a flame
        s.rect(38, 36, 52, 66, rx=10, fill="#e8431b", stroke=O, sw=6)
        s.rect(50, 22, 20, 16, rx=3, fill="#5e6370", stroke=O, sw=5)
        s.path(smooth_d([(64, 50), (76, 70), (64, 90), (52, 70)]), fill=EMBER[0], stroke=O, sw=4)
    elif kind == "quality_materials":  # stacked armour plates
        for i, y in enumerate((80, 62, 44)):
            s.path(f"M30 {y} L64 {y - 14} L98 {y} L64 {y + 14} Z", fill=["#5e6370", "#8d93a0", "#c9ccd2"][i], stroke=O, sw=5)
    elif kind == "efficient_processing":  # two gems for one
        gem_shape(s, "gold", 48, 72, 24)
        gem_shape(s, "gold", 80, 56, 24)
        s.path("M78 94 H100 M89 83 V105", stroke=O, sw=10)
        s.path("M78 94 H100 M89 83 V105", stroke="#8af07a", sw=5)
    else:
        s.circle(64, 64, 30, stroke=C, sw=8, opacity=0.6)
        s.path("M44 84 L84 44", stroke=C, sw=8, opacity=0.6)


MARKER_DIRECTIONS = ["right", "up_right", "up", "up_left", "left", "down_left", "down", "down_right"]


def edge_marker(svg, index):
    """A light pin at the screen's edge pointing at an enemy out of sight; the game tints its face
    with the enemy's colour, so it is drawn near white with the dark rim."""
    c = svg.w / 2
    a = math.radians(45 * index)
    ux, uy = math.cos(a), -math.sin(a)  # svg y runs down
    nx, ny = -uy, ux
    hx, hy = c - ux * 8, c - uy * 8  # the head sits back from the tip
    tip = (c + ux * 42, c + uy * 42)
    base = 20
    svg.poly([tip, (hx + nx * base + ux * 12, hy + ny * base + uy * 12), (hx - nx * base + ux * 12, hy - ny * base + uy * 12)],
             fill="#fff8ec", stroke=O, sw=6)
    svg.circle(hx, hy, 26, fill=svg.radial([(0, "#ffffff"), (1, "#e8dcc8")], cx=0.4, cy=0.35, r=0.7), stroke=O, sw=6)
    svg.circle(hx, hy, 11, fill=O, opacity=0.85)
    svg.circle(hx - 3, hy - 3, 4, fill="#ffffff", opacity=0.9)


def bar_frame(svg):
    svg.rect(4, 4, svg.w - 8, svg.h - 8, rx=svg.h / 2 - 4, fill="#1b1620", stroke=O, sw=6)
    svg.rect(10, 10, svg.w - 20, svg.h - 20, rx=svg.h / 2 - 10, stroke=UI_PANEL["rim_hi"], sw=3)


def bar_fill(svg, cols):
    svg.rect(0, 0, svg.w, svg.h, rx=svg.h / 2, fill=svg.linear([(0, cols[0]), (1, cols[1])]))
    svg.rect(8, 4, svg.w - 16, svg.h * 0.28, rx=svg.h * 0.14, fill="#ffffff", opacity=0.35)


def joystick_base(svg):
    c = svg.w / 2
    svg.circle(c, c, c - 6, fill="#1b1620", fill_opacity=0.55, stroke=O, sw=6)
    svg.circle(c, c, c - 20, stroke=EMBER[2], sw=4, opacity=0.6)
    for a in range(4):
        r = math.radians(a * 90)
        x, y = c + math.cos(r) * (c - 40), c + math.sin(r) * (c - 40)
        nx, ny = -math.sin(r), math.cos(r)
        svg.poly([(x + math.cos(r) * 14, y + math.sin(r) * 14), (x + nx * 12, y + ny * 12), (x - nx * 12, y - ny * 12)],
                 fill=C, opacity=0.7)


def joystick_handle(svg):
    c = svg.w / 2
    svg.circle(c, c + 4, c - 6, fill="#3a1a10")
    svg.circle(c, c, c - 8, fill=svg.radial([(0, EMBER[0]), (0.5, EMBER[2]), (1, EMBER[3])], cx=0.4, cy=0.35, r=0.7),
               stroke=O, sw=6)
    svg.ellipse(c - 12, c - 18, 22, 12, fill="#ffffff", opacity=0.4)


def selection_frame(svg):
    svg.rect(6, 6, svg.w - 12, svg.h - 12, rx=30, stroke=O, sw=14)
    svg.rect(6, 6, svg.w - 12, svg.h - 12, rx=30, stroke=EMBER[1], sw=7)


def bought_mark(svg):
    svg.rect(6, 6, svg.w - 12, svg.h - 12, rx=30, stroke=O, sw=14)
    svg.rect(6, 6, svg.w - 12, svg.h - 12, rx=30, stroke="#8af07a", sw=7)
    svg.circle(svg.w - 30, 30, 22, fill="#3aa84a", stroke=O, sw=5)
    svg.path(f"M{svg.w - 42} 30 L{svg.w - 33} 40 L{svg.w - 18} 20", stroke="#ffffff", sw=6)


def toggle(svg, on):
    w, h = svg.w, svg.h
    svg.rect(4, 4, w - 8, h - 8, rx=h / 2 - 4, fill="#3aa84a" if on else "#4a3e48", stroke=O, sw=6)
    x = w - h / 2 if on else h / 2
    svg.circle(x, h / 2, h / 2 - 12, fill=svg.linear([(0, "#ffffff"), (1, "#d8c8b8")]), stroke=O, sw=5)


def slider_knob(svg):
    c = svg.w / 2
    svg.circle(c, c, c - 6, fill=svg.radial([(0, EMBER[0]), (1, EMBER[2])], cx=0.4, cy=0.35, r=0.7), stroke=O, sw=6)


def damage_outline(svg):
    w, h = svg.w, svg.h
    edge = [(0, "#ff2a1a", 0.75), (1, "#ff2a1a", 0)]
    svg.rect(0, 0, w, 140, fill=svg.linear(edge))
    svg.rect(0, h - 140, w, 140, fill=svg.linear(edge, x1=0, y1=1, x2=0, y2=0))
    svg.rect(0, 0, 160, h, fill=svg.linear(edge, x1=0, y1=0, x2=1, y2=0))
    svg.rect(w - 160, 0, 160, h, fill=svg.linear(edge, x1=1, y1=0, x2=0, y2=0))


def broken_glass(svg):
    import random
    rng = random.Random(12)
    for cx, cy in ((300, 260), (1560, 780), (1650, 180)):
        for k in range(9):
            a = 2 * math.pi * k / 9 + rng.uniform(-0.2, 0.2)
            line = [(cx, cy)]
            for _ in range(4):
                a += rng.uniform(-0.25, 0.25)
                r = rng.uniform(50, 90)
                line.append((line[-1][0] + math.cos(a) * r, line[-1][1] + math.sin(a) * r))
            svg.line_path(line, stroke="#0a1018", sw=6, opacity=0.6)
            svg.line_path(line, stroke="#ffffff", sw=2.5, opacity=0.85)
        for r in (50, 110):
            ring = [(cx + math.cos(2 * math.pi * i / 9) * r * rng.uniform(0.85, 1.15),
                     cy + math.sin(2 * math.pi * i / 9) * r * rng.uniform(0.85, 1.15)) for i in range(10)]
            svg.line_path(ring, stroke="#ffffff", sw=2, opacity=0.6)
        svg.circle(cx, cy, 16, fill="#ffffff", opacity=0.5)


# Block letters on a 10 x 14 grid, drawn as thick strokes: a shape-only logo with no font.
LETTERS = {
    "C": [[(9, 2), (1, 2), (1, 12), (9, 12)]], "I": [[(5, 1), (5, 13)]],
    "N": [[(1, 13), (1, 1), (9, 13), (9, 1)]], "D": [[(1, 1), (1, 13), (6, 13), (9, 10), (9, 4), (6, 1), (1, 1)]],
    "E": [[(9, 1), (1, 1), (1, 13), (9, 13)], [(1, 7), (7, 7)]], "R": [[(1, 13), (1, 1), (8, 1), (9, 3), (9, 5), (8, 7), (1, 7)], [(5, 7), (9, 13)]],
    "V": [[(1, 1), (5, 13), (9, 1)]], "A": [[(1, 13), (5, 1), (9, 13)], [(3, 9), (7, 9)]],
    "U": [[(1, 1), (1, 12), (9, 12), (9, 1)]], "L": [[(1, 1), (1, 13), (9, 13)]], "T": [[(0, 1), (10, 1)], [(5, 1), (5, 13)]],
}


def logo(svg):
    word = "CINDERVAULT"
    unit, gap = 8.5, 14
    widths = [4 if ch == "I" else 10 for ch in word]
    total = sum(w * unit for w in widths) + gap * (len(word) - 1)
    x0, y0 = (svg.w - total) / 2, 60
    fill = svg.linear([(0, EMBER[0]), (0.45, EMBER[1]), (0.75, EMBER[2]), (1, EMBER[3])], x1=0, y1=y0, x2=0,
                      y2=y0 + 14 * unit, user=True)
    strokes = []
    x = x0
    for ch, w in zip(word, widths):
        shift = -3 if ch == "I" else 0
        for line in LETTERS[ch]:
            strokes.append([(x + (px + shift) * unit, y0 + py * unit) for px, py in line])
        x += w * unit + gap
    svg.ellipse(svg.w / 2, y0 + 7 * unit, total * 0.55, 110, fill=svg.radial([(0, EMBER[2], 0.35), (1, EMBER[2], 0)]))
    for line in strokes:
        svg.line_path([(px + 6, py + 8) for px, py in line], stroke="#000000", sw=36, opacity=0.45, stroke_linecap="square")
    for line in strokes:
        svg.line_path(line, stroke=O, sw=36, stroke_linecap="square")
    for line in strokes:
        svg.line_path(line, stroke=fill, sw=22, stroke_linecap="square")
    for line in strokes:
        svg.line_path([(px - 2, py - 3) for px, py in line], stroke="#ffffff", sw=4, opacity=0.4, stroke_linecap="square")
    # ember sparks over the word
    for sx, sy, r in ((x0 - 20, 40, 6), (x0 + total * 0.3, 30, 4), (x0 + total * 0.62, 36, 5), (x0 + total + 16, 50, 6)):
        svg.circle(sx, sy, r * 2.5, fill=EMBER[2], opacity=0.25)
        svg.circle(sx, sy, r, fill=EMBER[0])


def build(cat):
    def put(rel, w, h, fn, what, size, pivot="centre"):
        svg = Svg(w, h)
        fn(svg)
        cat.add(svg, f"ui/{rel}.svg", what, size, pivot)

    put("panel", 256, 256, lambda s: panel(s, ("#3b2e3f", "#2c2230"), "#5c4650"),
        "dialog panel, nine-slice with a uniform 48 px border", "stretched; corners 48 px")
    put("panel_dark", 256, 256, lambda s: panel(s, ("#241b28", "#17121a"), "#3a2e38"),
        "inner panel / list well, nine-slice 48 px border", "stretched; corners 48 px")
    put("button", 384, 128, lambda s: button(s, False), "text button, normal; nine-slice 48 px left/right",
        "384 x 128 px")
    put("button_pressed", 384, 128, lambda s: button(s, True), "text button, pressed", "384 x 128 px")
    put("button_round", 160, 160, lambda s: round_button(s, False), "round icon button, normal (icon on top)",
        "160 x 160 px")
    put("button_round_pressed", 160, 160, lambda s: round_button(s, True), "round icon button, pressed",
        "160 x 160 px")
    for name in ICONS:
        put(f"icons/{name}", 96, 96, lambda s, n=name: draw_icon(s, n), f"icon: {name.replace('_', ' ')}",
            "96 x 96 px (64 px on a round button)")
    for kind in ("shelter_hp", "speed", "drill", "gun_power", "gun_rotate", "gun_reload"):
        put(f"improvements/{kind}", 128, 128, lambda s, k=kind: improvement(s, k), f"improvement chain icon: {kind}",
            "128 x 128 px")
    for kind in ("extra_fuel", "quality_materials", "efficient_processing", "none"):
        put(f"upgrades/{kind}", 128, 128, lambda s, k=kind: upgrade(s, k), f"landing upgrade icon: {kind}",
            "128 x 128 px")
    for i, direction in enumerate(MARKER_DIRECTIONS):
        put(f"markers/edge_{direction}", 96, 96, lambda s, k=i: edge_marker(s, k),
            f"edge marker of an enemy out of sight, pointing {direction.replace('_', ' ')} (face tinted by the game)",
            "96 x 96 px")
    put("bar_frame", 512, 64, bar_frame, "frame of the hit-point, boss and day bars", "512 x 64 px")
    for name, cols, what in (("hp_fill", ("#8af07a", "#2a9a3a"), "shelter hit-point fill"),
                             ("boss_fill", ("#ff6a8a", "#a8143a"), "boss hit-point fill"),
                             ("day_fill", (EMBER[1], EMBER[3]), "day timer fill")):
        put(f"bar_{name}", 488, 40, lambda s, c=cols: bar_fill(s, c), what + " (horizontal fill amount), inset 12 px in the frame",
            "488 x 40 px")
    put("joystick_base", 320, 320, joystick_base, "joystick base ring", "320 x 320 px")
    put("joystick_handle", 144, 144, joystick_handle, "joystick handle", "144 x 144 px")
    put("selection_frame", 176, 176, selection_frame, "highlight outline of a chosen entry", "176 x 176 px")
    put("bought_frame", 176, 176, bought_mark, "outline of a bought improvement, with check", "176 x 176 px")
    put("toggle_on", 160, 80, lambda s: toggle(s, True), "settings toggle, on", "160 x 80 px")
    put("toggle_off", 160, 80, lambda s: toggle(s, False), "settings toggle, off", "160 x 80 px")
    put("slider_track", 512, 40, bar_frame, "settings slider track", "512 x 40 px")
    put("slider_knob", 72, 72, slider_knob, "settings slider knob", "72 x 72 px")
    put("damage_outline", 1920, 1080, damage_outline, "red screen-edge flash on shelter damage", "full screen")
    put("broken_glass", 1920, 1080, broken_glass, "cracked-glass overlay at a quarter hit points or less", "full screen")
    put("logo", 1200, 300, logo, "game logo CINDERVAULT, shapes only", "1200 x 300 px")
