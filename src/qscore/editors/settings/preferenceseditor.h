#pragma once

#include "qscore/context/dialogargs/preferencesargs.h"

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs {
class IQSContext;
} // namespace qs

namespace qs::dlg {

inline constexpr int kPreferencesDialogId = 4059;

// The record the dialog opens with: the context's kept record with every
// field that a setting or the context holds filled from it.
[[nodiscard]] data::PreferencesArgs FillPreferencesArgs(const IQSContext& context);
// Makes a confirmed record the program's: the kept record, the language key
// (with a word on when it takes effect), the units, the settings the context
// and the control flags hold, the undo limit and the keys that keep them.
void ApplyPreferencesArgs(const data::PreferencesArgs& args, IQSContext& context, platform::IUserInteraction& ui);
// Runs User Preferences; true when it was confirmed and applied.
bool RunUserPreferences(IQSContext& context, platform::IUserInteraction& ui);

} // namespace qs::dlg
