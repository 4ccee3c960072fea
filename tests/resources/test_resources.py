"""Checks of the generated resources: the charm strip, the program icon and the
"Pictaro IT" font, each produced by its script exactly as the build runs it, and
the charm strip script's reading of the bar's charm table.

usage: test_resources.py RESOURCES_DIR   (the folder holding the make_*.py scripts)
"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

from fontTools.ttLib import TTFont

SCRIPTS = None
SCALES = (100, 125, 150, 175, 200)
STRIPS = ["charms-%d.bmp" % percent for percent in SCALES]
# What each script is told to write (None: the folder) and the files it makes.
OUTPUTS = {"make_charms.py": (None, STRIPS), "make_icon.py": ("tavolin.ico", ["tavolin.ico"]),
           "make_font.py": ("Pictaro IT.ttf", ["Pictaro IT.ttf"])}
BACKGROUND = (17, 17, 17)


def generate(folder):
    paths = {}
    for script, (target, names) in OUTPUTS.items():
        argument = folder if target is None else os.path.join(folder, target)
        subprocess.run([sys.executable, "-B", os.path.join(SCRIPTS, script), argument], check=True)
        paths.update({name: os.path.join(folder, name) for name in names})
    return paths


def read_bmp(path):
    """(bits per pixel, compression, rows of RGB top row first) of a bottom-up
    BMP of 8 bits with BI_RLE8 compression, as the strips are written, read
    here by the format's own rules: runs, end of line, end of bitmap and
    absolute runs, with the palette's colours."""
    with open(path, "rb") as f:
        data = f.read()
    magic, size, _, _, offset = struct.unpack_from("<2sIHHI", data)
    header, width, height, planes, bpp, compression = struct.unpack_from("<IiiHHI", data, 14)
    colours_used = struct.unpack_from("<I", data, 14 + 32)[0] or 256
    assert magic == b"BM" and size == len(data) and header == 40 and planes == 1 and height > 0
    assert (bpp, compression) == (8, 1)
    palette = [tuple(data[54 + 4 * i + 2 - c] for c in range(3)) for i in range(colours_used)]
    rows, row, pos = [], [], offset
    while True:
        count, value = data[pos], data[pos + 1]
        pos += 2
        if count:
            row += [value] * count
        elif value == 0 or value == 1:
            rows.append(row)
            row = []
            if value == 1:
                break
        elif value == 2:
            raise AssertionError("no deltas in a strip")
        else:
            row += list(data[pos:pos + value])
            pos += value + (value & 1)
    assert len(rows) == height and all(len(r) == width for r in rows)
    return bpp, compression, [[palette[i] for i in r] for r in reversed(rows)]


def ico_images(path):
    """{size: (bits per pixel, rows of RGBA)} of every image in an ICO file."""
    with open(path, "rb") as f:
        data = f.read()
    reserved, kind, count = struct.unpack_from("<HHH", data)
    assert (reserved, kind) == (0, 1)
    images = {}
    for i in range(count):
        w, h, _, _, _, bpp, length, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        blob = data[offset:offset + length]
        size = w or 256
        assert (w or 256) == (h or 256)
        images[size] = (bpp, _png_rgba(blob) if blob.startswith(b"\x89PNG") else _dib_rgba(blob))
    return images


def _dib_rgba(blob):
    _, width, height, _, bpp = struct.unpack_from("<IiiHH", blob)
    assert bpp == 32 and height == 2 * width
    rows = []
    for y in range(width):
        line = blob[40 + y * width * 4:40 + (y + 1) * width * 4]
        rows.append([(line[x + 2], line[x + 1], line[x], line[x + 3]) for x in range(0, len(line), 4)])
    return rows[::-1]


def _png_rgba(blob):
    pos, chunks = 8, {}
    while pos < len(blob):
        length, kind = struct.unpack_from(">I4s", blob, pos)
        chunks[kind] = chunks.get(kind, b"") + blob[pos + 8:pos + 8 + length]
        pos += 12 + length
    width, height, depth, colour = struct.unpack_from(">IIBB", chunks[b"IHDR"])
    assert (depth, colour) == (8, 6)
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = 1 + width * 4
    rows = []
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        assert line[0] == 0, "only unfiltered rows are read here"
        rows.append([tuple(line[1 + x:5 + x]) for x in range(0, width * 4, 4)])
    return rows


