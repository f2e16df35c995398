/*
 * Builds the main frame, then registers a handler that turns posted messages into frame commands
 * or notifier announcements. The frame comes first because the handler needs a pointer to it, and
 * the result pairs ownership of the frame with the handle that messages are posted to. The context
 * is captured by reference, so it must outlive the handler's last call.
 */
#include "app/toplevelwindow.h"

#include <QMainWindow>
#include <QPointer>

#include "platform/qt/qtmessagequeue.h"
#include "platform/windowmessages.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/listenermessage.h"
#include "qscore/windows/qsframewindow.h"

namespace qs {

TopLevelWindow MakeTopLevelWindow(IQSContext& context, const std::filesystem::path& fileToOpen,
                                  platform::qt::QtMessageQueue& messages, platform::IUserInteraction* interaction,
                                  platform::IMidiDevices* midiDevices)
{
    std::unique_ptr<QMainWindow> frame = MakeMainFrame(context, fileToOpen.string(), interaction);
    QPointer<QSFrameWindow> target(dynamic_cast<QSFrameWindow*>(frame.get()));
    if (target && midiDevices) target->UseMidiDevices(*midiDevices);
    // The listener's commands arrive as posted messages and pass each command's
    // enabler like a menu item; the play position goes to whoever follows it.
    const auto handle = messages.Register([target, &context](const platform::Message& message) {
        // The guarded pointer turns null once the frame is destroyed, so a late message, play
        // positions included, is dropped.
        if (!target) return;
        if (message.msg == platform::WM_COMMAND) {
            target->DispatchCommand(static_cast<int>(message.wParam));
        } else if (message.msg == kPlayPositionMessage) {
            if (INotifier* notifier = context.Services().GetNotifier())
                notifier->Notify("Play.Tick", std::to_string(message.wParam));
        }
    });
    return {std::move(frame), handle};
}

} // namespace qs
