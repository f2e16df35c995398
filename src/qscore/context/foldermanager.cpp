#include "qscore/context/foldermanager.h"

#include <system_error>

#include "common/logger.h"
#include "common/privatetempfile.h"
#include "qscore/base/names/builtintables.h"
#include "qscore/base/names/pathutils.h"
#include "qscore/context/folderfunctions.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iosspecific.h"
#include "qscore/context/iuserinteraction.h"

namespace qs::io {
namespace {

constexpr const char* kConfigFileName = "Quillstave.config";
// A command-line configuration path shorter than this is not taken as one.
constexpr std::size_t kShortestConfigPath = 5;

// A configuration file whose place cannot even be looked at (a file where a
// folder should be, a folder that may not be searched) is one the program
// cannot write, so the user is asked for another instead of start-up ending.
bool CanWriteConfigFile(const std::filesystem::path& file)
{
    try {
        return IsWritable(file);
    } catch (const std::filesystem::filesystem_error& error) {
        QS_LOG(warning) << "cannot look at the configuration file " << file.string() << ": " << error.what();
        return false;
    }
}

bool CreateConfigFile(const std::filesystem::path& file)
{
    try {
        CreateFileIfMissing(file);
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        QS_LOG(warning) << "cannot create the configuration file " << file.string() << ": " << error.what();
        return false;
    }
}

// The temporary folder is every user's: the file is made new, for this user
// alone, and never taken over from a file or link that stands at its name.
std::filesystem::path MakeTemporaryConfigFile()
{
    constexpr int kNamesTried = 16;
    const auto folder = std::filesystem::temp_directory_path();
    std::filesystem::path file;
    for (int tried = 0; tried < kNamesTried; ++tried) {
        file = folder / MakeTempFileName();
        const auto made = MakePrivateFile(file);
        if (made) return file;
        QS_LOG(warning) << "cannot use a temporary configuration file: " << made.error().text;
    }
    return file;
}

// A configuration file the user named, on the command line or in the chooser:
// it must exist once made (its folder may be gone, or be a file) as a plain
// file, and be writable.
bool CanUseNamedConfigFile(const std::filesystem::path& file)
{
    std::error_code ec;
    return CreateConfigFile(file) && std::filesystem::is_regular_file(file, ec) && CanWriteConfigFile(file);
}

} // namespace

FolderManager::FolderManager(IOSSpecific& osSpecific, IUserInteraction& userInteraction,
                             std::filesystem::path applicationFileName)
    : m_osSpecific(osSpecific),
      m_userInteraction(userInteraction),
      m_applicationFileName(std::move(applicationFileName))
{}

std::filesystem::path FolderManager::FindBaseFolder() const
{
    auto folder = m_osSpecific.GetModulePath().parent_path();
    if (std::filesystem::exists(folder / "support")) return folder;
    folder = folder.parent_path();
    if (std::filesystem::exists(folder / "support")) return folder;
    return folder.parent_path();
}

std::filesystem::path FolderManager::CreateDataRootFolder() const
{
    const auto appData = m_osSpecific.GetKnownFolder();
    if (appData.empty()) return {};
    auto root = DataRootIn(appData);
    // A data folder that cannot be made (a file or /proc in its place, a
    // read-only disk) leaves the program without one, as when there is no
    // local application data: start-up then asks for the configuration file
    // or uses a temporary one instead of stopping.
    std::error_code ec;
    if (std::filesystem::is_directory(root, ec)) return root;
    std::filesystem::create_directories(root, ec);
    if (ec) {
        QS_LOG(warning) << "cannot create the data folder " << root.string() << ": " << ec.message();
        return {};
    }
    return root;
}

std::filesystem::path FolderManager::DataRootIn(const std::filesystem::path& localAppData)
{
    return localAppData / "Brindlemoor" / "QuillstavePersonal4.0";
}

std::filesystem::path FolderManager::UserConfigFileIn(const std::filesystem::path& localAppData)
{
    return DataRootIn(localAppData) / kConfigFileName;
}

void FolderManager::Setup(const IConfig& config)
{
    const auto base = FindBaseFolder();
    m_supportFolder = base / "support";
    m_fontsFolder = base / "fonts";
    m_examplesFolder = base / "examples";
    m_helpFolder = base / "documentation";
    m_dataRootFolder = CreateDataRootFolder();
    m_userSupportFolder.clear();
    if (!m_dataRootFolder.empty()) {
        m_userSupportFolder = m_dataRootFolder / "support";
        std::error_code ec;
        std::filesystem::create_directories(m_userSupportFolder, ec);
        if (ec) QS_LOG(warning) << "cannot create the folder " << m_userSupportFolder.string() << ": " << ec.message();
    }
    m_templateFolder = GetMusicFolder() / "Quillstave" / "Templates";
    m_defaultTemplateFile = FindDefaultTemplate(config, m_templateFolder);
}

std::filesystem::path FolderManager::FindDefaultTemplate(const IConfig& config,
                                                         const std::filesystem::path& templateFolder)
{
    const std::filesystem::path name = config.GetString("Files.Prototype", PrototypeFileName);
    if (name.has_root_path()) return name;
    auto candidate = templateFolder / name;
    if (std::filesystem::exists(candidate)) return candidate;
    m_userInteraction.ReportError("Unable to locate prototype file.");
    return {};
}

std::filesystem::path FolderManager::ResolveConfigFile(const std::filesystem::path& commandLinePath)
{
    const std::string given = commandLinePath.string();
    if (given.size() >= kShortestConfigPath) {
        // Made now, as the default one is, so that a place where no file can
        // be (a path under a file) is told at start rather than at exit.
        if (CanUseNamedConfigFile(commandLinePath)) return commandLinePath;
        m_userInteraction.ShowError("Unable to write to configuration file " + given);
        return {};
    }
    if (!given.empty()) QS_LOG(warning) << "configuration path \"" << given << "\" is too short to use; ignored";

    const auto appData = m_osSpecific.GetKnownFolder();
    const auto root = CreateDataRootFolder();
    // Named even when its folder could not be made, so that the user learns where the file was looked for.
    const auto candidate = appData.empty() ? commandLinePath : UserConfigFileIn(appData);
    if (!root.empty() && CreateConfigFile(candidate) && CanWriteConfigFile(candidate)) return candidate;
    // Both reports of a configuration file that cannot be written are shown:
    // without one the user would not know why the file chooser opens.
    m_userInteraction.ShowError("Unable to write to configuration file " + candidate.string());
    const auto defaultPath = root.empty() ? std::filesystem::path(kConfigFileName) : root / kConfigFileName;
    // A chosen file that cannot be written either is told at once, not only
    // when the settings are lost at exit, and the user chooses again.
    for (auto chosen = m_userInteraction.ChooseSaveFile("Select configuration file", defaultPath); !chosen.empty();
         chosen = m_userInteraction.ChooseSaveFile("Select configuration file", defaultPath)) {
        if (CanUseNamedConfigFile(chosen)) return chosen;
        m_userInteraction.ShowError("Unable to write to configuration file " + chosen.string());
    }
    return MakeTemporaryConfigFile();
}

std::filesystem::path FolderManager::FindSupportFile(const std::filesystem::path& expected)
{
    // A folder or an unreadable file of that name is no support file either.
    if (IsReadableFile(expected)) return expected;
    m_userInteraction.ReportError("Unable to read support file " + expected.string() + " specified in config file.");
    return m_userInteraction.ChooseOpenFile("Select Support File", expected);
}

std::filesystem::path FolderManager::GetMusicFolder() const
{
    return m_musicFolder.empty() ? m_osSpecific.GetKnownFolder2() : m_musicFolder;
}

} // namespace qs::io