_built = tempfile.TemporaryDirectory()
_paths = {}


def setUpModule():
    _paths.update(generate(_built.name))


def tearDownModule():
    _built.cleanup()


class Generated(unittest.TestCase):
    paths = _paths


class CharmStrip(Generated):
    CELLS = [("search", 0, (17, 58)), ("share", 1, (116, 158)), ("start", 2, None),
             ("devices", 3, (321, 352)), ("settings", 4, (418, 456))]
    # The pixels the bar gives the strip at each scale: 106 x 500 at 100 %, rounded half up.
    SIZES = {100: (106, 500), 125: (133, 625), 150: (159, 750), 175: (186, 875), 200: (212, 1000)}

    def setUp(self):
        self.strips = {percent: read_bmp(self.paths["charms-%d.bmp" % percent])[2] for percent in SCALES}

    def test_each_scale_is_a_picture_of_its_size_in_grey_on_the_bar_colour(self):
        for percent, rows in self.strips.items():
            with self.subTest(percent=percent):
                self.assertEqual((len(rows[0]), len(rows)), self.SIZES[percent])
                colours = {pixel for row in rows for pixel in row}
                self.assertTrue(all(r == g == b and r >= 17 for r, g, b in colours))
                self.assertIn((255, 255, 255), colours)
                self.assertIn(BACKGROUND, colours)
                self.assertGreater(len(colours), 20, "strokes are anti-aliased")

    def test_each_icon_fills_its_rows_and_stands_centred_in_its_cell(self):
        # Exact at 100 %; at the other scales the rows scaled, within the pixel their edges round to.
        for percent, rows in self.strips.items():
            k = percent / 100
            width = len(rows[0])
            for name, cell, expected in self.CELLS:
                with self.subTest(name, percent=percent):
                    top, bottom = round(cell * 100 * k), round((cell + 1) * 100 * k)
                    inked = [(y, x) for y in range(top, bottom) for x in range(width) if rows[y][x] != BACKGROUND]
                    if expected is None:
                        self.assertEqual(inked, [])
                        continue
                    first, last = min(y for y, _ in inked), max(y for y, _ in inked)
                    if percent == 100:
                        self.assertEqual((first, last), expected)
                    self.assertLessEqual(abs(first - expected[0] * k), 1.5)
                    self.assertLessEqual(abs(last + 1 - (expected[1] + 1) * k), 1.5)
                    left = min(x for _, x in inked)
                    right = width - 1 - max(x for _, x in inked)
                    self.assertLessEqual(abs(left - right), 1)
                    self.assertGreater(left, 10 * k)


class CharmTable(unittest.TestCase):
    """The strip script takes its charms from the bar's table (src/bar/Charms.h),
    in the form the table's comment gives."""

    @classmethod
    def setUpClass(cls):
        sys.dont_write_bytecode = True
        sys.path.insert(0, SCRIPTS)
        import make_charms
        cls.script = make_charms
        with open(make_charms.CHARM_TABLE, encoding="utf-8") as f:
            cls.table = f.read()

    def read(self, table):
        """The charms the script reads from `table` as the text of the header."""
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "Charms.h")
            with open(path, "w", encoding="utf-8") as f:
                f.write(table)
            return self.script.read_charms(path)

    def edited(self, old, new):
        """The bar's table with `old`, found there once, replaced by `new`."""
        self.assertEqual(self.table.count(old), 1, old)
        return self.table.replace(old, new)

    def test_the_bars_table_gives_each_charm_in_order_with_its_icons_rows(self):
        self.assertEqual(self.script.read_charms(), [(name, rows) for name, _, rows in CharmStrip.CELLS])

    def test_the_order_and_the_cells_follow_the_table(self):
        search = '    {"search", '
        settings = next(line for line in self.table.splitlines(True) if line.startswith('    {"settings", '))
        moved = self.edited(settings, "").replace(search, settings + "    // a comment between two rows\n" + search)
        charms = self.read(moved)
        self.assertEqual([name for name, _ in charms], ["settings", "search", "share", "start", "devices"])
        self.assertEqual(charms[0][1], (18, 56))
        self.assertEqual(charms[1][1], (117, 158))

    def test_a_row_out_of_the_tables_form_is_refused(self):
        cases = [("a field left out", "StripRows{16, 58}, TakesScreenshot", "TakesScreenshot"),
                 ("the icon's rows without StripRows", "StripRows{16, 58}", "{16, 58}"),
                 ("a target that is not a string", 'Opens("search-ms:")', "Opens(SearchTarget)"),
                 ("a line that is no charm", '    {"share", ', '    Spare,\n    {"share", ')]
        for name, old, new in cases:
            with self.subTest(name):
                table = self.edited(old, new)
                with self.assertRaises(ValueError):
                    self.read(table)


