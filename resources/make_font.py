"""Builds the symbol font "Pictaro IT", whose character "c" is the four-pane
window logo that the bar's Start charm shows.

It is a Windows symbol font: a (3,0) cmap over U+F020..U+F0FF and the symbol
code page bit, so GDI gives it SYMBOL_CHARSET and maps the byte 0x63 of a label
text straight to U+F063.

usage: make_font.py "OUT.ttf" [--preview OUT.png]
"""

import argparse

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import timestampFromString
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import newTable
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4
from fontTools.ttLib.tables.O_S_2f_2 import Panose

FAMILY = "Pictaro IT"
POSTSCRIPT_NAME = "PictaroIT"
VERSION = "Version 1.000"
# Fixed, so that every build gives the same bytes.
BUILT = timestampFromString("Mon Jan 05 00:00:00 2026")

EM = 2048
ASCENT, DESCENT = 1843, 410
LOGO_SIDE, LOGO_GAP, BEARING = 1434, 110, 154  # the logo stands on the baseline
SYMBOL_BASE = 0xF000  # a symbol font's byte b is the code point U+F000 + b
SYMBOL_CODE_PAGE = 1 << 31  # ulCodePageRange1 bit 31


def _rectangle(pen, x0, y0, x1, y1):
    """A clockwise (filled) TrueType contour."""
    pen.moveTo((x0, y0))
    pen.lineTo((x0, y1))
    pen.lineTo((x1, y1))
    pen.lineTo((x1, y0))
    pen.closePath()


def _logo():
    pen = TTGlyphPen(None)
    pane = (LOGO_SIDE - LOGO_GAP) // 2
    for column in (0, 1):
        for row in (0, 1):
            x0 = BEARING + column * (pane + LOGO_GAP)
            y0 = row * (pane + LOGO_GAP)
            _rectangle(pen, x0, y0, x0 + pane, y0 + pane)
    return pen.glyph(), LOGO_SIDE + 2 * BEARING


def _notdef():
    """The usual hollow box."""
    pen = TTGlyphPen(None)
    _rectangle(pen, 128, 0, 896, 1434)
    pen.moveTo((224, 96))  # the hole runs the other way
    pen.lineTo((800, 96))
    pen.lineTo((800, 1338))
    pen.lineTo((224, 1338))
    pen.closePath()
    return pen.glyph(), 1024


def _empty(advance):
    return TTGlyphPen(None).glyph(), advance


def build():
    glyphs = {".notdef": _notdef(), "space": _empty(512), "blank": _empty(1024), "logo": _logo()}
    cmap = {code: "blank" for code in range(SYMBOL_BASE + 0x20, SYMBOL_BASE + 0x100)}
    cmap[SYMBOL_BASE + ord(" ")] = "space"
    cmap[SYMBOL_BASE + ord("c")] = "logo"

    fb = FontBuilder(EM, isTTF=True)
    fb.updateHead(created=BUILT, modified=BUILT, fontRevision=1.0)
    fb.setupGlyphOrder(list(glyphs))
    fb.setupGlyf({name: glyph for name, (glyph, _) in glyphs.items()})
    outlines = fb.font["glyf"]
    fb.setupHorizontalMetrics({name: (advance, getattr(outlines[name], "xMin", 0))
                               for name, (_, advance) in glyphs.items()})
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT, lineGap=0)

    symbol = cmap_format_4(4)
    symbol.platformID, symbol.platEncID, symbol.language = 3, 0, 0
    symbol.cmap = cmap
    fb.font["cmap"] = newTable("cmap")
    fb.font["cmap"].tableVersion = 0
    fb.font["cmap"].tables = [symbol]

    names = {0: "(c) Orvano", 1: FAMILY, 2: "Regular", 3: "Orvano: %s: %s" % (FAMILY, VERSION),
             4: FAMILY, 5: VERSION, 6: POSTSCRIPT_NAME}
    fb.font["name"] = newTable("name")
    fb.font["name"].names = []
    for name_id, text in names.items():
        fb.font["name"].setName(text, name_id, 3, 0, 0x409)  # Windows, symbol encoding
        fb.font["name"].setName(text, name_id, 1, 0, 0)  # Macintosh, for other tools

    fb.setupOS2(version=4, achVendID="ORVN", fsType=0, fsSelection=0x40,
                usWeightClass=400, panose=_pictorial_panose(),
                ulUnicodeRange1=0, ulUnicodeRange2=0, ulUnicodeRange3=0, ulUnicodeRange4=0,
                ulCodePageRange1=SYMBOL_CODE_PAGE, ulCodePageRange2=0,
                sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
                usWinAscent=ASCENT, usWinDescent=DESCENT,
                sxHeight=LOGO_SIDE, sCapHeight=LOGO_SIDE, usDefaultChar=0, usBreakChar=0x20)
    fb.setupPost(keepGlyphNames=True)
    # Smooth at every size: the outlines carry no hinting instructions.
    gasp = fb.font["gasp"] = newTable("gasp")
    gasp.version, gasp.gaspRange = 1, {0xFFFF: 0x000F}
    return fb.font


def _pictorial_panose():
    panose = Panose()
    for field in ("bSerifStyle", "bWeight", "bProportion", "bContrast", "bStrokeVariation",
                  "bArmStyle", "bLetterForm", "bMidline", "bXHeight"):
        setattr(panose, field, 0)
    panose.bFamilyType = 5  # Latin Pictorial, as symbol fonts declare
    panose.bWeight = 5
    return panose


def render_preview(font_path, png_path):
    """The logo at the bar's size (33.75 pt at 96 DPI is 45 pixels) and enlarged,
    white on the bar's background, through FreeType; needs PIL."""
    from PIL import Image, ImageDraw, ImageFont
    sheet = Image.new("RGB", (420, 260), (17, 17, 17))
    draw = ImageDraw.Draw(sheet)
    for size, x in ((45, 20), (200, 160)):
        face = ImageFont.truetype(font_path, size, encoding="symb")
        baseline = 20 + face.getmetrics()[0]
        draw.line((x - 10, baseline, x + 250, baseline), fill=(90, 90, 90))
        draw.text((x, 20), chr(SYMBOL_BASE + ord("c")), font=face, fill=(255, 255, 255))
    sheet.save(png_path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("ttf")
    parser.add_argument("--preview", help="a PNG of the logo glyph (needs PIL)")
    args = parser.parse_args()
    build().save(args.ttf)
    if args.preview:
        render_preview(args.ttf, args.preview)


if __name__ == "__main__":
    main()
