"""Per-planet art: dug-out background tile, sky, far and near parallax layers, surface strip, portrait."""

import math
import random

from blocks import wrapped
from palette import OUTLINE, PLANETS
from svg import Svg, blob, poly_d
from underground import dug_wall, earth

O = OUTLINE


def ridge(width, base, amp, seed, terms=5):
    """Heights that repeat exactly every width: sines with whole periods across the layer."""
    rng = random.Random(seed)
    waves = [(rng.randint(1 + k * 2, 3 + k * 3), rng.uniform(0, 2 * math.pi), amp / (k + 1) ** 0.9) for k in range(terms)]
    return lambda x: base - sum(a * math.sin(2 * math.pi * f * x / width + p) for f, p, a in waves)


def layer(svg, height_fn, fill, step=16):
    w, h = svg.w, svg.h
    points = [(x, height_fn(x)) for x in range(0, w + step, step)]
    svg.path(poly_d([(0, h)] + points + [(w, h)]), fill=fill)
    return points


def sky(svg, p, seed):
    w, h = svg.w, svg.h
    s = p["sky"]
    svg.rect(0, 0, w, h, fill=svg.linear([(0, s[0]), (0.45, s[1]), (0.8, s[2]), (1, s[3])]))
    rng = random.Random(seed)
    if p["star"]:
        for _ in range(90):
            svg.circle(rng.uniform(0, w), rng.uniform(0, h * 0.6), rng.uniform(0.6, 2.0), fill="#ffffff",
                       opacity=rng.uniform(0.3, 0.9))
    sx, sy = rng.uniform(w * 0.6, w * 0.8), rng.uniform(h * 0.22, h * 0.38)
    svg.circle(sx, sy, 120, fill=svg.radial([(0, s[3], 0.7), (1, s[3], 0)]))
    svg.circle(sx, sy, 44, fill=svg.radial([(0, "#ffffff"), (0.7, s[3]), (1, s[2])]))
    if p["star"]:
        svg.circle(w * 0.22, h * 0.2, 22, fill=s[2], opacity=0.8)
        svg.circle(w * 0.22 + 8, h * 0.2 - 6, 18, fill=s[1], opacity=0.8)
    for _ in range(5):
        cx, cy = rng.uniform(0, w), rng.uniform(h * 0.45, h * 0.75)
        svg.path(blob(cx, cy, rng.uniform(80, 160), rng.uniform(14, 26), rng, n=10, jitter=0.2), fill=s[3], opacity=0.18)


def far_layer(svg, p, seed):
    f = ridge(svg.w, svg.h * 0.55, svg.h * 0.2, seed)
    fill = svg.linear([(0, p["far"][1]), (1, p["far"][0])])
    pts_ = layer(svg, f, fill)
    # pale caps on the peaks
    for i in range(1, len(pts_) - 1):
        x, y = pts_[i]
        if y < pts_[i - 1][1] and y < pts_[i + 1][1] and y < svg.h * 0.5:
            svg.path(poly_d([(x - 34, y + 26), (x, y), (x + 34, y + 26), (x + 12, y + 18), (x - 10, y + 24)]),
                     fill=p["sky"][3], opacity=0.35)
    svg.rect(0, svg.h * 0.75, svg.w, svg.h * 0.25, fill=svg.linear([(0, p["far"][0], 0), (1, p["far"][0])]))


def near_layer(svg, p, seed):
    f = ridge(svg.w, svg.h * 0.62, svg.h * 0.12, seed, terms=6)
    fill = svg.linear([(0, p["near"][1]), (1, p["near"][0])])
    pts_ = layer(svg, f, fill)
    svg.line_path(pts_, stroke=p["far"][1], sw=4, opacity=0.6)
    rng = random.Random(seed)
    for _ in range(22):  # silhouette plants / spires standing on the hills
        x = rng.uniform(0, svg.w)
        for px in ([x] + ([x + svg.w] if x < 40 else []) + ([x - svg.w] if x > svg.w - 40 else [])):
            y = f(px % svg.w) + 4
            hgt = rng.uniform(30, 80)
            svg.path(poly_d([(px - 10, y), (px - 2, y - hgt), (px + 3, y - hgt * 0.7), (px + 10, y)]), fill=p["near"][0])


