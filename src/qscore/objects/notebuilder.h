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
        // The file's own time of the note-on, or its tick.
        std::int64_t instant{0};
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
    [[nodiscard]] std::vector<MadeNote> EndPending(Tick tick, unsigned& noteCount, std::size_t& unended) override;
    [[nodiscard]] std::vector<MadeNote> TakeNotesMade() override;
    [[nodiscard]] std::vector<NoteMessage> TakeNotesOfNoLength() override;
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

    // The starts and ends of one key of a file from a strike while it still
    // sounded until none of its starts waits for its end. Where every end
    // found a start of its own velocity (the program's own files: its writer
    // gives each note-off its note's velocity) the notes are paired so; else
    // they are ended as a synthesiser ends them: a strike ends the note the
    // key still sounds, and an end the note that sounds.
    struct Restruck {
        struct Step {
            // The start's entry in starts; for an end, the start the
            // velocities pair it with.
            std::size_t start{0};
            bool isEnd{false};
            NoteMessage end;
        };
        std::vector<PendingStart> starts;
        std::vector<Step> steps;
        // The starts that no end has been paired with yet, in arrival order.
        std::vector<std::size_t> open;
        bool exact{true};
    };
    struct KeyState {
        // The starts waiting for their end, in arrival order.
        Queue waiting;
        // A file's key struck again before its note ended: its notes wait
        // until none of its starts does.
        std::optional<Restruck> restruck;
    };

    [[nodiscard]] bool IsInRange(NotePitch pitch) const { return pitch >= m_lowestPitch && pitch <= m_highestPitch; }
    [[nodiscard]] bool IsKnownIndex(std::size_t index) const;
    [[nodiscard]] static int KeyOf(std::uint32_t channel, MidiPitch midiPitch);
    [[nodiscard]] Queue* QueueFor(std::uint32_t channel, MidiPitch midiPitch);
    // The start a key's after-touch goes to: the one that sounds.
    [[nodiscard]] PendingStart* SoundingStart(std::uint32_t channel, MidiPitch midiPitch);
    void AddRestruckStart(KeyState& key, PendingStart start);
    // The end of a file's note of a key struck again; the notes go to m_made once none waits.
    void AddRestruckEnd(KeyState& key, const NoteMessage& message, unsigned& noteCount);
    // The notes of the group as a synthesiser sounds them, the last ended at
    // the tick when given (counting in unended a start at or after it).
    void SoundRestruck(const Restruck& group, std::optional<Tick> endTick, unsigned& noteCount, std::size_t* unended);
    // A note of a file from its start to the end (at endInstant in the
    // file's own time), into m_made; none for an end at or before the
    // start, which leaves it no time to sound.
    void MakeFileNote(const PendingStart& start, Tick endTick, std::int64_t endInstant, const NoteMessage* end,
                      unsigned& noteCount);
    // The note a file's start and end make; none, counted, where they come
    // at one instant. One that ends within the tick it starts on is held
    // back (ShortNote) and made none here.
    [[nodiscard]] std::shared_ptr<Note> FileNote(const PendingStart& start, NoteMessage end, std::int64_t endInstant,
                                                 unsigned& noteCount);
    // A strike of a key at the tick settles the short note the key holds back:
    // struck again within its tick the note cannot sound, else it sounds one tick.
    void SettleShortNote(std::uint32_t channel, MidiPitch midiPitch, Tick strike, unsigned& noteCount);
    void MakeShortNote(const PendingStart& start, NoteMessage end, unsigned& noteCount);
    void LeaveOut(const PendingStart& start);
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
    std::unordered_map<int, KeyState> m_pending;
    std::size_t m_pendingCount{0};
    // The notes a file's message made besides the one handed back.
    std::vector<MadeNote> m_made;
    // Where the message being read comes from: only a file's are held back.
    NoteSource m_source{NoteSource::Recording};
    std::vector<NoteMessage> m_notesOfNoLength;
    // A file's note that ends within the tick it starts on, by key and
    // channel: held one tick, the least a song holds, where its key is free
    // for it, which only the key's next strike tells.
    struct ShortNote {
        PendingStart start;
        NoteMessage end;
    };
    std::unordered_map<int, ShortNote> m_shortNotes;
};

} // namespace qs
