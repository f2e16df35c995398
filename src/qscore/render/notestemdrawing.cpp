/*
 * Draws a note's stem as a line and its tail as a music symbol, both placed from the centre of the
 * head. Sizes scale with the page's head width and line gap, and the note's type decides whether
 * there is a tail, a stem, both or neither. The pen is selected before the line is drawn, in the
 * track's colour or black.
 */
#include "qscore/render/notestemdrawing.h"

#include "platform/outputdevicetypeof.h"
#include "qscore/base/stemlengths.h"
#include "qscore/base/stemorientation.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/idisplayrequests.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/pagefonts.h"
#include "qscore/objects/inoteview.h"
#include "qscore/render/renderinput.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"
#include "qswindows/symboldrawing.h"

namespace qs {

namespace {

// Black while the pointer drags: the drag image inverts cleanly.
Colour StemColour(const INoteView& note, const RenderInput& input, const platform::Dc& dc)
{
    const auto colour = note.GetTrackColour(platform::OutputDeviceTypeOf(dc));
    if (!colour) return Colour{0};
    if (input.Requests().IsPointerDragging()) return Colour{0};
    return *colour;
}

} // namespace

void NoteStemDrawing::DrawStemAndTail(const INoteView& note, const RenderInput& input, platform::Dc& dc,
                                      geom::Point<int> headCentre, bool useStemDirection)
{
    const IQSContext* context = &input.Context();
    const int gap = context->PageGeometry().GetLineGap();
    const int headWidth = context->PageGeometry().GetHeadWidth();
    // Both values are cut to whole units: a head width of 60 gives a pen width of 3 (from 3.69)
    // and an inset of 1 (from 1.84).
    const int width = static_cast<int>(headWidth * 0.16 / 2.6);
    const int inset = static_cast<int>(headWidth * 0.08 / 2.6);
    win::BaseDeviceContext scope(&dc);
    scope.SelectPen(win::SolidPen(width, StemColour(note, input, dc)));

    const bool up = useStemDirection ? note.GetStemOrientation() == StemOrientation::Up : note.GetOrientation() == 1;
    // Offset from the head's centre, negative being upwards. With a gap of 20 an upward stem
    // starts 2 above the centre of a normal head and 10 above any other; a downward stem or a
    // flipped head each reverse the sign.
    int start = note.GetHeadType() == HeadType::Normal ? -(gap / 10) : -(gap / 2);
    if (!up) start = -start;
    if (note.IsHeadFlipped()) start = -start;
    // An upward stem stands at the head's right edge, a downward one at its left, moved in by the
    // inset: 29 from the centre for a head width of 60.
    const int x = up ? headCentre.x + (headWidth / 2 - inset) : headCentre.x - (headWidth / 2 - inset);

    const NoteType type = std::get<NoteType>(note.GetDisplayedNoteType(DisplaySettings::DoubleDottedOf(&input.View())));
    const int end = headCentre.y - StemLengths::Length(type, up, gap);
    if (const auto tail = StemLengths::TailSign(type, up)) {
        win::DrawSymbol(dc, *tail, {headCentre.x - headWidth / 2, headCentre.y + gap / 2}, PageFonts::Second(*context));
    }
    // Tested after the tail, so a tail sign does not depend on this answer.
    if (!StemLengths::HasStem(type)) return;
    win::MoveTo(dc, x, headCentre.y + start);
    win::LineTo(dc, x, end);
}

} // namespace qs
