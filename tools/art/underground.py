"""Per-planet underground art: the earth seen behind the mine where nothing is dug yet, and the
dug-out wall a destroyed block leaves. Each planet has its own stone, so a look down the mine tells
the planet; both pictures tile seamlessly."""

import math
import random

from svg import blob, poly_d, shard

EARTH = 256  # px of the earth picture: 4 x 4 units at 64 px a unit
WALL = 128   # px of the dug-out tile: one unit


def repeats(x, y, reach, size):
    """Offsets at which a feature must be repeated so it continues across the picture's edges."""
    xs = [0] + ([size] if x - reach < 0 else []) + ([-size] if x + reach > size else [])
    ys = [0] + ([size] if y - reach < 0 else []) + ([-size] if y + reach > size else [])
    return [(x + dx, y + dy) for dx in xs for dy in ys]


def mottle(svg, rng, size, colours, count, rx, ry, opacity):
    for _ in range(count):
        x, y = rng.uniform(0, size), rng.uniform(0, size)
        w, h = rng.uniform(*rx), rng.uniform(*ry)
        col = rng.choice(colours)
        sd = rng.random()
        for px, py in repeats(x, y, max(w, h) * 1.3, size):
            svg.path(blob(px, py, w, h, random.Random(sd), n=8, jitter=0.3), fill=col, opacity=opacity)


def strata(svg, rng, size, colours, bands, opacity):
    """Wavy horizontal layers; whole sine periods across the width keep them seamless."""
    for k in range(bands):
        y0 = (k + rng.uniform(0.1, 0.6)) * size / bands
        thick = rng.uniform(0.25, 0.5) * size / bands
        f, ph, amp = rng.randint(1, 3), rng.uniform(0, 2 * math.pi), rng.uniform(3, 9)
        top = [(x, y0 + amp * math.sin(2 * math.pi * f * x / size + ph)) for x in range(0, size + 8, 8)]
        bottom = [(x, y + thick + 2 * math.sin(2 * math.pi * 2 * x / size + ph)) for x, y in reversed(top)]
        shape = top + bottom
        for dy in [0] + ([-size] if y0 + thick + amp > size else []):
            svg.path(poly_d([(x, y + dy) for x, y in shape]), fill=colours[k % len(colours)], opacity=opacity)


def seam(svg, points, glow, core, hot, width):
    svg.line_path(points, stroke=glow, sw=width * 4, opacity=0.16)
    svg.line_path(points, stroke=core, sw=width)
    svg.line_path(points, stroke=hot, sw=width * 0.4, opacity=0.9)


def wander(rng, x, y, steps, step, angle, turn):
    line = [(x, y)]
    for _ in range(steps):
        angle += rng.uniform(-turn, turn)
        x, y = x + math.cos(angle) * step, y + math.sin(angle) * step
        line.append((x, y))
    return line


def wrapped_line(svg, line, size, draw):
    """Draws a line, and its copies shifted by the picture's size where it leaves the picture."""
    xs, ys = [p[0] for p in line], [p[1] for p in line]
    for dx in [0] + ([size] if min(xs) < 0 else []) + ([-size] if max(xs) > size else []):
        for dy in [0] + ([size] if min(ys) < 0 else []) + ([-size] if max(ys) > size else []):
            draw([(x + dx, y + dy) for x, y in line])


# --- the earth: the unexposed rock behind the mine ---------------------------------------------------

def specks(svg, rng, s, count, radii, fill, opacity):
    """Tiny glints scattered over a tile of side s, wrapped at its edges so tiles join."""
    for _ in range(count):
        x, y = rng.uniform(0, s), rng.uniform(0, s)
        for px, py in repeats(x, y, 3, s):
            svg.circle(px, py, rng.uniform(*radii), fill=fill, opacity=opacity)


