"""Enemies: four walkers, two flyers and the flying boss, all facing right, with simple frames."""

import math

from palette import EMBER, OUTLINE
from svg import Svg, smooth_d

O = OUTLINE
GLOW_BLUE = ["#e6fbff", "#7fe0ff", "#2a8cff"]


def eye(svg, x, y, r, col=EMBER[1]):
    svg.circle(x, y, r * 2.2, fill=col, opacity=0.25)
    svg.circle(x, y, r, fill=col, stroke=O, sw=2)
    svg.circle(x + r * 0.3, y - r * 0.3, r * 0.35, fill="#ffffff")


def legs(svg, roots, phase, length, col, bend=1.0):
    for i, (x, y) in enumerate(roots):
        swing = math.sin(phase + i * math.pi / 2) * 14
        knee = (x + swing * 0.5 + 10 * bend, y + length * 0.45)
        foot = (x + swing, y + length)
        svg.line_path([(x, y), knee, foot], stroke=O, sw=12)
        svg.line_path([(x, y), knee, foot], stroke=col, sw=6)


def ash_crawler(svg, frame):
    phase = {"walk_1": 0.0, "walk_2": math.pi, "attack": 0.6}[frame]
    legs(svg, [(90, 150), (120, 156), (150, 156), (176, 150)], phase, 70, "#3a2a2e")
    shell = svg.radial([(0, "#5a4046"), (1, "#221619")], cx=0.4, cy=0.3, r=0.7)
    svg.path(smooth_d([(60, 150), (90, 96), (150, 84), (200, 110), (206, 156), (130, 170)]), fill=shell, stroke=O, sw=5)
    for crack in ([(96, 120), (120, 108), (150, 116)], [(150, 116), (176, 104)], [(120, 108), (130, 150)], [(150, 116), (170, 148)]):
        svg.line_path(crack, stroke=EMBER[3], sw=6)
        svg.line_path(crack, stroke=EMBER[1], sw=2)
    head_x = 206 if frame != "attack" else 214
    svg.path(smooth_d([(head_x - 20, 128), (head_x + 4, 114), (head_x + 26, 134), (head_x + 4, 160), (head_x - 18, 154)]),
             fill="#3a2a2e", stroke=O, sw=4)
    jaw = 16 if frame == "attack" else 6
    for s in (-1, 1):
        svg.path(f"M{head_x + 20} {140 + s * 4} Q{head_x + 44} {140 + s * (6 + jaw)} {head_x + 34} {140 + s * (18 + jaw)}",
                 stroke=O, sw=5, fill=None)
    eye(svg, head_x + 8, 132, 5)


def magma_golem(svg, frame):
    step = {"walk_1": 8, "walk_2": -8, "attack": 0}[frame]
    rock = svg.linear([(0, "#6a5a5e"), (1, "#2e2428")])
    for dx, s in ((-22, 1), (22, -1)):
        x = 128 + dx
        svg.rect(x - 16 + step * s, 190, 32, 54, rx=8, fill=rock, stroke=O, sw=5)
    svg.path(smooth_d([(70, 190), (64, 110), (100, 70), (160, 70), (194, 112), (188, 192)]), fill=rock, stroke=O, sw=6)
    core = svg.radial([(0, EMBER[0]), (0.4, EMBER[1]), (1, EMBER[3])])
    svg.circle(128, 140, 22, fill=core, stroke=O, sw=4)
    svg.circle(128, 140, 36, fill=EMBER[2], opacity=0.2)
    for crack in ([(90, 100), (108, 120), (106, 160)], [(166, 100), (150, 118), (160, 170)]):
        svg.line_path(crack, stroke=EMBER[3], sw=5)
    arm = [(188, 120), (214, 150), (212, 188)] if frame != "attack" else [(188, 120), (222, 96), (236, 60)]
    svg.line_path(arm, stroke=O, sw=30)
    svg.line_path(arm, stroke="#4a3c40", sw=22)
    svg.circle(arm[-1][0], arm[-1][1], 16, fill="#4a3c40", stroke=O, sw=5)
    svg.line_path([(70, 120), (46, 150), (50, 188)], stroke=O, sw=30)
    svg.line_path([(70, 120), (46, 150), (50, 188)], stroke="#4a3c40", sw=22)
    svg.path(smooth_d([(104, 80), (112, 44), (146, 40), (158, 78)]), fill=rock, stroke=O, sw=5)
    eye(svg, 140, 62, 6)


