#pragma once

// What a Standard MIDI File sounds, read by the tests' own parser and not by
// the program's reader: every note with its key, channel, the program and
// volume its channel holds when it is struck, the tempo and key signature
// in force, its start and its length. Two files that sound the same give
// the same notes once their ticks are put on one scale.
//
// The file is played as a sequencer merges its tracks: by tick, then track,
// then place in the track. In its own track, a strike of a key that still
// sounds on its channel ends its note there, as a synthesiser ends it (a
// strike at the note's own tick leaves no note of it), a note-off ends the
// note its key sounds, and one still sounding at its track's end ends there
// (a note struck as its track ends
// has no time to sound and is none). Controllers, volume and tempo at a
// note's own tick count for it; a program change counts when it comes
// before the note-on in that order.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
    // Ended by a strike of its key, not by a note-off or its track's end.
    bool struckAgain{false};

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

struct SoundedFile {
    int format{1};
    int division{0};
    // In the order of their start, then channel and key.
    std::vector<SoundedNote> notes;
    // In the order of the merged file.
    std::vector<SettingChange> changes;
};

[[nodiscard]] std::expected<SoundedFile, std::string> ParseSoundedNotes(const std::string& bytes);
[[nodiscard]] std::expected<SoundedFile, std::string> ParseSoundedNotesFile(const std::filesystem::path& path);

// The notes with their ticks on a scale of division ticks to the crotchet,
// each end rounded as a reader that scales the file rounds it (halves away
// from zero). What each note plays under is found again on that scale: a
// change and a note that land on one tick can only stand in one order, that
// of the merged file (by chunk, then place in the chunk).
[[nodiscard]] SoundedFile Rescaled(const SoundedFile& file, int division);

// What differs between the notes of two files on one scale, the first few
// spelt out; empty when they sound the same. A note's start and length may
// differ by up to tolerance ticks.
[[nodiscard]] std::string SoundDifferences(const SoundedFile& expected, const SoundedFile& actual,
                                           std::int64_t tolerance = 0);

// Every note-on that sounds in a Standard MIDI File, as (tick at `crotchet`
// ticks a crotchet, key); empty when the file cannot be read.
[[nodiscard]] std::multiset<std::pair<std::int64_t, int>> SoundingNoteOns(const std::filesystem::path& path,
                                                                          int crotchet);

} // namespace qs::test
