#pragma once

#include <cstdint>

namespace qs {

// A position or length in ticks; 240 ticks to a crotchet by default.
using Tick = std::int32_t;
// A bar number.
using Bar = std::int32_t;
// Pitch of a note in the score's own numbering (steps: octave * 7 + letter).
using NotePitch = std::int32_t;
// Vertical staff position; 35 is the middle line, one step is half a staff space.
using DisplayPitch = std::int32_t;
// MIDI note number.
using MidiPitch = std::int32_t;
// A difference in pitch steps, used when dragging.
using DeltaPitch = std::int32_t;

inline constexpr Tick kDefaultCrotchetDuration = 240;

} // namespace qs
