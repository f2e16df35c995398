#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/toplevelwindow.h"
#include "qscore/context/commandline.h"

namespace platform {
class XdgFolders;
class IMidiDevices;
namespace qt {
class QtFontRegistry;
class QtMessageQueue;
} // namespace qt
} // namespace platform

namespace qs {
class MusicToolManager;
class NoticeUserInteraction;
class Notifier;
class QSContext;
class ShutdownSignals;
class UserInteraction;
namespace io {
class FolderManager;
class OSSpecific;
} // namespace io
} // namespace qs

// The program's outermost object: builds the services in order, runs the
// event loop and releases them in order. Made after the Qt application object.
class QSApp {
public:
    explicit QSApp(const qs::CommandLine::Options& options);
    ~QSApp();
    QSApp(const QSApp&) = delete;
    QSApp& operator=(const QSApp&) = delete;

    // Splash, notifier, context, window, services, then the context's start-up.
    void InitMainWindow();
    // Shows the window and runs the event loop until the window closes or the
    // program is asked to end (SIGINT, SIGTERM, SIGHUP).
    int Run();
    // Leaves the pointer tool current before the program ends.
    bool CanClose();

private:
    bool OnServerText(std::string text) const;

    // The platform's services, which the context's services use until the end.
    std::unique_ptr<platform::XdgFolders> m_folders;
    std::unique_ptr<qs::NoticeUserInteraction> m_platformInteraction;
    std::unique_ptr<platform::qt::QtFontRegistry> m_fontRegistry;
    std::unique_ptr<platform::qt::QtMessageQueue> m_messageQueue;
    std::unique_ptr<platform::IMidiDevices> m_midiDevices;

    std::unique_ptr<qs::QSContext> m_context;
    std::unique_ptr<qs::Notifier> m_notifier;
    std::filesystem::path m_configFilePath;
    std::filesystem::path m_fileToOpen;
    bool m_hideSplash{false};
    // A signal asking the program to end arrived before the window was made.
    bool m_quitRequested{false};
    std::optional<int> m_listenPort;
    std::unique_ptr<qs::UserInteraction> m_userInteraction;
    std::unique_ptr<qs::io::OSSpecific> m_osSpecific;
    std::unique_ptr<qs::io::FolderManager> m_folderManager;
    std::unique_ptr<qs::MusicToolManager> m_toolManager;

    qs::TopLevelWindow m_window;
    std::atomic<platform::WindowHandle> m_windowHandle{0};
    std::unique_ptr<qs::ShutdownSignals> m_signals;
};
