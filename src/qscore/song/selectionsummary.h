#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace qs {

// The distinct values of the selected notes, one set per field of the Edit
// Selected Notes dialog; a field shows its value when its set holds exactly one.
struct SelectionSummary {
    std::set<std::string> position;
    std::set<int> velocity;
    std::set<int> duration;
    // As stored: Note::kNoPatch for the track's.
    std::set<std::uint16_t> patch;
    std::set<std::string> track;
    std::set<std::string> stave;
    std::set<std::string> channel;
    std::set<int> midiPitch;
    std::set<std::pair<std::int32_t, std::int32_t>> pitchAndAccidental;
    std::set<std::int16_t> isHeadFlipped;
    std::set<int> headType;
    std::set<std::int16_t> tripletFlag;
    std::set<int> graceType;
    std::set<int> orientation;
    std::set<int> accent;
    // In page units.
    std::set<int> xAdjust;
    std::set<int> playTickOffset;
    std::set<int> playDurationTickOffset;
    std::set<int> keySigType;
};

} // namespace qs
