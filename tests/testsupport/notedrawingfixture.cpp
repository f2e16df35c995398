/*
 * Sets up a song with a red track and fixed page measures, makes display parts of its notes and
 * beams, and reads back what was drawn. A test makes a part, draws it on a RecordingDc, then
 * passes that device to Signs or Lines, which turn the raw calls into values that can be compared
 * with ==.
 */
#include "testsupport/notedrawingfixture.h"

#include "qscore/context/controlflags.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/display/displayobject.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/displaybeam.h"
#include "qscore/render/displayobjectfactory.h"
#include "qswindows/symboltext.h"
#include "testsupport/kindcalls.h"
#include "testsupport/kitviews.h"
#include "testsupport/recordingdc.h"

namespace qs::test {

NoteDrawingFixture::NoteDrawingFixture()
{
    // The gap has to be set before the head width, which is fitted to it: a gap of 20 gives the
    // width of 26 that kHead expects.
    context.PageGeometry().SetLineGap(kGap);
    FitHeadWidthToLineGap(context.PageGeometry());
    ShowSong();
    track = MakeTrack({.name = "t", .colour = static_cast<int>(kRed.value), .velocity = 100});
}

std::shared_ptr<Note> NoteDrawingFixture::MakeNote(Tick duration, SharpOrFlat accidental)
{
    return SongKit::MakeNote({.pitch = 35, .duration = duration, .track = track, .accidental = accidental});
}

std::shared_ptr<DisplayObject> NoteDrawingFixture::Part(const std::shared_ptr<IMusicObjectView>& object,
                                                        DisplayObjectType type, geom::Point<int> position,
                                                        geom::Rect<int> rect)
{
    return std::dynamic_pointer_cast<DisplayObject>(
        DisplayObjectFactory::Create(position, rect, object, type, nullptr, -1, PainterOf(*object)));
}

std::shared_ptr<DisplayObject> NoteDrawingFixture::Part(const std::shared_ptr<Note>& note, DisplayObjectType type,
                                                        geom::Point<int> position, geom::Rect<int> rect)
{
    return Part(ObjectOf(note), type, position, rect);
}

std::shared_ptr<DisplayBeam> NoteDrawingFixture::BeamPart(const std::shared_ptr<Beam>& beam, DisplayObjectType type,
                                                          geom::Point<int> position)
{
    const auto object = ObjectOf(beam);
    // Built directly and not through the factory, so the caller gets a DisplayBeam without a cast.
    // Its rectangle is empty, and only the position places it.
    return std::make_shared<DisplayBeam>(position, geom::Rect<int>{}, object, type, nullptr, -1, PainterOf(*object));
}

void NoteDrawingFixture::ChangeFlags(void (*change)(ControlFlags&))
{
    // The change is made on a copy that then replaces the old flags, so a holder of the earlier
    // pointer does not see its flags change.
    auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
    change(*flags);
    context.Services().SetControlFlags(flags);
}

std::vector<NoteDrawingFixture::Sign> NoteDrawingFixture::Signs(const RecordingDc& dc)
{
    std::vector<Sign> signs;
    for (const auto& call : dc.CallsNamed("TextOut")) {
        // The sign is found backwards, by comparing the drawn text with the text of each symbol.
        // The first match wins, and text that matches no symbol is left out of the result.
        for (SymbolIndex sign : AllSymbolIndices()) {
            if (win::SymbolText(static_cast<int>(sign)) == call.text) {
                signs.push_back({sign, call.points[0]});
                break;
            }
        }
    }
    return signs;
}

std::vector<NoteDrawingFixture::Line> NoteDrawingFixture::Lines(const RecordingDc& dc)
{
    std::vector<Line> lines;
    // Each recorded call carries both ends of its line and the pen from the device state saved
    // with it, so a later change of pen does not alter earlier lines.
    for (const auto& call : dc.CallsNamed("LineTo")) lines.push_back({call.points[0], call.points[1], call.state.pen});
    return lines;
}

} // namespace qs::test
