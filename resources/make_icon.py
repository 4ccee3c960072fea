"""Draws the program icon: a dark rounded square with a light bar standing at
its right edge, the bar that slides in from the side of the screen.

usage: make_icon.py OUT.ico [--preview OUT.png]
"""

import argparse

from image_files import enlarged, ico, png_rgba
from raster import Picture, RoundRect

# The small icon (16 px at 100 %) and the large one (32 px) at 100, 125, 150, 175 and 200 %, the
# 48-pixel one Explorer shows, and the 256-pixel one its large views scale down.
SIZES = (16, 20, 24, 28, 32, 40, 48, 56, 64, 256)
TOP, BOTTOM = (46, 46, 46), (20, 20, 20)  # the square's vertical gradient
RIM = (84, 84, 84)
BAR = (236, 236, 236)


def _layers(size):
    """(picture, colour at row y) from back to front. Below 64 pixels the edges
    are snapped to whole pixels so that the small icons stay sharp."""
    unit = size / 256.0
    snap = (lambda v: float(round(v))) if size < 64 else (lambda v: v)

    def box(x0, y0, x1, y1, radius, width=None):
        return RoundRect(snap(x0 * unit), snap(y0 * unit), snap(x1 * unit), snap(y1 * unit),
                         radius * unit, width)

    rim = max(1.0, 4 * unit)
    square = box(8, 8, 248, 248, 48)
    outline = RoundRect(square.x0 + rim / 2, square.y0 + rim / 2, square.x1 - rim / 2,
                        square.y1 - rim / 2, square.radius - rim / 2, rim)
    bar = box(180, 36, 220, 220, 10)
    span = square.y1 - square.y0

    def gradient(y):
        t = min(1.0, max(0.0, (y - square.y0) / span))
        return tuple(round(a + (b - a) * t) for a, b in zip(TOP, BOTTOM))

    return [(Picture().add(square), gradient),
            (Picture().add(outline), lambda y: RIM),
            (Picture().add(bar), lambda y: BAR)]


def icon_image(size):
    """Rows of straight-alpha RGBA pixels."""
    colour = [[(0.0, 0.0, 0.0)] * size for _ in range(size)]  # premultiplied
    alpha = [[0.0] * size for _ in range(size)]
    for picture, paint in _layers(size):
        for y, row in enumerate(picture.render(size, size)):
            rgb = paint(y + 0.5)
            for x, cover in enumerate(row):
                if cover > 0.0:
                    keep = 1.0 - cover
                    colour[y][x] = tuple(c * keep + p * cover for c, p in zip(colour[y][x], rgb))
                    alpha[y][x] = alpha[y][x] * keep + cover
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            a = alpha[y][x]
            rgb = (0, 0, 0) if a == 0 else tuple(min(255, round(c / a)) for c in colour[y][x])
            row.append(rgb + (round(a * 255),))
        rows.append(row)
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("ico")
    parser.add_argument("--preview", help="a PNG with every size, the small ones enlarged, to look at")
    args = parser.parse_args()
    images = [icon_image(size) for size in SIZES]
    with open(args.ico, "wb") as f:
        f.write(ico(images))
    if args.preview:
        with open(args.preview, "wb") as f:
            f.write(png_rgba(_contact_sheet(images)))


def _contact_sheet(images):
    """Every size at its own scale and enlarged to 256 pixels, side by side on
    a mid-grey so that both the dark square and its edge show."""
    tiles = []
    for rows in images:
        tiles.append(rows)
        if len(rows) < 256:
            tiles.append(enlarged(rows, 256 // len(rows)))
    gap, grey = 16, (128, 128, 128, 255)
    height = max(len(t) for t in tiles) + 2 * gap
    sheet = [[grey] * gap for _ in range(height)]
    for tile in tiles:
        for y in range(height):
            ty = y - gap
            sheet[y] += (list(tile[ty]) if 0 <= ty < len(tile) else [grey] * len(tile)) + [grey] * gap
    return [[_over_grey(p) for p in row] for row in sheet]


def _over_grey(pixel):
    r, g, b, a = pixel
    return tuple(round(128 + (c - 128) * a / 255) for c in (r, g, b)) + (255,)


if __name__ == "__main__":
    main()
