/*
 * Paints a beam with the stems under it, and the dotted outline shown while it is dragged. Draw
 * checks the score object and its note counts, then takes one of two paths: a beam within one
 * chord goes through ChordHeads to DrawChordStem, and other beams go through BeamPlacement::Line
 * and StemGroups to DrawStemsAndBars. On both paths the places are measured before GraceNoteScope
 * is made, because that scope changes measures in the context which the drawing step then reads.
 * Drag needs only the beam's two end points and creates no such scope.
 */
#include "qscore/render/displaybeam.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/trace.h"
#include "platform/outputdevicetypeof.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/displayini.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/gracenotescope.h"
#include "qscore/markings/ibeamview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/render/beambars.h"
#include "qscore/render/beamplacement.h"
#include "qscore/render/notestemdrawing.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/locksong.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"
#include "qswindows/shapedrawing.h"

namespace qs {

namespace {

// Both coordinates are looked up before either is tested, so when both fail only the x error is
// logged. One failed coordinate empties the whole point.
std::optional<geom::Point<int>> HeadCentre(const INoteView& note, const RenderInput& input, OutputDeviceType device)
{
    const auto x = placement::XPosOf(note.Object(), input);
    const auto y = placement::PosOf(note.Object(), input, device);
    if (!x || !y) {
        QS_LOG(error) << fmt::format("{}", !x ? x.error().text : y.error().text);
        return std::nullopt;
    }
    return geom::Point<int>{*x, *y};
}

} // namespace

// Draw ignores its point and tick, since every place comes from the notes; the values passed here
// do not affect the picture.
void DisplayBeam::DrawPart(platform::Dc& dc) { Draw(dc, GetPosition(), -1); }

bool DisplayBeam::ChangesStateWhileDrawing() const
{
    // The answer looks at the owner alone and not at the note counts, so it is also true for a
    // grace beam that Draw leaves early.
    const IPartOwner* owner = GetOwner();
    const IBeamView* beam = owner != nullptr ? AsBeam(*owner) : nullptr;
    return beam != nullptr && beam->GetEnds().isGrace;
}

void DisplayBeam::Draw(platform::Dc& dc, geom::Point<int>, Tick)
{
    if (GetType() != DisplayObjectType::Beam) return;
    const auto object = GetMusicObject();
    // A display object without its score object reports it as a lost song.
    if (!LockSong(object ? object->GetSong() : std::weak_ptr<ISong>{})) return;
    const IBeamView* beam = object ? AsBeam(*object) : nullptr;
    if (beam == nullptr) return;
    const auto counts = beam->CountNotes();
    if (counts.objects == 0) {
        QS_LOG(warning) << "attempting to display beam with no attachments";
        return;
    }
    if (counts.objects == 1) {
        QS_LOG(warning) << "attempting to display beam attached to single object";
        return;
    }
    const win::BaseDeviceContext scope(&dc);
    const OutputDeviceType device = platform::OutputDeviceTypeOf(dc);
    const auto ends = beam->GetEnds();
    if (!ends.found) return;

    const RenderInput* input = Input();
    if (input == nullptr) return;
    IQSContext& context = input->Context();
    if (ends.oneChord) {
        // The heads are placed at the page's line gap; the stem is drawn at grace size.
        const auto heads = ChordHeads(*beam, *input, device);
        if (!heads) return;
        const GraceNoteScope grace(&dc, context, ends.isGrace);
        DrawChordStem(dc, *beam, *input, *heads);
        return;
    }
    // Measured at the page's line gap before a grace beam halves it.
    const win::Chord line = BeamPlacement::Line(*beam, *input);
    // Two attached objects are enough to get past the counts above, but stems and bars need two
    // beamable ones. The one-chord path has already returned and is not held to this.
    if (counts.beamable < 2) return;
    // The groups hold finished coordinates, so building them before the scope keeps them in step
    // with the line above. DrawStemsAndBars runs inside the scope and reads its gap and head width
    // at grace size.
    const auto groups = StemGroups(*beam, *input, device);
    const GraceNoteScope grace(&dc, context, ends.isGrace);
    DrawStemsAndBars(dc, *beam, context, line, groups);
}

// Walks the drawn notes once in list order, then decides the stubs in a second pass, because a
// group's answer depends on where later groups start. A note is compared only with the latest
// group, so the notes of a chord must be neighbours in the list: x values 100, 100, 140 give two
// groups, starting at 0 and 2.
std::vector<DisplayBeam::StemGroup> DisplayBeam::StemGroups(const IBeamView& beam, const RenderInput& input,
                                                            OutputDeviceType device)
{
    const IQSContext& context = input.Context();
    const DoubleDotted doubleDotted = DisplaySettings::DoubleDottedOf(&context.ViewSettings());
    const auto notes = beam.GetDrawnNotes();
    std::vector<StemGroup> groups;
    // Where each group's first note stands in the beam's list.
    std::vector<std::size_t> starts;
    for (std::size_t index = 0; index < notes.size(); ++index) {
        const auto& note = notes[index];
        const auto x = placement::XPosOf(note->Object(), input);
        if (!x) {
            // A note without an x is skipped in either case; only the place of the message depends
            // on whether a group exists yet.
            if (groups.empty()) {
                debug::Trace(__FILE__, "Draw", "FindXPos() is invalid", __LINE__);
            } else {
                QS_LOG(error) << fmt::format("{}", x.error().text);
            }
            continue;
        }
        const auto y = placement::PosOf(note->Object(), input, device);
        if (!y) {
            QS_LOG(error) << fmt::format("{}", y.error().text);
            continue;
        }
        const int tails = note->GetTailCount(doubleDotted);
        if (!groups.empty() && groups.back().x == *x) {
            StemGroup& group = groups.back();
            // The stem has to reach the head farthest from the beam. Heads at y 300 and 340 give
            // 340 for orientation 1 and 300 otherwise.
            group.endY = beam.GetOrientation() == 1 ? std::max(group.endY, *y) : std::min(group.endY, *y);
            group.tails = std::max(group.tails, tails);
            continue;
        }
        groups.push_back({*x, *y, tails, note->GetTick(), note->GetDuration(), note});
        // This is the index in the full list, so notes skipped for a failed place are still
        // counted when completedAt is worked out below.
        starts.push_back(index);
    }
    // A group's stubs are drawn when the group after it is complete, and they
    // are left out when the note two places before the one that completed
    // that group hides its tail: the group's own last note when the beam holds
    // no chords, but a note of the chord after it when that chord completes
    // it. The last group asks its own note.
    for (std::size_t k = 0; k < groups.size(); ++k) {
        if (k + 1 == groups.size()) {
            groups[k].stubsHidden = groups[k].note->IsTailHidden();
            continue;
        }
        // Three single notes start groups at 0, 1 and 2. Group 0 is completed at 2 and asks note
        // 0; group 1 has no group two places on, so it takes the list size 3 and asks note 1. At
        // least two groups exist here, so completedAt is 2 or more and the subtraction cannot
        // wrap.
        const std::size_t completedAt = k + 2 < groups.size() ? starts[k + 2] : notes.size();
        groups[k].stubsHidden = notes[completedAt - 2]->IsTailHidden();
    }
    return groups;
}

void DisplayBeam::DrawStemsAndBars(platform::Dc& dc, const IBeamView& beam, const IQSContext& context,
                                   const win::Chord& line, const std::vector<StemGroup>& groups) const
{
    const int gap = context.PageGeometry().GetLineGap();
    const int headWidth = context.PageGeometry().GetHeadWidth();
    const int orientation = beam.GetOrientation();
    const Colour colour = PartColour(dc);
    std::vector<BeamBars::Stem> stems;
    for (const StemGroup& group : groups) {
        win::DrawBeamStem(dc, orientation, line, group.x, group.endY, colour, gap, headWidth,
                          DisplaySettings::Of(&context.ViewSettings()).stemLineThickness);
        stems.push_back({group.x, group.tails, group.tick, group.duration, group.stubsHidden});
    }
    // Plan gets all the stems at once, in group order, because a run of bars spans from one x to
    // another.
    for (const BeamBars::Run& run : BeamBars::Plan(stems, gap)) {
        win::DrawBeamLines(dc, run.count, line, run.fromX, run.toX, orientation, colour, gap, headWidth);
    }
}

std::optional<DisplayBeam::ChordHeadsAt> DisplayBeam::ChordHeads(const IBeamView& beam, const RenderInput& input,
                                                                 OutputDeviceType device)
{
    const auto [highest, lowest] = beam.GetChordNotes();
    if (!highest || !lowest) return std::nullopt;
    // Both heads are looked up before the test, so a failure of each is logged. An empty result
    // makes Draw paint nothing.
    const auto high = HeadCentre(*highest, input, device);
    const auto low = HeadCentre(*lowest, input, device);
    if (!high || !low) return std::nullopt;
    return ChordHeadsAt{highest, lowest, *high, *low};
}

// Notes of one chord under a beam: one stem from the note farthest from the
// beam through the nearest, with the tail at its end.
void DisplayBeam::DrawChordStem(platform::Dc& dc, const IBeamView& beam, const RenderInput& input,
                                const ChordHeadsAt& heads) const
{
    const IQSContext& context = input.Context();
    const auto& [highest, lowest, high, low] = heads;
    const int gap = context.PageGeometry().GetLineGap();
    const int headWidth = context.PageGeometry().GetHeadWidth();
    win::BaseDeviceContext scope(&dc);
    scope.SelectPen(win::SolidPen(static_cast<int>(headWidth * 0.16 / 2.6), PartColour(dc)));
    // Half the pen's width, which puts the stem's outer edge on the edge of the head. At head
    // width 100 the pen is 6 and the inset 3, so the stem's centre is 47 from the head's centre.
    const int inset = static_cast<int>(headWidth * 0.08 / 2.6);
    // With a gap of 80 this is -8. Orientation 1 adds it and moves both ends of the line up by 8;
    // the other branch subtracts it and moves them down. A flipped head at the far end from the
    // beam reverses the shift.
    int s = -(gap / 10);
    if (beam.GetOrientation() == 1) {
        NoteStemDrawing::DrawStemAndTail(*highest, input, dc, high, true);
        if (lowest->IsHeadFlipped()) s = -s;
        const int x = low.x + (headWidth / 2 - inset);
        win::MoveTo(dc, x, low.y + s);
        win::LineTo(dc, x, high.y + s);
    } else {
        NoteStemDrawing::DrawStemAndTail(*lowest, input, dc, low, true);
        if (highest->IsHeadFlipped()) s = -s;
        const int x = high.x - (headWidth / 2 - inset);
        win::MoveTo(dc, x, high.y - s);
        win::LineTo(dc, x, low.y - s);
    }
}

void DisplayBeam::Drag(platform::Dc& dc, DragMode, const CursorPos& cursor, DisplayObjectType part)
{
    const ScoreCoord coord = cursor.coord;
    if (!coord.isValid) return;
    const auto object = GetMusicObject();
    const IBeamView* beam = object ? AsBeam(*object) : nullptr;
    if (beam == nullptr) {
        QS_LOG(error) << "attempting cast from MusicObjectImpl to Beam";
        return;
    }
    const RenderInput* input = Input();
    // The object is set here, because a null one would have left beam null above.
    if (input == nullptr || !LockSong(object->GetSong())) return;
    const IQSContext* context = &input->Context();
    const auto ends = beam->GetEnds();
    if (!ends.found || ends.oneChord) return;

    const int headWidth = context->PageGeometry().GetHeadWidth();
    // The context still gives full-size measures here, so the grace size is worked out directly: a
    // head width of 100 gives 25 instead of 50.
    const int offsetSize = ends.isGrace ? headWidth / 4 : headWidth / 2;
    const int offset = beam->GetOrientation() != 0 ? offsetSize : -offsetSize;
    const auto points = BeamPlacement::EndPoints(*beam, *input);
    if (!points) {
        QS_LOG(error) << fmt::format("{}", points.error().text);
        return;
    }
    const int x1 = points->firstX + offset;
    const int x2 = points->lastX + offset;
    const int leftY = points->leftY;
    const int rightY = points->rightY;
    const int y = cursor.pt.y;
    // Dragging the whole beam keeps its slope, with the cursor halfway between the ends. Ends at
    // 200 and 240 with the cursor at 300 become 280 and 320. For an end handle the values are
    // replaced below: that end takes the cursor's y and the other stays where it was.
    int newLeft = y - (rightY - leftY) / 2;
    int newRight = y + (rightY - leftY) / 2;
    if (part == DisplayObjectType::BeamLeft) {
        newLeft = y;
        newRight = rightY;
    } else if (part == DisplayObjectType::BeamRight) {
        newLeft = leftY;
        newRight = y;
    }
    const int gap = context->PageGeometry().GetLineGap();
    const int thickness = beam->GetOrientation() != 0 ? gap / 2 : -(gap / 2);
    // The first corner is repeated because a polyline does not close itself.
    const geom::Point<int> outline[] = {
        {x1, newLeft}, {x2, newRight}, {x2, newRight + thickness}, {x1, newLeft + thickness}, {x1, newLeft}};
    win::DrawXorDottedPolyline(dc, outline, context->ViewSettings().GetHighlightColour());
}

} // namespace qs
