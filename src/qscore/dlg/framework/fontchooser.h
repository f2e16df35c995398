#pragma once

#include <QFont>

#include "common/logfont.h"

class QWidget;

namespace platform::qt {
class QtUserInteraction;
} // namespace platform::qt

namespace qs::dlg {

// The font chooser over a font record, offering screen fonts: a confirmed
// choice is written into the record, Cancel leaves it. True when confirmed.
bool ChooseFont(QWidget* parent, LogFont& font);
// Makes the interaction run the font chooser for the id over a LogFont* record.
void RegisterFontChooser(platform::qt::QtUserInteraction& interaction, int dialogId);

// The record's font as the chooser shows it (sizes in points at 96 pixels
// an inch), and the choice back into the record, whose other fields stay.
[[nodiscard]] QFont ChooserFont(const LogFont& font);
void TakeChosenFont(const QFont& chosen, LogFont& font);

} // namespace qs::dlg
