/*
 * Turns mouse gestures on a beam into edits of it. Start opens the undo operation, named for the
 * part that was grabbed, and Finish turns the vertical travel into whole steps and moves the ends.
 * Finish opens no operation itself, so Start has to come first; a double click opens its own.
 */
#include "qscore/tools/beamgestures.h"

#include "common/rounding.h"
#include "common/stringtable.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/displayini.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/layout.h"
#include "qscore/markings/beam.h"
#include "qscore/render/beamgauge.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"

namespace qs {

namespace {

constexpr int kFlipBeamString = 376;
constexpr int kMoveBeamString = 377;
constexpr int kAdjustBeamString = 378;

} // namespace

void BeamGestures::Start(IQSContext&, MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType part) const
{
    const auto* beam = dynamic_cast<const Beam*>(&object);
    if (beam == nullptr || !beam->DraggableEnds()) return;
    const auto song = LockSong(beam->GetSong());
    if (!song) return;
    // Any part other than the beam and its two ends opens no operation.
    if (part == DisplayObjectType::Beam) {
        song->StartNewOperation(LoadProgramString(kMoveBeamString), 1);
    } else if (part == DisplayObjectType::BeamLeft || part == DisplayObjectType::BeamRight) {
        song->StartNewOperation(LoadProgramString(kAdjustBeamString), 1);
    }
}

void BeamGestures::Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType, const CursorPos& cursor,
                          NotePitch, const std::shared_ptr<IDisplayable>& part) const
{
    auto* beam = dynamic_cast<Beam*>(&object);
    if (beam == nullptr || beam->IsPlayerPlaying()) return;
    const RenderInput* input = RenderInputOf(context);
    if (input == nullptr) return;
    // With a gap of 8 and a drag of 10 down, 10 * 2.0 / 8 = 2.5 rounds to 3 steps, and MoveEnds
    // gets -3. A gap of zero or less gives 0 steps, which avoids the division.
    const int gap = input->Geometry().GetLineGap();
    // Half a line gap is one pitch step; dragging down lowers the beam.
    const int steps = gap > 0 ? RoundHalfAwayFromZero((cursor.dragPt.y - cursor.mouseDownPt.y) * 2.0 / gap) : 0;
    const auto type = part ? part->GetType() : DisplayObjectType::Beam;
    const auto ends = beam->DraggableEnds();
    const Layout* layout = input->GetLayout();
    // Stays null without ends or a layout. The local keeps the ruler alive while MoveEnds uses the
    // raw pointer.
    const auto ruler = ends && layout ? layout->GetRulerForTick(ends->first->GetTick()) : nullptr;
    const auto* display = input->View().GetDisplayIni();
    // An end stays put only when the opposite one was grabbed: BeamLeft gives true, false, and the
    // beam itself, or no part, moves both. The call is made for 0 steps too.
    beam->MoveEnds(-steps, type != DisplayObjectType::BeamRight, type != DisplayObjectType::BeamLeft, ruler.get(),
                   display ? display->minBeamExtension : 6, BeamGauge(*beam, *input));
}

void BeamGestures::LButtonDblClk(IQSContext&, MusicObjectImpl& object, geom::Point<int>, DisplayObjectType) const
{
    auto* beam = dynamic_cast<Beam*>(&object);
    if (beam == nullptr) return;
    const auto song = LockSong(beam->GetSong(), "unable to lock song.");
    if (!song) return;
    song->StartNewOperation(LoadProgramString(kFlipBeamString), 1);
    // 1 becomes 0 and any other orientation becomes 1.
    beam->SetOrientation(beam->GetOrientation() == 1 ? 0 : 1);
}

} // namespace qs
