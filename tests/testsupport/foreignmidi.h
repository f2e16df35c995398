#pragma once

// Standard MIDI Files written as other programs write them, from a seed:
// formats 0 and 1, divisions from 96 to 960, note-offs as 0x8n and as 0x9n
// of velocity 0, in and out of running status, stray note-offs, tracks of
// one channel and tracks that play several with program changes on each in
// the middle, a track that sets no program or volume and plays on another
// track's channel, sharps and flats in several keys let go before, on and
// after the bar line and struck again in the next bar, unisons on two
// channels, chords, keys struck again with and without a note-off between,
// All Notes Off, a drum track of note-ons only, a set-up track of signs
// without notes, keys below what a song holds, tempi of odd microseconds;
// and, when asked, what real files do besides (AsRealFilesDo).

#include <string>

namespace qs::test {

struct ForeignMidiOptions {
    // Notes let go by a note-on of velocity 0.
    bool zeroVelocityNoteOffs{true};
    // Note-offs of keys that are not sounding.
    bool strayNoteOffs{true};
    // One key struck on two channels of a track at once.
    bool unisonsOnTwoChannels{true};
    // One key struck twice at one tick on one channel.
    bool doubleStrikes{true};
    // Keys below the lowest a song holds (0 to 14).
    bool lowKeys{true};
    // The choices below are left to the seed unless set.
    // Format 0 or 1.
    int format{-1};
    // Every track in running status, letting its notes go by all three kinds of note-off.
    bool mixedNoteOffsInRunningStatus{false};
    // The first part's track plays on at least two channels.
    bool severalChannels{false};
    // Key signatures of flats only.
    bool flatKeys{false};
    // A drum track whose keys 37 and 38 are struck together on every beat.
    bool drumsStruckTogether{false};
    // Program changes in the middle of a part that come right after a
    // note-on of their channel at its own tick, as a sequencer that records
    // a change of sound just as a key is struck writes them.
    bool programsAfterNoteOns{false};
    // The set-up track of signs, where the seed gives one, comes last, after
    // the parts whose keys it sets.
    bool setupTrackLast{false};
    // Every format-1 file has the set-up track, and it holds the time
    // signatures too, the metre changing at a bar line in the middle of the
    // file where the seed says.
    bool metresInTheSetupTrack{false};

    // What real files do besides, each where the seed says:
    // Parts' tracks with no track name, or an empty one.
    bool unnamedTracks{false};
    // Tracks of one to three events and no notes, before and after the
    // parts: a marker, a cue point, the General MIDI reset, a part's
    // channel's volume, pan or reverb.
    bool smallSetupTracks{false};
    // A key struck again while it sounds, the two let go by one note-off.
    bool restrikesWithOneNoteOff{false};
    // Volume and pan set just after the start, before the notes that follow.
    bool controlsBeforeNotes{false};
    // Two programs on one channel at one tick, each before a note-on.
    bool twoProgramsAtOneTick{false};
    // Tracks of lyrics with no channel and no notes.
    bool lyricTracks{false};
    // Key pressure while notes sound.
    bool keyPressure{false};
    // A key signature at nearly every bar.
    bool manyKeyChanges{false};
};

// Every choice of real files above on.
[[nodiscard]] ForeignMidiOptions AsRealFilesDo(ForeignMidiOptions options = {});

struct ForeignMidiFile {
    // The choices made, for the report.
    std::string description;
    std::string bytes;
};

[[nodiscard]] ForeignMidiFile MakeForeignMidiFile(unsigned seed, const ForeignMidiOptions& options = {});

// Keys below this are below the lowest pitch a song holds with the default
// settings in any key signature.
inline constexpr int kLowestKeptKey = 16;

} // namespace qs::test
