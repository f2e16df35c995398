#pragma once

#include "platform/qt/qtuserinteraction.h"

namespace qs {

// The program's user interaction: a box that only informs (its one button is
// Ok) is shown without waiting, so a notice during start-up never holds the
// program up; everything that asks the user waits for the answer, and so does
// a notice while a dialog runs.
class NoticeUserInteraction : public platform::qt::QtUserInteraction {
public:
    platform::Answer MessageBox(const std::string& caption, const std::string& text, platform::MessageButtons buttons,
                                platform::MessageIcon icon) override;
};

} // namespace qs
