#pragma once

#include "qscore/editors/staves/titlerefusal.h"

class QLineEdit;

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs::dlg {

// Asks the refusal about the title the edit holds. A refused title is told in
// a plain notice under the program's name, and the focus goes back to the
// title; true then.
bool RefuseTitle(platform::IUserInteraction& ui, const TitleRefusal& refusal, QLineEdit* title);

} // namespace qs::dlg
