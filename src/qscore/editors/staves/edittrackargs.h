#pragma once

#include <optional>
#include <string>

#include "common/colour.h"
#include "qscore/editors/framework/comboboxdata.h"
#include "qscore/editors/staves/titlerefusal.h"

namespace qs::dlg {

inline constexpr int kEditTrackDialogId = 4049;
// What the channel field shows for a track that plays on no channel of its own.
inline constexpr const char* kNoChannelText = "none";

// What the Edit Track dialog shows. Channel and patch are as the user counts
// them (from 1 when the settings say so), a channel of a track that has none
// of its own none; the instrument list only helps to
// choose the patch number, which is what is applied. The counts are shown only.
struct EditTrackArgs {
    std::string title;
    ComboBoxData instrument;
    bool visible{false};
    bool editable{false};
    bool printable{false};
    bool selected{false};
    std::optional<bool> selectNotes;
    std::optional<int> channel{0};
    int patch{0};
    int pitchOffset{0};
    int velocity{0};
    std::string notes;
    std::string beams;
    std::string ties;
    std::string slurs;
    Colour colour;
    // Whether the patch shown counts from 1, so the dialog can keep the
    // patch and the instrument list together.
    bool oneBasedPatches{true};
    TitleRefusal titleRefusal;
};

} // namespace qs::dlg
