#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <gsl/gsl>

#include "common/musictypes.h"
#include "common/sharporflat.h"
#include "qscore/objects/note.h"
#include "qscore/song/isong.h"

namespace qs {

class INotifier;
class IUndoManager;

// Pairs note-on and note-off messages into notes for a set of tracks and
// staves (by index). A note-off, or a note-on with velocity 0, ends the
// oldest pending note of its key and channel. Notes are made but not filed:
// the caller adds them to the song.
class NoteBuilder {
public:
    enum class Result : int { Made = 0, Pending = 1, OutOfRange = 2 };

    // One note message as the caller read it.
    struct NoteEvent {
        Tick tick{0};
        MidiPitch key{0};
        NotePitch pitch{0};
        int velocity{0};
        std::uint16_t patch{0};
        int channel{0};
        // 0x80 or 0x90: status and 0xF0.
        int statusKind{0x90};
        std::size_t trackIndex{0};
        SharpOrFlat accidental{SharpOrFlat::None};
    };

    // Notes whose pitch lies outside lowestPitch to highestPitch are refused.
    [[nodiscard]] static std::unique_ptr<NoteBuilder> Create(IQSContext* context, const std::shared_ptr<ISong>& song,
                                                             const TrackVector& tracks, const StaveVector& staves,
                                                             NotePitch lowestPitch, NotePitch highestPitch);

    NoteBuilder(IQSContext* context, std::shared_ptr<ISong> song, TrackVector tracks, StaveVector staves,
                NotePitch lowestPitch, NotePitch highestPitch);

    // The finished note comes back with Made; noteCount counts it.
    std::pair<Result, std::shared_ptr<Note>> AddNoteEvent(const NoteEvent& event, unsigned& noteCount);
    // Key pressure for the pending note of the key and channel, as an offset from its start.
    void AddAfterTouch(Tick tick, MidiPitch key, int channel, int pressure);
    [[nodiscard]] std::size_t GetPendingCount() const { return m_pendingCount; }

private:
    struct Pending {
        NoteEvent start;
        std::vector<AfterTouchEntry> afterTouch;
    };
    [[nodiscard]] static int KeyOf(int channel, MidiPitch key) { return channel * 128 + key; }
    [[nodiscard]] std::shared_ptr<Note> Finish(Pending& pending, Tick endTick) const;

    IQSContext* m_context;
    std::shared_ptr<ISong> m_song;
    TrackVector m_tracks;
    StaveVector m_staves;
    NotePitch m_lowestPitch;
    NotePitch m_highestPitch;
    std::unordered_map<int, std::vector<Pending>> m_pending;
    std::size_t m_pendingCount{0};
};

} // namespace qs
