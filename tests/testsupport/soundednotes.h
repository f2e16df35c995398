#pragma once

// What a Standard MIDI File sounds, read by the tests' own parser and not by
// the program's reader: every note with its key, channel, the program and
// volume its channel holds when it is struck, the tempo and key signature
// in force, its start and its length. Two files that sound the same give
// the same notes once their ticks are put on one scale.
//
// The file is played as a sequencer merges its tracks: by tick, then track,
// then place in the track. A note-off ends the oldest sounding note of its
// key and channel in its own track that was struck with the note-off's
// velocity, else the oldest (the program's writer gives each note-off its
// note's velocity, so that notes of a key that overlap are told apart); a
// note still sounding when its key is struck again there and nothing ends it
// ends at that strike, and one still sounding at its track's end ends there
// (a note struck as its track ends has no time to sound and is none).
// Controllers, volume and tempo at a note's own tick count for it; a program
// change counts when it comes before the note-on in that order.
//
// Heard as a synthesiser hears it instead, a channel sounds one note of a key
// at a time, whatever track it came from: a note-off or a new strike of the
// key on the channel ends it, and a note that would sound for no time is
// none. A note-off at the tick of a strike that ended a note struck before
// is that note's, as sequencers write a key struck again. Markers, cue
// points, System Exclusive messages and key pressure are kept too.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "testsupport/timedmidimessage.h"

namespace qs::test {

struct SoundedNote {
    std::int64_t start{0};
    std::int64_t length{0};
    int key{0};
    int channel{0};
    int program{0};
    int volume{100};
    // Beats a minute, rounded to the nearest.
    int tempo{120};
    // Sharps (below 0 flats) and 1 for minor, of the key signature in force.
    int sharps{0};
    int minor{0};
    // The track chunk it was read from, and its note-on's place there: what
    // comes at its tick before it in the merged file counts for it.
    int chunk{0};
    int place{0};
    // Its start and length in microseconds, by the tempi in force.
    std::int64_t startMicros{0};
    std::int64_t lengthMicros{0};

    [[nodiscard]] auto Order() const { return std::tuple(start, channel, key, length, program, volume, tempo); }
};

// A program, volume, tempo or key signature as the file sets it.
struct SettingChange {
    enum class Kind : std::uint8_t { Program, Volume, Tempo, Key };
    std::int64_t tick{0};
    int chunk{0};
    Kind kind{Kind::Program};
    int channel{0};
    // Microseconds a crotchet for a tempo; sharps times 2 plus 1 for minor for a key.
    int value{0};
    // Its place in its chunk.
    int place{0};
};

// A marker, a cue point, a System Exclusive message or a key's pressure:
// what a file holds for the player's or a synthesiser's sake beside its notes.
struct FileSign {
    enum class Kind : std::uint8_t { Marker, CuePoint, SysEx, KeyPressure };
    std::int64_t tick{0};
    Kind kind{Kind::Marker};
    // The text, the System Exclusive message's bytes after its F0, or the
    // pressure message's bytes with its status.
    std::string bytes;

    [[nodiscard]] auto Order() const { return std::tuple(tick, kind, bytes); }
};

struct SoundedFile {
    int format{1};
    int division{0};
    // In the order of their start, then channel and key.
    std::vector<SoundedNote> notes;
    // In the order of the merged file.
    std::vector<SettingChange> changes;
    // In the order of the merged file.
    std::vector<FileSign> signs;
};

// How the notes of a key are told apart.
enum class Hearing : std::uint8_t {
    // Within a track, note-offs paired by velocity, as the program's own files are written.
    TrackByVelocity,
    // Per channel across every track, as a synthesiser plays the merged file.
    Synthesiser,
    // As a synthesiser plays each track alone: the MIDI import reads a
    // track's notes apart from the others'.
    TrackAsSynthesiser,
    // So, but where a track's note-off ends nothing of its own track, it ends
    // the note of its key another track sounds on its channel; and a note its
    // own track never ends again ends at the next strike or note-off of its
    // key by any track: the import takes those ends as a synthesiser does.
    TrackAsImported,
};

[[nodiscard]] std::expected<SoundedFile, std::string> ParseSoundedNotes(const std::string& bytes,
                                                                        Hearing hearing = Hearing::TrackByVelocity);
[[nodiscard]] std::expected<SoundedFile, std::string> ParseSoundedNotesFile(const std::filesystem::path& path,
                                                                            Hearing hearing = Hearing::TrackByVelocity);

// Messages sent to a MIDI device at their milliseconds, in the order sent,
// heard as a synthesiser hears them: one track at 500 ticks a crotchet of
// 500,000 microseconds, so that a tick is a millisecond.
[[nodiscard]] SoundedFile HeardMessages(const std::vector<TimedMidiMessage>& messages);

// The file with every tempo at the whole beats a minute nearest to it, as a
// song holds tempi: its notes' times as a song of it plays them.
[[nodiscard]] SoundedFile WithWholeTempi(const SoundedFile& file);

// The notes with their ticks on a scale of division ticks to the crotchet,
// each end rounded as a reader that scales the file rounds it (halves away
// from zero). What each note plays under is found again on that scale: a
// change and a note that land on one tick can only stand in one order, that
// of the merged file (by chunk, then place in the chunk).
[[nodiscard]] SoundedFile Rescaled(const SoundedFile& file, int division);
// A file on a song's ticks (Rescaled) as a song holds it: a note its track
// strikes again within the tick it starts on gives way to the later strike,
// since a track holds one note of a key on a channel at a tick, and a note
// shorter than a tick is held for one, the least a song holds. leftOut,
// when given, counts the notes that gave way.
[[nodiscard]] SoundedFile HeldOnTicks(SoundedFile scaled, std::size_t* leftOut = nullptr);

// What differs between the notes of two files on one scale, the first few
// spelt out; empty when they sound the same. A note's start and length may
// differ by up to tolerance ticks.
[[nodiscard]] std::string SoundDifferences(const SoundedFile& expected, const SoundedFile& actual,
                                           std::int64_t tolerance = 0);

// What is compared of each note.
struct SoundComparison {
    // Starts and lengths within this many ticks, or microseconds when inTime.
    std::int64_t tolerance{0};
    // Times in microseconds rather than ticks; then the tempo and key signature are not compared.
    bool inTime{false};
    // The tempo and key signature each note is read under, when not inTime:
    // the key signature is the page's, not the sound's.
    bool keySignatures{true};
    // Only channel, start and length, exactly at the start: what a page
    // writes of a note's time, its key being written by its staff step and accidentals.
    bool onlyTimes{false};
};
[[nodiscard]] std::string SoundDifferences(const SoundedFile& expected, const SoundedFile& actual,
                                           const SoundComparison& comparison);

// The markers, cue points, System Exclusive and key pressure messages of one file missing
// from the other on one scale, the first few spelt out; empty when both hold the same.
[[nodiscard]] std::string SignDifferences(const SoundedFile& expected, const SoundedFile& actual);

// Every note-on that sounds in a Standard MIDI File, as (tick at `crotchet`
// ticks a crotchet, key); empty when the file cannot be read.
[[nodiscard]] std::multiset<std::pair<std::int64_t, int>> SoundingNoteOns(const std::filesystem::path& path,
                                                                          int crotchet);

} // namespace qs::test
