#pragma once

#include "qscore/dlg/settings/listboxdlg.h"

namespace qs::dlg {

// The folders and files the program works with; long paths scroll sideways.
class ConfigurationDlg : public ListBoxDlg {
public:
    ConfigurationDlg(QWidget* parent, ListBoxArgs& args, platform::IUserInteraction& ui)
        : ListBoxDlg(parent, args, ui, "Configuration", true)
    {}
};

} // namespace qs::dlg
