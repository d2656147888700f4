"""Mine blocks: seamless 128 x 128 textures (one world unit), ore veins, cracks, debris."""

import math
import random

from palette import GEMS, OUTLINE
from svg import Svg, blob, shard, pts

S = 128

# Base ground kinds 0..2, from soft to hard.
BASES = {
    "soil": {"base": "#6e4328", "dark": "#553219", "light": "#85552f", "pebble": "#93714f",
             "pebble_dark": "#3a2417", "fleck": "#a8835c", "style": "round"},
    "stone": {"base": "#6b6562", "dark": "#555050", "light": "#837c77", "pebble": "#9a928b",
              "pebble_dark": "#2f2b2b", "fleck": "#b5aca3", "style": "angular"},
    "basalt": {"base": "#3a3240", "dark": "#2a2330", "light": "#4a4152", "pebble": "#5a5066",
               "pebble_dark": "#17121c", "fleck": "#ff8a3a", "style": "plates"},
}

ORE_TIERS = [("gold", 3), ("raspberyl", 6), ("sapphire", 9)]
GEODES = [("geode_gold", "gold", 12), ("geode_raspberyl", "raspberyl", 13), ("geode_sapphire", "sapphire", 14)]


def wrapped(cx, cy, reach):
    """Offsets at which a feature must be repeated so it continues across the tile edges."""
    xs = [0] + ([S] if cx - reach < 0 else []) + ([-S] if cx + reach > S else [])
    ys = [0] + ([S] if cy - reach < 0 else []) + ([-S] if cy + reach > S else [])
    return [(cx + dx, cy + dy) for dx in xs for dy in ys]


def ground_texture(svg, kind, seed):
    """Fills the whole tile; every feature crossing an edge is repeated on the opposite edge."""
    c = BASES[kind]
    rng = random.Random(seed)
    svg.rect(0, 0, S, S, fill=c["base"])
    # large soft mottling
    for _ in range(7):
        x, y = rng.uniform(0, S), rng.uniform(0, S)
        rx, ry = rng.uniform(18, 34), rng.uniform(12, 24)
        col = c["dark"] if rng.random() < 0.5 else c["light"]
        shape_seed = rng.random()
        for px, py in wrapped(x, y, max(rx, ry) * 1.25):
            svg.path(blob(px, py, rx, ry, random.Random(shape_seed), n=8, jitter=0.25), fill=col, opacity=0.55)
    if c["style"] == "plates":
        plate_seams(svg, c, rng)
    # pebbles
    count = {"round": 9, "angular": 8, "plates": 5}[c["style"]]
    for _ in range(count):
        x, y = rng.uniform(0, S), rng.uniform(0, S)
        r = rng.uniform(4, 9)
        shape_seed = rng.random()
        for px, py in wrapped(x, y, r + 3):
            pebble(svg, px, py, r, c, random.Random(shape_seed))
    # flecks
    for _ in range(22):
        x, y = rng.uniform(0, S), rng.uniform(0, S)
        r = rng.uniform(0.8, 2.0)
        if c["style"] == "plates" and rng.random() < 0.5:
            for px, py in wrapped(x, y, 4):
                svg.circle(px, py, r + 2.5, fill="#ff6a1a", opacity=0.16)
                svg.circle(px, py, r * 0.8, fill=c["fleck"], opacity=0.9)
        else:
            for px, py in wrapped(x, y, 3):
                svg.circle(px, py, r, fill=c["fleck"] if rng.random() < 0.6 else c["pebble_dark"], opacity=0.7)


def plate_seams(svg, c, rng):
    """Columnar basalt: a periodic brick grid of plates with thin dark seams."""
    rows, cols = 4, 3
    h, w = S / rows, S / cols
    for r in range(rows):
        off = (w / 2) if r % 2 else 0
        for k in range(cols):
            x0, y0 = k * w + off, r * h
            jitter = [rng.uniform(-2, 2) for _ in range(8)]
            quad = [(x0 + 3 + jitter[0], y0 + 3 + jitter[1]), (x0 + w - 3 + jitter[2], y0 + 3 + jitter[3]),
                    (x0 + w - 3 + jitter[4], y0 + h - 3 + jitter[5]), (x0 + 3 + jitter[6], y0 + h - 3 + jitter[7])]
            tone = rng.choice([c["light"], c["base"], c["dark"]])
            for dx in ([0, -S] if x0 + w > S else [0]):
                moved = [(x + dx, y) for x, y in quad]
                svg.poly(moved, fill=tone, stroke=c["pebble_dark"], sw=2.5, opacity=0.9)
                svg.line_path([(moved[0][0] + 2, moved[0][1] + 2), (moved[1][0] - 2, moved[1][1] + 2)],
                              stroke="#ffffff", sw=1.5, opacity=0.08)


