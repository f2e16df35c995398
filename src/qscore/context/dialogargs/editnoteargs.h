#pragma once

#include <cstdint>
#include <string>

namespace qs::data {

// The Edit Note dialog's record for one note or MIDI event.
struct EditNoteArgs {
    // Fields every note-like object takes.
    std::string beatValue; // bar:beat:tick
    int playTickOffset{};
    int playDurationTickOffset{};
    double xAdjust{}; // in the active display units
    std::string channel;
    std::string track;
    std::string stave;
    // The note's own fields.
    bool detachBeam{};
    std::uint16_t velocity{};
    std::int32_t octave{};
    std::int32_t accidentIndex{};
    bool isStemDown{};
    bool isHeadFlipped{};
    bool isDrumNote{};
    bool isGraceNote{};
    bool isTriplet{};
    bool isTailHidden{};
    std::string accent;
    std::string afterTouch;
    std::uint16_t patch{0xFFFF};
    std::string letter;
    std::string duration;
};

} // namespace qs::data
