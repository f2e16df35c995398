/*
 * Gives plain settings usable defaults, so a default-constructed DisplayIni can stand in when
 * DisplaySettings::Of finds no record in the context.
 */
#pragma once

#include <optional>

#include "qscore/base/iscoresettings.h"

namespace qs {

// The "Display" settings, read once at start-up and changed by the display preferences.
struct DisplayIni {
    // Only 1 allows double dots: DoubleDottedOf turns 0, 2 or -1 alike into No.
    int allowDoubleDottedNotes{1};
    int crescendoLineThickness{2};
    int diminuendoLineThickness{2};
    int pedalRegionLineThickness{2};
    int octaveRegionLineThickness{2};
    int repeatRegionLineThickness{2};
    int repeatContinueLineThickness{2};
    int octaveRegionUse8va{0};
    int crescendoGap{20};
    int diminuendoGap{20};
    int minimumZoom{10};
    int maximumZoom{1000};
    int squareTripletLineThickness{1};
    int barLineThickness{2};
    int staveLineThickness{1};
    int ledgerLineThickness{1};
    int stemLineThickness{1};
    int spaceAfterBarLine{50};
    int spaceBeforeBarLine{25};
    int defaultBeamExtension{IScoreSettings::kDefaultBeamExtension};
    int minBeamExtension{6};
    int maxBeamExtension{20};
    int curveAccuracy{64};
    int minimumRegionSpan{IScoreSettings::kDefaultMinimumRegionSpan};
    int midiEvents{-1};
    int layoutMarks{1};
    int useSquareTriplets{0};
    int cancelKeySignatures{0};
    bool useOldFonts{false};
    // Unset is a third state, distinct from false, so check that it holds a value before reading
    // it.
    std::optional<bool> showTabBodies;
};

} // namespace qs
