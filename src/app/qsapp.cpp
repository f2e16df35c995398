#include "app/qsapp.h"

#include <QApplication>
#include <QWindow>

#include "app/noticeuserinteraction.h"
#include "app/qstitlewindow.h"
#include "app/shutdownsignals.h"
#include "common/logger.h"
#include "platform/midi/systemmididevices.h"
#include "platform/qt/qtfontregistry.h"
#include "platform/qt/qtmessagequeue.h"
#include "platform/xdgfolders.h"
#include "qscleancore/notifier.h"
#include "qscore/context/currenttoolproperties.h"
#include "qscore/context/foldermanager.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/listenermessage.h"
#include "qscore/context/osspecific.h"
#include "qscore/context/userinteraction.h"
#include "qscore/dlg/registerdialogs.h"
#include "qscore/program/qscontext.h"
#include "qscore/tools/musictoolmanager.h"

namespace {

constexpr int kPointerTool = 1;

} // namespace

QSApp::QSApp(const qs::CommandLine::Options& options)
    : m_configFilePath(options.configFile),
      m_fileToOpen(options.fileToOpen),
      m_hideSplash(options.hideSplash),
      m_listenPort(options.listenPort)
{}

QSApp::~QSApp()
{
    // The context goes first: it stops the listener (whose commands post to
    // the message queue), saves the configuration and removes its fonts, and
    // it publishes through the notifier until it is gone.
    m_signals.reset();
    m_window.widget.reset();
    m_context.reset();
    m_toolManager.reset();
    m_folderManager.reset();
    m_osSpecific.reset();
    m_userInteraction.reset();
    m_notifier.reset();
}

void QSApp::InitMainWindow()
{
    // Caught from the start: a signal that came before the window exists ends
    // the program as soon as start-up is done, through the same shutdown; a
    // question start-up waits on (a support file, the configuration file) is
    // cancelled, so that nothing holds the end up.
    m_signals = std::make_unique<qs::ShutdownSignals>([this] {
        if (!m_window.widget) {
            m_quitRequested = true;
            if (m_platformInteraction) m_platformInteraction->CancelQuestions();
        } else if (CanClose()) {
            m_window.widget->close();
        }
    });
    if (!m_hideSplash) {
        auto* splash = new qs::QSTitleWindow(); // deletes itself when it closes
        splash->show();
        splash->repaint();
    }
    m_notifier = std::make_unique<qs::Notifier>();
    m_context = std::make_unique<qs::QSContext>();

    m_folders = std::make_unique<platform::XdgFolders>();
    m_platformInteraction = std::make_unique<qs::NoticeUserInteraction>();
    qs::dlg::RegisterDialogs(*m_platformInteraction);
    m_fontRegistry = std::make_unique<platform::qt::QtFontRegistry>();
    m_messageQueue = std::make_unique<platform::qt::QtMessageQueue>();
    m_midiDevices = std::make_unique<platform::SystemMidiDevices>();

    m_osSpecific = std::make_unique<qs::io::OSSpecific>(*m_folders, *m_platformInteraction);
    m_userInteraction = std::make_unique<qs::UserInteraction>(*m_osSpecific, *m_platformInteraction);
    const auto programFile = m_osSpecific->GetModulePath();
    m_folderManager = std::make_unique<qs::io::FolderManager>(*m_osSpecific, *m_userInteraction, programFile);
    // The tools warn and ask through the main window, which is made later.
    auto* context = m_context.get();
    const qs::WarningFunction warning =
        [context](const std::string& text, qs::IQSBaseWindow::CanDisableWarning canDisable,
                  const std::function<bool()>& isEnabled, const std::function<void(bool)>& setEnabled) {
            auto* frame = context->Ports().GetFrameWindow();
            return frame == nullptr || frame->Warning(text, canDisable, isEnabled, setEnabled);
        };
    m_toolManager = std::make_unique<qs::MusicToolManager>(m_context.get(), m_notifier.get(), warning);
    m_toolManager->SetCurrentTool(kPointerTool);
    m_toolManager->SetupConnections();

    m_context->KeepPlatformServices(m_fontRegistry.get(), m_midiDevices.get());
    try {
        m_context->Init(programFile, m_configFilePath, m_notifier.get(), m_toolManager.get(), m_userInteraction.get(),
                        m_osSpecific.get(), m_folderManager.get(), m_listenPort,
                        [this](std::string text) { return OnServerText(std::move(text)); });
    } catch (...) {
        // A start-up that did not finish must not overwrite the configuration.
        m_context->AbandonStartup();
        throw;
    }
    if (auto* properties = m_context->EditSettings().GetCurrentToolProperties())
        properties->Connect(m_context.get(), m_notifier.get());
    m_window = qs::MakeTopLevelWindow(*m_context, m_fileToOpen, *m_messageQueue, m_platformInteraction.get(),
                                      m_midiDevices.get());
    m_windowHandle.store(m_window.handle);
}

bool QSApp::OnServerText(std::string text) const
{
    // On the listener's thread: only posts, the window does the work.
    const auto message = qs::MakeListenerMessage(text);
    if (message) m_messageQueue->PostMessage(m_windowHandle.load(), message->msg, message->wParam, 0);
    return message.has_value();
}

bool QSApp::CanClose()
{
    if (m_toolManager) m_toolManager->SetCurrentTool(kPointerTool);
    return true;
}

int QSApp::Run()
{
    if (m_quitRequested) return 0;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [this] { CanClose(); });
    m_window.widget->show();
    // What start-up told stands over the window it speaks for.
    m_platformInteraction->ShowNoticesOver(*m_window.widget);
    // The program ends with its window, even while a notice box is still open.
    QObject::connect(m_window.widget->windowHandle(), &QWindow::visibleChanged, qApp, [](bool visible) {
        if (!visible) QCoreApplication::quit();
    });
    return QApplication::exec();
}
