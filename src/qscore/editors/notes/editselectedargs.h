#pragma once

#include "qscore/base/pitchconversion.h"
#include "qscore/context/dialogargs/editselectedargs.h"
#include "qscore/editors/framework/comboboxdata.h"

namespace qs::dlg {

inline constexpr int kEditSelectedDialogId = 4016;

// A beat: up to three colon-separated numbers, each may be signed (a change),
// or "[multiple]"; the second pattern admits what is typed on the way there.
inline constexpr const char* kBeatPattern = R"(^(([+-]\d+|\d+)(:([+-]\d+|\d+)){0,2}|\[multiple\])$)";
inline constexpr const char* kBeatInputPattern = R"(^(([+-]?(\d+(:[+-]|:[+-]\d+|:\d+|:){0,2})?)|(\[[a-z]*\]?))$)";

// The Edit Selected Notes dialog's record: the values the notes share (the
// check boxes and buttons move straight into them), then the lists of the
// fifteen boxes, whose selected texts become the text values after OK, then
// what the dialog needs for its pitch fields.
struct EditSelectedArgs {
    data::EditSelectedArgs data;

    ComboBoxData durationList;
    ComboBoxData patchList;
    ComboBoxData trackList;
    ComboBoxData staveList;
    ComboBoxData drumList;
    ComboBoxData accentList;
    ComboBoxData channelList;
    ComboBoxData beatList;
    ComboBoxData velocityList;
    ComboBoxData octaveList;
    ComboBoxData midiList;
    ComboBoxData noteLetterList;
    ComboBoxData xOffsetList;
    ComboBoxData playStartList;
    ComboBoxData durationOffsetList;

    KeySigDetails key; // the notes' key when they share one, else C major
    Tick crotchet{240};
};

} // namespace qs::dlg
