#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace qs {
class IConfig;
}

namespace qs::io {

// Puts the shipped example songs and templates into the user's Music folder:
// Music / Quillstave / Examples and Templates. A file is copied only where the
// user has none of that name, so an edited template is never overwritten.
class ExampleInstaller {
public:
    // Chooses the default MIDI devices and stores them in the configuration.
    using DeviceChooser = std::function<void(IConfig&)>;

    ExampleInstaller(std::shared_ptr<IConfig> config, std::filesystem::path baseFolder,
                     std::filesystem::path musicFolder);

    // Copies what is missing; a file that cannot be copied is logged and skipped.
    void Install() const;
    // The first start of a version: the default devices, then Install.
    void Run(const DeviceChooser& chooseDevices) const;

private:
    void CopyMissing(const std::filesystem::path& from, const std::filesystem::path& to) const;

    std::shared_ptr<IConfig> m_config;
    std::filesystem::path m_baseFolder;
    std::filesystem::path m_musicFolder;
};

} // namespace qs::io
