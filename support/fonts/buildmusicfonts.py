#!/usr/bin/env python3
"""Builds the program's music fonts from free fonts.

"QSW Symbols" holds every music sign at its character code, "RU3 Symbols2"
the few signs drawn from the second font, and "QSW Guitar Tabs" the characters
of the chord grids. Glyphs come from LilyPond's Emmentaler and from DejaVu,
scaled and shifted so that the drawing code places them where a musician
expects; the signs no free font has are drawn here as plain outlines.

The drawing code works in staff spaces (the line gap L) and asks for a music
font whose character height is 5.29 L, so one em here is 5.29 staff spaces.
Glyphs are drawn with the text baseline at the drawing point:

  note heads, accidentals, dots    centred half a staff space above the baseline
  clefs                            baseline on the stave's bottom line
  rests                            ink starting at x = 0, lifted to read right
                                   at the staff positions automatic layout gives them
  ornaments, dynamics              on the baseline, ink starting at x = 0

Usage: buildmusicfonts.py OUTPUT_FOLDER
"""

import glob
import math
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.recordingPen import DecomposingRecordingPen, RecordingPen
from fontTools.pens.reverseContourPen import ReverseContourPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

UPM = 2048
L = UPM / 5.29          # one staff space
W = 1.3 * L             # note-head width (the program's 130 to a line gap of 100)
STEM = 0.08 * L         # stem pen width (W x 0.16 / 2.6)
INSET = 0.04 * L        # stem inset from the head's edge (W x 0.08 / 2.6)

LILYPOND_FONTS = "/usr/share/lilypond/*/fonts/otf"
DEJAVU_FONTS = "/usr/share/fonts/truetype/dejavu"


def find_font(pattern):
    found = sorted(glob.glob(pattern))
    if not found:
        sys.exit(f"buildmusicfonts: no font matches {pattern}; install lilypond-fonts and fonts-dejavu-core")
    return found[-1]


class Source:
    """Glyph outlines of one source font, in the source's units."""

    def __init__(self, path, staff_space=None):
        self.font = TTFont(path)
        self.glyphs = self.font.getGlyphSet()
        self.cubic = "CFF " in self.font
        self.cmap = self.font.getBestCmap()
        # Emmentaler's staff space; text fonts are scaled by what the caller asks.
        self.scale = L / staff_space if staff_space else 1.0

    def record(self, name):
        if name not in self.glyphs:
            sys.exit(f"buildmusicfonts: glyph {name} missing from {self.font.reader.file.name}")
        pen = DecomposingRecordingPen(self.glyphs)
        # Outer contours turn clockwise in TrueType and the other way in CFF;
        # all parts of one sign must turn alike so overlaps fill.
        self.glyphs[name].draw(ReverseContourPen(pen) if self.cubic else pen)
        return pen

    def glyph_for(self, char):
        return self.cmap[ord(char)]


def bounds_of(recording):
    pen = BoundsPen(None)
    recording.replay(pen)
    return pen.bounds


