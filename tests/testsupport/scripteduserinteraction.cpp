/*
 * Writes each prompt down before answering it, so that a test can check afterwards what was asked
 * and in what order. Answers and paths wait in two separate queues, each used from the front, and
 * an empty queue falls back on a default instead of failing. A dialog handler, once set, takes the
 * place of the answer queue for dialogs.
 */
#include "testsupport/scripteduserinteraction.h"

namespace qs::test {

using platform::Answer;
using platform::MessageButtons;

std::vector<std::string> ScriptedUserInteraction::Texts() const
{
    std::vector<std::string> texts;
    for (const auto& prompt : m_prompts)
        if (prompt.kind == Prompt::Kind::MessageBox || prompt.kind == Prompt::Kind::Question)
            texts.push_back(prompt.text);
    return texts;
}

Answer ScriptedUserInteraction::NextAnswer(Answer unscripted)
{
    if (m_answers.empty()) return unscripted;
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::filesystem::path ScriptedUserInteraction::NextPath()
{
    if (m_paths.empty()) return {};
    auto path = std::move(m_paths.front());
    m_paths.pop_front();
    return path;
}

Answer ScriptedUserInteraction::MessageBox(const std::string& caption, const std::string& text, MessageButtons buttons,
                                           platform::MessageIcon icon)
{
    // Recorded before the handler runs, so a handler that looks at the prompts finds this box as
    // the last one.
    m_prompts.push_back({Prompt::Kind::MessageBox, caption, text, buttons, icon, {}, 0});
    if (m_messageHandler) m_messageHandler(text);
    const Answer unscripted = buttons == MessageButtons::Ok      ? Answer::Ok
                              : buttons == MessageButtons::YesNo ? Answer::No
                                                                 : Answer::Cancel;
    return NextAnswer(unscripted);
}

bool ScriptedUserInteraction::Question(const std::string& caption, const std::string& text)
{
    m_prompts.push_back(
        {Prompt::Kind::Question, caption, text, MessageButtons::YesNo, platform::MessageIcon::Question, {}, 0});
    // Anything but Yes counts as a no, so a queued Ok or Cancel gives false too.
    return NextAnswer(Answer::No) == Answer::Yes;
}

std::filesystem::path ScriptedUserInteraction::ChooseOpenFile(const platform::FileRequest& request)
{
    m_prompts.push_back({Prompt::Kind::OpenFile, request.title, {}, {}, {}, request, 0});
    return NextPath();
}

std::filesystem::path ScriptedUserInteraction::ChooseSaveFile(const platform::FileRequest& request)
{
    m_prompts.push_back({Prompt::Kind::SaveFile, request.title, {}, {}, {}, request, 0});
    return NextPath();
}

Answer ScriptedUserInteraction::RunDialog(int dialogId, std::any record)
{
    m_prompts.push_back({Prompt::Kind::Dialog, {}, {}, {}, {}, {}, dialogId});
    // With a handler set, queued answers stay in the queue for the next message box or question.
    // The handler changes this call's own record, so the caller sees the changes only if the
    // record holds a pointer or something like it.
    if (m_dialogHandler) return m_dialogHandler(dialogId, record);
    return NextAnswer(Answer::Cancel);
}

void ScriptedUserInteraction::OpenDocument(const std::filesystem::path& path, std::function<void()> failed)
{
    m_prompts.push_back({.kind = Prompt::Kind::Document, .document = path});
    // Called before this method returns, not later from an event loop.
    if (m_openerFails) failed();
}

} // namespace qs::test
