"""Anti-aliased drawing of simple vector shapes into a coverage map.

Every shape gives the signed distance (in pixels) from a point to its edge; a
pixel's coverage is that distance run through a one-pixel ramp. That is enough
for the thin strokes of the charm icons and the flat shapes of the program
icon, and it keeps the output byte-for-byte reproducible without any drawing
library.
"""

import math


def _ramp(distance):
    return min(1.0, max(0.0, 0.5 - distance))


def _segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


class Shape:
    """Base: subclasses give distance() and bounds() (x0, y0, x1, y1)."""

    def coverage(self, px, py):
        return _ramp(self.distance(px, py))

    def moved(self, dx, dy):
        raise NotImplementedError

    def scaled(self, k):
        """The shape k times as large about the origin, strokes included."""
        raise NotImplementedError


class Stroke(Shape):
    """A polyline (open or closed) drawn with round caps and joins."""

    def __init__(self, points, width, closed=False):
        self.points = [(float(x), float(y)) for x, y in points]
        self.width = width
        self.closed = closed

    def _segments(self):
        pts = self.points + ([self.points[0]] if self.closed else [])
        return zip(pts, pts[1:])

    def distance(self, px, py):
        d = min(_segment_distance(px, py, a[0], a[1], b[0], b[1]) for a, b in self._segments())
        return d - self.width / 2

    def bounds(self):
        r = self.width / 2
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        return min(xs) - r, min(ys) - r, max(xs) + r, max(ys) + r

    def moved(self, dx, dy):
        return Stroke([(x + dx, y + dy) for x, y in self.points], self.width, self.closed)

    def scaled(self, k):
        return Stroke([(x * k, y * k) for x, y in self.points], self.width * k, self.closed)


class Ring(Shape):
    """A circle outline, or an arc of one from angle a0 to a1 (degrees, clockwise
    on screen from the positive x axis) with round caps."""

    def __init__(self, cx, cy, radius, width, a0=None, a1=None):
        self.cx, self.cy, self.radius, self.width = cx, cy, radius, width
        self.a0, self.a1 = a0, a1

    def _end(self, angle):
        a = math.radians(angle)
        return self.cx + self.radius * math.cos(a), self.cy + self.radius * math.sin(a)

    def distance(self, px, py):
        if self.a0 is not None:
            angle = math.degrees(math.atan2(py - self.cy, px - self.cx))
            if (angle - self.a0) % 360 > (self.a1 - self.a0) % 360:
                ends = [self._end(self.a0), self._end(self.a1)]
                return min(math.hypot(px - x, py - y) for x, y in ends) - self.width / 2
        return abs(math.hypot(px - self.cx, py - self.cy) - self.radius) - self.width / 2

    def bounds(self):
        r = self.radius + self.width / 2
        return self.cx - r, self.cy - r, self.cx + r, self.cy + r

    def moved(self, dx, dy):
        return Ring(self.cx + dx, self.cy + dy, self.radius, self.width, self.a0, self.a1)

    def scaled(self, k):
        return Ring(self.cx * k, self.cy * k, self.radius * k, self.width * k, self.a0, self.a1)


class Disc(Shape):
    def __init__(self, cx, cy, radius):
        self.cx, self.cy, self.radius = cx, cy, radius

    def distance(self, px, py):
        return math.hypot(px - self.cx, py - self.cy) - self.radius

    def bounds(self):
        r = self.radius
        return self.cx - r, self.cy - r, self.cx + r, self.cy + r

    def moved(self, dx, dy):
        return Disc(self.cx + dx, self.cy + dy, self.radius)

    def scaled(self, k):
        return Disc(self.cx * k, self.cy * k, self.radius * k)


class RoundRect(Shape):
    """A filled rectangle with rounded corners, or its outline when width is given
    (the outline is centred on the rectangle's edge)."""

    def __init__(self, x0, y0, x1, y1, radius, width=None):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1
        self.radius, self.width = radius, width

    def distance(self, px, py):
        cx, cy = (self.x0 + self.x1) / 2, (self.y0 + self.y1) / 2
        hx = (self.x1 - self.x0) / 2 - self.radius
        hy = (self.y1 - self.y0) / 2 - self.radius
        qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        d = outside + min(max(qx, qy), 0.0) - self.radius
        return d if self.width is None else abs(d) - self.width / 2

    def bounds(self):
        r = 0 if self.width is None else self.width / 2
        return self.x0 - r, self.y0 - r, self.x1 + r, self.y1 + r

    def moved(self, dx, dy):
        return RoundRect(self.x0 + dx, self.y0 + dy, self.x1 + dx, self.y1 + dy, self.radius, self.width)

    def scaled(self, k):
        return RoundRect(self.x0 * k, self.y0 * k, self.x1 * k, self.y1 * k, self.radius * k,
                         None if self.width is None else self.width * k)


class Picture:
    """Shapes laid down in order: `add` paints ink, `cut` clears what lies
    beneath (for the gap around a shape that stands in front of another)."""

    def __init__(self):
        self.layers = []

    def add(self, shape):
        self.layers.append(("add", shape))
        return self

    def cut(self, shape):
        self.layers.append(("cut", shape))
        return self

    def bounds(self):
        boxes = [shape.bounds() for mode, shape in self.layers if mode == "add"]
        return (min(b[0] for b in boxes), min(b[1] for b in boxes),
                max(b[2] for b in boxes), max(b[3] for b in boxes))

    def moved(self, dx, dy):
        moved = Picture()
        moved.layers = [(mode, shape.moved(dx, dy)) for mode, shape in self.layers]
        return moved

    def scaled(self, k):
        scaled = Picture()
        scaled.layers = [(mode, shape.scaled(k)) for mode, shape in self.layers]
        return scaled

    def centred_in(self, x0, y0, x1, y1):
        """This picture moved so that its ink box is centred in the given box
        (pixel edges); fails when it does not fit."""
        bx0, by0, bx1, by1 = self.bounds()
        if bx1 - bx0 > x1 - x0 or by1 - by0 > y1 - y0:
            raise ValueError("picture of %.1f x %.1f px does not fit a %d x %d box"
                             % (bx1 - bx0, by1 - by0, x1 - x0, y1 - y0))
        return self.moved((x0 + x1 - bx0 - bx1) / 2, (y0 + y1 - by0 - by1) / 2)

    def coverage(self, px, py):
        value = 0.0
        for mode, shape in self.layers:
            c = shape.coverage(px, py)
            value = max(value, c) if mode == "add" else value * (1.0 - c)
        return value

    def render(self, width, height):
        """Coverage per pixel, sampled at pixel centres, as rows of floats."""
        x0, y0, x1, y1 = self.bounds()
        rows = [[0.0] * width for _ in range(height)]
        for y in range(max(0, math.floor(y0) - 1), min(height, math.ceil(y1) + 1)):
            row = rows[y]
            for x in range(max(0, math.floor(x0) - 1), min(width, math.ceil(x1) + 1)):
                row[x] = self.coverage(x + 0.5, y + 0.5)
        return rows