class Sign:
    """One glyph under construction, in the built font's units."""

    def __init__(self):
        self.pen = RecordingPen()
        self.advance = None

    def _place(self, recording, scale_x, scale_y, x, y, anchor_x, anchor_y):
        b = bounds_of(recording)
        if b is None:
            return
        xmin, ymin, xmax, ymax = b[0] * scale_x, b[1] * scale_y, b[2] * scale_x, b[3] * scale_y
        dx = x - {"origin": 0, "left": xmin, "centre": (xmin + xmax) / 2, "right": xmax}[anchor_x]
        dy = y - {"origin": 0, "bottom": ymin, "middle": (ymin + ymax) / 2, "top": ymax}[anchor_y]
        recording.replay(TransformPen(self.pen, (scale_x, 0, 0, scale_y, dx, dy)))

    def glyph(self, source, name, x=0, y=0, size=1.0, stretch_x=1.0, anchor_x="origin", anchor_y="origin"):
        s = source.scale * size
        self._place(source.record(name), s * stretch_x, s, x, y, anchor_x, anchor_y)
        return self

    def text(self, source, chars, height, x=0, y=0, gap=0.0):
        """Characters of a text font set on the baseline, cap height `height`."""
        cap = getattr(source.font["OS/2"], "sCapHeight", 0) or source.font["head"].unitsPerEm * 0.73
        s = height / cap
        pos = x
        for char in chars:
            name = source.glyph_for(char)
            recording = source.record(name)
            recording.replay(TransformPen(self.pen, (s, 0, 0, s, pos, y)))
            pos += source.glyphs[name].width * s + gap
        return self

    def rect(self, x0, y0, x1, y1):
        x0, x1 = min(x0, x1), max(x0, x1)
        y0, y1 = min(y0, y1), max(y0, y1)
        return self.polygon([(x0, y0), (x0, y1), (x1, y1), (x1, y0)])

    def polygon(self, points, clockwise=True):
        # Clockwise in a y-up system, as TrueType fills outer contours.
        area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1]))
        if (area < 0) != clockwise:
            points = list(reversed(points))
        self.pen.moveTo(points[0])
        for p in points[1:]:
            self.pen.lineTo(p)
        self.pen.closePath()
        return self

    def circle(self, cx, cy, r, clockwise=True):
        k = 0.5523 * r
        pts = [(cx, cy + r), (cx + r, cy), (cx, cy - r), (cx - r, cy)]
        ctrl = [((cx + k, cy + r), (cx + r, cy + k)), ((cx + r, cy - k), (cx + k, cy - r)),
                ((cx - k, cy - r), (cx - r, cy - k)), ((cx - r, cy + k), (cx - k, cy + r))]
        if not clockwise:
            pts = [pts[0]] + list(reversed(pts[1:]))
            ctrl = [(b, a) for a, b in reversed(ctrl)]
        self.pen.moveTo(pts[0])
        for i in range(4):
            self.pen.curveTo(ctrl[i][0], ctrl[i][1], pts[(i + 1) % 4])
        self.pen.closePath()
        return self

    def ring(self, cx, cy, r, thickness):
        self.circle(cx, cy, r)
        return self.circle(cx, cy, r - thickness, clockwise=False)

    def frame(self, x0, y0, x1, y1, thickness):
        self.rect(x0, y0, x1, y1)
        t = thickness
        return self.polygon([(x0 + t, y0 + t), (x0 + t, y1 - t), (x1 - t, y1 - t), (x1 - t, y0 + t)], clockwise=False)

    def width(self, advance):
        self.advance = advance
        return self


class FontPlan:
    def __init__(self, family, file_name):
        self.family = family
        self.file_name = file_name
        self.signs = {}  # character code -> Sign

    def add(self, code, sign):
        self.signs[code] = sign


def to_truetype(sign):
    tt = TTGlyphPen(None)
    sign.pen.replay(Cu2QuPen(tt, max_err=1.0))
    glyph = tt.glyph()
    b = bounds_of(sign.pen)
    if sign.advance is not None:
        advance = sign.advance
    elif b is None:
        advance = L
    else:
        # Ink centred in the advance, so a -50 % offset centres the sign on its point.
        advance = b[2] + max(b[0], 0)
    return glyph, max(0, int(round(advance)))


