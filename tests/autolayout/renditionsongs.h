#pragma once

// The songs the rendition test writes itself, each tens of bars long on
// several tracks: plain, dotted and syncopated rhythms, semiquaver runs,
// rests, chords and notes held over bar lines in 4/4; a waltz in 3/4; a jig
// in 6/8; and a tune of quaver pairs to be swung.

#include <memory>
#include <string>
#include <vector>

#include "qscore/base/cleftype.h"
#include "qscore/base/scoreservices.h"

namespace qs {
class ISong;
} // namespace qs

namespace qs::test {

// One track on a stave of its own: rhythm cells in semiquavers (a rest below
// 0) played one after the other, each sounding from a scale walk in the
// register, with the chord's intervals above it.
struct RenditionPart {
    std::string name;
    ClefType clef{ClefType::Treble};
    int lowKey{60};
    int highKey{79};
    std::vector<int> chord{0};
    std::vector<std::vector<int>> cells;
};

struct RenditionSongRecipe {
    std::string name;
    int numerator{4};
    int denominator{4};
    int bars{48};
    std::vector<RenditionPart> parts;
};

[[nodiscard]] const std::vector<RenditionSongRecipe>& RenditionSongRecipes();

// The song, made with the services' song, notifier and undo manager.
void FillRenditionSong(const RenditionSongRecipe& recipe, const ScoreServices& services);

} // namespace qs::test
