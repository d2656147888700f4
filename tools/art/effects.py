"""Effects: bursts, fires, sparks, glow, particles, fireball, rain."""

import math
import random

from palette import EMBER, OUTLINE
from svg import Svg, smooth_d

BLUE = ["#ffffff", "#c8f4ff", "#6cc6ff", "#1f6fe0", "#0a2a80"]


def star_burst(svg, cx, cy, r_out, r_in, n, fill, rot=0.0, rng=None):
    p = []
    for i in range(n * 2):
        a = rot + math.pi * i / n
        r = r_out if i % 2 == 0 else r_in
        if rng:
            r *= rng.uniform(0.8, 1.15)
        p.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    svg.poly(p, fill=fill)


def burst(svg, cols, seed):
    rng = random.Random(seed)
    c = svg.w / 2
    svg.circle(c, c, c * 0.95, fill=svg.radial([(0, cols[1], 0.6), (1, cols[2], 0)]))
    star_burst(svg, c, c, c * 0.9, c * 0.45, 9, cols[3], rng=rng)
    star_burst(svg, c, c, c * 0.7, c * 0.35, 9, cols[2], rot=0.3, rng=rng)
    star_burst(svg, c, c, c * 0.45, c * 0.22, 7, cols[1], rot=0.1, rng=rng)
    svg.circle(c, c, c * 0.18, fill=cols[0])


def explosion(svg):
    rng = random.Random(8)
    c = svg.w / 2
    svg.circle(c, c, c, fill=svg.radial([(0, EMBER[1], 0.7), (0.6, EMBER[3], 0.35), (1, EMBER[4], 0)]))
    for _ in range(7):  # smoke lobes
        a = rng.uniform(0, 2 * math.pi)
        svg.circle(c + math.cos(a) * c * 0.42, c + math.sin(a) * c * 0.42, c * rng.uniform(0.22, 0.3),
                   fill="#3a2a2a", opacity=0.75)
    for _ in range(6):
        a = rng.uniform(0, 2 * math.pi)
        svg.circle(c + math.cos(a) * c * 0.25, c + math.sin(a) * c * 0.25, c * rng.uniform(0.2, 0.28),
                   fill=svg.radial([(0, EMBER[0]), (0.5, EMBER[2]), (1, EMBER[3])]))
    svg.circle(c, c, c * 0.22, fill=EMBER[0])
    for _ in range(10):
        a = rng.uniform(0, 2 * math.pi)
        r = c * rng.uniform(0.7, 0.92)
        svg.circle(c + math.cos(a) * r, c + math.sin(a) * r, rng.uniform(2, 5), fill=EMBER[1])


def flame(svg, cols):
    w, h = svg.w, svg.h
    outer = svg.linear([(0, cols[3], 0), (0.3, cols[3]), (1, cols[2])])
    svg.path(smooth_d([(w * 0.5, h * 0.02), (w * 0.7, h * 0.35), (w * 0.9, h * 0.7), (w * 0.5, h * 0.98),
                       (w * 0.1, h * 0.7), (w * 0.32, h * 0.4)]), fill=outer)
    mid = svg.linear([(0, cols[2], 0), (0.4, cols[1]), (1, cols[1])])
    svg.path(smooth_d([(w * 0.5, h * 0.25), (w * 0.68, h * 0.6), (w * 0.5, h * 0.92), (w * 0.32, h * 0.62)]), fill=mid)
    svg.ellipse(w * 0.5, h * 0.78, w * 0.14, h * 0.12, fill=cols[0])


def hit_spark(svg):
    c = svg.w / 2
    for i in range(8):
        a = math.pi * i / 4 + 0.2
        ln = c * (0.95 if i % 2 == 0 else 0.6)
        svg.line_path([(c + math.cos(a) * c * 0.2, c + math.sin(a) * c * 0.2), (c + math.cos(a) * ln, c + math.sin(a) * ln)],
                      stroke=EMBER[1], sw=6)
        svg.line_path([(c + math.cos(a) * c * 0.2, c + math.sin(a) * c * 0.2), (c + math.cos(a) * ln * 0.8, c + math.sin(a) * ln * 0.8)],
                      stroke="#ffffff", sw=2.5)
    svg.circle(c, c, c * 0.3, fill=svg.radial([(0, "#ffffff"), (1, EMBER[1], 0)]))


def muzzle(svg):
    h = svg.h / 2
    svg.path(f"M0 {h} L40 {h - 30} L60 {h - 12} L128 {h} L60 {h + 12} L40 {h + 30} Z", fill=EMBER[2])
    svg.path(f"M0 {h} L34 {h - 16} L100 {h} L34 {h + 16} Z", fill=EMBER[1])
    svg.ellipse(24, h, 22, 10, fill="#ffffff")


