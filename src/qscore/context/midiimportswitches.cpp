/*
 * Translates between three separate boolean keys and the single bit set that came before them.
 * Reading first turns the bit set, or the struct's own defaults, into a complete fallback, then
 * lets each stored boolean override its part. Writing stores both forms, so the two agree after a
 * save.
 */
#include "qscore/context/midiimportswitches.h"

#include "qscore/context/iconfig.h"

namespace qs {
namespace {

constexpr const char* kFixStaves = "MidiFile.FixStaves";
constexpr const char* kStavePerTrack = "MidiFile.CreateStavePerTrack";
constexpr const char* kBassByName = "MidiFile.ChangeClefIfBassInTrackName";
constexpr const char* kBassByPitch = "MidiFile.ChangeClefIfMoreLowNotesThanHigh";
constexpr int kStavePerTrackBit = 1;
constexpr int kBassByNameBit = 2;
constexpr int kBassByPitchBit = 4;

// A key stored as empty text counts as not stored, just like an absent one.
bool IsStored(const IConfig& config, const char* key) { return !config.GetString(key, "").empty(); }

MidiImportSwitches FromFixStaves(int bits)
{
    MidiImportSwitches switches;
    switches.createStavePerTrack = (bits & kStavePerTrackBit) != 0;
    switches.changeClefIfBassInTrackName = (bits & kBassByNameBit) != 0;
    // With 6 both clef bits are set, so the name switch comes on and holds this one off; 5 gives a
    // stave per track and the clef by pitch.
    switches.changeClefIfMoreLowNotesThanHigh = !switches.changeClefIfBassInTrackName && (bits & kBassByPitchBit) != 0;
    return switches;
}

} // namespace

MidiImportSwitches MidiImportSwitches::Read(const IConfig& config)
{
    // A stored 0 is a real choice and makes all three fallbacks false; only without the key do the
    // defaults true, false or true of the struct apply.
    const MidiImportSwitches fallback =
        IsStored(config, kFixStaves) ? FromFixStaves(config.GetInt(kFixStaves, 0)) : MidiImportSwitches{};
    MidiImportSwitches switches;
    switches.createStavePerTrack = config.GetBool(kStavePerTrack, fallback.createStavePerTrack);
    switches.changeClefIfBassInTrackName = config.GetBool(kBassByName, fallback.changeClefIfBassInTrackName);
    switches.changeClefIfMoreLowNotesThanHigh = config.GetBool(kBassByPitch, fallback.changeClefIfMoreLowNotesThanHigh);
    return switches;
}

void MidiImportSwitches::Write(IConfig& config) const
{
    config.SetBool(kStavePerTrack, createStavePerTrack);
    config.SetBool(kBassByName, changeClefIfBassInTrackName);
    config.SetBool(kBassByPitch, changeClefIfMoreLowNotesThanHigh);
    // The bit set takes one clef bit at most: with all three switches on it becomes 2 + 1 = 3,
    // while the separate keys above still keep both clef switches.
    const int bass = changeClefIfBassInTrackName        ? kBassByNameBit
                     : changeClefIfMoreLowNotesThanHigh ? kBassByPitchBit
                                                        : 0;
    config.SetInt(kFixStaves, bass + (createStavePerTrack ? kStavePerTrackBit : 0));
}

} // namespace qs