def pebble(svg, x, y, r, c, rng):
    if c["style"] == "angular":
        n = rng.randint(5, 6)
        p = [(x + math.cos(2 * math.pi * i / n + rng.random() * 0.5) * r * rng.uniform(0.7, 1.2),
              y + math.sin(2 * math.pi * i / n + rng.random() * 0.5) * r * rng.uniform(0.6, 1.0)) for i in range(n)]
        svg.poly(p, fill=c["pebble"], stroke=c["pebble_dark"], sw=2)
        svg.poly([p[0], p[1], (x, y)], fill="#ffffff", opacity=0.12)
    else:
        svg.path(blob(x, y, r, r * 0.75, rng, n=7, jitter=0.15), fill=c["pebble"], stroke=c["pebble_dark"], sw=2)
        svg.ellipse(x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.22, fill="#ffffff", opacity=0.22)


def crystal(svg, x, y, length, width, angle, g):
    p = shard(x, y, length, width, angle)
    fill = svg.linear([(0, g["hi"]), (0.35, g["light"]), (1, g["mid"])], x1=0, y1=0, x2=1, y2=1)
    svg.poly(p, fill=fill, stroke=OUTLINE, sw=2.5)
    mid = ((p[0][0] + p[4][0]) / 2, (p[0][1] + p[4][1]) / 2)
    svg.poly([p[0], p[1], p[2], mid], fill="#ffffff", opacity=0.25)


def nugget(svg, x, y, r, g, rng):
    fill = svg.radial([(0, g["hi"]), (0.45, g["light"]), (1, g["mid"])], cx=0.35, cy=0.3, r=0.8)
    svg.path(blob(x, y, r, r * 0.8, rng, n=7, jitter=0.25), fill=fill, stroke=OUTLINE, sw=2.5)
    svg.ellipse(x - r * 0.3, y - r * 0.35, r * 0.3, r * 0.2, fill="#ffffff", opacity=0.75)


def gem_vein(svg, gem, seed):
    """Resource veins kept inside the tile so ore blocks stand apart from plain ground."""
    g = GEMS[gem]
    rng = random.Random(seed)
    spots = [(42, 44, 1.0), (86, 76, 1.1), (38, 96, 0.8)]
    band = [(18, 26), (42, 44), (62, 62), (86, 76), (110, 104)]
    svg.line_path(band, stroke=g["deep"], sw=16, opacity=0.45)
    svg.line_path([(42, 44), (36, 70), (38, 96)], stroke=g["deep"], sw=12, opacity=0.45)
    svg.line_path(band, stroke=g["dark"], sw=5, opacity=0.9)
    svg.line_path([(42, 44), (36, 70), (38, 96)], stroke=g["dark"], sw=4, opacity=0.9)
    # the ore's own soft glow, so a vein reads from across the dark
    svg.circle(64, 64, 64, fill=svg.radial([(0, g["light"], 0.35), (0.6, g["mid"], 0.12), (1, g["mid"], 0)]))
    for x, y, k in spots:
        glow = svg.radial([(0, g["hi"], 0.85), (0.4, g["light"], 0.5), (1, g["light"], 0)])
        svg.circle(x, y, 32 * k, fill=glow)
    for x, y, k in spots:
        if gem == "gold":
            for dx, dy, r in ((-7, 3, 9), (7, -4, 8), (4, 8, 6.5), (-4, -7, 5.5)):
                nugget(svg, x + dx * k, y + dy * k, r * k, g, rng)
        else:
            base = rng.uniform(-125, -95)
            for j, (ln, wd) in enumerate(((22, 11), (28, 12), (18, 10))):
                crystal(svg, x + (j - 1) * 5 * k, y + 9 * k, ln * k, wd * k, base + j * 32, g)
        svg.path("M%.1f %.1f l2 -5 l2 5 l5 2 l-5 2 l-2 5 l-2 -5 l-5 -2 Z" % (x + 9 * k, y - 12 * k),
                 fill="#ffffff", opacity=0.9)