def cinder_hound(svg, frame):
    phase = {"walk_1": 0.0, "walk_2": math.pi, "attack": 1.2}[frame]
    legs(svg, [(82, 160), (100, 162), (172, 160), (190, 158)], phase, 62, "#3c2c30", bend=0.4)
    fur = svg.linear([(0, "#5a3c3a"), (1, "#2a1c1e")])
    svg.path(smooth_d([(56, 150), (80, 118), (150, 112), (200, 120), (214, 160), (160, 176), (90, 176)]), fill=fur, stroke=O, sw=5)
    for i in range(6):  # ember spikes along the back
        x = 86 + i * 20
        svg.poly([(x - 8, 120), (x + 2, 92 - (i % 2) * 8), (x + 10, 118)], fill=EMBER[2], stroke=O, sw=3)
    svg.line_path([(58, 148), (30, 128), (20, 110)], stroke=O, sw=12)
    svg.line_path([(58, 148), (30, 128), (20, 110)], stroke=EMBER[3], sw=6)
    open_ = 14 if frame == "attack" else 4
    svg.path(smooth_d([(196, 118), (228, 110), (250, 128 - open_ / 2), (232, 140), (200, 150)]), fill=fur, stroke=O, sw=5)
    svg.path(f"M222 {140 + open_ / 2} L250 {134 + open_} L226 {152 + open_} Z", fill="#2a1c1e", stroke=O, sw=4)
    svg.poly([(206, 114), (214, 88), (224, 112)], fill="#3c2c30", stroke=O, sw=3)
    eye(svg, 226, 122, 4.5)


def spore_tick(svg, frame):
    """Squat armoured mite with a glowing spore sac."""
    phase = {"walk_1": 0.0, "walk_2": math.pi, "attack": 0.3}[frame]
    legs(svg, [(90, 170), (110, 176), (146, 176), (166, 170)], phase, 50, "#2c3a2e", bend=-0.6)
    sac = svg.radial([(0, "#f4ffb0"), (0.5, "#9cdc3a"), (1, "#3a6a1a")])
    svg.circle(112, 130, 42, fill=sac, stroke=O, sw=5)
    svg.circle(100, 118, 10, fill="#ffffff", opacity=0.35)
    armor = svg.linear([(0, "#5a5e6a"), (1, "#262830")])
    svg.path(smooth_d([(120, 176), (136, 120), (190, 110), (214, 150), (196, 182)]), fill=armor, stroke=O, sw=5)
    svg.line_path([(150, 122), (160, 176)], stroke=O, sw=3)
    svg.line_path([(176, 116), (186, 176)], stroke=O, sw=3)
    reach = 12 if frame == "attack" else 0
    svg.poly([(206, 146), (236 + reach, 150), (206, 160)], fill="#c8c0a0", stroke=O, sw=3)
    eye(svg, 200, 136, 5, col="#d6ff6a")


def wings(svg, cx, cy, span, up, col, membrane):
    for s in (-1, 1):
        tip_y = cy - 70 if up else cy + 40
        pts_ = [(cx, cy), (cx + s * span * 0.4, tip_y - 10), (cx + s * span, tip_y), (cx + s * span * 0.8, cy + 10),
                (cx + s * span * 0.5, cy + 22), (cx + s * span * 0.25, cy + 14)]
        svg.poly(pts_, fill=membrane, stroke=O, sw=4)
        svg.line_path([(cx, cy), (cx + s * span * 0.4, tip_y - 10), (cx + s * span, tip_y)], stroke=col, sw=5)


def ember_bat(svg, frame):
    up = frame == "fly_1"
    # Warm and light, so it reads against the night skies as well as its dark outline does against the day ones.
    membrane = svg.linear([(0, "#c04a2a"), (1, "#ffb04a")])
    wings(svg, 128, 120, 110, up, "#6a2a1a", membrane)
    body = svg.radial([(0, "#f08a4a"), (1, "#9a3a22")], cx=0.4, cy=0.35, r=0.7)
    svg.ellipse(128, 130, 34, 40, fill=body, stroke=O, sw=5)
    svg.poly([(108, 100), (112, 72), (124, 96)], fill="#6a2a1a", stroke=O, sw=3)
    svg.poly([(132, 96), (144, 72), (148, 100)], fill="#6a2a1a", stroke=O, sw=3)
    mouth = 10 if frame == "attack" else 3
    svg.path(f"M116 148 Q128 {148 + mouth} 142 148 Z", fill="#ff5a2a", stroke=O, sw=3)
    eye(svg, 118, 120, 5)
    eye(svg, 140, 120, 5)