def earth_ember(svg, e, rng):
    """Black basalt boulders with seams of ember light between them."""
    s = EARTH
    svg.rect(0, 0, s, s, fill=e["base"])
    mottle(svg, rng, s, e["tones"], 16, (24, 44), (18, 34), 0.85)
    for _ in range(12):  # boulders with a lit top edge
        x, y, r = rng.uniform(0, s), rng.uniform(0, s), rng.uniform(12, 24)
        sd = rng.random()
        for px, py in repeats(x, y, r * 1.3, s):
            svg.path(blob(px, py, r, r * 0.75, random.Random(sd), n=7, jitter=0.25), fill=e["stone"], opacity=0.9)
            svg.ellipse(px - r * 0.2, py - r * 0.4, r * 0.55, r * 0.18, fill=e["light"], opacity=0.25)
    for _ in range(3):
        line = wander(rng, rng.uniform(0, s), rng.uniform(0, s), 7, 18, rng.uniform(0, 2 * math.pi), 0.9)
        wrapped_line(svg, line, s, lambda ln: seam(svg, ln, e["glow"], e["seam"], e["hot"], 3.2))
    for _ in range(26):
        x, y = rng.uniform(0, s), rng.uniform(0, s)
        for px, py in repeats(x, y, 6, s):
            svg.circle(px, py, 5, fill=e["glow"], opacity=0.18)
            svg.circle(px, py, rng.uniform(1.0, 1.8), fill=e["hot"], opacity=0.85)


def earth_ice(svg, e, rng):
    """Layered blue ice broken into facets, with pale crystal shards frozen in."""
    s = EARTH
    svg.rect(0, 0, s, s, fill=e["base"])
    strata(svg, rng, s, e["tones"], 5, 0.7)
    for _ in range(14):  # facets: flat polygons with a bright upper rim
        x, y, r = rng.uniform(0, s), rng.uniform(0, s), rng.uniform(14, 30)
        n = rng.randint(4, 6)
        off = rng.uniform(0, 2 * math.pi)
        shape = [(math.cos(off + 2 * math.pi * i / n) * r * rng.uniform(0.7, 1.1),
                  math.sin(off + 2 * math.pi * i / n) * r * rng.uniform(0.6, 1.0)) for i in range(n)]
        col = rng.choice(e["tones"] + [e["stone"]])
        for px, py in repeats(x, y, r * 1.2, s):
            pts_ = [(px + dx, py + dy) for dx, dy in shape]
            svg.poly(pts_, fill=col, opacity=0.75)
            svg.line_path(pts_[:3], stroke=e["light"], sw=2, opacity=0.3)
    for _ in range(4):
        x, y = rng.uniform(0, s), rng.uniform(0, s)
        a = rng.uniform(-150, -30)
        for px, py in repeats(x, y, 30, s):
            svg.circle(px, py + 6, 18, fill=e["glow"], opacity=0.12)
            for k, (ln, wd) in enumerate(((20, 8), (28, 10), (16, 7))):
                svg.poly(shard(px + (k - 1) * 5, py + 6, ln, wd, a + (k - 1) * 25), fill=e["seam"], opacity=0.6)
                svg.poly(shard(px + (k - 1) * 5, py + 6, ln * 0.7, wd * 0.4, a + (k - 1) * 25), fill=e["hot"],
                         opacity=0.7)
    specks(svg, rng, s, 30, (0.8, 1.6), e["hot"], 0.7)


def earth_moss(svg, e, rng):
    """Dark wet soil threaded with roots, moss cushions and glowing fungi."""
    s = EARTH
    svg.rect(0, 0, s, s, fill=e["base"])
    mottle(svg, rng, s, e["tones"], 18, (20, 40), (14, 28), 0.8)
    for _ in range(9):  # roots
        line = wander(rng, rng.uniform(0, s), rng.uniform(0, s), 8, 16, rng.uniform(0.9, 2.2), 0.6)
        wrapped_line(svg, line, s, lambda ln: (svg.line_path(ln, stroke=e["stone"], sw=6, opacity=0.9),
                                               svg.line_path(ln, stroke=e["light"], sw=1.6, opacity=0.35)))
    for _ in range(10):  # moss cushions
        x, y, r = rng.uniform(0, s), rng.uniform(0, s), rng.uniform(10, 20)
        sd = rng.random()
        for px, py in repeats(x, y, r * 1.3, s):
            svg.path(blob(px, py, r, r * 0.6, random.Random(sd), n=9, jitter=0.3), fill=e["seam"], opacity=0.6)
    for _ in range(4):  # clumps of fungi: caps on stems with their own glow
        x, y = rng.uniform(0, s), rng.uniform(0, s)
        for px, py in repeats(x, y, 24, s):
            svg.circle(px, py - 8, 22, fill=e["glow"], opacity=0.14)
        for _ in range(rng.randint(2, 4)):
            fx, k = x + rng.uniform(-12, 12), rng.uniform(0.6, 1.2)
            h, lean = rng.uniform(6, 12) * k, rng.uniform(-3, 3)
            for px, py in repeats(fx, y, 16, s):
                svg.line_path([(px, py), (px + lean, py - h)], stroke=e["light"], sw=2.0 * k, opacity=0.8)
                svg.path(f"M{px + lean - 6 * k} {py - h} Q{px + lean} {py - h - 8 * k} {px + lean + 6 * k} {py - h} Z",
                         fill=e["hot"], opacity=0.85)
    specks(svg, rng, s, 24, (0.8, 1.6), e["hot"], 0.6)