def write_font(plan, folder):
    order = [".notdef", "space"]
    glyphs = {".notdef": TTGlyphPen(None).glyph(), "space": TTGlyphPen(None).glyph()}
    metrics = {".notdef": (int(L), 0), "space": (int(L), 0)}
    cmap = {0x20: "space"}
    for code in sorted(plan.signs):
        name = f"sign{code:03d}"
        glyph, advance = to_truetype(plan.signs[code])
        order.append(name)
        glyphs[name] = glyph
        glyph.recalcBounds(None)
        metrics[name] = (advance, getattr(glyph, "xMin", 0))
        # The program draws a sign as one 8-bit character: the code read as
        # Latin-1, or in the private area where symbol fonts keep their codes.
        cmap[code] = name
        cmap[0xF000 + code] = name

    ymax = max([getattr(g, "yMax", 0) for g in glyphs.values()] + [int(0.8 * UPM)])
    ymin = min([getattr(g, "yMin", 0) for g in glyphs.values()] + [-int(0.2 * UPM)])
    fb = FontBuilder(UPM, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ymax, descent=ymin)
    fb.setupNameTable({"familyName": plan.family, "styleName": "Regular",
                       "uniqueFontIdentifier": f"Quillstave:{plan.family}",
                       "fullName": plan.family, "psName": plan.family.replace(" ", "") + "-Regular",
                       "version": "Version 1.0",
                       "licenseDescription": "Made from LilyPond's Emmentaler (SIL OFL 1.1) and "
                                             "DejaVu fonts (Bitstream Vera licence)"})
    fb.setupOS2(sTypoAscender=ymax, sTypoDescender=ymin, sTypoLineGap=0, usWinAscent=ymax,
                usWinDescent=-ymin, fsType=0, achVendID="QSW ")
    fb.setupPost()
    fb.setupMaxp()
    fb.font["head"].fontRevision = 1.0
    path = os.path.join(folder, plan.file_name)
    fb.save(path + ".part")
    os.replace(path + ".part", path)


# --- the signs ---------------------------------------------------------------------------------

def head(emm, name, centre_x):
    return Sign().glyph(emm, name, x=centre_x, y=L / 2, anchor_x="centre", anchor_y="middle")


def up_stem(sign, top):
    x = W - INSET
    return sign.rect(x - STEM / 2, L / 2 + 0.1 * L, x + STEM / 2, top)


def down_stem(sign, bottom):
    x = INSET
    return sign.rect(x - STEM / 2, L / 2 - 0.1 * L, x + STEM / 2, bottom)


def rest(emm, name, dots, lift, dot_y):
    sign = Sign().glyph(emm, name, x=0, y=lift * L, anchor_x="left")
    right = bounds_of(sign.pen)[2]
    for i in range(dots):
        sign.glyph(emm, "dots.dot", x=right + 0.3 * L + i * 0.6 * L, y=dot_y * L, anchor_x="left", anchor_y="middle")
    return sign


# Automatic layout writes a semibreve rest at the fourth line, a minim rest at
# the middle line and every shorter rest at the bottom line; each glyph is
# lifted so that it then reads where engraving puts it: the semibreve hanging
# from the fourth line, the minim standing on the middle line and the shorter
# rests across the middle of the stave. A dot sits in the space above the line
# the rest is centred on or stands on, and below the line a semibreve hangs from.
REST_GLYPHS = {  # kind: (Emmentaler rest, lift in staff spaces, dot height in staff spaces)
    "semibreve": ("rests.0", 0, -0.5), "minim": ("rests.1", 0, 0.5), "crotchet": ("rests.2", 2, 2.5),
    "quaver": ("rests.3", 2, 2.5), "squaver": ("rests.4", 2, 2.5), "dsquaver": ("rests.5", 2, 2.5),
    "hdsquaver": ("rests.6", 2, 2.5),
}


def rest_of(emm, kind, dots):
    name, lift, dot_y = REST_GLYPHS[kind]
    return rest(emm, name, dots, lift, dot_y)


def articulation(emm, name):
    # Centred on the head of the staff position it is drawn for.
    return Sign().glyph(emm, name, x=W / 2, y=L / 2, anchor_x="centre", anchor_y="middle")


def ornament(emm, name, size=1.0):
    return Sign().glyph(emm, name, x=0, y=0, size=size, anchor_x="left", anchor_y="bottom")


