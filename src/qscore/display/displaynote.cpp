/*
 * Draws a note in two ways: part by part for the page, and whole under the pointer during a drag.
 * For the page, DrawPart leads through Draw to DrawKind, which picks one drawing method by the
 * part's type and hands it measures from PageSettings. Grace notes and parts without page settings
 * take a detour through DrawAlone, which reads those measures afresh. Drag does not use the part's
 * type or PageSettings: it takes its measures from the note's context and places head, stem, tail,
 * dots, accidental and accent around the pointer.
 */
#include "qscore/display/displaynote.h"

#include <algorithm>
#include <optional>

#include "common/logger.h"
#include "platform/outputdevicetypeof.h"
#include "qscore/base/cursorpos.h"
#include "qscore/base/stemlengths.h"
#include "qscore/base/stemorientation.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/displayrequests.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/gracenotescope.h"
#include "qscore/display/idisplayowner.h"
#include "qscore/display/inotedrawing.h"
#include "qscore/display/pagefonts.h"
#include "qscore/display/pagesettings.h"
#include "qscore/display/partcolours.h"
#include "qscore/song/locksong.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"
#include "qswindows/symboldrawing.h"

namespace qs {

namespace {

// Taken off both ends of the part's box: a box from 10 to 40 gets a line from 15 to 35.
constexpr int kLedgerInset = 5;

// For the drag image, which has no PageSettings at hand: the font is looked up through the context
// for each sign.
void DrawSign(platform::Dc& dc, const IQSContext& context, SymbolIndex sign, geom::Point<int> at)
{
    win::DrawSymbol(dc, sign, at, PageFonts::Second(context));
}

// For the parts of the page: the font comes ready with the settings.
void DrawSign(platform::Dc& dc, const PageSettings& settings, SymbolIndex sign, geom::Point<int> at)
{
    win::DrawSymbol(dc, sign, at, settings.secondFont);
}

// Gives one sign at most. A double flat yields a single flat, and a double sharp without its own
// symbol a single sharp; DrawDraggedAccidental adds the second sign itself. An empty result means
// there is nothing to draw.
std::optional<SymbolIndex> AccidentalSign(SharpOrFlat accidental, bool useDoubleSharpSymbol)
{
    switch (accidental) {
    case SharpOrFlat::Sharp:
        return SymbolIndex::SHARP;
    case SharpOrFlat::Natural:
        return SymbolIndex::NATURAL;
    case SharpOrFlat::DoubleSharp:
        return useDoubleSharpSymbol ? SymbolIndex::DOUBLESHARP : SymbolIndex::SHARP;
    case SharpOrFlat::Flat:
    case SharpOrFlat::DoubleFlat:
        return SymbolIndex::FLAT;
    default:
        return std::nullopt;
    }
}

std::optional<SymbolIndex> AccentSign(Accent accent)
{
    switch (accent) {
    case Accent::Staccato:
        return SymbolIndex::STACCATO;
    case Accent::Staccatissimo:
        return SymbolIndex::VERYSTACCATO;
    case Accent::Martelato:
        return SymbolIndex::STRONG;
    case Accent::Marcato:
        return SymbolIndex::MARCATO;
    case Accent::Tenuto:
        return SymbolIndex::FIRM;
    default:
        return std::nullopt;
    }
}

// Black while the pointer drags: the drag image inverts cleanly.
Colour StemColour(const INoteDrawing& note, const platform::Dc& dc)
{
    // The colour depends on the output device; a note that gives none is drawn black.
    const auto colour = note.GetTrackColour(platform::OutputDeviceTypeOf(dc));
    if (!colour) return Colour{0};
    if (IsPointerDragging(*note.GetContext())) return Colour{0};
    return *colour;
}

} // namespace

// Draw leaves its position and tick unread and takes the place from GetPosition, so the -1 has no
// effect.
void DisplayNote::DrawPart(platform::Dc& dc) { Draw(dc, GetPosition(), -1); }

void DisplayNote::Draw(platform::Dc& dc, geom::Point<int>, Tick)
{
    const IDisplayOwner* owner = GetOwner();
    const INoteDrawing* note = owner != nullptr ? owner->GetNoteDrawing() : nullptr;
    // The checks come first because the steps below use the note and its context without asking
    // again.
    if (!note || !OwnerSongStands()) return;
    // Ledger lines belong to the stave: full size, also a grace note's.
    const bool grace = GetType() != DisplayObjectType::NoteLedgerLines && note->GetGraceType() == 1;
    // Page settings serve parts of full size only. On a page, a grace note's ledger lines
    // therefore go straight to DrawKind, while its head goes to DrawAlone.
    const PageSettings* page = OnPage() != nullptr ? OnPage()->Settings() : nullptr;
    if (page != nullptr && !grace) {
        DrawKind(dc, *note, *page);
        return;
    }
    DrawAlone(dc, *note, grace);
}

// A grace note reads the measures its scope halved; a part drawn alone reads
// what stands now.
void DisplayNote::DrawAlone(platform::Dc& dc, const INoteDrawing& note, bool grace) const
{
    IQSContext& context = *note.GetContext();
    // Declared outside the condition so that the scope lasts until DrawKind has returned. It must
    // stand before PageSettings::Read, or a grace note would be drawn with full-size measures.
    std::optional<GraceNoteScope> graceSize;
    if (grace) graceSize.emplace(&dc, context, true);
    DrawKind(dc, note, PageSettings::Read(context));
}

void DisplayNote::DrawKind(platform::Dc& dc, const INoteDrawing& note, const PageSettings& settings) const
{
    switch (GetType()) {
    case DisplayObjectType::NoteLedgerLines:
        DrawLedgerLines(dc, settings);
        break;
    case DisplayObjectType::NoteTail:
        DrawTail(dc, note, settings);
        break;
    case DisplayObjectType::Note:
        DrawHead(dc, note, settings);
        break;
    case DisplayObjectType::NoteAccident:
        if (note.GetShowAccidental()) DrawAccidental(dc, note, settings);
        break;
    case DisplayObjectType::NoteStem:
        DrawStem(dc, note, settings);
        break;
    case DisplayObjectType::NoteDot:
        DrawSign(dc, settings, SymbolIndex::HEADDOT, GetPosition());
        break;
    case DisplayObjectType::NoteAccent:
        DrawAccent(dc, note, settings);
        break;
    default:
        break;
    }
}

std::tuple<NoteType, Dot> DisplayNote::NoteTypeOf(const INoteDrawing& note, const PageSettings& settings) const
{
    // The page's crotchet duration is used only while its song stands; otherwise the note works
    // out its type without it.
    if (OnPage() != nullptr && OnPage()->SongStands()) {
        return note.GetDisplayedNoteType(OnPage()->CrotchetDuration(), settings.doubleDotted);
    }
    return note.GetDisplayedNoteType();
}

void DisplayNote::DrawHead(platform::Dc& dc, const INoteDrawing& note, const PageSettings& settings) const
{
    const ControlFlags& flags = *settings.flags;
    const int gap = settings.lineGap;
    // GetPosition is the centre of the head, and the sign is set half a head width to the left and
    // half a gap down. With a gap of 8, a head width of 10 and the centre at 100,50, a crotchet
    // goes to 95,54, a semibreve to 93,54 and a breve to 91,54.
    geom::Point<int> at{GetPosition().x - settings.headWidth / 2, GetPosition().y + gap / 2};
    // Stands for the types the switch does not name, so the shorter notes share the crotchet's
    // head. A drum head skips the switch and is not shifted for long notes.
    SymbolIndex sign = flags.crotchetHead;
    if (note.GetHeadType() == HeadType::Drum) {
        sign = flags.drumHead;
    } else {
        switch (std::get<NoteType>(NoteTypeOf(note, settings))) {
        case NoteType::Minim:
            sign = flags.minimHead;
            break;
        case NoteType::Semibreve:
            sign = flags.semiBreveHead;
            at.x -= gap / 4;
            break;
        case NoteType::Breve:
            sign = flags.breveHead;
            at.x -= gap / 2;
            break;
        default:
            break;
        }
    }
    DrawSign(dc, settings, sign, at);
}

void DisplayNote::DrawTail(platform::Dc& dc, const INoteDrawing& note, const PageSettings& settings) const
{
    const auto sign = StemLengths::TailSign(std::get<NoteType>(NoteTypeOf(note, settings)), note.GetOrientation() == 1);
    // A type without a tail gives no sign, and nothing is drawn.
    if (sign) DrawSign(dc, settings, *sign, GetPosition());
}

void DisplayNote::DrawStem(platform::Dc& dc, const INoteDrawing& note, const PageSettings& settings) const
{
    int width = settings.stemWidth;
    if (note.GetGraceType() == 1) width /= 2;
    win::BaseDeviceContext scope(&dc);
    scope.SelectPen(win::SolidPen(width, PartColour(dc)));
    const geom::Rect<int> rect = GetRect();
    const int x = GetPosition().x;
    // Both ends are drawn in by the pen's width: a box from 20 to 60 with a width of 2 gives a
    // line from 22 to 58. Taking the smaller and larger edge makes the result the same for a box
    // whose top and bottom are swapped.
    win::MoveTo(dc, x, std::min(rect.top, rect.bottom) + width);
    win::LineTo(dc, x, std::max(rect.top, rect.bottom) - width);
    // A grace note played before its beat is crossed through.
    if (note.GetGraceType() == 1 && note.GetPlayTickOffset() < 0) {
        // The stroke runs through the middle of the box at 45 degrees and spans its width. With
        // the middle at 100,40 and h at 4, orientation 0 gives 104,44 to 96,36, and any other
        // gives 104,36 to 96,44.
        const int cx = (rect.left + rect.right) / 2;
        const int cy = (rect.top + rect.bottom) / 2;
        const int h = (rect.right - rect.left) / 2;
        const int rise = note.GetOrientation() == 0 ? h : -h;
        win::MoveTo(dc, cx + h, cy + rise);
        win::LineTo(dc, cx - h, cy - rise);
    }
}

void DisplayNote::DrawAccidental(platform::Dc& dc, const INoteDrawing& note, const PageSettings& settings) const
{
    const auto sign = AccidentalSign(note.GetAccidental(), settings.flags->useDoubleSharpSymbol);
    if (!sign) return;
    const int gap = settings.lineGap;
    DrawSign(dc, settings, *sign, {GetPosition().x - gap / 2, GetPosition().y + gap / 2});
}

void DisplayNote::DrawAccent(platform::Dc& dc, const INoteDrawing& note, const PageSettings& settings) const
{
    if (const auto sign = AccentSign(note.GetAccent())) DrawSign(dc, settings, *sign, GetPosition());
}

// Black whatever the track's colour: ledger lines are part of the stave.
void DisplayNote::DrawLedgerLines(platform::Dc& dc, const PageSettings& settings) const
{
    const int gap = settings.lineGap;
    // Without a line gap there is no next line to step to.
    if (gap < 1) return;
    win::BaseDeviceContext scope(&dc);
    scope.SelectPen(win::SolidPen(settings.ledgerWidth, Colour{0}));
    const geom::Point<int> position = GetPosition();
    const geom::Rect<int> rect = GetRect();
    // The position marks the edge of the box where the lines begin: at the top they run down,
    // otherwise up.
    const bool down = position.y == rect.top;
    const int step = down ? gap : -gap;
    // Starts one step away, so no line is drawn at the position itself. With a gap of 8, a
    // position of 50 at the top and a bottom of 70, lines fall at 58 and 66.
    for (int y = position.y + step; down ? y <= rect.bottom : y >= rect.top; y += step) {
        win::MoveTo(dc, rect.left + kLedgerInset, y);
        win::LineTo(dc, rect.right - kLedgerInset, y);
    }
}

// Works out the stem from the head's centre alone, without a part's box. useStemDirection chooses
// which of the note's two orientations decides the side; Drag passes false and so follows
// GetOrientation.
void DisplayNote::DrawStemAndTail(const INoteDrawing& note, platform::Dc& dc, geom::Point<int> headCentre,
                                  bool useStemDirection)
{
    const IQSContext* context = note.GetContext();
    const int gap = context->GetLineGap();
    const int headWidth = context->GetHeadWidth();
    // Pen and inset are fractions of the head width, cut to whole units: a width of 52 gives a pen
    // of 3 and an inset of 1.
    const int width = static_cast<int>(headWidth * 0.16 / 2.6);
    const int inset = static_cast<int>(headWidth * 0.08 / 2.6);
    win::BaseDeviceContext scope(&dc);
    scope.SelectPen(win::SolidPen(width, StemColour(note, dc)));

    const bool up = useStemDirection ? note.GetStemOrientation() == StemOrientation::Up : note.GetOrientation() == 1;
    // Where the stem begins, measured from the head's centre; below zero is higher. With a gap of
    // 20 an upward stem starts at -2 on a normal head and at -10 on others. A downward stem turns
    // the sign round, and a flipped head turns it once more.
    int start = note.GetHeadType() == HeadType::Normal ? -(gap / 10) : -(gap / 2);
    if (!up) start = -start;
    if (note.IsHeadFlipped()) start = -start;
    // An upward stem stands at the head's right edge, a downward one at its left, both drawn in by
    // the inset: 125 or 75 for a centre of 100, a head width of 52 and an inset of 1.
    const int x = up ? headCentre.x + (headWidth / 2 - inset) : headCentre.x - (headWidth / 2 - inset);

    const NoteType type = std::get<NoteType>(note.GetDisplayedNoteType());
    // The length is subtracted for both directions, so one below zero puts the end under the head.
    const int end = headCentre.y - StemLengths::Length(type, up, gap);
    if (const auto tail = StemLengths::TailSign(type, up)) {
        // Placed from the same corner Drag uses for an ordinary head, not from the stem's end.
        DrawSign(dc, *context, *tail, {headCentre.x - headWidth / 2, headCentre.y + gap / 2});
    }
    if (!StemLengths::HasStem(type)) return;
    win::MoveTo(dc, x, headCentre.y + start);
    win::LineTo(dc, x, end);
}

// Paints the whole note, whatever part type is passed, with the head's centre at the pointer.
// Without a valid coordinate, a song or a note it returns before drawing anything.
void DisplayNote::Drag(platform::Dc& dc, DragMode, const CursorPos& cursor, DisplayObjectType)
{
    const ScoreCoord coord = cursor.coord;
    if (!coord.isValid) return;
    const auto object = GetMusicObject();
    // A display object without its score object reports it as a lost song.
    if (!LockSong(object ? object->GetSong() : std::weak_ptr<ISong>{})) return;
    // Relies on the lock above having turned away a missing object.
    const INoteDrawing* note = object->GetNoteDrawing();
    if (!note) return;
    const IQSContext& context = *note->GetContext();
    const win::BaseDeviceContext scope =
        win::make_basedevicecontext(&dc, PageFonts::Music(context), platform::OutputDeviceTypeOf(dc));

    const int gap = context.GetLineGap();
    const geom::Point<int> pt = cursor.pt;
    const geom::Point<int> head{pt.x - context.GetHeadWidth() / 2, pt.y + gap / 2};
    const bool normal = note->GetHeadType() == HeadType::Normal;
    const auto [type, dots] = note->GetDisplayedNoteType();

    // The dots follow the head as it was actually placed. With a gap of 20, a head width of 24 and
    // the pointer at 100, a normal breve goes to 80 with its dot sign at 100, a semibreve to 85
    // with 95, and other heads to 88 with 88.
    int dotX = head.x;
    switch (type) {
    case NoteType::Breve: {
        const int x = normal ? pt.x - gap : head.x;
        DrawSign(dc, context, normal ? SymbolIndex::BREVEHEAD : SymbolIndex::DRUMHEAD, {x, head.y});
        dotX = normal ? x + gap : x;
        break;
    }
    case NoteType::Semibreve: {
        const int x = normal ? pt.x - 3 * gap / 4 : head.x;
        DrawSign(dc, context, normal ? SymbolIndex::SEMIBREVEHEAD : SymbolIndex::DRUMHEAD, {x, head.y});
        dotX = normal ? x + gap / 2 : x;
        break;
    }
    default: {
        const SymbolIndex sign = !normal                   ? SymbolIndex::DRUMHEAD
                                 : type == NoteType::Minim ? SymbolIndex::MINIMHEAD
                                                           : SymbolIndex::CROTCHETHEAD;
        DrawSign(dc, context, sign, head);
        // Reached only from this branch: breves and semibreves get neither stem nor tail.
        DrawStemAndTail(*note, dc, pt, false);
        break;
    }
    }
    if (dots != Dot::None) DrawSign(dc, context, SymbolIndex::HEADDOT, {dotX, head.y});
    // A double dot passes both conditions, and its second sign stands two thirds of a gap further
    // right.
    if (dots == Dot::Double) DrawSign(dc, context, SymbolIndex::HEADDOT, {dotX + 2 * gap / 3, head.y});

    DrawDraggedAccidental(dc, *note, head);
    DrawDraggedAccent(dc, *note, head, type);
}

void DisplayNote::DrawDraggedAccidental(platform::Dc& dc, const INoteDrawing& note, geom::Point<int> head)
{
    const IQSContext& context = *note.GetContext();
    const int gap = context.GetLineGap();
    // Matches the cases where AccidentalSign gives a single sign for a double accidental. A double
    // sharp with its own symbol needs no second one.
    const bool twoSigns =
        note.GetAccidental() == SharpOrFlat::DoubleFlat ||
        (note.GetAccidental() == SharpOrFlat::DoubleSharp && !context.GetControlFlags()->useDoubleSharpSymbol);
    const auto sign = AccidentalSign(note.GetAccidental(), context.GetControlFlags()->useDoubleSharpSymbol);
    if (!sign) return;
    // With the head at 88 and a gap of 20 the first sign goes to 68 and the second to 48.
    DrawSign(dc, context, *sign, {head.x - gap, head.y});
    if (twoSigns) DrawSign(dc, context, *sign, {head.x - 2 * gap, head.y});
}

void DisplayNote::DrawDraggedAccent(platform::Dc& dc, const INoteDrawing& note, geom::Point<int> head, NoteType type)
{
    const IQSContext& context = *note.GetContext();
    const auto sign = AccentSign(note.GetAccent());
    if (!sign) return;
    const int gap = context.GetLineGap();
    const bool up = note.GetOrientation() == 1;
    // One gap above the head, which also holds for a downward stem. The branches below change it
    // only for an upward stem.
    geom::Point<int> at{head.x, head.y - gap};
    const bool aboveStem = note.GetAccent() == Accent::Staccatissimo || note.GetAccent() == Accent::Martelato;
    if (!aboveStem) {
        if (up) at.y = head.y + gap;
    } else if (up) {
        const int a = StemLengths::HasStem(type) ? 1 : 0;
        // Counts half gaps above the head, to clear the upward stem; the shortest types named here
        // need more. The test for a missing stem comes last because it overrides the others. With
        // the head at 88,200 and a gap of 20, a stemmed note at 8 puts the accent at 98,120, and
        // one without a stem at 88,180.
        int k = 8;
        if (type == NoteType::HemiDemiSemiQuaver) k = 11;
        if (type == NoteType::DemiSemiQuaver) k = 9;
        if (!StemLengths::HasStem(type)) k = 2;
        at = {head.x + gap * a / 2, head.y - gap * k / 2};
    }
    DrawSign(dc, context, *sign, at);
}

} // namespace qs
