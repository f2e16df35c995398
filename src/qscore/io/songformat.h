#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qs::io::songformat {

// The frame of the binary song file: what every revision holds where.
inline constexpr std::string_view kMagic = "quill stave";
inline constexpr std::size_t kHeaderSize = 20;
inline constexpr int kOldestRevision = 24;
inline constexpr int kNewestRevision = 78;
inline constexpr int kExportRevision = 74;
inline constexpr std::uint16_t kEndOfList = 0xFFFF;
inline constexpr std::uint16_t kStaveOpening = 0xFFFE;
inline constexpr std::uint16_t kNoLink = 255;
inline constexpr std::size_t kTextFieldSize = 256;
inline constexpr std::size_t kNameFieldSize = 80;
inline constexpr std::size_t kOldNameFieldSize = 20;
inline constexpr std::size_t kInstrumentFieldSize = 9;
inline constexpr std::size_t kOldTitleFieldSize = 41;
inline constexpr std::size_t kSongRecordLength = 296;
inline constexpr std::size_t kFontRecordSize = 90;
inline constexpr std::size_t kFixedRecordSize = 60;
inline constexpr std::size_t kStaveTableSize = 256;
// The tick unit of files without a division word.
inline constexpr int kOldDivision = 48;
// Pitches of files up to this revision are stored 65 higher.
inline constexpr int kLastRaisedPitchRevision = 60;
inline constexpr int kRaisedPitchOffset = 65;
// The lowest and highest note pitch a load keeps unless the configuration
// says otherwise: the lowest an edit makes (Edit Selected and Compress take a
// note down to the lowest MIDI key, pitch 0) and the highest of the MIDI
// import and of the note builder before any load, so a song the program
// holds comes back whole from its own file.
inline constexpr int kLowestKeptPitch = 0;
inline constexpr int kHighestKeptPitch = 180;

// The payload of every fixed-size object record of the revision.
constexpr std::size_t FixedPayloadSize(int revision)
{
    if (revision >= 72) return 58;
    if (revision >= 69) return 56;
    if (revision >= 56) return 54;
    if (revision == 55) return 46;
    if (revision == 54) return 42;
    if (revision >= 49) return 40;
    if (revision >= 45) return 38;
    if (revision >= 39) return 30;
    if (revision >= 34) return 28;
    if (revision >= 30) return 24;
    if (revision >= 28) return 22;
    if (revision >= 25) return 14;
    return 13;
}

// Texts, lyrics, guitar tabs and symbols carry a length word from revision 29.
constexpr bool HasLengthWord(std::uint16_t code, int revision)
{
    return revision >= 29 && (code == 11 || code == 12 || code == 17 || code == 70);
}

// A tick field is 16 bits wide before revision 30.
constexpr std::size_t TickFieldSize(int revision) { return revision >= 30 ? 4 : 2; }

// The fixed body of a tempo and time-signature list entry from revision 48 on.
constexpr std::size_t TempoListBodySize(int revision)
{
    if (revision >= 73) return 18;
    if (revision >= 63) return 12;
    if (revision >= 50) return 10;
    return 8;
}

constexpr std::size_t StaveRecordSize(int revision)
{
    if (revision >= 64) return 106;
    if (revision >= 51) return 102;
    if (revision >= 31) return 88;
    return 28;
}

constexpr std::size_t TrackRecordSize(int revision)
{
    if (revision >= 53) return 105;
    if (revision >= 40) return 103;
    if (revision >= 32) return 101;
    if (revision == 31) return 99;
    if (revision >= 25) return 39;
    return 37;
}

// The body of the song record before it had a length word (revision 66).
constexpr std::size_t OldSongRecordSize(int revision)
{
    if (revision == 37) return 12;
    if (revision <= 43) return 16;
    return 26;
}

// From this revision the beam, tie, slur and lyric records keep whether the
// object is hidden (tuplets from 76); older files show them all.
inline constexpr int kHiddenMarksRevision = 78;

// The page sizes and margins are stored in millimetres, the page in fiftieths of one.
inline constexpr int kPageUnitsPerMillimetre = 50;

} // namespace qs::io::songformat
