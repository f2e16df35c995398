#pragma once

#include <string>

#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

inline constexpr int kLayoutDialogId = 4053;

// The Layout dialog's record: the stave size as an index 0..8 (line gaps of
// 1 mm to 5 mm in half millimetres), the width factor in percent, the ruler
// division and its factor, and the note-entry switches. The last three
// fields are only shown.
struct LayoutArgs {
    int widthPercent{100};
    bool useTriplets{};
    bool divisionsMatchNote{};
    bool adjustNoteLengths{};
    ComboBoxData divisionFactor;
    int staveSizeIndex{};
    int ticksPerDivision{};
    int crotchetDuration{240};
    double unitFactor{50.0};
    std::string unitName{"mm"};
};

} // namespace qs::dlg
