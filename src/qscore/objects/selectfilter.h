#pragma once

#include <cstdint>
#include <memory>

#include "common/musictypes.h"

namespace qs {

class Stave;
class Track;

// What the song's Select Special hands to every object: bounds are inclusive;
// an empty track or stave, duration 0 and patch 0xFFFE mean "any".
struct SelectFilter {
    Tick lowTick{};
    Tick highTick{};
    std::int32_t lowPitch{};
    std::int32_t highPitch{};
    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    Tick duration{};
    std::uint16_t patch{0xFFFE};
    // A pitch range was chosen: what has no pitch (-1: clefs, signatures,
    // events) is then not taken, where without one it passes.
    bool pitchChosen{false};
    // The bounds are MIDI numbers, whatever the setting
    // "Preferences.UseMidiForNoteComparison" says: the range was typed so.
    bool midiPitches{false};
};

} // namespace qs
