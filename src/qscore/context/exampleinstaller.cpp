/*
 * Copies two shipped folders into the music folder, one level deep, filling gaps only. Run lets
 * the caller choose devices and then calls Install, which hands each folder pair to CopyMissing.
 * Failures end in the log, not in an exception for the caller.
 */
#include "qscore/context/exampleinstaller.h"

#include <system_error>

#include "common/logger.h"
#include "qscore/context/iconfig.h"

namespace qs::io {

ExampleInstaller::ExampleInstaller(std::shared_ptr<IConfig> config, std::filesystem::path baseFolder,
                                   std::filesystem::path musicFolder)
    : m_config(std::move(config)),
      m_baseFolder(std::move(baseFolder)),
      m_musicFolder(std::move(musicFolder))
{}

void ExampleInstaller::Run(const DeviceChooser& chooseDevices) const
{
    // An empty chooser is skipped; otherwise m_config is dereferenced and must not be null.
    if (chooseDevices) chooseDevices(*m_config);
    Install();
}

void ExampleInstaller::Install() const
{
    const auto home = m_musicFolder / "Quillstave";
    CopyMissing(m_baseFolder / "music", home / "Examples");
    CopyMissing(m_baseFolder / "templates", home / "Templates");
}

void ExampleInstaller::CopyMissing(const std::filesystem::path& from, const std::filesystem::path& to) const
{
    std::error_code ec;
    // A source folder that is absent is passed over silently, before any target folder is made.
    if (!std::filesystem::is_directory(from, ec)) return;
    std::filesystem::create_directories(to, ec);
    if (ec) {
        QS_LOG(warning) << "cannot create " << to.string() << ": " << ec.message();
        return;
    }
    std::filesystem::directory_iterator entries(from, ec);
    // A failed increment sets ec and ends the loop, to be logged below; entryError stays separate
    // so that one bad file does not stop the rest.
    for (const std::filesystem::directory_iterator end; !ec && entries != end; entries.increment(ec)) {
        const auto& entry = *entries;
        std::error_code entryError;
        if (!entry.is_regular_file(entryError)) {
            QS_LOG(warning) << "not a file, not installed: " << entry.path().string();
            continue;
        }
        const auto target = to / entry.path().filename();
        if (std::filesystem::exists(target, entryError)) continue;
        std::filesystem::copy_file(entry.path(), target, std::filesystem::copy_options::skip_existing, entryError);
        if (entryError) QS_LOG(warning) << "cannot install " << entry.path().string() << ": " << entryError.message();
    }
    if (ec) QS_LOG(warning) << "cannot list " << from.string() << ": " << ec.message();
}

} // namespace qs::io
