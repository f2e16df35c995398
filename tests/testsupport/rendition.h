#pragma once

// Music played as players play it: a song's notes given the play offsets of
// a rendition within a player's tolerance of what is written, so that a MIDI
// file written from the song holds the rendition. Shared by the rendition
// test of Auto Layout and its benchmark; it needs the score core only.

#include <array>
#include <string_view>

#include "qscore/context/dialogargs/autolayoutargs.h"

namespace qs {
class ISong;
} // namespace qs

namespace qs::test {

enum class RenditionKind {
    // Starts up to a 48th of a crotchet off (10 ticks at 480), each note held 70% to 100% of its value.
    Humanised,
    // Starts on time, each note held 70% to 100% of its value.
    HeldShort,
    // Each note that the next one follows at its end held on into it by up to
    // a tenth of a crotchet; a note before a rest held whole.
    Legato,
    // Each note held a quarter of its value.
    Staccato,
    // Each pair of quavers on a beat of simple time played two thirds and one third of the beat.
    Swing,
};

inline constexpr std::array kRenditionKinds{RenditionKind::Humanised, RenditionKind::HeldShort, RenditionKind::Legato,
                                            RenditionKind::Staccato, RenditionKind::Swing};

[[nodiscard]] std::string_view RenditionName(RenditionKind kind);

// Sets the play offsets of every note of the song (written as the song holds
// it, with no offsets of its own) as the rendition plays it; the same seed
// gives the same rendition. A note never sounds on past the next start of its
// key on its track, where a player strikes the key again.
void PlayAsRendition(ISong& song, RenditionKind kind, unsigned seed);

// Auto Layout's defaults as a player who made this rendition would choose
// them: the heavy staccato compensation for staccato playing.
[[nodiscard]] dlg::AutoLayoutArgs RenditionArgs(RenditionKind kind);

} // namespace qs::test
