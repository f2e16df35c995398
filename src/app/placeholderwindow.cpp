/*
 * Turns messages posted to the window into commands and notifications: OnMessage hands a command's
 * id to Dispatch, which looks it up in the table the constructor fills, and passes a play position
 * on to the notifier as text.
 */
#include "app/placeholderwindow.h"

#include "common/logger.h"
#include "common/playerstatus.h"
#include "platform/windowmessages.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/listenermessage.h"

namespace qs {
namespace {

constexpr int kPlayCommand = 322;
constexpr int kPauseCommand = 326;
constexpr int kRewindCommand = 327;

} // namespace

PlaceholderWindow::PlaceholderWindow(IQSContext& context, const QString& text) : QLabel(text), m_context(context)
{
    setWindowTitle("Quillstave");
    setAlignment(Qt::AlignCenter);
    resize(640, 400);
    const auto always = [] { return true; };
    // There is no player yet: its commands are disabled, as with no player pane.
    const auto never = [] { return false; };
    m_commands[kListenerRefreshCommand] = {[this] { update(); }, always};
    // The empty handler still counts as run, so Dispatch returns true for it.
    m_commands[kListenerFlipTickCommand] = {[] {}, always};
    m_commands[kPlayCommand] = {[] {}, never};
    m_commands[kPauseCommand] = {[] {}, never};
    m_commands[kRewindCommand] = {[] {}, never};
}

bool PlaceholderWindow::Dispatch(int id)
{
    const auto command = m_commands.find(id);
    // The lookup comes first, as an unknown id has no enabler to ask; 322 is found, but its
    // enabler refuses, so both end as false.
    if (command == m_commands.end() || !command->second.enabler()) {
        QS_LOG(debug) << "command " << id << " is not enabled";
        return false;
    }
    command->second.handler();
    return true;
}

void PlaceholderWindow::OnMessage(const platform::Message& message)
{
    if (message.msg == platform::WM_COMMAND) {
        Dispatch(static_cast<int>(message.wParam));
    } else if (message.msg == kPlayPositionMessage) {
        // With no notifier the position is dropped.
        if (INotifier* notifier = m_context.GetNotifier())
            notifier->Notify("Play.Tick", std::to_string(message.wParam));
    }
}

} // namespace qs
