"""The miner, its drills, resources, the shelter with its machines and turret."""

import math
import random

from palette import EMBER, GEMS, OUTLINE
from svg import Svg, blob, smooth_d

O = OUTLINE

DRILL_METALS = [  # one look per drill level: iron, copper, steel, gold, ember alloy
    ("#c9ccd2", "#7d828c", "#3e424a"), ("#f2b48a", "#c0703f", "#6a3318"),
    ("#bfe2ff", "#5f93c4", "#24466b"), ("#fff0a0", "#e8b020", "#8a5a08"),
    ("#ffd49a", "#ff6a1a", "#8c1c0c"),
]


def gem_shape(svg, kind, cx, cy, s):
    """A resource piece centred on (cx, cy); s is its half size."""
    g = GEMS[kind]
    if kind == "gold":
        fill = svg.radial([(0, g["hi"]), (0.4, g["light"]), (0.85, g["mid"]), (1, g["dark"])], cx=0.38, cy=0.32, r=0.75)
        rng = random.Random(3)
        svg.path(blob(cx, cy + s * 0.08, s * 0.95, s * 0.78, rng, n=8, jitter=0.14), fill=fill, stroke=O, sw=s * 0.12)
        svg.path(blob(cx + s * 0.25, cy + s * 0.25, s * 0.35, s * 0.25, rng, n=6, jitter=0.2), fill=g["mid"], opacity=0.7)
        svg.ellipse(cx - s * 0.32, cy - s * 0.28, s * 0.3, s * 0.18, fill="#ffffff", opacity=0.85)
        return
    if kind == "raspberyl":  # brilliant cut seen from the side
        top = cy - s * 0.55
        girdle = cy - s * 0.15
        outline = [(cx - s * 0.55, top), (cx + s * 0.55, top), (cx + s * 0.95, girdle), (cx, cy + s * 0.95),
                   (cx - s * 0.95, girdle)]
        svg.poly(outline, fill=g["mid"], stroke=O, sw=s * 0.12)
        svg.poly([(cx - s * 0.55, top), (cx + s * 0.55, top), (cx + s * 0.3, girdle), (cx - s * 0.3, girdle)], fill=g["light"])
        svg.poly([(cx - s * 0.95, girdle), (cx - s * 0.3, girdle), (cx, cy + s * 0.95)], fill=g["light"], opacity=0.8)
        svg.poly([(cx + s * 0.3, girdle), (cx + s * 0.95, girdle), (cx, cy + s * 0.95)], fill=g["dark"])
        svg.poly([(cx - s * 0.4, top + s * 0.06), (cx - s * 0.05, top + s * 0.06), (cx - s * 0.2, girdle - s * 0.05)],
                 fill="#ffffff", opacity=0.7)
        return
    # sapphire: hexagonal prism standing upright
    hx = [(cx - s * 0.55, cy - s * 0.9), (cx + s * 0.55, cy - s * 0.9), (cx + s * 0.9, cy - s * 0.25),
          (cx + s * 0.55, cy + s * 0.9), (cx - s * 0.55, cy + s * 0.9), (cx - s * 0.9, cy - s * 0.25)]
    svg.poly(hx, fill=g["mid"], stroke=O, sw=s * 0.12)
    svg.poly([hx[0], hx[1], (cx + s * 0.35, cy - s * 0.35), (cx - s * 0.35, cy - s * 0.35)], fill=g["light"])
    svg.poly([hx[5], hx[0], (cx - s * 0.35, cy - s * 0.35), (cx - s * 0.2, cy + s * 0.9), hx[4]], fill=g["light"], opacity=0.7)
    svg.poly([(cx + s * 0.35, cy - s * 0.35), hx[2], hx[3], (cx + s * 0.2, cy + s * 0.9)], fill=g["dark"])
    svg.poly([(cx - s * 0.4, cy - s * 0.8), (cx - s * 0.1, cy - s * 0.8), (cx - s * 0.3, cy - s * 0.45)], fill="#ffffff", opacity=0.75)


