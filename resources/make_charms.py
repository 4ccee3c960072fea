"""Draws the charm strip: the icons of the charms, white on the bar's background,
one per 100-pixel cell of a bitmap 106 pixels wide at 100 % display scale (106 x
500 for five charms), and the same drawing at 125, 150, 175 and 200 % (133 x 625
up to 212 x 1000), so that the bar shows it 1:1 at each scale. The charms, their
order and the rows of their icons come from the bar's charm table
(src/bar/Charms.h); a charm without a picture there (Start, whose Windows logo the
bar draws as text) leaves its cell empty.

usage: make_charms.py OUT_DIR [--preview OUT.png]   (writes charms-100.bmp ... charms-200.bmp)
"""

import argparse
import math
import os
import re

from image_files import bmp_grey_rle8, enlarged, png_rgba
from raster import Disc, Picture, Ring, RoundRect, Stroke

WIDTH = 106  # pixels at 100 %: the bar's 1590 twips
CELL = 100  # pixels at 100 %: a charm's cell, 1500 twips high
SCALES = (100, 125, 150, 175, 200)  # percent
BACKGROUND = (17, 17, 17)
INK = (255, 255, 255)
LINE = 2.4  # the common stroke width, thin like the system's own charm icons

CHARM_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "src", "bar", "Charms.h")

# One row of the table, in the form its comment gives; only the id and the icon's rows are read here.
_STRING = r'"(?:[^"\\\n]|\\.)*"'
_CHARM_ROW = re.compile(
    r'\s*\{\s*"(?P<id>[a-z]+)"\s*,\s*TextId::\w+\s*,\s*\{\s*\d+\s*,\s*\d+\s*,\s*\d+\s*\}\s*,\s*'
    r'(?:StripRows\{\s*(?P<first>\d+)\s*,\s*(?P<last>\d+)\s*\}|NoPicture)\s*,\s*'
    r'(?:Opens\(\s*' + _STRING + r'\s*\)|TakesScreenshot)\s*\}\s*,?')


def read_charms(path=CHARM_TABLE):
    """The charms of the bar's table, top to bottom, as (id, icon rows): the first
    and last pixel row of the charm's icon in the strip at 100 %, or None for a
    charm without one. A row out of the table's form is an error, so that no edit
    of the table leaves a charm out of the strip unnoticed."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    table = re.search(r"\bCharms\[\] = \{\n(.*?)^\};", text, re.S | re.M)
    if table is None:
        raise ValueError("%s: no charm table" % path)
    body = re.sub(r"^\s*//.*$", "", table.group(1), flags=re.M)
    charms, pos = [], 0
    while body[pos:].strip():
        row = _CHARM_ROW.match(body, pos)
        if row is None:
            raise ValueError("%s: not a charm row in the table's form: %s" % (path, body[pos:].strip().splitlines()[0]))
        cell = len(charms) * CELL
        icon = None if row["first"] is None else (cell + int(row["first"]), cell + int(row["last"]))
        charms.append((row["id"], icon))
        pos = row.end()
    return charms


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


# The drawings, by the id of their charm in the table.
ICONS = {"search": magnifier, "share": share, "devices": devices, "settings": gear}


def at_scale(px, percent):
    """A length of px pixels at 100 % at the scale, rounded half up as the bar rounds twips."""
    return (px * percent + 50) // 100


def charm_strip(charms, percent=100):
    """Rows of RGB pixels, top row first, drawn for the display scale: a cell for
    each of the charms read_charms gives, in their order."""
    k = percent / 100
    width, height = at_scale(WIDTH, percent), at_scale(CELL * len(charms), percent)
    rows = [[BACKGROUND] * width for _ in range(height)]
    for name, icon in charms:
        if icon is None:
            continue
        if name not in ICONS:
            raise ValueError("no drawing for the %s charm" % name)
        first, last = icon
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
    charms = read_charms()
    strips = [charm_strip(charms, percent) for percent in SCALES]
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
