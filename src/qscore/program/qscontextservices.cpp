// The log, the program's fonts, the listener and the configuration's saving, started and ended with the context.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <system_error>

#include <boost/signals2/connection.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "common/logger.h"
#include "common/privatetempfile.h"
#include "platform/ifontregistry.h"
#include "platform/tcpserver.h"
#include "platform/userfontinstaller.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/folderfunctions.h"
#include "qscore/context/foldermanager.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iosspecific.h"
#include "qscore/context/iuserinteraction.h"
#include "qscore/program/qscontext.h"

namespace qs {

void QSContext::KeepPlatformServices(platform::IFontRegistry* fonts, platform::IMidiDevices* midiDevices)
{
    m_fontRegistry = fonts;
    m_midiDevices = midiDevices;
}

namespace {

bool IsTemporaryFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    const auto temporary = std::filesystem::temp_directory_path(ec);
    return !ec && std::filesystem::equivalent(folder, temporary, ec) && !ec;
}

// The log goes beside the configuration file, unless that lies in the
// temporary folder (no data folder, the user's choice): everyone may write
// there, so the log takes a new private file rather than a name that anyone
// could have made first, as a link to a file of the user's or a file they read.
// Without a configuration file (one named with "config" that cannot be used)
// the log takes such a file too, as the converter's does, rather than a file
// left in whatever folder the program was started from.
std::string DefaultLogFileName(const std::filesystem::path& configFile)
{
    const auto folder = configFile.parent_path();
    if (configFile.empty() || (!folder.empty() && IsTemporaryFolder(folder))) {
        if (auto made = MakePrivateTempFile("Quillstave", ".log")) return made->string();
        // Without a file of its own the log goes to the standard error stream.
        return {};
    }
    return (folder / "Quillstave.log").string();
}

} // namespace

void QSContext::SetupLogger()
{
    const IConfig& config = *m_config;
    const std::string defaultFileName = DefaultLogFileName(m_configFileName);
    const std::string fileName = config.GetString("Logging.FileName", defaultFileName);
    const std::string level = config.GetString("Logging.Level", "error");
    const bool autoFlush = config.GetBool("Logging.AutoFlush", false);
    const bool addConsole = config.GetBool("Logging.AddConsoleLogger", false);
    logger::InitLogger(fileName, level, autoFlush, addConsole);
    QS_LOG(info) << "defaultLogFileName " << defaultFileName;
    QS_LOG(info) << "logFileName " << fileName;
    QS_LOG(info) << "logLevel " << level;
    QS_LOG(info) << "autoFlush " << (autoFlush ? "true" : "false");
}

void QSContext::RegisterFonts()
{
    if (m_fontRegistry == nullptr) return;
    std::vector<std::filesystem::path> files;
    try {
        files = io::ListFolder(m_folderManager->GetFontsFolder());
    } catch (const std::exception& e) {
        QS_LOG(warning) << "no program fonts: " << e.what();
        return;
    }
    for (const auto& file : files) {
        // A file that is not a font is simply not registered.
        if (auto id = m_fontRegistry->AddPrivateFont(file)) m_fontIds.push_back(*id);
    }
}

void QSContext::InstallFontsForTheUser() const
{
    // Registered for this process alone, the fonts are missing wherever a page
    // the user copied is pasted.
    const auto userData = m_osSpecific->GetKnownFolder();
    if (userData.empty()) return;
    const auto outcome = platform::UserFontInstaller::Install(m_folderManager->GetFontsFolder(), userData / "fonts");
    for (const auto& font : outcome.installed) QS_LOG(info) << "installed the font " << font.string();
    for (const auto& font : outcome.leftAlone)
        QS_LOG(warning) << "the font " << font.string() << " is not the program's own copy; left as it is";
    for (const auto& failure : outcome.failures) QS_LOG(warning) << "font not installed: " << failure;
    // Only pages pasted into other programs miss the fonts, and a box at every
    // start would nag about it: the log's usual level takes it, once.
    if (!outcome.failures.empty()) {
        QS_LOG(error) << fmt::format(
            "The program's fonts could not be copied to {}, so pages pasted into other programs may show boxes in "
            "place of music signs ({}).",
            (userData / "fonts").string(), outcome.failures.front());
    }
}

void QSContext::TellMissingMusicFonts() const
{
    if (m_fontRegistry == nullptr) return;
    const auto flags = GetControlFlags();
    std::vector<std::string> missing;
    for (const std::string& family : {flags->musicFontName, flags->musicFontName2, GetTabFont().FaceName()}) {
        if (!family.empty() && !m_fontRegistry->HasFamily(family) &&
            std::ranges::find(missing, family) == missing.end())
            missing.push_back(family);
    }
    if (missing.empty()) return;
    // Without them every clef, note and sign is drawn as a box, and nothing
    // else would say why.
    const std::string text = fmt::format(
        "The program's fonts {} were not found in {} nor among the system's fonts: clefs, notes, chord boxes and "
        "other signs will show as boxes.",
        fmt::join(missing, ", "), m_folderManager->GetFontsFolder().string());
    QS_LOG(error) << text;
    if (m_userInteraction != nullptr) m_userInteraction->ShowError(text);
}

void QSContext::RemoveFonts()
{
    if (m_fontRegistry == nullptr) return;
    for (const int id : m_fontIds) m_fontRegistry->RemovePrivateFont(id);
    m_fontIds.clear();
}

void QSContext::ConnectImportantChange()
{
    m_importantChangeConnection.DisconnectAll();
    m_importantChangeConnection.Keep(m_notifier->ConnectKey(
        "Config.ImportantChange", false, [this](const std::string&) { SaveConfiguration(SaveMoment::Running); }));
}

void QSContext::StartServer(int port, const ServerCallback& callback)
{
    try {
        if (m_server) StopServer();
        m_server.reset();
        auto server = std::make_unique<platform::TcpServer>(port, callback);
        // Port 0 lets the system choose: the log names the port clients must use.
        const int bound = server->GetPort();
        m_server = std::move(server);
        QS_LOG(error) << "listener started on port " << bound;
    } catch (const std::exception& e) {
        std::cerr << "Exception: " << e.what() << "\n";
        QS_LOG(error) << e.what() << " attempting to start listener on port " << port;
    }
}

void QSContext::StopServer()
{
    if (!m_server) return;
    try {
        m_server->Stop();
        m_server->Join();
        QS_LOG(info) << "listener stopped";
    } catch (const std::exception& e) {
        std::cerr << "Exception: " << e.what() << "\n";
        QS_LOG(error) << "error " << e.what() << " attempting to stop listener";
    }
}

} // namespace qs
