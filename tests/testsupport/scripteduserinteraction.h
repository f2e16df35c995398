#pragma once

#include <any>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/iuserinteraction.h"

namespace qs::test {

// One thing the program asked the user.
struct Prompt {
    enum class Kind { MessageBox, Question, OpenFile, SaveFile, Dialog, Document };
    Kind kind{};
    std::string caption; // the file request's title for file choosers
    std::string text;
    platform::MessageButtons buttons{};
    platform::MessageIcon icon{};
    platform::FileRequest request;
    int dialogId{};
    std::filesystem::path document; // the document opened
};

// User interaction for tests: writes down every prompt and answers from a
// script. Message boxes, questions and dialogs take the next queued answer;
// file choosers the next queued path. With nothing queued it answers as a
// cautious user would: Ok where Ok is the only button, otherwise Cancel (No
// for a yes-or-no box), no file, and Cancel for dialogs.
class ScriptedUserInteraction : public platform::IUserInteraction {
public:
    using DialogHandler = std::function<platform::Answer(int dialogId, std::any& record)>;

    void QueueAnswer(platform::Answer answer) { m_answers.push_back(answer); }
    void QueuePath(std::filesystem::path path) { m_paths.push_back(std::move(path)); }
    // Runs dialogs instead of the queue, so a test can fill in the transfer record.
    void SetDialogHandler(DialogHandler handler) { m_dialogHandler = std::move(handler); }
    // Runs while a message box is up, as the box's own event loop would run
    // paints, so a test can see the program as the user sees it then.
    void SetMessageHandler(std::function<void(const std::string& text)> handler)
    {
        m_messageHandler = std::move(handler);
    }

    const std::vector<Prompt>& Prompts() const { return m_prompts; }
    // The texts of message boxes and questions, in order.
    std::vector<std::string> Texts() const;

    platform::Answer MessageBox(const std::string& caption, const std::string& text, platform::MessageButtons buttons,
                                platform::MessageIcon icon) override;
    bool Question(const std::string& caption, const std::string& text) override;
    std::filesystem::path ChooseOpenFile(const platform::FileRequest& request) override;
    std::filesystem::path ChooseSaveFile(const platform::FileRequest& request) override;
    platform::Answer RunDialog(int dialogId, std::any record) override;
    // Writes the document down; it opens unless the opener was set to fail.
    void OpenDocument(const std::filesystem::path& path, std::function<void()> failed) override;
    // Makes every later document fail to open, as with no viewer installed.
    void SetOpenerFails(bool fails) { m_openerFails = fails; }

private:
    platform::Answer NextAnswer(platform::Answer unscripted);
    std::filesystem::path NextPath();

    std::vector<Prompt> m_prompts;
    std::deque<platform::Answer> m_answers;
    std::deque<std::filesystem::path> m_paths;
    DialogHandler m_dialogHandler;
    std::function<void(const std::string& text)> m_messageHandler;
    bool m_openerFails = false;
};

} // namespace qs::test