def surface(svg, p, seed):
    """Ground strip laid along the top of the mine; tiles horizontally. Its lower half fades out, so
    the topsoil melts into the planet's earth drawn behind it instead of ending in a seam."""
    w, h = svg.w, svg.h
    g = p["ground"]
    f = ridge(w, 70, 10, seed, terms=4)
    body = svg.linear([(0, g[1]), (0.45, g[2]), (0.75, g[2], 0.55), (1, g[2], 0)])
    pts_ = layer(svg, f, body, step=8)
    crust = [(x, y) for x, y in pts_]
    svg.path(poly_d(crust + [(x, y + 26) for x, y in reversed(crust)]), fill=g[0], stroke=O, sw=4)
    rng = random.Random(seed + 1)
    for _ in range(40):  # pebbles in the soil, fading with it
        x, y = rng.uniform(0, w), rng.uniform(110, 200)
        fade = 0.8 * min(1.0, (230 - y) / 70)
        for px, py in wrapped(x, y, 12) if x < 12 or x > w - 12 else [(x, y)]:
            svg.path(blob(px, py, rng.uniform(5, 11), rng.uniform(4, 7), rng, n=7), fill=g[2], stroke=O, sw=2, opacity=fade)
    for _ in range(26):  # plants / crystals along the crust
        x = rng.uniform(30, w - 30)
        y = f(x) + 2
        hgt = rng.uniform(18, 46)
        kind = rng.random()
        if kind < 0.5:
            for k in (-1, 0, 1):
                svg.path(f"M{x} {y} Q{x + k * 10} {y - hgt * 0.6} {x + k * 16} {y - hgt}", stroke=O, sw=7, fill=None)
                svg.path(f"M{x} {y} Q{x + k * 10} {y - hgt * 0.6} {x + k * 16} {y - hgt}", stroke=p["plant"], sw=3.5, fill=None)
        elif kind < 0.8:
            svg.path(blob(x, y - 8, rng.uniform(12, 22), rng.uniform(9, 14), rng, n=8), fill=g[1], stroke=O, sw=3)
            svg.ellipse(x - 4, y - 14, 6, 3, fill="#ffffff", opacity=0.2)
        else:
            svg.path(poly_d([(x - 7, y), (x, y - hgt), (x + 7, y)]), fill=p["accent"], stroke=O, sw=3)
            svg.circle(x, y - hgt * 0.6, 10, fill=p["accent"], opacity=0.25)


def portrait(svg, p, seed, ring=False):
    c = svg.w / 2
    r = c * 0.72
    g = p["ground"]
    svg.circle(c, c, r * 1.22, fill=svg.radial([(0.75, p["accent"], 0.45), (1, p["accent"], 0)]))
    if ring:
        svg.ellipse(c, c, r * 1.45, r * 0.35, stroke=O, sw=20)
        svg.ellipse(c, c, r * 1.45, r * 0.35, stroke=p["accent"], sw=10, opacity=0.8)
    body = svg.radial([(0, g[0]), (0.6, g[1]), (1, g[2])], cx=0.38, cy=0.35, r=0.75)
    svg.circle(c, c, r, fill=body, stroke=O, sw=10)
    rng = random.Random(seed)
    for k in range(4):  # surface bands kept inside the disc by their size
        y = c - r * 0.6 + k * r * 0.38
        half = math.sqrt(max(0.0, r * r - (y - c) ** 2)) * 0.88
        svg.path(f"M{c - half} {y} Q{c} {y + rng.uniform(-20, 20)} {c + half} {y}", stroke=g[2], sw=rng.uniform(10, 22),
                 fill=None, opacity=0.45)
    for _ in range(6):
        a, d = rng.uniform(0, 2 * math.pi), rng.uniform(0, r * 0.65)
        cr = rng.uniform(12, 30)
        x, y = c + math.cos(a) * d, c + math.sin(a) * d
        svg.circle(x, y, cr, fill=g[2], opacity=0.55)
        svg.circle(x - cr * 0.2, y - cr * 0.2, cr * 0.75, fill=g[1], opacity=0.5)
    svg.path(f"M{c - r * 0.7} {c - r * 0.3} A{r} {r} 0 0 1 {c + r * 0.1} {c - r * 0.95}", stroke="#ffffff", sw=14,
             fill=None, opacity=0.35)
    shade = svg.radial([(0.55, "#000000", 0), (1, "#000000", 0.55)], cx=0.35, cy=0.32, r=0.8)
    svg.circle(c, c, r, fill=shade)
    if ring:  # front half of the ring
        svg.path(f"M{c - r * 1.45} {c} A{r * 1.45} {r * 0.35} 0 0 0 {c + r * 1.45} {c}", stroke=O, sw=20, fill=None)
        svg.path(f"M{c - r * 1.45} {c} A{r * 1.45} {r * 0.35} 0 0 0 {c + r * 1.45} {c}", stroke=p["accent"], sw=10, fill=None)