class ProgramIcon(Generated):
    def test_holds_the_small_and_large_icon_at_every_scale_with_alpha(self):
        images = ico_images(self.paths["tavolin.ico"])
        self.assertEqual(sorted(images), [16, 20, 24, 28, 32, 40, 48, 56, 64, 256])
        for size, (bpp, rows) in images.items():
            with self.subTest(size=size):
                self.assertEqual((bpp, len(rows), len(rows[0])), (32, size, size))
                self.assertEqual(rows[0][0][3], 0, "rounded corner is clear")
                middle = rows[size // 2]
                self.assertEqual(middle[size // 4][3], 255)
                left, bar = middle[size // 4], max(middle, key=lambda p: p[0])
                self.assertLess(left[0], 64, "dark square")
                self.assertGreater(bar[0], 200, "light bar")
                self.assertGreater(middle.index(bar), size * 5 // 8, "bar at the right edge")

    def test_large_image_has_soft_edges(self):
        _, rows = ico_images(self.paths["tavolin.ico"])[256]
        alphas = {pixel[3] for row in rows for pixel in row}
        self.assertGreater(len(alphas), 10)


class SymbolFont(Generated):
    def setUp(self):
        self.font = TTFont(self.paths["Pictaro IT.ttf"])

    def test_names(self):
        names = self.font["name"]
        for name_id, text in ((1, "Pictaro IT"), (2, "Regular"), (4, "Pictaro IT"), (6, "PictaroIT")):
            with self.subTest(name_id=name_id):
                self.assertEqual(names.getName(name_id, 3, 0, 0x409).toUnicode(), text)

    def test_is_a_windows_symbol_font_over_f020_to_f0ff(self):
        tables = self.font["cmap"].tables
        self.assertEqual([(t.platformID, t.platEncID, t.format) for t in tables if t.platformID == 3], [(3, 0, 4)])
        symbol = self.font["cmap"].getcmap(3, 0).cmap
        self.assertEqual(sorted(symbol), list(range(0xF020, 0xF100)))
        self.assertTrue(self.font["OS/2"].ulCodePageRange1 & (1 << 31))
        self.assertEqual(self.font["glyf"][symbol[0xF020]].numberOfContours, 0)
        self.assertGreater(self.font["hmtx"][symbol[0xF020]][0], 0)

    def test_c_is_four_equal_panes_in_a_two_by_two_grid_on_the_baseline(self):
        glyf = self.font["glyf"]
        logo = glyf[self.font["cmap"].getcmap(3, 0).cmap[0xF063]]
        coordinates, ends = logo.getCoordinates(glyf)[:2]
        boxes, start = [], 0
        for end in ends:
            xs = [x for x, _ in coordinates[start:end + 1]]
            ys = [y for _, y in coordinates[start:end + 1]]
            boxes.append((min(xs), min(ys), max(xs), max(ys)))
            start = end + 1
        self.assertEqual(len(boxes), 4)
        sides = {(x1 - x0, y1 - y0) for x0, y0, x1, y1 in boxes}
        self.assertEqual(len(sides), 1)
        side = sides.pop()
        self.assertEqual(side[0], side[1])
        columns = sorted({b[0] for b in boxes})
        rows = sorted({b[1] for b in boxes})
        self.assertEqual((len(columns), len(rows)), (2, 2))
        gap = columns[1] - columns[0] - side[0]
        self.assertGreater(gap, 0)
        self.assertEqual(rows[1] - rows[0] - side[1], gap)
        self.assertEqual(rows[0], 0)
        self.assertLessEqual(rows[1] + side[1], self.font["OS/2"].usWinAscent)


class Reproducible(Generated):
    def test_a_second_run_gives_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as again:
            second = generate(again)
            for name, path in self.paths.items():
                with self.subTest(name), open(path, "rb") as a, open(second[name], "rb") as b:
                    self.assertEqual(a.read(), b.read())


if __name__ == "__main__":
    SCRIPTS = sys.argv.pop(1)
    unittest.main()