def miner(svg, flying):
    """The miner facing right; the drill is a separate sprite held in front."""
    suit = svg.linear([(0, "#ffa24a"), (1, "#c8501c")])
    steel = svg.linear([(0, "#8d93a0"), (1, "#4a4f5a")], x1=0, y1=0, x2=1, y2=0)
    lean = -12 if flying else 0
    svg.group(transform=f"rotate({lean} 64 72)")
    # legs
    if flying:
        legs = [[(58, 88), (50, 104), (40, 114)], [(68, 88), (62, 106), (54, 118)]]
    else:
        legs = [[(56, 88), (54, 104), (54, 116)], [(70, 88), (72, 104), (74, 116)]]
    for leg in legs:
        svg.line_path(leg, stroke=O, sw=15)
        svg.line_path(leg, stroke="#3d3440", sw=9)
        bx, by = leg[-1]
        svg.ellipse(bx + 4, by + 2, 9, 5.5, fill="#2a2226", stroke=O, sw=3)
    # jetpack
    svg.rect(22, 46, 26, 44, rx=8, fill=steel, stroke=O, sw=3.5)
    svg.rect(26, 52, 18, 7, rx=2, fill="#ff8a1c")
    svg.rect(25, 88, 9, 10, rx=2, fill="#2e3038", stroke=O, sw=3)
    svg.rect(37, 88, 9, 10, rx=2, fill="#2e3038", stroke=O, sw=3)
    # torso
    svg.path(smooth_d([(44, 52), (78, 48), (86, 70), (80, 92), (48, 94), (40, 72)]), fill=suit, stroke=O, sw=3.5)
    svg.rect(44, 78, 40, 8, rx=3, fill="#3a2a24", stroke=O, sw=2.5)
    svg.rect(60, 78, 9, 8, rx=1.5, fill="#ffc94a", stroke=O, sw=1.5)
    svg.path("M52 56 L74 54 L76 66 L52 68 Z", fill="#ffffff", opacity=0.16)
    # arm reaching forward to the drill grip
    svg.line_path([(66, 60), (80, 70), (94, 68)], stroke=O, sw=14)
    svg.line_path([(66, 60), (80, 70), (94, 68)], stroke="#e06a26", sw=8)
    svg.circle(96, 68, 6.5, fill="#3a2a24", stroke=O, sw=3)
    # helmet
    shell = svg.radial([(0, "#fff6e8"), (0.7, "#e6d2b8"), (1, "#a88e74")], cx=0.35, cy=0.3, r=0.7)
    svg.circle(64, 34, 24, fill=shell, stroke=O, sw=3.5)
    visor = svg.linear([(0, "#7fe0ff"), (0.5, "#2b6fb0"), (1, "#10264a")], x1=0.2, y1=0, x2=0.8, y2=1)
    svg.path(smooth_d([(62, 24), (84, 24), (88, 38), (80, 48), (64, 46), (58, 36)]), fill=visor, stroke=O, sw=3)
    svg.path("M66 28 L80 28 L78 33 L66 33 Z", fill="#ffffff", opacity=0.6)
    # head lamp
    svg.rect(54, 10, 16, 9, rx=3, fill="#4a4f5a", stroke=O, sw=2.5)
    svg.circle(68, 14.5, 4, fill="#fff2a0", stroke=O, sw=1.5)
    svg.end()


def drill(svg, level):
    """Drill pointing right; the grip end sits at the left edge."""
    hi, mid, dark = DRILL_METALS[level]
    body = svg.linear([(0, "#9aa0ab"), (0.5, "#5b616d"), (1, "#2e323a")])
    svg.rect(4, 18, 40, 28, rx=7, fill=body, stroke=O, sw=3.5)
    svg.rect(10, 24, 14, 6, rx=2, fill="#ff8a1c")
    svg.rect(40, 14, 10, 36, rx=3, fill="#3a3e46", stroke=O, sw=3)
    bit = svg.linear([(0, hi), (0.55, mid), (1, dark)])
    svg.path("M50 12 L120 32 L50 52 Z", fill=bit, stroke=O, sw=3.5)
    for x in (62, 76, 90, 104):  # spiral flutes
        h = 20 * (120 - x) / 70
        svg.line_path([(x - 4, 32 - h), (x + 4, 32 + h)], stroke=dark, sw=3)
        svg.line_path([(x - 2, 32 - h), (x + 5, 32 + h * 0.6)], stroke=hi, sw=1.2, opacity=0.7)
    if level == len(DRILL_METALS) - 1:
        svg.path("M100 26 L124 32 L100 38 Z", fill=EMBER[0], opacity=0.9)


