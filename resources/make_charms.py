"""Draws the charm strip: the Search, Share, Devices and Settings icons, white
on the bar's background, one per 100-pixel cell of a 106 x 500 bitmap. The
Start cell stays empty because the bar draws the Windows logo there as text.

usage: make_charms.py OUT.bmp [--preview OUT.png]
"""

import argparse
import math

from image_files import bmp_24, enlarged, png_rgba
from raster import Disc, Picture, Ring, RoundRect, Stroke

WIDTH, HEIGHT = 106, 500
BACKGROUND = (17, 17, 17)
INK = (255, 255, 255)
LINE = 2.4  # the common stroke width, thin like the system's own charm icons

# First and last pixel row of each icon; the bar lays its labels out around them.
ROWS = {"search": (17, 58), "share": (116, 158), "devices": (321, 352), "settings": (418, 456)}


def magnifier():
    lens_x, lens_y, lens_r = 26.8, 15.2, 14.0
    along = (-math.sqrt(0.5), math.sqrt(0.5))  # towards the lower left
    handle_start = (lens_x + along[0] * (lens_r + LINE / 2), lens_y + along[1] * (lens_r + LINE / 2))
    return (Picture()
            .add(Ring(lens_x, lens_y, lens_r, LINE))
            .add(Stroke([handle_start, (2.2, 39.8)], 4.4)))


def _polar(cx, cy, radius, degrees):
    a = math.radians(degrees)
    return cx + radius * math.cos(a), cy + radius * math.sin(a)


def share():
    """A circle opened towards the upper right, with an arrow leaving through
    the opening: something goes out of here to somewhere else."""
    cx, cy, r = 19.8, 23.2, 18.6
    tip = (41.8, 1.2)
    tail = _polar(cx, cy, 4.0, 135)
    return (Picture()
            .add(Ring(cx, cy, r, LINE, a0=-10, a1=-80))
            .add(Stroke([tail, tip], LINE))
            .add(Stroke([(tip[0] - 13.5, tip[1]), tip, (tip[0], tip[1] + 13.5)], LINE)))


def devices():
    """A monitor on its stand with a phone standing in front of its corner."""
    screen = RoundRect(1.2, 1.2, 37.2, 24.0, 1.6, LINE)
    phone = RoundRect(33.0, 9.6, 45.6, 30.0, 2.2, LINE)
    return (Picture()
            .add(screen)
            .add(Stroke([(19.2, 24.0), (19.2, 29.6)], LINE))
            .add(Stroke([(11.2, 29.6), (27.2, 29.6)], LINE))
            .cut(RoundRect(phone.x0 - 3.6, phone.y0 - 3.6, phone.x1 + 3.6, phone.y1 + 3.6, 5.0))
            .add(phone)
            .add(Disc((phone.x0 + phone.x1) / 2, phone.y1 - 3.9, 1.3)))


def gear(teeth=8):
    cx = cy = 0.0
    outer, root = 18.3, 13.8
    step = 360.0 / teeth
    outline = []
    for k in range(teeth):
        mid = -90.0 + k * step
        outline += [_polar(cx, cy, root, mid - 15.5), _polar(cx, cy, outer, mid - 8.5),
                    _polar(cx, cy, outer, mid + 8.5), _polar(cx, cy, root, mid + 15.5),
                    _polar(cx, cy, root, mid + step / 2)]
    return Picture().add(Stroke(outline, LINE, closed=True)).add(Ring(cx, cy, 5.8, LINE))


ICONS = {"search": magnifier, "share": share, "devices": devices, "settings": gear}


def charm_strip():
    """Rows of RGB pixels, top row first."""
    rows = [[BACKGROUND] * WIDTH for _ in range(HEIGHT)]
    for name, (first, last) in ROWS.items():
        picture = ICONS[name]().centred_in(0, first, WIDTH, last + 1)
        for y, row in enumerate(picture.render(WIDTH, HEIGHT)):
            for x, ink in enumerate(row):
                if ink > 0.0:
                    rows[y][x] = tuple(round(b + (i - b) * ink) for b, i in zip(BACKGROUND, INK))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("bmp")
    parser.add_argument("--preview", help="a PNG, four times enlarged, to look at")
    args = parser.parse_args()
    rows = charm_strip()
    with open(args.bmp, "wb") as f:
        f.write(bmp_24(rows))
    if args.preview:
        with open(args.preview, "wb") as f:
            f.write(png_rgba(enlarged([[p + (255,) for p in row] for row in rows], 4)))


if __name__ == "__main__":
    main()