def accidental(emm, name):
    # Right edge a little short of the head it belongs to, which starts one staff space on.
    return Sign().glyph(emm, name, x=0.9 * L, y=L / 2, size=0.85, anchor_x="right")


def clef(emm, name, line_above_bottom, octave_below=False):
    sign = Sign().glyph(emm, name, x=0, y=line_above_bottom * L, anchor_x="left")
    if octave_below:
        b = bounds_of(sign.pen)
        sign.glyph(emm, "eight", x=(b[0] + b[2]) / 2, y=b[1] - 0.1 * L, size=0.45, anchor_x="centre", anchor_y="top")
    return sign


def dynamic(emm, letters):
    sign = Sign()
    x = 0.0
    for letter in letters:
        sign.glyph(emm, letter, x=x, y=0, size=0.8, anchor_x="left")
        x = bounds_of(sign.pen)[2] - 0.05 * L
    return sign


def arrow(pointing_right, y):
    t = 0.12 * L
    if pointing_right:
        return Sign().polygon([(0, y - t), (0, y + t), (1.4 * L, y + t), (1.4 * L, y + 0.45 * L), (2 * L, y),
                               (1.4 * L, y - 0.45 * L), (1.4 * L, y - t)])
    return Sign().polygon([(2 * L, y - t), (2 * L, y + t), (0.6 * L, y + t), (0.6 * L, y + 0.45 * L), (0, y),
                           (0.6 * L, y - 0.45 * L), (0.6 * L, y - t)])


def marker(play, pointing_right):
    """Play and record range marks: a pole at the marked place with a flag or a dot."""
    # Drawn one staff space left of and below the mark's point, one space
    # under the top of its line: the pole reaches up to the line's top.
    pole = 0.12 * L
    top = 2 * L
    sign = Sign().rect(L - pole / 2, 0, L + pole / 2, top)
    direction = 1 if pointing_right else -1
    if play:
        sign.polygon([(L, top), (L + direction * 0.9 * L, top - 0.45 * L), (L, top - 0.9 * L)])
    else:
        sign.circle(L + direction * 0.5 * L, top - 0.45 * L, 0.4 * L)
    return sign.width(2 * L)


def custom_space():
    t = 0.1 * L
    y = L
    sign = Sign().rect(0, y - 0.6 * L, t, y + 0.6 * L).rect(2 * L - t, y - 0.6 * L, 2 * L, y + 0.6 * L)
    sign.polygon([(t, y), (0.55 * L, y + 0.35 * L), (0.55 * L, y + t / 2), (1.45 * L, y + t / 2),
                  (1.45 * L, y + 0.35 * L), (2 * L - t, y), (1.45 * L, y - 0.35 * L), (1.45 * L, y - t / 2),
                  (0.55 * L, y - t / 2), (0.55 * L, y - 0.35 * L)])
    return sign.width(2 * L)


def midi_event():
    c = 0.5 * L
    return Sign().polygon([(0, c), (c, 2 * c), (2 * c, c), (c, 0)]).width(L)


def pitch_wheel():
    sign = Sign()
    t = 0.09 * L
    steps = 24
    upper = []
    lower = []
    for i in range(steps + 1):
        x = i * L / steps
        y = 0.5 * L + 0.35 * L * math.sin(2 * math.pi * i / steps)
        upper.append((x, y + t))
        lower.append((x, y - t))
    return sign.polygon(upper + list(reversed(lower))).width(L)


def channel_pressure():
    sign = Sign().polygon([(0.1 * L, L), (0.9 * L, L), (0.5 * L, 0.3 * L)])
    return sign.rect(0, 0, L, 0.15 * L).width(L)


def sysex():
    return Sign().frame(0, 0, L, L, 0.15 * L).width(L)


