#pragma once

#include "qscore/dlg/settings/listboxdlg.h"

namespace qs::dlg {

// Counts and figures of the song.
class StatisticsDlg : public ListBoxDlg {
public:
    StatisticsDlg(QWidget* parent, ListBoxArgs& args, platform::IUserInteraction& ui)
        : ListBoxDlg(parent, args, ui, "Song Statistics", false)
    {}
};

} // namespace qs::dlg
