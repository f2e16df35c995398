#pragma once

// Whether the page reads as the music plays: a note whose accidental is not
// shown is read, on its stave, with the accidental the signs shown before it
// in its bar carry to its staff step, from any track, else with the key
// signature; the notes of one tick are read together.

#include <string>

namespace qs {
class ControlFlags;
class ISong;
} // namespace qs

namespace qs::test {

// The notes whose accidental is hidden where a reader of the page would
// take another sound from it, spelt out; empty when the page reads right.
[[nodiscard]] std::string MisreadAccidentals(const ISong& song, const ControlFlags& flags);

} // namespace qs::test