def bracket_hook(up):
    """An end of a square bracket. The bracket's bar starts at the drawing
    point's x and ends two staff spaces above the baseline, at the outer line of
    the stave; the hook leaves it there, curling away from the staves."""
    bar = 0.56 * L
    line = 2 * L
    points = [(0, -0.15 * L), (0, 0.3 * L), (0.8 * L, 0.4 * L), (1.5 * L, 1.0 * L), (1.25 * L, 0.3 * L),
              (bar, -0.15 * L)]
    direction = 1 if up else -1
    return Sign().polygon([(x, line + direction * y) for x, y in points]).width(L)


def curly_brace(brace):
    # Drawn with a font scaled so that eight staff spaces reach from the upper
    # stave's top line to the lower stave's bottom line, baseline at the bottom.
    best = min((n for n in brace.glyphs.keys() if n.startswith("brace")),
               key=lambda n: abs((bounds_of(brace.record(n)) or (0, 0, 0, 0))[3] * 2 - 2000))
    b = bounds_of(brace.record(best))
    size = 8 * L / ((b[3] - b[1]) * brace.scale)
    # Its right edge stays clear of the bracket bar and the staff lines.
    return Sign().glyph(brace, best, x=1.0 * L, y=0, size=size, anchor_x="right", anchor_y="bottom")


def number_with_stop(sans_bold, digit):
    return Sign().text(sans_bold, f"{digit}.", 1.2 * L)


def ottava(emm, serif_italic):
    sign = Sign().glyph(emm, "eight", x=0, y=0, size=0.7, anchor_x="left")
    right = bounds_of(sign.pen)[2]
    return sign.text(serif_italic, "va", 0.9 * L, x=right + 0.1 * L)