def wisp_drone(svg, frame):
    """A floating eye of blue fire held by a rock ring; it throws the blue fireballs."""
    flick = {"fly_1": 0, "fly_2": 10, "attack": 20}[frame]
    flame = svg.linear([(0, "#2a8cff", 0), (0.5, "#2a8cff", 0.8), (1, "#e6fbff")])
    svg.path(smooth_d([(96, 150), (110, 60 - flick), (128, 30 - flick), (146, 60 - flick), (160, 150)], closed=False) + " Z",
             fill=flame)
    ring = svg.linear([(0, "#f0d8b0"), (1, "#a07a50")])  # warm stone, apart from the blue night skies
    svg.circle(128, 140, 46, fill=ring, stroke=O, sw=5)
    inner = svg.radial([(0, GLOW_BLUE[0]), (0.5, GLOW_BLUE[1]), (1, GLOW_BLUE[2])])
    svg.circle(128, 140, 32, fill=inner, stroke=O, sw=4)
    svg.circle(128, 140, 12 + (4 if frame == "attack" else 0), fill="#0a1a3a")
    svg.circle(132, 136, 4, fill="#ffffff")
    for a in (200, 250, 290, 340):
        r = math.radians(a)
        svg.poly([(128 + math.cos(r) * 44, 140 - math.sin(r) * 44), (128 + math.cos(r) * 64, 140 - math.sin(r) * 62),
                  (128 + math.cos(r + 0.25) * 46, 140 - math.sin(r + 0.25) * 46)], fill="#c89a68", stroke=O, sw=3)


def boss_wyrm(svg, frame):
    """The day-10 boss: a winged cinder wyrm."""
    up = frame == "fly_1"
    membrane = svg.linear([(0, "#a8283a"), (1, "#ff7a2a")])
    if up:
        wings(svg, 300, 230, 260, up, "#5a1e26", membrane)
    scale = svg.linear([(0, "#c8584a"), (1, "#6a2030")])
    svg.path(smooth_d([(80, 300), (140, 250), (240, 200), (360, 196), (450, 230), (470, 290), (380, 330), (240, 340), (140, 330)]),
             fill=scale, stroke=O, sw=7)
    svg.path("M80 300 Q30 300 14 260 Q40 280 60 270 Z", fill=scale, stroke=O, sw=5)
    for i in range(7):
        x = 160 + i * 42
        svg.poly([(x - 14, 214 + abs(3 - i) * 6), (x, 170 + abs(3 - i) * 8), (x + 14, 212 + abs(3 - i) * 6)],
                 fill=EMBER[2], stroke=O, sw=4)
    belly = svg.linear([(0, EMBER[1]), (1, EMBER[3])], x1=0, y1=0, x2=1, y2=0)
    svg.path(smooth_d([(170, 318), (300, 300), (420, 300), (360, 326), (240, 334)]), fill=belly, stroke=O, sw=4)
    jaw = 40 if frame == "attack" else 12
    svg.path(smooth_d([(440, 220), (520, 196), (600, 214), (590, 240), (470, 262)]), fill=scale, stroke=O, sw=6)
    svg.path(f"M470 258 L590 {246 + jaw * 0.4} L560 {270 + jaw} L470 286 Z", fill="#240c14", stroke=O, sw=5)
    if frame == "attack":
        fire = svg.radial([(0, GLOW_BLUE[0]), (0.5, GLOW_BLUE[1]), (1, GLOW_BLUE[2], 0)])
        svg.circle(604, 262, 30, fill=fire)
    for x in (498, 530, 556):
        svg.poly([(x, 246), (x + 8, 262), (x + 14, 244)], fill="#fff1d0", stroke=O, sw=2)
    svg.poly([(470, 206), (486, 150), (500, 208)], fill="#3a1020", stroke=O, sw=4)
    svg.poly([(500, 202), (530, 156), (530, 204)], fill="#3a1020", stroke=O, sw=4)
    eye(svg, 540, 214, 9)
    if not up:  # on the downstroke the wings sweep in front of the body
        wings(svg, 300, 236, 230, up, "#5a1e26", membrane)


WALKERS = [("ash_crawler", ash_crawler, "armoured ember beetle"), ("magma_golem", magma_golem, "lumbering rock golem"),
           ("cinder_hound", cinder_hound, "spiked cinder hound"), ("spore_tick", spore_tick, "mite with a glowing spore sac")]
FLYERS = [("ember_bat", ember_bat, "ember bat"), ("wisp_drone", wisp_drone, "blue-fire eye, fireball thrower")]


def build(cat):
    for name, fn, what in WALKERS:
        for frame in ("walk_1", "walk_2", "attack"):
            svg = Svg(256, 256)
            fn(svg, frame)
            cat.add(svg, f"enemies/{name}_{frame}.svg", f"walking enemy: {what}, {frame.replace('_', ' ')}, faces right",
                    "2 x 2 units", "centre (feet at the bottom edge)")
    for name, fn, what in FLYERS:
        for frame in ("fly_1", "fly_2", "attack"):
            svg = Svg(256, 256)
            fn(svg, frame)
            cat.add(svg, f"enemies/{name}_{frame}.svg", f"flying enemy: {what}, {frame.replace('_', ' ')}, faces right",
                    "2 x 2 units")
    for frame in ("fly_1", "fly_2", "attack"):
        svg = Svg(640, 400)
        boss_wyrm(svg, frame)
        cat.add(svg, f"enemies/boss_wyrm_{frame}.svg", f"flying boss: cinder wyrm, {frame.replace('_', ' ')}, faces right",
                "6.4 x 4 units")
