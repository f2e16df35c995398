/*
 * Passes what the program wants to tell or ask the user on to the platform. Message boxes go there
 * directly, while file choices go through the operating-system services, which may do more than
 * show a chooser.
 */
#include "qscore/context/userinteraction.h"

#include "common/logger.h"
#include "platform/iuserinteraction.h"
#include "qscore/base/names/builtintables.h"
#include "qscore/context/iosspecific.h"

namespace qs {

UserInteraction::UserInteraction(io::IOSSpecific& osSpecific, platform::IUserInteraction& platformInteraction)
    : m_osSpecific(osSpecific),
      m_platform(platformInteraction)
{}

// The folder reports are dropped: the dialog that follows each one (a file
// chooser, or none) is what the user sees.
void UserInteraction::ReportError(const std::string& /*text*/) {}

void UserInteraction::ShowError(const std::string& text)
{
    // Logged before the box opens, so the text is on record even while the box waits for an
    // answer.
    QS_LOG(warning) << text;
    m_platform.MessageBox(ProductCaption, text, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

void UserInteraction::ShowMessage(const std::string& text)
{
    // Plain messages are not logged and carry no icon, unlike errors.
    m_platform.MessageBox(ProductCaption, text, platform::MessageButtons::Ok, platform::MessageIcon::None);
}

std::filesystem::path UserInteraction::ChooseSaveFile(const std::string& title,
                                                      const std::filesystem::path& defaultPath)
{
    // OSSpecific also creates the chosen file if it is missing, a step that calling m_platform
    // here would skip.
    return m_osSpecific.ChooseSaveFile(title, defaultPath);
}

std::filesystem::path UserInteraction::ChooseOpenFile(const std::string& title,
                                                      const std::filesystem::path& defaultPath)
{
    return m_osSpecific.ChooseOpenFile(title, defaultPath);
}

} // namespace qs
