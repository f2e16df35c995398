/*
 * Paints the buttons of the note, rest and time-signature palettes and hands each picture to
 * ButtonImages under its ids, mostly a normal and a pressed id sharing one drawing.
 * RegisterNoteImages is the way in and passes the same collection to one function per palette.
 * Those functions only store lambdas, which later receive the painter and the button's box and
 * call the drawing helpers. Heads, accidentals, accents, digits and the shorter rests are signs
 * drawn by DrawMusicSign, while stems, flags, dots and the two block rests are drawn with lines
 * and shapes.
 */
#include <QPainter>
#include <QPainterPath>

#include "qscore/base/notetype.h"
#include "qscore/panes/buttonimages.h"
#include "qscore/panes/images/registerimages.h"

namespace qs {

// Named rather than anonymous: a batch build joins the picture files into one unit.
namespace notepictures {

// The size of a head that has a stem. DrawNoteValue gives stemless notes larger measures of its
// own.
constexpr double kHeadHeight = 6.0;
constexpr double kHeadWidth = 8.0;

// The number of flags on a note value's stem.
int FlagsOf(NoteType noteType)
{
    // A crotchet and anything longer falls to the default, so the flag loop in DrawNote does not
    // run for them.
    switch (noteType) {
    case NoteType::Quaver:
        return 1;
    case NoteType::SemiQuaver:
        return 2;
    case NoteType::DemiSemiQuaver:
        return 3;
    case NoteType::HemiDemiSemiQuaver:
        return 4;
    default:
        return 0;
    }
}

SymbolIndex HeadOf(NoteType noteType)
{
    // Every value shorter than a minim shares the crotchet's filled head; only the flags tell
    // those values apart.
    switch (noteType) {
    case NoteType::Breve:
        return SymbolIndex::BREVEHEAD;
    case NoteType::Semibreve:
        return SymbolIndex::SEMIBREVEHEAD;
    case NoteType::Minim:
        return SymbolIndex::MINIMHEAD;
    default:
        return SymbolIndex::CROTCHETHEAD;
    }
}

// The defaults describe a crotchet with an ordinary head and its stem up, which is why callers can
// pass empty braces for a plain note. With `drumHead` set, the cross head replaces the one chosen
// by note value.
struct NoteShape {
    NoteType noteType{NoteType::Crotchet};
    bool stemUp{true};
    bool drumHead{false};
};

// A note with its head's centre at (x, headY): the head from the music font,
// the stem and flags drawn, the stem reaching to `stemEnd`.
void DrawNote(QPainter& painter, const NoteShape& shape, double x, double headY, double stemEnd)
{
    const double width = shape.noteType == NoteType::Breve ? kHeadWidth + 4 : kHeadWidth;
    const QRectF head(x - width / 2, headY - kHeadHeight / 2, width, kHeadHeight);
    // DrawMusicSign takes a pixel off each side of its box, so the box is enlarged by one all
    // round to let the sign fill the full head size.
    DrawMusicSign(painter, shape.drumHead ? SymbolIndex::DRUMHEAD : HeadOf(shape.noteType), head.adjusted(-1, -1, 1, 1),
                  1.0);
    // Relies on NoteType being ordered with the longer values higher: semibreve and breve stop
    // here without a stem.
    if (shape.noteType >= NoteType::Semibreve) return;
    // The stem is set 0.6 inside the head's edge, about half its own width of 1.1, so its outer
    // side lies almost flush with the head. For a head 8 wide that is 3.4 from the centre, on the
    // right for stem up and on the left for stem down.
    const double stemX = shape.stemUp ? head.right() - 0.6 : head.left() + 0.6;
    const double stemStart = shape.stemUp ? headY - 1 : headY + 1;
    painter.setPen(QPen(Qt::black, 1.1));
    painter.drawLine(QPointF(stemX, stemStart), QPointF(stemX, stemEnd));
    // Flags leave the stem's end towards the right and the head, one under another.
    const double towardsHead = shape.stemUp ? 1.0 : -1.0;
    painter.setPen(QPen(Qt::black, 1.4));
    for (int i = 0; i < FlagsOf(shape.noteType); ++i) {
        // The first flag starts at the very end of the stem and each further one 2.6 nearer the
        // head. With four flags they start at 0, 2.6, 5.2 and 7.8, and the last ends 13.3 from the
        // stem's end, so a shorter stem would run them into the head.
        const double y = stemEnd + towardsHead * 2.6 * i;
        QPainterPath flag(QPointF(stemX, y));
        flag.cubicTo(QPointF(stemX + 1.5, y + towardsHead * 1.5), QPointF(stemX + 5, y + towardsHead * 2.5),
                     QPointF(stemX + 4, y + towardsHead * 5.5));
        painter.drawPath(flag);
    }
}

// A note standing in the middle of the picture with its stem up.
void DrawNoteValue(QPainter& painter, const QRectF& box, NoteType noteType)
{
    // Stemless values have the picture to themselves: a larger head.
    if (noteType >= NoteType::Semibreve) {
        const double width = noteType == NoteType::Breve ? 16 : 11;
        DrawMusicSign(painter, HeadOf(noteType), QRectF(box.center().x() - width / 2, box.center().y() - 5, width, 10),
                      1.0);
        return;
    }
    // The head stands 2 left of the middle because the stem and flags lie to its right.
    const double x = box.center().x() - 2;
    // With the centre 4.5 above the bottom edge and a head 6 high, 1.5 stays free below it, the
    // same as above the stem.
    DrawNote(painter, {noteType, true, false}, x, box.bottom() - 4.5, box.top() + 1.5);
}

void DrawDots(QPainter& painter, const QRectF& box, int dots)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const double gap = 7;
    // Centres the row whatever its length: one dot lies on the middle, two lie 3.5 to each side of
    // it.
    const double first = box.center().x() - gap * (dots - 1) / 2;
    for (int i = 0; i < dots; ++i) painter.drawEllipse(QPointF(first + gap * i, box.center().y()), 2.2, 2.2);
}

void DrawSigns(QPainter& painter, const QRectF& box, SymbolIndex sign, int count, double fill)
{
    // Each sign gets a third of the box, and the row is centred. In a box 24 wide, two signs take
    // cells of 8 starting 8 left of the middle; more than three would run over the edges.
    const double width = box.width() / 3;
    const double left = box.center().x() - width * count / 2;
    for (int i = 0; i < count; ++i)
        DrawMusicSign(painter, sign, QRectF(left + width * i, box.top(), width, box.height()), fill);
}

// A crotchet with its stem up and the accent under its head.
void DrawAccentedNote(QPainter& painter, const QRectF& box, SymbolIndex accent)
{
    // Measured from the top: the head covers 6 to 12 and the accent's box 13 to 19, so the two
    // stay apart in a box at least 19 high.
    const double x = box.center().x() - 2;
    DrawNote(painter, {}, x, box.top() + 9, box.top() + 1);
    DrawMusicSign(painter, accent, QRectF(x - 5, box.top() + 13, 10, 6), 0.9);
}

// A hanging block under a line (semibreve) or a block sitting on it (minim).
void DrawBlockRest(QPainter& painter, const QRectF& box, bool hanging)
{
    const double y = box.center().y();
    const double x = box.center().x();
    painter.setPen(QPen(Qt::black, 1.0));
    painter.drawLine(QPointF(x - 8, y), QPointF(x + 8, y));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The line runs through the middle in both forms; only the side on which the block of 4
    // touches it changes.
    painter.drawRect(QRectF(x - 4, hanging ? y : y - 4, 8, 4));
}

// Numerator over denominator, as the stave shows them.
void DrawFraction(QPainter& painter, const QRectF& box, int numerator, int denominator)
{
    // Counts on from NUM0, so the digit signs must follow one another in SymbolIndex, and a value
    // must be a single digit from 0 to 9.
    const auto digit = [](int value) { return static_cast<SymbolIndex>(static_cast<int>(SymbolIndex::NUM0) + value); };
    // The two boxes overlap by 2 to make up for the pixel DrawMusicSign takes off each side. In a
    // box 24 high they cover 0 to 13 and 11 to 24, and the digits meet at 12.
    const double half = box.height() / 2;
    DrawMusicSign(painter, digit(numerator), QRectF(box.left(), box.top(), box.width(), half + 1), 1.0);
    DrawMusicSign(painter, digit(denominator), QRectF(box.left(), box.top() + half - 1, box.width(), half + 1), 1.0);
}

void RegisterNotePaletteImages(ButtonImages& images)
{
    struct Value {
        int normal;
        int pressed;
        NoteType noteType;
    };
    constexpr Value kValues[]{
        {2106, 2107, NoteType::Breve},          {2110, 2111, NoteType::Semibreve},
        {2112, 2113, NoteType::Minim},          {2116, 2117, NoteType::Crotchet},
        {2120, 2121, NoteType::Quaver},         {3000, 3001, NoteType::SemiQuaver},
        {2114, 2115, NoteType::DemiSemiQuaver}, {2118, 2119, NoteType::HemiDemiSemiQuaver},
    };
    for (const Value& value : kValues) {
        // The lambda keeps its own copy of the value, as the table is local and gone by the time a
        // button is painted.
        const NoteType noteType = value.noteType;
        images.Register({value.normal, value.pressed},
                        [noteType](QPainter& p, const QRectF& b) { DrawNoteValue(p, b, noteType); });
    }
    images.Register({2123, 2124}, [](QPainter& p, const QRectF& b) { DrawDots(p, b, 1); });
    images.Register(2122, [](QPainter& p, const QRectF& b) { DrawDots(p, b, 2); });
    // An ordinary note beside a cross-headed one.
    images.Register({2029, 2030}, [](QPainter& p, const QRectF& b) {
        DrawNote(p, {}, b.center().x() - 7, b.bottom() - 4.5, b.top() + 2);
        DrawNote(p, {NoteType::Crotchet, true, true}, b.center().x() + 5, b.bottom() - 4.5, b.top() + 2);
    });
    images.Register({2241, 2242}, [](QPainter& p, const QRectF& b) { DrawMusicSign(p, SymbolIndex::SHARP, b, 0.9); });
    images.Register(2020, [](QPainter& p, const QRectF& b) { DrawMusicSign(p, SymbolIndex::DOUBLESHARP, b, 0.5); });
    images.Register({2053, 2054}, [](QPainter& p, const QRectF& b) { DrawMusicSign(p, SymbolIndex::FLAT, b, 0.9); });
    // The double flat is built from two ordinary flat signs side by side, whereas the double sharp
    // above has a sign of its own.
    images.Register(2019, [](QPainter& p, const QRectF& b) { DrawSigns(p, b, SymbolIndex::FLAT, 2, 0.9); });
    images.Register({2103, 2104}, [](QPainter& p, const QRectF& b) { DrawMusicSign(p, SymbolIndex::NATURAL, b, 0.9); });
    struct AccentPicture {
        int normal;
        int pressed;
        SymbolIndex sign;
    };
    constexpr AccentPicture kAccents[]{
        {2000, 2001, SymbolIndex::STACCATO}, {2002, 2003, SymbolIndex::VERYSTACCATO}, {2004, 2005, SymbolIndex::STRONG},
        {2008, 2009, SymbolIndex::MARCATO},  {2006, 2007, SymbolIndex::FIRM},
    };
    for (const AccentPicture& accent : kAccents) {
        const SymbolIndex sign = accent.sign;
        images.Register({accent.normal, accent.pressed},
                        [sign](QPainter& p, const QRectF& b) { DrawAccentedNote(p, b, sign); });
    }
    // A note with its stem up beside one with its stem down.
    images.Register({2127, 2128}, [](QPainter& p, const QRectF& b) {
        DrawNote(p, {}, b.center().x() - 6, b.bottom() - 4.5, b.top() + 1.5);
        // The second note is the first one turned over: its head is 4.5 below the top edge and its
        // stem runs down to 1.5 above the bottom.
        DrawNote(p, {NoteType::Crotchet, false, false}, b.center().x() + 6, b.top() + 4.5, b.bottom() - 1.5);
    });
}

void RegisterRestPaletteImages(ButtonImages& images)
{
    // The flag picks the semibreve rest, hanging below the line; the next call draws the minim
    // rest, sitting on it.
    images.Register({2225, 2226}, [](QPainter& p, const QRectF& b) { DrawBlockRest(p, b, true); });
    images.Register({2227, 2228}, [](QPainter& p, const QRectF& b) { DrawBlockRest(p, b, false); });
    struct Rest {
        int normal;
        int pressed;
        SymbolIndex sign;
    };
    constexpr Rest kRests[]{
        {2229, 2230, SymbolIndex::CROTCHETREST},  {2231, 2232, SymbolIndex::QUAVERREST},
        {2233, 2234, SymbolIndex::SQUAVERREST},   {2235, 2236, SymbolIndex::DSQUAVERREST},
        {2237, 2238, SymbolIndex::HDSQUAVERREST},
    };
    for (const Rest& rest : kRests) {
        const SymbolIndex sign = rest.sign;
        images.Register({rest.normal, rest.pressed},
                        [sign](QPainter& p, const QRectF& b) { DrawMusicSign(p, sign, b, 0.9); });
    }
}

void RegisterTimeSigPaletteImages(ButtonImages& images)
{
    // Ids are handed out by counting, so the order of both loops decides which button gets which
    // fraction. 2/2 takes 2271 and 2272, 2/4 takes 2273 and 2274, 3/2 starts at 2277, and 4/8 ends
    // at 2288. Another numerator or denominator would run on into 2289, which the bar pictures use
    // for the magnifier.
    int id = 2271;
    for (const int numerator : {2, 3, 4}) {
        for (const int denominator : {2, 4, 8}) {
            images.Register({id, id + 1}, [numerator, denominator](QPainter& p, const QRectF& b) {
                DrawFraction(p, b, numerator, denominator);
            });
            id += 2;
        }
    }
    // From here the two ids of a pair lie 3 apart instead of 1, so these three pictures cannot
    // continue the count above.
    images.Register({2296, 2299}, [](QPainter& p, const QRectF& b) {
        const double half = b.height() / 2;
        DrawButtonText(p, QStringLiteral("?"), QRectF(b.left(), b.top(), b.width(), half + 1), 10, true);
        DrawButtonText(p, QStringLiteral("?"), QRectF(b.left(), b.top() + half - 1, b.width(), half + 1), 10, true);
    });
    images.Register({2297, 2300},
                    [](QPainter& p, const QRectF& b) { DrawMusicSign(p, SymbolIndex::TimeSigC, b, 0.6); });
    images.Register({2298, 2301},
                    [](QPainter& p, const QRectF& b) { DrawMusicSign(p, SymbolIndex::TimeSigCSplit, b, 0.9); });
}

} // namespace notepictures

// The note, rest and time-signature palettes' buttons.
void RegisterNoteImages(ButtonImages& images)
{
    // The three functions use separate ids, so their order does not matter.
    notepictures::RegisterNotePaletteImages(images);
    notepictures::RegisterRestPaletteImages(images);
    notepictures::RegisterTimeSigPaletteImages(images);
}

} // namespace qs