def earth_ruins(svg, e, rng):
    """Rust-red dust in layers with the masonry of buried ruins showing through."""
    s = EARTH
    svg.rect(0, 0, s, s, fill=e["base"])
    strata(svg, rng, s, e["tones"], 6, 0.75)
    for _ in range(4):  # carved stones of the buried ruins, tumbled into the dust
        x, y = rng.uniform(0, s), rng.uniform(0, s)
        w, h, tilt = rng.uniform(40, 60), rng.uniform(20, 28), rng.uniform(-14, 14)
        ring = rng.random() < 0.5
        for px, py in repeats(x, y, w * 0.7, s):
            svg.group(transform=f"rotate({tilt:.1f} {px:.1f} {py:.1f})")
            svg.rect(px - w / 2, py - h / 2, w, h, fill=e["stone"], stroke=e["seam"], sw=2.5, opacity=0.45)
            svg.line_path([(px - w / 2 + 4, py - h / 2 + 3), (px + w / 2 - 4, py - h / 2 + 3)], stroke=e["light"],
                          sw=1.5, opacity=0.3)
            if ring:  # the old people's mark
                svg.circle(px, py, h * 0.28, stroke=e["hot"], sw=1.8, opacity=0.5)
            svg.end()
    for _ in range(28):
        x, y = rng.uniform(0, s), rng.uniform(0, s)
        for px, py in repeats(x, y, 4, s):
            svg.circle(px, py, 4, fill=e["glow"], opacity=0.14)
            svg.circle(px, py, rng.uniform(0.8, 1.5), fill=e["hot"], opacity=0.7)


EARTH_STYLES = {"ember": earth_ember, "ice": earth_ice, "moss": earth_moss, "ruins": earth_ruins}


def earth(svg, p, seed):
    """The planet's rock behind a veil of its fog: low in contrast, so the exposed blocks stand out."""
    e = p["earth"]
    EARTH_STYLES[e["style"]](svg, e, random.Random(seed))
    svg.rect(0, 0, EARTH, EARTH, fill=e["fog"], opacity=0.35)


# --- the dug-out wall ---------------------------------------------------------------------------------

def dug_wall(svg, p, seed):
    """The back wall of a dug tunnel: the planet's stone, smoothed by the drill, darker than a block
    yet lit enough to read the tunnel."""
    wall = p["wall"]
    rng = random.Random(seed)
    s = WALL
    svg.rect(0, 0, s, s, fill=wall[0])
    mottle(svg, rng, s, [wall[1], wall[1], wall[2]], 8, (16, 30), (10, 22), 0.8)
    for _ in range(10):  # chisel marks left by the drill
        x, y = rng.uniform(0, s), rng.uniform(0, s)
        a = rng.uniform(-0.6, 0.6)
        for px, py in repeats(x, y, 10, s):
            c, d = 7 * math.cos(a), 7 * math.sin(a)
            svg.line_path([(px - c, py - d), (px + c, py + d)], stroke="#000000", sw=2.5, opacity=0.25)
            svg.line_path([(px - c, py - d + 2), (px + c, py + d + 2)], stroke="#ffffff", sw=1.2, opacity=0.08)
    specks(svg, rng, s, 16, (0.8, 1.8), p["accent"], 0.3)
