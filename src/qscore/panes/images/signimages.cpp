/*
 * Paints the small vector pictures of the notation buttons and files each under a pair of bitmap
 * ids, normal and pressed. RegisterSignImages runs four helpers; each walks a table or a short
 * list and hands the registry a callable that takes a painter and a box. Where a callable needs a
 * table value it captures a copy, so it does not refer back to the helper's locals when it paints.
 * The drawing functions keep no state between calls and set the pen and brush their own shapes
 * need, so they can run in any order on the same painter.
 */
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>

#include "qscore/panes/buttonimages.h"
#include "qscore/panes/images/registerimages.h"

namespace qs {

namespace {

const QColor kInk(20, 20, 20);

// A picture's two bitmap ids: the button's up and pressed images show the
// same symbol (the button draws the pressed face).
struct UpAndDown {
    int up;
    int down;
};

QPen InkPen(double width)
{
    QPen pen(kInk, width);
    // Flat caps stop a stroke exactly at its end points; Qt's default square cap would run half
    // the pen width past each of them.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// ---- Key signatures: the key's accidentals in a row over the key's name.

struct KeyPicture {
    int normal;
    int pressed;
    // Must be at least 1, because DrawKeyPicture divides by it.
    int accidentals;
    // True draws flats, false sharps.
    bool flats;
    // Read as UTF-8 by DrawKeyPicture, since the flat and sharp signs lie outside Latin-1.
    const char* name;
};

// The ids must match the bitmap ids in the key signature palette's own table: 2082 and 2083 are F
// major, one flat, in both. An id changed in one place only would part the button from its
// picture.
constexpr KeyPicture kKeyPictures[]{
    {2082, 2083, 1, true, "F"},        {2064, 2065, 2, true, "B\u266d"},  {2076, 2077, 3, true, "E\u266d"},
    {2060, 2061, 4, true, "A\u266d"},  {2072, 2073, 5, true, "D\u266d"},  {2084, 2085, 6, true, "G\u266d"},
    {2068, 2069, 7, true, "C\u266d"},  {2086, 2087, 1, false, "G"},       {2074, 2075, 2, false, "D"},
    {2062, 2063, 3, false, "A"},       {2078, 2079, 4, false, "E"},       {2066, 2067, 5, false, "B"},
    {2080, 2081, 6, false, "F\u266f"}, {2070, 2071, 7, false, "C\u266f"},
};

void DrawKeyPicture(QPainter& painter, const QRectF& box, const KeyPicture& key)
{
    // The signs take 55 percent of the height, starting one pixel down; the name gets what is left
    // below them.
    const QRectF signs(box.left() + 1, box.top() + 1, box.width() - 2, box.height() * 0.55);
    // Signs stand 5 pixels apart until they would overflow the strip, then share its width. In a
    // box 24 wide the strip is 22, so three signs keep 5 each while seven get about 3.14.
    const double step = std::min(5.0, signs.width() / key.accidentals);
    // Starts half the row's width left of the middle, which centres the row: two signs 5 apart
    // start 5 pixels left of it.
    const double left = signs.center().x() - step * key.accidentals / 2;
    for (int i = 0; i < key.accidentals; ++i) {
        DrawMusicSign(painter, key.flats ? SymbolIndex::FLAT : SymbolIndex::SHARP,
                      QRectF(left + i * step, signs.top(), step, signs.height()), 0.95);
    }
    const QRectF label(box.left(), signs.bottom(), box.width(), box.bottom() - signs.bottom());
    DrawButtonText(painter, QString::fromUtf8(key.name), label, 9, true);
}

void RegisterKeyPictures(ButtonImages& images)
{
    for (const auto& key : kKeyPictures)
        images.Register({key.normal, key.pressed}, [key](QPainter& p, const QRectF& b) { DrawKeyPicture(p, b, key); });
}

// ---- MIDI events: a five-pin socket over the event's short name; the tempo
// mark is a metronome.

void DrawSocket(QPainter& painter, const QRectF& box, const QString& label)
{
    // The socket is a circle sized from the box's height alone, so a wider box only adds room at
    // its sides and for the label.
    const double side = box.height() * 0.55;
    const QRectF socket(box.center().x() - side / 2, box.top() + 1, side, side);
    painter.setPen(InkPen(1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(socket);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    const QPointF centre = socket.center();
    // The pins' centres lie 28 percent of the side from the middle, well inside the circle's
    // radius of 50 percent.
    const double reach = side * 0.28;
    // The pins of a MIDI socket stand on a half circle, the notch on top.
    for (const double angle : {180.0, 225.0, 270.0, 315.0, 0.0}) {
        // Screen y grows downwards, so the sine is negated below: 270 degrees puts a pin at the
        // bottom, and the angles from 180 round to 0 trace the lower half, leaving the top free
        // for the notch.
        const double radians = qDegreesToRadians(angle);
        painter.drawEllipse(centre + QPointF(reach * std::cos(radians), -reach * std::sin(radians)), 0.9, 0.9);
    }
    painter.drawRect(QRectF(centre.x() - 1, socket.top(), 2, 1.5));
    // The label fills the strip under the socket. EVENT, the one label longer than two characters,
    // is given 7 where PW, CP and SX get 8.
    DrawButtonText(painter, label, QRectF(box.left(), socket.bottom(), box.width(), box.bottom() - socket.bottom()),
                   label.size() > 2 ? 7 : 8, true);
}

void DrawMetronome(QPainter& painter, const QRectF& box)
{
    // Leaves 1.5 pixels free above and below. The foot's width, the pendulum and the base line all
    // follow from this height, so the figure scales with the box; only the 4-pixel top keeps a
    // fixed width.
    const double h = box.height() - 3;
    const double top = box.top() + 1.5;
    const double cx = box.center().x();
    QPolygonF body;
    body << QPointF(cx - 2, top) << QPointF(cx + 2, top) << QPointF(cx + h * 0.35, top + h)
         << QPointF(cx - h * 0.35, top + h);
    painter.setPen(InkPen(1.2));
    painter.setBrush(QColor(150, 110, 70));
    painter.drawPolygon(body);
    painter.setPen(InkPen(1.4));
    painter.drawLine(QPointF(cx, top + h * 0.8), QPointF(cx + h * 0.3, top + h * 0.1));
    painter.setBrush(kInk);
    // The weight on the pendulum: at this height the line stands about 0.21 h right of the centre,
    // just past the square's left edge at 0.18 h, so the two overlap at button size.
    painter.drawRect(QRectF(cx + h * 0.18, top + h * 0.3, 2, 2));
    painter.setPen(InkPen(1.0));
    painter.drawLine(QPointF(cx - h * 0.35, top + h * 0.78), QPointF(cx + h * 0.35, top + h * 0.78));
}

void RegisterMidiEventPictures(ButtonImages& images)
{
    const std::pair<UpAndDown, const char*> sockets[]{
        {{2097, 2098}, "EVENT"}, {{2099, 2100}, "PW"}, {{2095, 2096}, "CP"}, {{2101, 2102}, "SX"}};
    for (const auto& [ids, label] : sockets) {
        // Converted once here, so that the callable owns a QString and need not convert the label
        // at each painting.
        const QString text = QString::fromLatin1(label);
        images.Register({ids.up, ids.down}, [text](QPainter& p, const QRectF& b) { DrawSocket(p, b, text); });
    }
    images.Register({2253, 2254}, DrawMetronome);
}

// ---- Ornaments, dynamics and play marks: the sign of the music font.

void RegisterSignPictures(ButtonImages& images)
{
    // The ids do not follow the order of the signs: ORN10 starts again below ORN1, and ORN25
    // stands between ORN15 and ORN16 with ids far from theirs. They can't be computed from the
    // sign, so each pair is written out.
    const std::pair<UpAndDown, SymbolIndex> signs[]{
        {{2151, 2152}, SymbolIndex::ORN1},     {{2163, 2164}, SymbolIndex::ORN2},
        {{2165, 2166}, SymbolIndex::ORN3},     {{2167, 2168}, SymbolIndex::ORN4},
        {{2169, 2170}, SymbolIndex::ORN5},     {{2171, 2172}, SymbolIndex::ORN6},
        {{2173, 2174}, SymbolIndex::ORN7},     {{2175, 2176}, SymbolIndex::ORN8},
        {{2177, 2178}, SymbolIndex::ORN9},     {{2131, 2132}, SymbolIndex::ORN10},
        {{2133, 2134}, SymbolIndex::ORN11},    {{2135, 2136}, SymbolIndex::ORN12},
        {{2137, 2138}, SymbolIndex::ORN13},    {{2139, 2140}, SymbolIndex::ORN14},
        {{2141, 2142}, SymbolIndex::ORN15},    {{2322, 2323}, SymbolIndex::ORN25},
        {{2143, 2144}, SymbolIndex::ORN16},    {{2145, 2146}, SymbolIndex::ORN17},
        {{2147, 2148}, SymbolIndex::ORN18},    {{2149, 2150}, SymbolIndex::ORN19},
        {{2153, 2154}, SymbolIndex::ORN20},    {{2155, 2156}, SymbolIndex::ORN21},
        {{2157, 2158}, SymbolIndex::ORN22},    {{2159, 2160}, SymbolIndex::ORN23},
        {{2161, 2162}, SymbolIndex::ORN24},    {{2039, 2040}, SymbolIndex::DYNPPP},
        {{2037, 2038}, SymbolIndex::DYNPP},    {{2035, 2036}, SymbolIndex::DYNP},
        {{2041, 2042}, SymbolIndex::DYNMP},    {{2043, 2044}, SymbolIndex::DYNM},
        {{2045, 2046}, SymbolIndex::DYNMF},    {{2047, 2048}, SymbolIndex::DYNF},
        {{2049, 2050}, SymbolIndex::DYNFF},    {{2051, 2052}, SymbolIndex::DYNFFF},
        {{2031, 2032}, SymbolIndex::DYNPF},    {{2033, 2034}, SymbolIndex::DYNFP},
        {{2183, 2184}, SymbolIndex::PLAYFROM}, {{2181, 2182}, SymbolIndex::PLAYTO},
        {{2193, 2194}, SymbolIndex::RECFROM},  {{2191, 2192}, SymbolIndex::RECTO},
    };
    for (const auto& [ids, sign] : signs)
        images.Register({ids.up, ids.down}, [sign](QPainter& p, const QRectF& b) { DrawMusicSign(p, sign, b, 0.75); });
}

// ---- Regions and bar marks: simple lines over a short stretch of stave.

// Five stave lines across the box, 3 pixels apart; their top and bottom.
std::pair<double, double> DrawStaveLines(QPainter& painter, const QRectF& box)
{
    constexpr double kGap = 3.0;
    // Five lines make four gaps, so the top line lies two gaps above the middle: with the middle
    // at 12 the lines run from 6 to 18.
    const double top = box.center().y() - 2 * kGap;
    painter.setPen(QPen(QColor(130, 130, 130), 0.8));
    for (int i = 0; i < 5; ++i)
        painter.drawLine(QPointF(box.left() + 3, top + i * kGap), QPointF(box.right() - 3, top + i * kGap));
    // Bar lines and repeat dots are placed by this span, which ties them to the stave rather than
    // to the box.
    return {top, top + 4 * kGap};
}

// A bar line at x: thin or thick.
void DrawBarLine(QPainter& painter, double x, std::pair<double, double> span, bool thick)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    // Drawn as a filled rectangle with no outline, so the width is exact. It is centred on x: a
    // thick line at 10 covers 8.75 to 11.25.
    const double width = thick ? 2.5 : 1.0;
    painter.drawRect(QRectF(x - width / 2, span.first, width, span.second - span.first));
}

void DrawRepeatDots(QPainter& painter, double x, std::pair<double, double> span)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    const double middle = (span.first + span.second) / 2;
    painter.drawEllipse(QPointF(x, middle - 1.5), 1.1, 1.1);
    painter.drawEllipse(QPointF(x, middle + 1.5), 1.1, 1.1);
}

// The id is the normal bitmap's, captured by RegisterRegionPictures, and the pressed picture is
// drawn with that same id. An id without a case of its own, here 2217, is drawn as the repeat end.
void DrawBarMark(QPainter& painter, const QRectF& box, int id)
{
    // The stave goes down first, so that the bar lines and dots paint over it.
    const auto span = DrawStaveLines(painter, box);
    const double cx = box.center().x();
    switch (id) {
    case 2211: // double bar
        DrawBarLine(painter, cx - 2, span, false);
        DrawBarLine(painter, cx + 2, span, false);
        break;
    case 2213: // end of song
        DrawBarLine(painter, cx - 2, span, false);
        DrawBarLine(painter, cx + 2, span, true);
        break;
    case 2215: // repeat start
        // The thick line stands outermost and the dots on the side of the repeated music; the
        // repeat end below uses the same distances mirrored about the centre.
        DrawBarLine(painter, cx - 4, span, true);
        DrawBarLine(painter, cx, span, false);
        DrawRepeatDots(painter, cx + 3.5, span);
        break;
    default: // repeat end
        DrawRepeatDots(painter, cx - 3.5, span);
        DrawBarLine(painter, cx, span, false);
        DrawBarLine(painter, cx + 4, span, true);
        break;
    }
}

void DrawHairpin(QPainter& painter, const QRectF& box, bool opening)
{
    const QRectF r = box.adjusted(4, 5, -4, -5);
    // The point lies at half height, on the left for an opening hairpin and on the right for a
    // closing one; both strokes start there and spread to the top and bottom of the opposite side.
    const QPointF point = opening ? QPointF(r.left(), r.center().y()) : QPointF(r.right(), r.center().y());
    const double wide = opening ? r.right() : r.left();
    painter.setPen(InkPen(1.3));
    painter.drawLine(point, QPointF(wide, r.top()));
    painter.drawLine(point, QPointF(wide, r.bottom()));
}

void DrawDashes(QPainter& painter, double left, double right, double y)
{
    QPen pen = InkPen(1.0);
    // Qt counts dash lengths in pen widths, so at width 1.0 this is 2 pixels drawn and 1.5 left
    // blank. InkPen's flat caps matter here: square ones would add a pixel to each dash and shrink
    // the gap to 0.5.
    pen.setDashPattern({2.0, 1.5});
    painter.setPen(pen);
    painter.drawLine(QPointF(left, y), QPointF(right, y));
}

// "8va" over a dashed line that drops at its end, or "8vb" under one that rises.
void DrawOctaveLine(QPainter& painter, const QRectF& box, bool high)
{
    // The label is 10 high and keeps one pixel from the edge on either side: the low one starts 11
    // above the bottom and so ends 1 above it.
    const QRectF text(box.left() + 1, high ? box.top() + 1 : box.bottom() - 11, 13, 10);
    DrawButtonText(painter, high ? QStringLiteral("8va") : QStringLiteral("8vb"), text, 7, true);
    const double y = text.center().y();
    DrawDashes(painter, text.right() + 1, box.right() - 3, y);
    // DrawDashes leaves its dashed pen on the painter, and the short end stroke needs a solid one.
    painter.setPen(InkPen(1.0));
    painter.drawLine(QPointF(box.right() - 3, y), QPointF(box.right() - 3, high ? y + 5 : y - 5));
}

void DrawPedal(QPainter& painter, const QRectF& box, bool release)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    // A size in pixels, not points, keeps the text in proportion to the pixel distances used here
    // whatever the screen's resolution.
    font.setPixelSize(10);
    font.setItalic(true);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(QRectF(box.left() + 1, box.top(), box.width() - 2, 11), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Ped."));
    painter.setPen(InkPen(1.2));
    // Both forms hang on this height: the held line runs along it, and the star is centred one
    // pixel above it.
    const double y = box.bottom() - 4;
    if (!release) {
        // The held pedal: a line from the mark with a drop at its end.
        painter.drawLine(QPointF(box.left() + 3, y - 4), QPointF(box.left() + 3, y));
        painter.drawLine(QPointF(box.left() + 3, y), QPointF(box.right() - 3, y));
        painter.drawLine(QPointF(box.right() - 3, y), QPointF(box.right() - 3, y - 4));
        return;
    }
    // The release: the star after the mark.
    const QPointF centre(box.right() - 6, y - 1);
    // Each stroke runs both ways from the centre, so four of them, at 0, 45, 90 and 135 degrees,
    // give a star of eight points. Going on to 315 would only draw the same strokes again.
    for (int i = 0; i < 4; ++i) {
        const double angle = qDegreesToRadians(45.0 * i);
        const QPointF arm(3.5 * std::cos(angle), 3.5 * std::sin(angle));
        painter.drawLine(centre - arm, centre + arm);
    }
}

// The bracket of a repeat ending with its number; the continuing one has no drop at its end.
void DrawEnding(QPainter& painter, const QRectF& box, bool closed)
{
    const double top = box.top() + 4;
    const double left = box.left() + 4;
    const double right = box.right() - 4;
    painter.setPen(InkPen(1.2));
    painter.drawLine(QPointF(left, box.bottom() - 3), QPointF(left, top));
    painter.drawLine(QPointF(left, top), QPointF(right, top));
    if (closed) painter.drawLine(QPointF(right, top), QPointF(right, box.bottom() - 3));
    // The number comes with the form: the closed bracket shows 1. and the open one 2., whatever
    // ending the button later places.
    DrawButtonText(painter, closed ? QStringLiteral("1.") : QStringLiteral("2."),
                   QRectF(left + 1, top + 1, 12, box.bottom() - top - 2), 9, true);
}

// Blank space: arrows pushing two bar lines apart.
void DrawBlankSpace(QPainter& painter, const QRectF& box)
{
    const double y = box.center().y();
    const double left = box.left() + 4;
    const double right = box.right() - 4;
    painter.setPen(InkPen(1.2));
    painter.drawLine(QPointF(left, y - 6), QPointF(left, y + 6));
    painter.drawLine(QPointF(right, y - 6), QPointF(right, y + 6));
    // The shaft stops one pixel short of each bar line, where the arrowheads have their tips, so
    // the arrows end just inside the lines.
    painter.drawLine(QPointF(left + 1, y), QPointF(right - 1, y));
    // The heads are filled without a pen, as an outline would push their tips outwards into the
    // bar lines.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    QPolygonF leftHead;
    leftHead << QPointF(left + 1, y) << QPointF(left + 5, y - 3) << QPointF(left + 5, y + 3);
    QPolygonF rightHead;
    rightHead << QPointF(right - 1, y) << QPointF(right - 5, y - 3) << QPointF(right - 5, y + 3);
    painter.drawPolygon(leftHead);
    painter.drawPolygon(rightHead);
}

// Custom spacing: a percentage between two arrows.
void DrawCustomSpace(QPainter& painter, const QRectF& box)
{
    const double y = box.bottom() - 4;
    painter.setPen(InkPen(1.0));
    painter.drawLine(QPointF(box.left() + 3, y), QPointF(box.right() - 3, y));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    QPolygonF heads[2];
    // The tips lie at 2 from the box's edges and the shaft's ends at 3, so each head covers the
    // blunt end of the line.
    heads[0] << QPointF(box.left() + 2, y) << QPointF(box.left() + 6, y - 2.5) << QPointF(box.left() + 6, y + 2.5);
    heads[1] << QPointF(box.right() - 2, y) << QPointF(box.right() - 6, y - 2.5) << QPointF(box.right() - 6, y + 2.5);
    for (const auto& head : heads) painter.drawPolygon(head);
    DrawButtonText(painter, QStringLiteral("%"), QRectF(box.left(), box.top(), box.width(), 13), 11, true);
}

// A multi-bar rest: the thick bar between two strokes, its count above.
void DrawMultiBarRest(QPainter& painter, const QRectF& box)
{
    const double y = box.bottom() - 5;
    const double left = box.left() + 5;
    const double right = box.right() - 5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawRect(QRectF(left, y - 2, right - left, 4));
    // Both strokes lap over the ends of the thick bar by 0.2, from left - 1 to left + 0.2 here and
    // from right - 0.2 to right + 1 on the other side, so no gap shows. They are 10 high about the
    // same y as the bar, which is 4.
    painter.drawRect(QRectF(left - 1, y - 5, 1.2, 10));
    painter.drawRect(QRectF(right - 0.2, y - 5, 1.2, 10));
    // The count is a fixed sample; it does not follow the length of a real rest.
    DrawButtonText(painter, QStringLiteral("4"), QRectF(box.left(), box.top(), box.width(), 10), 10, true);
}

void RegisterRegionPictures(ButtonImages& images)
{
    images.Register({2207, 2208}, [](QPainter& p, const QRectF& b) { DrawPedal(p, b, false); });
    images.Register({2209, 2210}, [](QPainter& p, const QRectF& b) { DrawPedal(p, b, true); });
    // The pressed id is the next number, so 2211 registers 2211 and 2212. The callable copies id,
    // because DrawBarMark needs it when it paints and the loop variable is gone by then.
    for (const int id : {2211, 2213, 2215, 2217})
        images.Register({id, id + 1}, [id](QPainter& p, const QRectF& b) { DrawBarMark(p, b, id); });
    images.Register({2219, 2220}, [](QPainter& p, const QRectF& b) { DrawHairpin(p, b, true); });
    images.Register({2221, 2222}, [](QPainter& p, const QRectF& b) { DrawHairpin(p, b, false); });
    images.Register({2223, 2224}, [](QPainter& p, const QRectF& b) { DrawOctaveLine(p, b, false); });
    images.Register({2197, 2198}, [](QPainter& p, const QRectF& b) { DrawOctaveLine(p, b, true); });
    images.Register({2199, 2200}, [](QPainter& p, const QRectF& b) { DrawEnding(p, b, true); });
    images.Register({2201, 2202}, [](QPainter& p, const QRectF& b) { DrawEnding(p, b, false); });
    // These functions already take just a painter and a box, so they are passed as they are; the
    // ones above need a flag or an id bound first.
    images.Register({2203, 2204}, DrawBlankSpace);
    images.Register({2205, 2206}, DrawCustomSpace);
    images.Register({2294, 2295}, DrawMultiBarRest);
}

} // namespace

// The key-signature, clef, MIDI-event, ornament, dynamic, play-mark and
// region palettes' buttons.
void RegisterSignImages(ButtonImages& images)
{
    // The four groups' ids do not overlap, so no group touches another's pictures and the calls
    // could run in any order.
    RegisterKeyPictures(images);
    RegisterMidiEventPictures(images);
    RegisterSignPictures(images);
    RegisterRegionPictures(images);
}

} // namespace qs
