/*
 * Paints one part of a note per object, the part being chosen by the object's type. Draw finds the
 * note behind the part and picks the settings: the page's own for a full-size part on a page,
 * otherwise those DrawAlone reads from the context. Both ways meet in DrawKind, which hands over
 * to one method for each kind of part. Those methods take their measures from the settings they
 * are given, so the same code serves a full-size note and a grace note.
 */
#include "qscore/render/displaynote.h"

#include <algorithm>
#include <optional>

#include "qscore/base/stemlengths.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/gracenotescope.h"
#include "qscore/display/pagesettings.h"
#include "qscore/display/partcolours.h"
#include "qscore/objects/inoteview.h"
#include "qscore/render/notesigns.h"
#include "qscore/render/renderinput.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"
#include "qswindows/symboldrawing.h"

namespace qs {

namespace {

constexpr int kLedgerInset = 5;

void DrawSign(platform::Dc& dc, const PageSettings& settings, SymbolIndex sign, geom::Point<int> at)
{
    win::DrawSymbol(dc, sign, at, settings.secondFont);
}

// Null without an owner, so that callers have one pointer to test.
const INoteView* OwnerNote(const IPartOwner* owner) { return owner != nullptr ? AsNote(*owner) : nullptr; }

} // namespace

// Draw ignores both the point and the tick, so the values passed here do not affect the drawing.
void DisplayNote::DrawPart(platform::Dc& dc) { Draw(dc, GetPosition(), -1); }

// Every part of a grace note answers alike, its ledger lines too: the list asks
// whichever of them it meets first.
bool DisplayNote::ChangesStateWhileDrawing() const
{
    const INoteView* note = OwnerNote(GetOwner());
    return note != nullptr && note->GetGraceType() == 1;
}

void DisplayNote::Draw(platform::Dc& dc, geom::Point<int>, Tick)
{
    const INoteView* note = OwnerNote(GetOwner());
    if (!note || !OwnerSongStands()) return;
    // Ledger lines belong to the stave: full size, also a grace note's.
    const bool grace = GetType() != DisplayObjectType::NoteLedgerLines && note->GetGraceType() == 1;
    // Stays null for a part on no page as well as for a page without settings; both are then drawn
    // by DrawAlone.
    const PageSettings* page = OnPage() != nullptr ? OnPage()->Settings() : nullptr;
    // A grace note passes by the page's settings even where there are some, because its halved
    // measures only exist inside the scope DrawAlone opens.
    if (page != nullptr && !grace) {
        DrawKind(dc, *note, *page);
        return;
    }
    DrawAlone(dc, *note, grace);
}

// A grace note reads the measures its scope halved; a part drawn alone reads
// what stands now.
void DisplayNote::DrawAlone(platform::Dc& dc, const INoteView& note, bool grace) const
{
    const RenderInput* input = Input();
    if (input == nullptr) return;
    IQSContext& context = input->Context();
    // Declared outside the condition so that the scope lasts until the function returns. It has to
    // be set before PageSettings::Read below, or a grace note would be drawn from full-size
    // measures.
    std::optional<GraceNoteScope> graceSize;
    if (grace) graceSize.emplace(&dc, context, true);
    DrawKind(dc, note, PageSettings::Read(context));
}

void DisplayNote::DrawKind(platform::Dc& dc, const INoteView& note, const PageSettings& settings) const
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
        // Asked at each drawing, so a part already in the list follows the note's flag.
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

std::tuple<NoteType, Dot> DisplayNote::NoteTypeOf(const INoteView& note, const PageSettings& settings) const
{
    // The page's crotchet duration is used only while the page's song stands; otherwise the note
    // works out its type without one.
    if (OnPage() != nullptr && OnPage()->SongStands()) {
        return note.GetDisplayedNoteType(OnPage()->CrotchetDuration(), settings.doubleDotted);
    }
    return note.GetDisplayedNoteType(settings.doubleDotted);
}

void DisplayNote::DrawHead(platform::Dc& dc, const INoteView& note, const PageSettings& settings) const
{
    const ControlFlags& flags = *settings.flags;
    const int gap = settings.lineGap;
    // The sign starts half a head left of the position and half a gap below it. With a head width
    // of 12 and a gap of 10, position (100, 50) gives (94, 55); a semibreve then moves on to x 92
    // and a breve to x 89.
    geom::Point<int> at{GetPosition().x - settings.headWidth / 2, GetPosition().y + gap / 2};
    SymbolIndex sign = flags.crotchetHead;
    // Tested before the duration: a drum note has the same head for every note type and is not
    // shifted.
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
        // The remaining types keep the crotchet head chosen above.
        default:
            break;
        }
    }
    DrawSign(dc, settings, sign, at);
}

