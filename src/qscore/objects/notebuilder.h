#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "qscore/base/scorecoord.h"
#include "qscore/objects/inotebuilder.h"
#include "qscore/objects/note.h"
#include "qscore/song/isong.h"

namespace qs {

class IEditSettings;

// Keeps every note start that waits for its end and makes a note when the end
// comes. The track and stave lists are the caller's: it keeps them alive for
// the builder's life and may add to them.
class NoteBuilder final : public INoteBuilder {
public:
    // One note start waiting for its end.
    struct PendingStart {
        std::shared_ptr<Track> track;
        std::shared_ptr<Stave> stave;
        Tick tick{0};
        NotePitch pitch{0};
        MidiPitch midiPitch{0};
        std::uint32_t velocity{0};
        // 0xFFFF: the note plays with its track's patch.
        std::uint32_t patch{0};
        std::uint32_t channel{0};
        SharpOrFlat accidental{SharpOrFlat::None};
        // The entry of the caller's track and stave lists.
        std::size_t index{0};
        std::vector<AfterTouch> afterTouch;
    };

    // Where a step-entered note goes, asked when the note ends: the page's
    // marker, which the recording hands over; none leaves the note where it
    // was played.
    using StepPlace = std::function<std::optional<ScoreCoord>()>;

    // Notes whose pitch lies outside the program's note pitch limits (both
    // included) are refused. The notes are made with the services' song,
    // notifier, undo manager and control flags; a step-entered note takes
    // its length and looks from the edit settings' current tool. Empty
    // without a song.
    [[nodiscard]] static std::unique_ptr<INoteBuilder> Create(const ScoreServices& services,
                                                              const IEditSettings* editSettings,
                                                              const TrackVector* tracks, const StaveVector* staves,
                                                              StepPlace stepPlace = {});

    NoteBuilder(const ScoreServices& services, const IEditSettings* editSettings, std::shared_ptr<ISong> song,
                const TrackVector* tracks, const StaveVector* staves, NotePitch lowestPitch, NotePitch highestPitch,
                StepPlace stepPlace = {});

    [[nodiscard]] std::size_t GetPendingCount() const override { return m_pendingCount; }
    [[nodiscard]] std::vector<NoteMessage> EndsOfPendingBefore(Tick tick) const override;
    std::tuple<std::shared_ptr<Note>, Result> AddNoteEvent(const NoteMessage& message, unsigned& noteCount,
                                                           DoubleDotted doubleDotted, NoteEntryMode mode,
                                                           NoteSource source) override;
    bool AddAfterTouch(Tick tick, MidiPitch midiPitch, NotePitch pitch, std::uint8_t channel,
                       std::uint8_t pressure) override;

    Result AddNoteStart(const NoteMessage& message);
    std::tuple<std::shared_ptr<Note>, Result> AddNoteEnd(const NoteMessage& message, unsigned& noteCount,
                                                         NoteEntryMode mode, NoteSource source);

private:
    using Queue = std::vector<PendingStart>;

    [[nodiscard]] bool IsInRange(NotePitch pitch) const { return pitch >= m_lowestPitch && pitch <= m_highestPitch; }
    [[nodiscard]] bool IsKnownIndex(std::size_t index) const;
    [[nodiscard]] static int KeyOf(std::uint32_t channel, MidiPitch midiPitch);
    [[nodiscard]] Queue* QueueFor(std::uint32_t channel, MidiPitch midiPitch);
    // The waiting start an end closes: the oldest of the same velocity, else the oldest.
    [[nodiscard]] static Queue::iterator FindStart(Queue& queue, std::uint32_t velocity);
    [[nodiscard]] std::uint8_t NoteChannel(const NoteMessage& end, NoteEntryMode mode, NoteSource source) const;
    [[nodiscard]] std::shared_ptr<Note> MakeNote(const PendingStart& start, const NoteMessage& end,
                                                 std::uint8_t channel, NoteEntryMode mode) const;

    ScoreServices m_services;
    const IEditSettings* m_editSettings;
    std::shared_ptr<ISong> m_song;
    const TrackVector* m_tracks;
    const StaveVector* m_staves;
    NotePitch m_lowestPitch;
    NotePitch m_highestPitch;
    StepPlace m_stepPlace;
    // The waiting starts by key and channel, each in arrival order: a file
    // with many held notes pairs each end without walking every start.
    std::unordered_map<int, Queue> m_pending;
    std::size_t m_pendingCount{0};
};

} // namespace qs