def shelter(svg):
    """Cut-away bunker on the surface: outer shell, back wall, floor with the elevator opening."""
    W, H = svg.w, svg.h
    shaft_l, shaft_r = W / 2 - 160, W / 2 + 160
    plate = svg.linear([(0, "#6a6f7c"), (1, "#3a3d48")])
    back = svg.linear([(0, "#2c2634"), (1, "#3e3444")])
    # dome roof
    svg.path(f"M40 200 Q{W/2} -20 {W-40} 200 Z", fill=plate, stroke=O, sw=6)
    svg.path(f"M90 196 Q{W/2} 30 {W-90} 196 Z", fill="#4c5060")
    for i in range(7):
        x = 140 + i * 103
        svg.line_path([(x, 196), (W / 2 + (x - W / 2) * 0.35, 70)], stroke="#3a3d48", sw=3)
    # walls and interior
    svg.rect(40, 196, W - 80, H - 196, fill=plate, stroke=O, sw=6)
    svg.rect(80, 222, W - 160, H - 262, fill=back, stroke=O, sw=4)
    for i in range(6):  # back-wall panels with pipes and lamps
        x = 96 + i * 120
        svg.rect(x, 240, 104, 170, rx=6, fill="#3a3141", stroke="#231c28", sw=3)
        svg.circle(x + 52, 262, 8, fill="#ffc94a", stroke=O, sw=2)
        svg.circle(x + 52, 262, 18, fill="#ffc94a", opacity=0.18)
    svg.line_path([(80, 430), (W - 80, 430)], stroke="#5a4a54", sw=12)
    svg.line_path([(80, 430), (W - 80, 430)], stroke="#7a6470", sw=4)
    # windows in the dome
    for x in (W / 2 - 220, W / 2, W / 2 + 220):
        glass = svg.linear([(0, "#9fe3ff"), (1, "#2b5c8a")])
        svg.path(smooth_d([(x - 46, 170), (x, 110), (x + 46, 170)], closed=False) + " Z", fill=glass, stroke=O, sw=4)
        svg.line_path([(x - 24, 150), (x - 6, 128)], stroke="#ffffff", sw=4, opacity=0.5)
    # floor with the shaft opening
    svg.rect(40, H - 40, shaft_l - 40, 40, fill="#4a4e5a", stroke=O, sw=4)
    svg.rect(shaft_r, H - 40, W - 40 - shaft_r, 40, fill="#4a4e5a", stroke=O, sw=4)
    for x0, x1 in ((40, shaft_l), (shaft_r, W - 40)):
        n = int((x1 - x0) // 40)
        for i in range(n):
            col = "#ffb020" if i % 2 == 0 else "#1f1a1e"
            svg.poly([(x0 + i * 40, H - 40), (x0 + i * 40 + 20, H - 40), (x0 + i * 40 + 40, H - 28), (x0 + i * 40 + 20, H - 28)],
                     fill=col, opacity=0.9)
    svg.rect(shaft_l - 10, H - 60, 20, 60, fill="#2e3038", stroke=O, sw=3)
    svg.rect(shaft_r - 10, H - 60, 20, 60, fill="#2e3038", stroke=O, sw=3)
    # rivets on the shell
    for y in range(216, H - 50, 48):
        for x in (58, W - 58):
            svg.circle(x, y, 4, fill="#8d93a0", stroke=O, sw=1.5)
    # sign lamp on the roof
    svg.rect(W / 2 - 30, 6, 60, 26, rx=6, fill="#2e3038", stroke=O, sw=3)
    svg.circle(W / 2, 19, 7, fill="#ff5a2a")
    svg.circle(W / 2, 19, 16, fill="#ff5a2a", opacity=0.25)


def converter(svg):
    steel = svg.linear([(0, "#8d93a0"), (1, "#3a3d48")], x1=0, y1=0, x2=1, y2=0)
    svg.path("M30 20 L162 20 L124 76 L68 76 Z", fill=steel, stroke=O, sw=5)
    svg.path("M46 28 L146 28 L128 52 L64 52 Z", fill="#1b1620")
    svg.rect(40, 76, 112, 96, rx=14, fill="#4a4e5a", stroke=O, sw=5)
    core = svg.radial([(0, EMBER[0]), (0.4, EMBER[1]), (0.8, EMBER[3]), (1, EMBER[4])])
    svg.circle(96, 122, 30, fill="#1b1620", stroke=O, sw=4)
    svg.circle(96, 122, 24, fill=core)
    svg.circle(96, 122, 44, fill=EMBER[2], opacity=0.18)
    for gem, x in (("gold", 60), ("raspberyl", 96), ("sapphire", 132)):
        svg.rect(x - 10, 156, 20, 10, rx=3, fill=GEMS[gem]["light"], stroke=O, sw=2)
    svg.rect(28, 172, 136, 14, rx=4, fill="#2e3038", stroke=O, sw=4)


def console(svg):
    svg.rect(20, 70, 88, 54, rx=8, fill="#4a4e5a", stroke=O, sw=4)
    svg.poly([(14, 70), (114, 70), (100, 52), (28, 52)], fill="#5e6370", stroke=O, sw=4)
    screen = svg.linear([(0, "#4fe0a0"), (1, "#106a50")])
    svg.rect(34, 12, 60, 38, rx=5, fill=screen, stroke=O, sw=4)
    svg.line_path([(40, 36), (52, 26), (62, 32), (76, 20), (88, 28)], stroke="#d8ffe8", sw=2.5)
    for x, col in ((36, "#ff5a2a"), (52, "#ffc94a"), (68, "#4fe0a0")):
        svg.circle(x, 61, 4.5, fill=col, stroke=O, sw=1.5)
    svg.rect(80, 57, 22, 8, rx=3, fill="#2e3038")


def elevator(svg):
    svg.rect(4, 4, svg.w - 8, svg.h - 8, rx=4, fill="#5e6370", stroke=O, sw=4)
    for i in range(8):
        x = 12 + i * 38
        svg.poly([(x, 8), (x + 16, 8), (x + 28, svg.h - 8), (x + 12, svg.h - 8)], fill="#ffb020", opacity=0.85)


def turret_base(svg):
    steel = svg.linear([(0, "#8d93a0"), (1, "#3a3d48")])
    svg.path("M16 124 L36 60 L156 60 L176 124 Z", fill=steel, stroke=O, sw=5)
    svg.path("M52 60 Q96 0 140 60 Z", fill="#5e6370", stroke=O, sw=5)
    svg.circle(96, 52, 14, fill="#2e3038", stroke=O, sw=4)
    svg.rect(44, 84, 104, 12, rx=4, fill="#ffb020", stroke=O, sw=2.5)


def turret_gun(svg):
    """Barrel pointing right; the turret turns about its hub at (64, 48)."""
    steel = svg.linear([(0, "#b8bec9"), (0.5, "#6a707c"), (1, "#2e323a")])
    svg.rect(64, 34, 160, 28, rx=6, fill=steel, stroke=O, sw=4)
    svg.rect(210, 28, 40, 40, rx=6, fill="#3a3d48", stroke=O, sw=4)
    for x in (228, 240):
        svg.line_path([(x, 32), (x, 64)], stroke="#1b1620", sw=3)
    svg.circle(64, 48, 34, fill=steel, stroke=O, sw=5)
    svg.circle(64, 48, 14, fill="#ff8a1c", stroke=O, sw=3)
    svg.rect(92, 40, 90, 6, rx=3, fill="#ffffff", opacity=0.25)


def bullet(svg):
    trail = svg.linear([(0, EMBER[3], 0), (1, EMBER[2], 0.9)], x1=0, y1=0, x2=1, y2=0)
    svg.path("M2 12 L40 6 L40 18 Z", fill=trail)
    core = svg.linear([(0, EMBER[1]), (1, EMBER[0])], x1=0, y1=0, x2=1, y2=0)
    svg.path(smooth_d([(30, 7), (54, 7), (62, 12), (54, 17), (30, 17)]), fill=core, stroke="#9c1f12", sw=2)
    svg.ellipse(50, 11, 6, 2.5, fill="#ffffff", opacity=0.8)


def build(cat):
    for flying in (False, True):
        svg = Svg(128, 128)
        miner(svg, flying)
        name = "miner_fly" if flying else "miner_idle"
        cat.add(svg, f"miner/{name}.svg", "miner facing right, " + ("flying (isFlying true)" if flying else "hovering"),
                "1 x 1 unit")
    for lv in range(len(DRILL_METALS)):
        svg = Svg(128, 64)
        drill(svg, lv)
        cat.add(svg, f"miner/drill_{lv}.svg", f"drill picture for drill level {lv} (drills[{lv}]), points right",
                "1 x 0.5 unit", "left centre (0, 0.5): the grip")
    for kind in GEMS:
        svg = Svg(64, 64)
        gem_shape(svg, kind, 32, 32, 26)
        cat.add(svg, f"resources/{kind}.svg", f"towed {kind} piece", "0.5 x 0.5 unit")
    parts = [
        ("shelter/shelter.svg", Svg(896, 576), shelter, "shelter cut-away: dome, walls, back wall, floor with a 5-unit "
         "elevator opening in the middle", "14 x 9 units", "bottom centre (0.5, 1): top of the elevator shaft"),
        ("shelter/converter.svg", Svg(192, 192), converter, "resource converter with intake funnel and ember core",
         "3 x 3 units", "centre"),
        ("shelter/control_console.svg", Svg(128, 128), console, "control-panel console (battle mode / shop zone)",
         "2 x 2 units", "centre"),
        ("shelter/elevator_platform.svg", Svg(320, 32), elevator, "elevator platform spanning the five elevator columns",
         "5 x 0.5 units", "centre"),
        ("shelter/turret_base.svg", Svg(192, 128), turret_base, "gun turret mount on the roof", "3 x 2 units",
         "bottom centre (0.5, 1)"),
        ("shelter/turret_gun.svg", Svg(256, 96), turret_gun, "turret gun, barrel pointing right (rotates)",
         "4 x 1.5 units", "hub (0.25, 0.5)"),
        ("shelter/bullet.svg", Svg(64, 24), bullet, "gun bullet with tracer tail, flies right", "0.5 x 0.19 unit",
         "centre"),
    ]
    for rel, svg, fn, what, size, pivot in parts:
        fn(svg)
        cat.add(svg, rel, what, size, pivot)
