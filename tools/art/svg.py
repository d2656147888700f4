"""Tiny SVG writer limited to what the game's rasteriser understands.

Only plain shapes, groups with transforms and gradients in <defs> are emitted:
no text, no <use>, no filters, masks, clip paths, patterns or style blocks.
"""

import math
import os

OUTLINE = "#1b100d"


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    return str(v)


def attrs(**kw):
    parts = []
    for k, v in kw.items():
        if v is None:
            continue
        parts.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"')
    return " ".join(parts)


def pts(points):
    return " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)


def poly_d(points, closed=True):
    d = "M" + " L".join(f"{fmt(float(x))} {fmt(float(y))}" for x, y in points)
    return d + (" Z" if closed else "")


def smooth_d(points, closed=True, tension=0.5):
    """Closed (or open) Catmull-Rom curve through points, as cubic Beziers."""
    n = len(points)
    if n < 3:
        return poly_d(points, closed)
    out = [f"M{fmt(float(points[0][0]))} {fmt(float(points[0][1]))}"]
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        out.append("C" + " ".join(f"{fmt(float(a))} {fmt(float(b))}" for a, b in (c1, c2, p2)))
    return " ".join(out) + (" Z" if closed else "")


def blob(cx, cy, rx, ry, rng, n=9, jitter=0.18, rot=0.0):
    """A lumpy rounded outline, handy for pebbles, rocks and clouds."""
    p = []
    for i in range(n):
        a = rot + 2 * math.pi * i / n
        k = 1 + rng.uniform(-jitter, jitter)
        p.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return smooth_d(p)


def shard(cx, cy, length, width, angle):
    """A pointed crystal prism as a polygon, pointing along angle (degrees)."""
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    base = (cx, cy)
    tip = (cx + dx * length, cy + dy * length)
    sh = length * 0.72
    return [
        (base[0] + nx * width * 0.5, base[1] + ny * width * 0.5),
        (cx + dx * sh + nx * width * 0.5, cy + dy * sh + ny * width * 0.5),
        tip,
        (cx + dx * sh - nx * width * 0.5, cy + dy * sh - ny * width * 0.5),
        (base[0] - nx * width * 0.5, base[1] - ny * width * 0.5),
    ]


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._next = 0
        self._stack = []

    # gradients -----------------------------------------------------------
    def _stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            out.append(f'<stop {attrs(offset=off, stop_color=col, stop_opacity=op)}/>')
        return "".join(out)

    def _id(self, kind):
        self._next += 1
        return f"{kind}{self._next}"

    @staticmethod
    def _coord(v, user):
        # the rasteriser reads bare numbers as pixels even in bounding-box units, so use percentages
        return v if user or v is None else f"{fmt(float(v) * 100)}%"

    def linear(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0, user=False):
        gid = self._id("l")
        units = "userSpaceOnUse" if user else None
        x1, y1, x2, y2 = (self._coord(v, user) for v in (x1, y1, x2, y2))
        self.defs.append(
            f'<linearGradient {attrs(id=gid, x1=x1, y1=y1, x2=x2, y2=y2, gradientUnits=units)}>'
            f'{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._id("r")
        units = "userSpaceOnUse" if user else None
        cx, cy, r, fx, fy = (self._coord(v, user) for v in (cx, cy, r, fx, fy))
        self.defs.append(
            f'<radialGradient {attrs(id=gid, cx=cx, cy=cy, r=r, fx=fx, fy=fy, gradientUnits=units)}>'
            f'{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    # structure -----------------------------------------------------------
    def group(self, transform=None, opacity=None):
        self.body.append(f'<g {attrs(transform=transform, opacity=opacity)}>')
        self._stack.append("g")
        return self

    def end(self):
        self._stack.pop()
        self.body.append("</g>")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.end()

    # shapes --------------------------------------------------------------
    def _paint(self, fill, stroke, sw, extra):
        kw = dict(fill=fill if fill is not None else "none")
        if stroke:
            kw.update(stroke=stroke, stroke_width=sw if sw is not None else 3,
                      stroke_linejoin="round", stroke_linecap="round")
        kw.update(extra)
        return kw

    def path(self, d, fill=None, stroke=None, sw=None, **extra):
        self.body.append(f'<path {attrs(d=d, **self._paint(fill, stroke, sw, extra))}/>')

    def poly(self, points, fill=None, stroke=None, sw=None, **extra):
        self.path(poly_d(points), fill, stroke, sw, **extra)

    def line_path(self, points, stroke, sw, **extra):
        self.path(poly_d(points, closed=False), None, stroke, sw, **extra)

    def rect(self, x, y, w, h, fill=None, stroke=None, sw=None, rx=None, **extra):
        self.body.append(
            f'<rect {attrs(x=float(x), y=float(y), width=float(w), height=float(h), rx=rx, ry=rx, **self._paint(fill, stroke, sw, extra))}/>')

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=None, **extra):
        self.body.append(
            f'<circle {attrs(cx=float(cx), cy=float(cy), r=float(r), **self._paint(fill, stroke, sw, extra))}/>')

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=None, **extra):
        self.body.append(
            f'<ellipse {attrs(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), **self._paint(fill, stroke, sw, extra))}/>')

    # output --------------------------------------------------------------
    def text(self):
        assert not self._stack, "unclosed group"
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">')
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return head + defs + "\n" + "\n".join(self.body) + "\n</svg>\n"

    def save(self, root, rel):
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())
        return rel
