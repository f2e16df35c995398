/*
 * Turns a place on the page into the settings of a new object and files it in the song. AddAt and
 * AddText file the object they are given, AddCopyAt files a copy in one call, and UnfiledCopy only
 * prepares one. The filing functions first check that nothing is playing and that the song still
 * exists; whatever an object needs is set before it is added.
 */
#include "qscore/tools/placing.h"

#include <cmath>

#include "common/logger.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/layout/clickplacement.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysigutils.h"
#include "qscore/markings/text.h"
#include "qscore/objects/filingplace.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"

namespace qs::placing {

namespace {

// Entered in triplet mode, the object plays two thirds of its written length.
void EnterAsTriplet(MusicObjectImpl& object)
{
    // The offset is negative and rounded to the nearest tick: a duration of 480 gets -160 and
    // plays 320, one of 200 gets -67 and plays 133.
    object.SetPlayDurationTickOffset(static_cast<int>(std::round(object.GetDuration() / -3.0)));
    object.SetTripletFlag(1);
}

} // namespace

// The tick and stave only serve to find the line and the clef here; neither is set on the object,
// so the caller must have done that before.
void AddAt(IQSContext& context, MusicObjectImpl& object, const std::shared_ptr<Stave>& stave, Tick tick,
           DisplayPitch staffPosition)
{
    // The player reads the lists from its timer thread.
    if (object.IsPlayerPlaying()) return;
    const auto song = LockSong(object.SongLink());
    if (!song) return;
    const auto* layout = LayoutOf(context);
    if (!layout || !layout->GetRulerForTick(tick)) return;
    if (!stave) {
        QS_LOG(error) << "cannot place " << object.GetTypeName() << ": no stave at tick " << tick;
        return;
    }
    const auto clef = bl::KeySigUtils::ClefForTick(song->GetKeySigList(), tick, stave.get());
    if (!clef) {
        QS_LOG(error) << clef.error().text;
        return;
    }
    // A staff position means a pitch only under a clef, so the clef has to be found first.
    object.SetPitch(PitchUtils::DisplayPitchToNotePitch((*clef)->GetClefType(), object.GetGroup(), staffPosition));
    if (context.EditSettings().GetUseTriplets() && context.EditSettings().GetAdjustNoteLengths()) {
        EnterAsTriplet(object);
    }
    object.AddToSong();
}

void AddCopyAt(IQSContext& context, const MusicObjectImpl& original, const ClickPlacement& place,
               const std::shared_ptr<Track>& track)
{
    // The player reads the lists from its timer thread.
    if (original.IsPlayerPlaying()) return;
    // The lock only tests that the song is still there. The line and the pitch were already looked
    // up for the click and come with the place.
    if (!LockSong(original.SongLink()) || !place.tickOnPage) return;
    const auto stave = place.coord.stave.lock();
    if (!stave) {
        QS_LOG(error) << "cannot place " << original.GetTypeName() << ": no stave at tick " << place.coord.tick;
        return;
    }
    if (!place.pitch) {
        QS_LOG(error) << place.pitch.error().text;
        return;
    }
    // A kind that does not move between staves is filed with a null stave, though the click itself
    // must still have one.
    const auto& edit = context.EditSettings();
    (void)FileCopyAt(original, {.tick = place.coord.tick,
                                .track = track,
                                .stave = original.IsMovable() ? stave : nullptr,
                                .pitch = *place.pitch,
                                .asTriplet = edit.GetUseTriplets() && edit.GetAdjustNoteLengths()});
}

std::shared_ptr<MusicObjectImpl> UnfiledCopy(const MusicObjectImpl& original, const ClickPlacement& place,
                                             const std::shared_ptr<Track>& track)
{
    // Null when the clone is missing or of another type; NoteTool then takes the click as not
    // confirmed and places nothing.
    auto copy = std::dynamic_pointer_cast<MusicObjectImpl>(original.CloneForUndo());
    if (copy)
        copy->SetPlaceBeforeFiling(place.coord.tick, track, copy->IsMovable() ? place.coord.stave.lock() : nullptr);
    return copy;
}

void AddText(IQSContext& context, MusicObjectImpl& object)
{
    auto* found = dynamic_cast<Text*>(&object);
    if (found == nullptr) return;
    Text& text = *found;
    if (text.IsPlayerPlaying()) return;
    if (!LockSong(text.SongLink())) return;
    // Only a text still marked as new takes the current page; one that already has its pages keeps
    // them.
    if (text.GetOnPages() == Text::kNewText) text.SetOnPages(context.ViewSettings().GetCurrentPage());
    text.AddToSong();
}

} // namespace qs::placing