void DisplayNote::DrawTail(platform::Dc& dc, const INoteView& note, const PageSettings& settings) const
{
    // The result is empty for a note type without a tail sign, and nothing is drawn then.
    const auto sign = StemLengths::TailSign(std::get<NoteType>(NoteTypeOf(note, settings)), note.GetOrientation() == 1);
    if (sign) DrawSign(dc, settings, *sign, GetPosition());
}

void DisplayNote::DrawStem(platform::Dc& dc, const INoteView& note, const PageSettings& settings) const
{
    int width = settings.stemWidth;
    // Integer division: a width of 6 becomes 3, and a width of 1 becomes 0.
    if (note.GetGraceType() == 1) width /= 2;
    win::BaseDeviceContext scope(&dc);
    scope.SelectPen(win::SolidPen(width, PartColour(dc)));
    const geom::Rect<int> rect = GetRect();
    const int x = GetPosition().x;
    // Taking the smaller and the larger edge lets the rectangle stand either way up. The line is
    // shortened by the pen's width at both ends: edges 100 and 160 with width 4 give a stem from
    // 104 to 156.
    win::MoveTo(dc, x, std::min(rect.top, rect.bottom) + width);
    win::LineTo(dc, x, std::max(rect.top, rect.bottom) - width);
    // A grace note played before its beat is crossed through.
    if (note.GetGraceType() == 1 && note.GetPlayTickOffset() < 0) {
        // The stroke runs at 45 degrees through the rectangle's centre, as wide as the rectangle.
        // For x 40 to 60 and y 100 to 160, orientation 0 gives (60, 140) to (40, 120), any other
        // orientation (60, 120) to (40, 140).
        const int cx = (rect.left + rect.right) / 2;
        const int cy = (rect.top + rect.bottom) / 2;
        const int h = (rect.right - rect.left) / 2;
        const int rise = note.GetOrientation() == 0 ? h : -h;
        win::MoveTo(dc, cx + h, cy + rise);
        win::LineTo(dc, cx - h, cy - rise);
    }
}

void DisplayNote::DrawAccidental(platform::Dc& dc, const INoteView& note, const PageSettings& settings) const
{
    const auto sign = notesigns::AccidentalSign(note.GetAccidental(), settings.flags->useDoubleSharpSymbol);
    if (!sign) return;
    const int gap = settings.lineGap;
    DrawSign(dc, settings, *sign, {GetPosition().x - gap / 2, GetPosition().y + gap / 2});
}

void DisplayNote::DrawAccent(platform::Dc& dc, const INoteView& note, const PageSettings& settings) const
{
    if (const auto sign = notesigns::AccentSign(note.GetAccent())) DrawSign(dc, settings, *sign, GetPosition());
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
    // The position lies on one edge of the rectangle and the lines step away from it, the first a
    // whole gap off. With a gap of 10 and position y 100, a rectangle from 100 to 125 gets lines
    // at 110 and 120, one from 75 to 100 at 90 and 80.
    const bool down = position.y == rect.top;
    const int step = down ? gap : -gap;
    for (int y = position.y + step; down ? y <= rect.bottom : y >= rect.top; y += step) {
        win::MoveTo(dc, rect.left + kLedgerInset, y);
        win::LineTo(dc, rect.right - kLedgerInset, y);
    }
}

} // namespace qs