def main_font(emm, brace, sans_bold, serif_italic):
    plan = FontPlan("QSW Symbols", "qswsymbols.ttf")
    add = plan.add

    add(34, marker(play=False, pointing_right=True))    # record from
    add(35, marker(play=False, pointing_right=False))   # record to
    add(36, marker(play=True, pointing_right=True))     # play from
    add(37, marker(play=True, pointing_right=False))    # play to
    add(38, arrow(False, L))
    add(39, arrow(True, L))
    add(40, custom_space())
    # Common and cut time replace the digits, which are centred on the mark's x.
    add(45, Sign().glyph(emm, "timesig.C22", x=0, y=2 * L, anchor_x="centre"))
    add(47, Sign().glyph(emm, "timesig.C44", x=0, y=2 * L, anchor_x="centre"))
    digits = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]
    for i, name in enumerate(digits):
        # Two staff spaces high, narrow enough for the spacing of multi-digit signatures.
        add(48 + i, Sign().glyph(emm, name, x=0, y=0, stretch_x=0.75, anchor_x="left", anchor_y="bottom"))
    add(58, midi_event())
    add(59, pitch_wheel())
    add(60, channel_pressure())
    add(61, sysex())
    tempo = head(emm, "noteheads.s2", W / 2)
    add(62, up_stem(tempo, 4 * L))
    add(66, clef(emm, "clefs.percussion", 2))
    add(67, clef(emm, "clefs.C", 2))
    add(68, clef(emm, "clefs.C", 3))
    add(69, articulation(emm, "scripts.umarcato"))
    add(70, clef(emm, "clefs.F", 3))
    add(71, clef(emm, "clefs.G", 1))
    add(72, articulation(emm, "scripts.staccato"))
    add(73, articulation(emm, "scripts.ustaccatissimo"))
    add(74, articulation(emm, "scripts.sforzato"))
    add(75, articulation(emm, "scripts.tenuto"))

    # Tails hang from the stem's end: up stems end 4, 4.5, 5 and 5.5 staff
    # spaces above the baseline, down stems 3.5, 3.5, 4 and 5 below it.
    for code, flag, depth in ((76, "flags.d3", 3.5), (77, "flags.d4", 3.5), (78, "flags.d5", 4), (79, "flags.d6", 5)):
        add(code, Sign().glyph(emm, flag, x=INSET, y=-depth * L))
    add(80, down_stem(Sign(), -3 * L).width(W))
    for code, flag, height in ((103, "flags.u3", 4), (104, "flags.u4", 4.5), (105, "flags.u5", 5), (106, "flags.u6", 5.5)):
        add(code, Sign().glyph(emm, flag, x=W - INSET, y=height * L).width(W + L))
    add(102, up_stem(Sign(), 4 * L).width(W))

    add(96, head(emm, "noteheads.sM1", W / 2 + L / 2))
    add(97, head(emm, "noteheads.s0", W / 2 + L / 4))
    add(98, head(emm, "noteheads.s1", W / 2))
    add(99, head(emm, "noteheads.s2", W / 2))
    add(100, head(emm, "noteheads.s2cross", W / 2))
    add(101, Sign().glyph(emm, "dots.dot", x=W + 0.45 * L, y=L / 2, anchor_x="centre", anchor_y="middle"))
    quaver_note = up_stem(head(emm, "noteheads.s2", W / 2), 4 * L)
    add(107, quaver_note.glyph(emm, "flags.u3", x=W - INSET, y=4 * L).width(W + L))
    add(108, up_stem(head(emm, "noteheads.s2", W / 2), 4 * L).width(W))
    add(109, accidental(emm, "accidentals.sharp"))
    add(110, accidental(emm, "accidentals.flat"))
    add(111, accidental(emm, "accidentals.natural"))
    add(112, accidental(emm, "accidentals.doublesharp"))

    add(113, rest_of(emm, "semibreve", 1))
    add(114, rest_of(emm, "minim", 0))
    add(115, rest_of(emm, "semibreve", 0))
    add(116, rest_of(emm, "crotchet", 0))
    add(117, rest_of(emm, "quaver", 0))
    add(118, rest_of(emm, "squaver", 0))
    add(119, rest_of(emm, "dsquaver", 0))
    add(120, rest_of(emm, "hdsquaver", 0))
    for code, kind in zip(range(121, 127), ("crotchet", "quaver", "squaver", "dsquaver", "hdsquaver", "minim")):
        add(code, rest_of(emm, kind, 1))

    ornaments = {
        130: ("scripts.trill", 1.0), 131: ("scripts.turn", 1.0), 132: ("scripts.reverseturn", 1.0),
        133: ("scripts.mordent", 1.0), 134: ("scripts.prall", 1.0), 135: ("scripts.prallprall", 1.0),
        136: ("scripts.prallmordent", 1.0), 137: ("scripts.upprall", 1.0), 138: ("scripts.tenuto", 1.0),
        139: ("scripts.sforzato", 1.0), 140: ("scripts.segno", 1.0), 145: ("scripts.coda", 1.0),
        146: ("scripts.upbow", 1.0), 147: ("scripts.downbow", 1.0), 148: ("scripts.ufermata", 1.0),
        149: ("pedal.Ped", 1.0), 150: ("eight", 0.7), 152: ("pedal.*", 1.0),
        153: ("scripts.caesura.straight", 1.0), 154: ("scripts.rcomma", 1.0), 155: ("scripts.arpeggio", 1.0),
        156: ("scripts.open", 1.0), 160: ("scripts.flageolet", 1.0),
    }
    for code, (name, size) in ornaments.items():
        add(code, ornament(emm, name, size))
    add(151, ottava(emm, serif_italic))

    for code, letters in ((161, "p"), (162, "pp"), (163, "ppp"), (164, "mp"), (165, "m"), (166, "mf"),
                          (167, "f"), (168, "ff"), (169, "fff"), (170, "pf"), (171, "fp")):
        add(code, dynamic(emm, letters))

    add(180, curly_brace(brace))
    add(182, bracket_hook(up=True))
    add(183, bracket_hook(up=False))
    add(190, Sign().glyph(emm, "three", x=0, y=0, size=0.6, anchor_x="left", anchor_y="bottom"))
    for i in range(10):
        add(210 + i, number_with_stop(sans_bold, i))
    return plan


