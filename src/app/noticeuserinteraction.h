#pragma once

#include <QMessageBox>
#include <QPointer>

#include <map>
#include <string>
#include <utility>

#include "platform/qt/qtuserinteraction.h"

namespace qs {

// The program's user interaction: a box that only informs (its one button is
// Ok) is shown without waiting, so a notice during start-up never holds the
// program up; everything that asks the user waits for the answer, and so does
// a notice while a dialog runs, until the program is asked to end. A notice
// that is already on screen is brought to the front rather than shown again.
class NoticeUserInteraction : public platform::qt::QtUserInteraction {
public:
    platform::Answer MessageBox(const std::string& caption, const std::string& text, platform::MessageButtons buttons,
                                platform::MessageIcon icon) override;
    std::filesystem::path ChooseOpenFile(const platform::FileRequest& request) override;
    std::filesystem::path ChooseSaveFile(const platform::FileRequest& request) override;
    platform::Answer RunDialog(int dialogId, std::any record) override;

    // The program is to end: the questions that wait for an answer are
    // cancelled, and every later one is cancelled without being shown.
    void CancelQuestions();

private:
    bool m_cancelled{false};
    // The notices shown, by caption and text; a closed one's box is gone.
    std::map<std::pair<std::string, std::string>, QPointer<QMessageBox>> m_notices;
};

} // namespace qs
