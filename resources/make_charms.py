"""Draws the charm strip: the Search, Share, Devices and Settings icons, white
on the bar's background, one per 100-pixel cell of a 106 x 500 bitmap at 100 %
display scale, and the same drawing at 125, 150, 175 and 200 % (133 x 625 up to
212 x 1000), so that the bar shows it 1:1 at each scale. The Start cell stays
empty because the bar draws the Windows logo there as text.

usage: make_charms.py OUT_DIR [--preview OUT.png]   (writes charms-100.bmp ... charms-200.bmp)
"""

import argparse
import math
import os

from image_files import bmp_grey_rle8, enlarged, png_rgba
from raster import Disc, Picture, Ring, RoundRect, Stroke

WIDTH, HEIGHT = 106, 500  # at 100 %
SCALES = (100, 125, 150, 175, 200)  # percent
BACKGROUND = (17, 17, 17)
INK = (255, 255, 255)
LINE = 2.4  # the common stroke width, thin like the system's own charm icons

# First and last pixel row of each icon at 100 %; the bar lays its labels out around them.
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


def at_scale(px, percent):
    """A length of px pixels at 100 % at the scale, rounded half up as the bar rounds twips."""
    return (px * percent + 50) // 100


def charm_strip(percent=100):
    """Rows of RGB pixels, top row first, drawn for the display scale."""
    k = percent / 100
    width, height = at_scale(WIDTH, percent), at_scale(HEIGHT, percent)
    rows = [[BACKGROUND] * width for _ in range(height)]
    for name, (first, last) in ROWS.items():
        picture = ICONS[name]().scaled(k).centred_in(0, first * k, width, (last + 1) * k)
        for y, row in enumerate(picture.render(width, height)):
            for x, ink in enumerate(row):
                if ink > 0.0:
                    rows[y][x] = tuple(round(b + (i - b) * ink) for b, i in zip(BACKGROUND, INK))
    return rows


def strip_name(percent):
    return "charms-%d.bmp" % percent


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--preview", help="a PNG of every scale side by side, the 100 % one also enlarged")
    args = parser.parse_args()
    strips = [charm_strip(percent) for percent in SCALES]
    for percent, rows in zip(SCALES, strips):
        with open(os.path.join(args.folder, strip_name(percent)), "wb") as f:
            f.write(bmp_grey_rle8(rows))
    if args.preview:
        with open(args.preview, "wb") as f:
            f.write(png_rgba(_side_by_side([enlarged(strips[0], 2)] + strips)))


def _side_by_side(strips, gap=16, grey=(128, 128, 128)):
    height = max(len(rows) for rows in strips)
    sheet = [[] for _ in range(height)]
    for rows in strips:
        for y in range(height):
            sheet[y] += [grey] * gap + (rows[y] if y < len(rows) else [grey] * len(rows[0]))
    return [[p + (255,) for p in row] for row in sheet]


if __name__ == "__main__":
    main()