def second_font(emm):
    plan = FontPlan("RU3 Symbols2", "ru3symbols2.ttf")
    plan.add(148, ornament(emm, "scripts.dfermata"))
    plan.add(71, clef(emm, "clefs.G", 1, octave_below=True))
    plan.add(70, clef(emm, "clefs.F", 3, octave_below=True))
    plan.add(113, rest_of(emm, "semibreve", 2))
    for code, kind in zip(range(121, 127), ("crotchet", "quaver", "squaver", "dsquaver", "hdsquaver", "minim")):
        plan.add(code, rest_of(emm, kind, 2))
    return plan


def copy_second_font_signs(main, second):
    """The signs the map takes from the second font also sit at their own
    codes in the main font, so a map without the font switch still draws them."""
    for own, code in ((65, 148), (81, 71), (82, 70), (220, 113), (221, 121), (222, 122), (223, 123),
                      (224, 124), (225, 125), (226, 126)):
        main.add(own, second.signs[code])


# The finger on a string in a chord grid, code page 437's black square.
FINGER = 0xFE


def guitar_tab_font(mono):
    """Chord grids: the characters of code page 437. The grid is drawn in
    rows one em apart and columns 4/3 em apart, so box lines fill their cell
    and join their neighbours; every other character keeps its own width, so
    a chord's name set in this font reads as a word, and the grid centres it
    on its string."""
    plan = FontPlan("QSW Guitar Tabs", "qswguitartabs.ttf")
    em = mono.font["head"].unitsPerEm
    s = UPM / em
    column = UPM * 4 / 3
    ascent, descent = mono.font["hhea"].ascent, mono.font["hhea"].descent
    box_scale_y = UPM / (ascent - descent)
    # The line height maps onto one row, baseline a fifth of a row up.
    row_bottom = -0.2 * UPM
    for code in range(0x21, 0x100):
        char = bytes([code]).decode("cp437")
        if code == FINGER:
            plan.add(code, Sign().circle(column / 2, row_bottom + UPM / 2, 0.4 * UPM).width(column))
            continue
        if ord(char) not in mono.cmap:
            continue
        recording = mono.record(mono.glyph_for(char))
        sign = Sign()
        advance = mono.glyphs[mono.glyph_for(char)].width
        if 0x2500 <= ord(char) <= 0x259F:
            dy = -descent * box_scale_y + row_bottom
            recording.replay(TransformPen(sign.pen, (column / advance, 0, 0, box_scale_y, 0, dy)))
            plan.add(code, sign.width(column))
        else:
            recording.replay(TransformPen(sign.pen, (s, 0, 0, s, 0, 0)))
            plan.add(code, sign.width(advance * s))
    return plan


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    otf = sorted(glob.glob(LILYPOND_FONTS))
    folder = otf[-1] if otf else LILYPOND_FONTS
    emm = Source(find_font(os.path.join(folder, "emmentaler-20.otf")), staff_space=250)
    brace = Source(find_font(os.path.join(folder, "emmentaler-brace.otf")), staff_space=250)
    sans_bold = Source(find_font(os.path.join(DEJAVU_FONTS, "DejaVuSans-Bold.ttf")))
    serif_italic = Source(find_font(os.path.join(DEJAVU_FONTS, "DejaVuSerif-Italic.ttf")))
    mono = Source(find_font(os.path.join(DEJAVU_FONTS, "DejaVuSansMono.ttf")))

    main_spec = main_font(emm, brace, sans_bold, serif_italic)
    second_spec = second_font(emm)
    copy_second_font_signs(main_spec, second_spec)
    for plan in (main_spec, second_spec, guitar_tab_font(mono)):
        write_font(plan, out)


if __name__ == "__main__":
    main(sys.argv)