def geode(svg, gem, seed):
    """Rare blocks: a polished obsidian shell around a big glowing crystal druse."""
    g = GEMS[gem]
    rng = random.Random(seed)
    svg.rect(0, 0, S, S, fill="#1f1822")
    for r in range(2):  # shell facets, periodic 2 x 2 so the shell tiles too
        for k in range(2):
            x0, y0 = k * 64, r * 64
            svg.poly([(x0, y0), (x0 + 64, y0), (x0 + 32, y0 + 32)], fill="#2c2330")
            svg.poly([(x0, y0 + 64), (x0 + 32, y0 + 32), (x0 + 64, y0 + 64)], fill="#18121b")
            svg.poly([(x0, y0), (x0 + 32, y0 + 32), (x0, y0 + 64)], fill="#241c28")
    halo = svg.radial([(0, g["light"], 0.65), (0.55, g["mid"], 0.3), (1, g["mid"], 0)])
    svg.circle(64, 64, 62, fill=halo)
    rim = svg.radial([(0.75, "#5e4e5a"), (1, "#3a2e38")])
    svg.path(blob(64, 64, 44, 42, rng, n=10, jitter=0.06), fill=rim, stroke=OUTLINE, sw=4)
    inner = svg.radial([(0, g["mid"]), (1, g["deep"])])
    svg.path(blob(64, 64, 34, 32, rng, n=10, jitter=0.08), fill=inner, stroke=OUTLINE, sw=3)
    for k in range(9):  # crystals grow inwards from the cavity wall
        a = 2 * math.pi * k / 9 + rng.uniform(-0.15, 0.15)
        bx, by = 64 + math.cos(a) * 32, 64 + math.sin(a) * 30
        crystal(svg, bx, by, rng.uniform(18, 26), rng.uniform(9, 12), math.degrees(a) + 180, g)
    core = svg.radial([(0, "#ffffff", 0.9), (0.4, g["hi"], 0.5), (1, g["light"], 0)])
    svg.circle(64, 64, 16, fill=core)
def bedrock(svg):
    """Indestructible border: near-black rock split by glowing veins that wrap at the edges. The veins
    are white-hot, so each planet's border tint gives them its own colour."""
    svg.rect(0, 0, S, S, fill="#19131c")
    rng = random.Random(77)
    for _ in range(6):
        x, y = rng.uniform(0, S), rng.uniform(0, S)
        sd = rng.random()
        for px, py in wrapped(x, y, 30):
            svg.path(blob(px, py, 26, 18, random.Random(sd), n=7, jitter=0.3), fill="#251c29", opacity=0.9)
    veins = [
        [(0, 44), (22, 50), (40, 38), (64, 54), (88, 46), (108, 36), (128, 44)],
        [(76, 0), (70, 20), (64, 54), (72, 80), (60, 104), (76, 128)],
        [(72, 80), (96, 92), (128, 88)], [(0, 88), (18, 96), (30, 118), (34, 128)],
        [(34, 0), (40, 14), (40, 38)],
    ]
    for v in veins:
        svg.line_path(v, stroke="#ffffff", sw=12, opacity=0.14)
        svg.line_path(v, stroke="#0d0b0e", sw=7)
        svg.line_path(v, stroke="#c8c0bc", sw=4)
        svg.line_path(v, stroke="#ffffff", sw=1.6)
    for _ in range(14):
        x, y = rng.uniform(0, S), rng.uniform(0, S)
        for px, py in wrapped(x, y, 3):
            svg.circle(px, py, rng.uniform(0.8, 1.6), fill="#f0e8e0", opacity=0.6)


def bevel(svg):
    """A lit upper-left rim and a shaded lower-right rim, so every exposed block reads as a solid
    face standing out of the gloom behind it."""
    svg.poly([(0, 0), (S, 0), (S - 5, 5), (5, 5), (5, S - 5), (0, S)], fill="#ffffff", opacity=0.16)
    svg.poly([(S, 0), (S, S), (0, S), (5, S - 5), (S - 5, S - 5), (S - 5, 5)], fill="#000000", opacity=0.3)


def crack_paths(seed, stages):
    """Cracks radiating from one impact point; each stage lengthens and adds rays.

    Stage n keeps everything of stage n - 1, so the block visibly wears down.
    """
    rng = random.Random(seed)
    cx, cy = rng.uniform(52, 76), rng.uniform(50, 74)
    rays = []
    for k in range(3 + stages * 2):
        ang = 2 * math.pi * k / (3 + stages * 2) + rng.uniform(-0.3, 0.3)
        line = [(cx, cy)]
        for _ in range(stages + 1):
            ang += rng.uniform(-0.45, 0.45)
            step = rng.uniform(9, 13)
            line.append((line[-1][0] + math.cos(ang) * step, line[-1][1] + math.sin(ang) * step))
        rays.append((k, line))
    per_stage = []
    for stage in range(1, stages + 1):
        shown = []
        for k, line in rays:
            born = 0 if k < 3 else 1 + (k - 3) // 2   # later rays appear at later stages
            if born < stage:
                shown.append(line[:2 + stage - born])
        branch = []
        for k, line in rays[: stage]:
            if len(line) > 3:
                x, y = line[2]
                a = math.atan2(line[3][1] - y, line[3][0] - x) + (0.9 if k % 2 else -0.9)
                branch.append([(x, y), (x + math.cos(a) * 10, y + math.sin(a) * 10)])
        per_stage.append(shown + (branch if stage > 1 else []))
    return per_stage


