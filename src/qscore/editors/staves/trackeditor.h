#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>

#include "common/colour.h"
#include "qscore/context/dialogargs/editselectedargs.h"
#include "qscore/editors/staves/choosetrackargs.h"
#include "qscore/editors/staves/edittrackargs.h"

namespace qs {
class ControlFlags;
class IQSContext;
class ISong;
class Track;
} // namespace qs

namespace qs::dlg {

struct EditorContext;

// The lowest and highest values a track takes, as stored.
inline constexpr int kHighestPatch = 127;
inline constexpr int kHighestVelocity = 127;
inline constexpr int kLargestPitchOffset = 127;

// A confirmed Edit Track record, with channel and patch as stored (from 0).
struct TrackEdit {
    std::string title;
    bool visible{false};
    bool editable{false};
    bool printable{false};
    bool selected{false};
    std::optional<bool> selectNotes;
    int channel{0};
    int patch{0};
    std::int16_t pitchOffset{0};
    int velocity{0};
    Colour colour;
};

// The record for the track: its values, the context's patch names with its
// patch selected, whether it is selected and its counts of notes, beams,
// ties and slurs.
[[nodiscard]] EditTrackArgs FillEditTrackArgs(const std::shared_ptr<Track>& track, const ISong& song,
                                              const IQSContext& context);
// Why the track cannot take the title: none given, or another track of the
// song has it (names compare without regard to letter case).
[[nodiscard]] std::optional<std::string> TrackTitleRefusal(const ISong& song, const Track& track,
                                                           const std::string& title);
// A title is required and must be no other track's (letter case aside);
// channel, patch, velocity and pitch offset must be ones a track can play.
[[nodiscard]] std::expected<TrackEdit, std::string> ConvertEditTrackArgs(const EditTrackArgs& args, const ISong& song,
                                                                         const Track& track, const ControlFlags& flags);
// Applies into the step the caller opened. Showing, printing, locking and
// the selection always apply; the rest only to a track that is editable
// once the lock was applied.
void ApplyTrackEdit(ISong& song, const std::shared_ptr<Track>& track, const TrackEdit& edit);
// Runs Edit Track over the track and applies it as one undoable step "Edit
// Track". Nothing while the song plays; true on OK.
bool EditTrack(const EditorContext& editors, const std::shared_ptr<Track>& track);
// Select Track's list: every track of the song by name, the first one chosen.
[[nodiscard]] ChooseTrackArgs FillChooseTrackArgs(const ISong& song);
// An Edit Selected record that moves objects to the track and leaves every
// other property of theirs alone.
[[nodiscard]] data::EditSelectedArgs MoveToTrackArgs(const std::string& track);
// Merge Track's first half: the user picks in Select Track the track that
// takes every object of this one, and they move there in the step
// "Edit Selected". The track itself cannot be picked: Select Track stays
// open with the reason. False, and nothing changed, for a locked track,
// while playing or on Cancel.
bool MoveTrackObjects(const EditorContext& editors, const std::shared_ptr<Track>& track);

} // namespace qs::dlg
