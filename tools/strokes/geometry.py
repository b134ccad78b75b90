"""Stroke paths as chains of cubic Bezier segments, and their even resampling."""

import math


class Stroke:
    """One pen movement, built from lines, elliptical arcs and free cubics that join end to end."""

    def __init__(self, x, y):
        self.segments = []
        self._end = (float(x), float(y))

    def _add(self, p1, p2, p3):
        self.segments.append((self._end, p1, p2, p3))
        self._end = p3
        return self

    def line(self, x, y):
        (x0, y0), p3 = self._end, (float(x), float(y))
        return self._add((x0 + (p3[0] - x0) / 3, y0 + (p3[1] - y0) / 3),
                         (x0 + 2 * (p3[0] - x0) / 3, y0 + 2 * (p3[1] - y0) / 3), p3)

    def curve(self, c1, c2, p):
        return self._add(tuple(map(float, c1)), tuple(map(float, c2)), tuple(map(float, p)))

    def arc(self, cx, cy, rx, ry, start, end):
        """Arc of the ellipse (cx + rx cos t, cy - ry sin t), t in degrees; t rising turns anticlockwise on screen."""
        here = on_ellipse(cx, cy, rx, ry, start)
        if math.dist(here, self._end) > 0.5:
            raise ValueError(f"arc starts at {here}, pen is at {self._end}")
        pieces = max(1, math.ceil(abs(end - start) / 90))
        step = (end - start) / pieces
        for i in range(pieces):
            a, b = math.radians(start + i * step), math.radians(start + (i + 1) * step)
            k = 4 / 3 * math.tan((b - a) / 4)
            pa = (cx + rx * math.cos(a), cy - ry * math.sin(a))
            pb = (cx + rx * math.cos(b), cy - ry * math.sin(b))
            da = (-rx * math.sin(a), -ry * math.cos(a))
            db = (-rx * math.sin(b), -ry * math.cos(b))
            self._add((pa[0] + k * da[0], pa[1] + k * da[1]), (pb[0] - k * db[0], pb[1] - k * db[1]), pb)
        self._end = on_ellipse(cx, cy, rx, ry, end)
        return self


def on_ellipse(cx, cy, rx, ry, t):
    return (cx + rx * math.cos(math.radians(t)), cy - ry * math.sin(math.radians(t)))


def arc_stroke(cx, cy, rx, ry, start, end):
    """A stroke that begins with an arc, its pen placed on the arc's first point."""
    return Stroke(*on_ellipse(cx, cy, rx, ry, start)).arc(cx, cy, rx, ry, start, end)


def _cubic(seg, t):
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = seg
    u = 1 - t
    return (u * u * u * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3,
            u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3)


def resample(segments, spacing):
    """Points at equal arc length along the whole chain, the first and last exactly on its ends."""
    fine = [segments[0][0]]
    for seg in segments:
        fine.extend(_cubic(seg, i / 400) for i in range(1, 401))
    lengths = [0.0]
    for a, b in zip(fine, fine[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    total = lengths[-1]
    count = max(1, round(total / spacing))
    points, j = [], 0
    for i in range(count + 1):
        target = total * i / count
        while j < len(lengths) - 2 and lengths[j + 1] < target:
            j += 1
        span = lengths[j + 1] - lengths[j]
        f = 0.0 if span == 0 else (target - lengths[j]) / span
        a, b = fine[j], fine[j + 1]
        points.append((a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f))
    return points, total
