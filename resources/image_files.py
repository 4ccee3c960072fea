"""Writers for the picture formats the build produces: 8-bit grey BMP with
run-length compression (the charm strips), 32-bit RGBA PNG (previews and the
icon's images) and ICO.

Images are rows of pixel tuples, top row first: (r, g, b) for BMP, (r, g, b, a)
with straight (not premultiplied) alpha for PNG and ICO. Every writer is a pure
function of its input, so the build output is the same on every run.
"""

import struct
import zlib


def _rle8(levels):
    """BI_RLE8 data of bottom-up rows of palette indices: runs of one index in
    encoded mode, stretches of changing ones (an edge's shades) in absolute
    mode, each row closed by an end-of-line mark, the last by end-of-bitmap."""
    out = bytearray()

    def literal(values):
        for start in range(0, len(values), 255):
            part = values[start:start + 255]
            if len(part) < 3:  # absolute mode holds three indices or more
                for v in part:
                    out.extend((1, v))
            else:
                out.extend((0, len(part)))
                out.extend(part)
                if len(part) % 2:
                    out.append(0)  # each absolute run ends on a 16-bit boundary

    for row in levels:
        x = 0
        changing = []
        while x < len(row):
            run = 1
            while x + run < len(row) and run < 255 and row[x + run] == row[x]:
                run += 1
            if run >= 3 or (run == 2 and not changing):
                literal(changing)
                changing = []
                out.extend((run, row[x]))
            else:
                changing.extend(row[x:x + run])
            x += run
        literal(changing)
        out += b"\0\0"
    out[-1] = 1  # the last end-of-line becomes end-of-bitmap
    return bytes(out)


def bmp_grey_rle8(rows):
    """A Windows BMP file (BITMAPINFOHEADER, 8 bits, BI_RLE8, 96 DPI) of grey
    (r == g == b) pixels, the palette holding the greys the picture uses, in
    order. The strips are mostly background, which the runs hold in a few
    bytes a row."""
    height, width = len(rows), len(rows[0])
    if any(not r == g == b for row in rows for r, g, b in row):
        raise ValueError("only grey pixels fit the grey palette")
    greys = sorted({r for row in rows for r, _, _ in row})
    index = {v: i for i, v in enumerate(greys)}
    palette = b"".join(bytes((v, v, v, 0)) for v in greys)
    pixels = _rle8([[index[r] for r, _, _ in row] for row in reversed(rows)])
    header_size = 14 + 40 + len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(pixels), 0, 0, header_size)
    rle8 = 1  # BI_RLE8
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, rle8, len(pixels), 3780, 3780, len(greys), 0)
    return file_header + info + palette + pixels


def png_rgba(rows):
    height, width = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)  # filter: none
        for pixel in row:
            raw += bytes(pixel)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def ico(images):
    """An ICO file from square RGBA images, each stored as PNG, which Windows
    reads at every size since Vista: a tenth of the bytes of 32-bit DIBs with
    their masks, for the same pixels."""
    entries = []
    for rows in images:
        entries.append((len(rows), png_rgba(rows)))
    offset = 6 + 16 * len(entries)
    directory = struct.pack("<HHH", 0, 1, len(entries))
    data = b""
    for size, blob in entries:
        side = size % 256  # 0 stands for 256
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(blob), offset + len(data))
        data += blob
    return directory + data


def enlarged(rows, factor):
    """Each pixel repeated factor x factor times, for previews of small images."""
    out = []
    for row in rows:
        wide = [pixel for pixel in row for _ in range(factor)]
        out.extend(list(wide) for _ in range(factor))
    return out