def draw_cracks(svg, lines, glow=None, width=4.0):
    for line in lines:
        if glow:
            svg.line_path(line, stroke=glow, sw=width + 5, opacity=0.35)
        svg.line_path([(x + 1.5, y + 1.5) for x, y in line], stroke="#ffffff", sw=1.5, opacity=0.18)
        svg.line_path(line, stroke="#120a08", sw=width)
        if glow:
            svg.line_path(line, stroke=glow, sw=1.2, opacity=0.9)


def chips(svg, seed, count):
    """Dark holes where chunks have fallen out, for the last crack stage."""
    rng = random.Random(seed)
    for _ in range(count):
        x, y, r = rng.uniform(24, 104), rng.uniform(24, 104), rng.uniform(4, 7)
        svg.path(blob(x, y, r, r * 0.8, rng, n=6, jitter=0.35), fill="#0f0907", opacity=0.85)
        svg.path(blob(x + 1, y + 1.5, r * 0.6, r * 0.4, rng, n=6, jitter=0.3), fill="#ffffff", opacity=0.06)


class BlockSet:
    def __init__(self, cat):
        self.cat = cat

    def _variants(self, name, draw, stages, seed, glow=None, kind=""):
        crack_sets = crack_paths(seed, stages)
        for stage in range(stages + 1):
            svg = Svg(S, S)
            draw(svg)
            bevel(svg)
            lines = crack_sets[stage - 1] if stage else []
            draw_cracks(svg, lines, glow=glow, width=2.4 + stage * 0.4)
            if stage == stages:
                chips(svg, seed + 1, stages)
            if stage == 0:
                self.cat.add(svg, f"blocks/{name}.svg", f"block {kind}, intact", "1 x 1 unit")
            else:
                self.cat.add(svg, f"blocks/{name}_cracked_{stage}.svg",
                             f"block {kind}, cracked stage {stage} of {stages} (hittedBlock[{stage - 1}])",
                             "1 x 1 unit")

    def build(self):
        for i, kind in enumerate(BASES):
            self._variants(kind, lambda s, k=kind, i=i: ground_texture(s, k, 100 + i), 3, 300 + i,
                           kind=f"kind {i}: {kind}")
            for gem, tier_add in ORE_TIERS:
                def draw(s, k=kind, g=gem, i=i):
                    ground_texture(s, k, 100 + i)
                    s.group(transform="translate(128 0) scale(-1 1)" if i == 1 else None)
                    gem_vein(s, g, 500 + i)
                    s.end()
                self._variants(f"{kind}_{gem}", draw, 3, 400 + i * 10 + tier_add,
                               kind=f"kind {i + tier_add}: {kind} with {gem} vein")
        for name, gem, kind in GEODES:
            self._variants(name, lambda s, g=gem: geode(s, g, 900 + kind), 4, 700 + kind,
                           glow=GEMS[gem]["light"], kind=f"kind {kind}: rare geode (named g{kind - 11}+)")
        svg = Svg(S, S)
        bedrock(svg)
        self.cat.add(svg, "blocks/bedrock.svg", "border block, indestructible (objects[15])", "1 x 1 unit")
        self.debris()

    def debris(self):
        tones = [("#6e4328", "#93714f"), ("#6b6562", "#9a928b"), ("#3a3240", "#5a5066")]
        for i, (dark, light) in enumerate(tones):
            svg = Svg(32, 32)
            rng = random.Random(50 + i)
            fill = svg.linear([(0, light), (1, dark)], x1=0, y1=0, x2=1, y2=1)
            p = [(16 + math.cos(a) * rng.uniform(8, 13), 16 + math.sin(a) * rng.uniform(7, 12))
                 for a in [k * 2 * math.pi / 6 + rng.uniform(-0.3, 0.3) for k in range(6)]]
            svg.poly(p, fill=fill, stroke=OUTLINE, sw=2.2)
            svg.poly([p[4], p[5], (16, 16)], fill="#ffffff", opacity=0.18)
            self.cat.add(svg, f"blocks/debris_{i + 1}.svg", "debris chunk thrown on destruction (blockParts)",
                         "0.25 x 0.25 unit")
        svg = Svg(16, 16)
        svg.poly([(3, 6), (9, 2), (14, 7), (11, 13), (4, 12)], fill="#8a7a70", stroke=OUTLINE, sw=1.6)
        self.cat.add(svg, "blocks/debris_small.svg", "small chip thrown on a hit (smallBlockPart)", "0.12 x 0.12 unit")
