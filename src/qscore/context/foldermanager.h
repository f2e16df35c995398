#pragma once

#include <filesystem>

namespace qs {
class IConfig;
class IUserInteraction;
} // namespace qs

namespace qs::io {

class IOSSpecific;

// The program's folders and files: the installation's support, fonts,
// examples and documentation folders, the per-user data and support folders,
// the user's templates folder, the default template and the configuration file.
class FolderManager {
public:
    FolderManager(IOSSpecific& osSpecific, IUserInteraction& userInteraction,
                  std::filesystem::path applicationFileName);

    // Computes every folder; run once at start-up, after the configuration is loaded.
    void Setup(const IConfig& config);
    // The configuration file to use for the one named on the command line (empty when none).
    std::filesystem::path ResolveConfigFile(const std::filesystem::path& commandLinePath);
    // The expected path when it exists, else the file the user chooses, else empty.
    std::filesystem::path FindSupportFile(const std::filesystem::path& expected);
    // The folder last used for songs, else the user's Music folder.
    std::filesystem::path GetMusicFolder() const;

    // The program file's folder, its parent or its grandparent: the first that holds "support".
    std::filesystem::path FindBaseFolder() const;
    // The per-user data folder, made when missing; empty without local application data.
    std::filesystem::path CreateDataRootFolder() const;
    // The per-user data folder and the configuration file kept in it, under
    // the local application data folder; neither is made.
    static std::filesystem::path DataRootIn(const std::filesystem::path& localAppData);
    static std::filesystem::path UserConfigFileIn(const std::filesystem::path& localAppData);
    std::filesystem::path FindDefaultTemplate(const IConfig& config, const std::filesystem::path& templateFolder);

    std::filesystem::path GetApplicationFileName() const { return m_applicationFileName; }
    std::filesystem::path GetDataRootFolder() const { return m_dataRootFolder; }
    std::filesystem::path GetSupportFolder() const { return m_supportFolder; }
    std::filesystem::path GetFontsFolder() const { return m_fontsFolder; }
    std::filesystem::path GetUserSupportFolder() const { return m_userSupportFolder; }
    std::filesystem::path GetExamplesFolder() const { return m_examplesFolder; }
    std::filesystem::path GetTemplateFolder() const { return m_templateFolder; }
    std::filesystem::path GetHelpFolder() const { return m_helpFolder; }
    std::filesystem::path GetDefaultTemplateFile() const { return m_defaultTemplateFile; }

    void SetMusicFolder(const std::filesystem::path& folder) { m_musicFolder = folder; }
    void SetSupportFolder(const std::filesystem::path& folder) { m_supportFolder = folder; }

private:
    IOSSpecific& m_osSpecific;
    IUserInteraction& m_userInteraction;
    std::filesystem::path m_applicationFileName;
    std::filesystem::path m_dataRootFolder;
    std::filesystem::path m_supportFolder;
    std::filesystem::path m_fontsFolder;
    std::filesystem::path m_userSupportFolder;
    std::filesystem::path m_examplesFolder;
    std::filesystem::path m_templateFolder;
    std::filesystem::path m_helpFolder;
    std::filesystem::path m_defaultTemplateFile;
    std::filesystem::path m_musicFolder;
};

} // namespace qs::io
