#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "common/musictypes.h"
#include "common/sharporflat.h"
#include "qscore/base/doubledotted.h"

namespace qs {

class Note;

// Pairs the note-on and note-off messages of MIDI into notes. The MIDI file
// reader and MIDI recording each use one of their own.
class INoteBuilder {
public:
    enum class Result : int {
        // A note was made, or a start was recorded (then there is no note).
        Done = 0,
        // An end found no waiting start.
        NoStart = 1,
        // The pitch, or the track and stave index, is outside what the builder
        // takes; nothing was recorded.
        OutOfRange = 2,
    };
    // 1 places a note at the step-entry cursor with the note tool's length;
    // every other value places it where it was played.
    enum class NoteEntryMode : int { Played = 0, Step = 1 };
    enum class NoteSource : int { MidiFile = 0, Recording = 1 };

    // One note message as the caller read it.
    struct NoteMessage {
        Tick tick{0};
        MidiPitch midiPitch{0};
        NotePitch pitch{0};
        std::uint16_t velocity{0};
        std::uint16_t patch{0};
        std::uint8_t channel{0};
        // The upper half of the status byte: 0x80 or 0x90.
        std::uint8_t command{0x90};
        // Picks the entry of the caller's track and stave lists.
        std::size_t index{0};
        SharpOrFlat accidental{SharpOrFlat::None};
        // A file's own time of the message, finer than the song's ticks; -1
        // when it has none (the tick then stands for it).
        std::int64_t instant{-1};
        // An end that another track's note-off or strike gives the note in a
        // file: it ends the note that sounds, even at the instant the key is
        // struck again.
        bool fromOtherTrack{false};
    };

    virtual ~INoteBuilder() = default;

    [[nodiscard]] virtual std::size_t GetPendingCount() const = 0;
    // A note made, with the message that ended it (a note-off, or the
    // strike or the tick that ended a note nothing else ended).
    struct MadeNote {
        std::shared_ptr<Note> note;
        NoteMessage end;
    };
    // Ends every note of a file still waiting for its end at the tick (the
    // end of its track): those of a key struck again are ended as a
    // synthesiser ends them (below). A start at or after the tick makes no
    // note; unended counts them. A note shorter than a tick of the song,
    // which waits for its key's next strike to tell whether it can sound,
    // is made too. noteCount counts every note made.
    [[nodiscard]] virtual std::vector<MadeNote> EndPending(Tick tick, unsigned& noteCount, std::size_t& unended) = 0;
    // The notes of a file that the last message made besides the one it
    // handed back: where a key is struck again before its note ends, the
    // notes of the key are made together once none of them waits for its end.
    [[nodiscard]] virtual std::vector<MadeNote> TakeNotesMade() = 0;
    // The strikes of a file's keys let go, or struck again, at their own
    // tick, which sound for no time and so made no note, since last taken:
    // each with its tick, key, pitch, accidental and index.
    [[nodiscard]] virtual std::vector<NoteMessage> TakeNotesOfNoLength() = 0;
    // A finished note comes back with Done; the caller files it. noteCount
    // counts every note made.
    virtual std::tuple<std::shared_ptr<Note>, Result> AddNoteEvent(const NoteMessage& message, unsigned& noteCount,
                                                                   DoubleDotted doubleDotted, NoteEntryMode mode,
                                                                   NoteSource source) = 0;
    // Key pressure for the waiting start of the key and channel, kept as an
    // offset from the start. Always true.
    virtual bool AddAfterTouch(Tick tick, MidiPitch midiPitch, NotePitch pitch, std::uint8_t channel,
                               std::uint8_t pressure) = 0;
};

} // namespace qs