def random_portrait(svg):
    c = svg.w / 2
    svg.circle(c, c, c * 0.72, fill=svg.radial([(0, "#4a3e48"), (1, "#1b1620")], cx=0.38, cy=0.35, r=0.75), stroke=O, sw=10)
    q = f"M{c - 60} {c - 60} Q{c - 60} {c - 130} {c} {c - 130} Q{c + 64} {c - 130} {c + 64} {c - 66} Q{c + 64} {c - 20} {c} {c + 6} L{c} {c + 50}"
    svg.path(q, stroke=O, sw=56, fill=None)
    svg.path(q, stroke="#ffc94a", sw=34, fill=None)
    svg.circle(c, c + 120, 30, fill="#ffc94a", stroke=O, sw=10)


def build(cat):
    for i, (name, p) in enumerate(PLANETS.items()):
        title = name.capitalize()
        jobs = [
            ("background_tile", Svg(128, 128), lambda s: dug_wall(s, p, 10 + i),
             f"{title}: dug-out background left where a block was destroyed (backgroundTiles[{i}])", "1 x 1 unit", "centre"),
            ("earth", Svg(256, 256), lambda s: earth(s, p, 70 + i),
             f"{title}: unexposed earth behind the mine, tinted darker with depth; tiles both ways", "4 x 4 units",
             "top left (0, 0)"),
            ("sky", Svg(1024, 512), lambda s: sky(s, p, 20 + i), f"{title}: sky backdrop, farthest layer",
             "48 x 24 units (parallax 0.9)", "centre"),
            ("mountains_far", Svg(2048, 512), lambda s: far_layer(s, p, 30 + i),
             f"{title}: far mountains, tiles horizontally", "64 x 16 units (parallax about 0.7)", "bottom centre (0.5, 1)"),
            ("hills_near", Svg(2048, 512), lambda s: near_layer(s, p, 40 + i),
             f"{title}: near hills, tiles horizontally", "64 x 16 units (parallax about 0.4)", "bottom centre (0.5, 1)"),
            ("surface", Svg(2048, 256), lambda s: surface(s, p, 50 + i),
             f"{title}: surface ground strip with scenery, tiles horizontally; crust line near y = 70 px, "
             "the lower half fades out over the earth",
             "32 x 4 units", "top left (0, 0)"),
            ("portrait", Svg(512, 512), lambda s: portrait(s, p, 60 + i, ring=(name == "koita")),
             f"{title}: planet portrait for the landing menu (Planet.icon)", "512 x 512 px", "centre"),
        ]
        for file, svg, fn, what, size, pivot in jobs:
            fn(svg)
            cat.add(svg, f"planets/{name}/{file}.svg", what, size, pivot)
    svg = Svg(512, 512)
    random_portrait(svg)
    cat.add(svg, "ui/planet_random.svg", "random-planet entry portrait for the landing menu", "512 x 512 px")