def fireball(svg):
    tail = svg.linear([(0, BLUE[3], 0), (1, BLUE[2], 0.9)], x1=0, y1=0, x2=1, y2=0)
    svg.path("M2 32 Q30 10 70 18 L70 46 Q30 54 2 32 Z", fill=tail)
    svg.circle(76, 32, 24, fill=svg.radial([(0, BLUE[0]), (0.4, BLUE[1]), (0.8, BLUE[2]), (1, BLUE[3])]),
               stroke="#0a2a80", sw=3)
    svg.circle(82, 26, 7, fill="#ffffff", opacity=0.85)


def glow(svg):
    c = svg.w / 2
    svg.circle(c, c, c, fill=svg.radial([(0, "#ffffff", 1), (0.35, "#ffffff", 0.55), (1, "#ffffff", 0)]))


def dot(svg):
    c = svg.w / 2
    svg.circle(c, c, c, fill=svg.radial([(0, "#ffffff"), (0.6, "#ffffff", 0.8), (1, "#ffffff", 0)]))


def spark(svg):
    c = svg.w / 2
    svg.path(f"M{c} 0 L{c + 5} {c - 5} L{svg.w} {c} L{c + 5} {c + 5} L{c} {svg.h} L{c - 5} {c + 5} L0 {c} L{c - 5} {c - 5} Z",
             fill="#ffffff")


def smoke(svg):
    rng = random.Random(4)
    c = svg.w / 2
    for _ in range(6):
        a = rng.uniform(0, 2 * math.pi)
        svg.circle(c + math.cos(a) * c * 0.3, c + math.sin(a) * c * 0.3, c * rng.uniform(0.35, 0.5),
                   fill=svg.radial([(0, "#ffffff", 0.55), (1, "#ffffff", 0)]))


def raindrop(svg):
    fill = svg.linear([(0, "#ffffff", 0), (1, "#cfe8ff", 0.9)])
    svg.path(f"M8 0 L11 {svg.h - 8} Q8 {svg.h} 5 {svg.h - 8} Z", fill=fill)


def build(cat):
    items = [
        ("explosion", 256, explosion, "extra explosion added to a burst (expEffect)", "2 x 2 units"),
        ("red_burst", 128, lambda s: burst(s, [EMBER[0], EMBER[1], EMBER[2], EMBER[3]], 1), "gun bullet burst (redBf)", "1 x 1 unit"),
        ("blue_burst", 128, lambda s: burst(s, BLUE[:4], 2), "fireball burst (blueBf)", "1 x 1 unit"),
        ("hit_spark", 128, hit_spark, "spark of an enemy strike on the shelter (hitEffect)", "1 x 1 unit"),
        ("glow", 128, glow, "white light disc, tint per use (miner light, jetpack, muzzle, enemy glow)", "any, e.g. 4 x 4 units"),
        ("particle_dot", 32, dot, "soft round particle, white for tinting", "0.1 to 0.3 unit"),
        ("particle_spark", 32, spark, "four-point spark particle, white for tinting", "0.1 to 0.3 unit"),
        ("smoke_puff", 128, smoke, "smoke puff particle, white for tinting", "0.5 to 1.5 units"),
    ]
    for name, size, fn, what, wsize in items:
        svg = Svg(size, size)
        fn(svg)
        cat.add(svg, f"effects/{name}.svg", what, wsize)
    rect_items = [
        ("bullet_fire", 96, 128, lambda s: flame(s, EMBER), "companion fire of a gun bullet burst (bulletFireEffect)",
         "0.75 x 1 unit", "bottom centre (0.5, 1)"),
        ("blue_fire", 96, 128, lambda s: flame(s, BLUE), "companion fire of a fireball burst (bulletBlueFireEffect)",
         "0.75 x 1 unit", "bottom centre (0.5, 1)"),
        ("jet_flame", 48, 96, lambda s: flame(s, EMBER), "jetpack flame particle (flip to point down)",
         "0.25 x 0.5 unit", "top centre (0.5, 0)"),
        ("muzzle_flash", 128, 64, muzzle, "gun muzzle fire, points right", "1 x 0.5 unit", "left centre (0, 0.5)"),
        ("fireball", 112, 64, fireball, "flying enemy's blue fireball, flies right", "0.9 x 0.5 unit", "head (0.68, 0.5)"),
        ("raindrop", 16, 64, raindrop, "raindrop streak for weather particles", "0.06 x 0.25 unit", "centre"),
    ]
    for name, w, h, fn, what, wsize, pivot in rect_items:
        svg = Svg(w, h)
        fn(svg)
        cat.add(svg, f"effects/{name}.svg", what, wsize, pivot)
