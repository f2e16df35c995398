// Writes the seed corpus of the configuration fuzzer into the folder given:
// the files our own store writes, empty and with what the program keeps in it.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "qscleancore/notifier.h"
#include "qscore/context/coloursettings.h"
#include "qscore/context/config.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/filtersets.h"

namespace {

// Uses the same indentation as the configuration fuzzer does when it saves, and binary mode so
// that line ends reach the file unchanged on Windows. A file that cannot be opened leaves the
// stream failed, which makes the answer false.
bool Write(qs::Config& config, const std::filesystem::path& file)
{
    std::ofstream out(file, std::ios::binary);
    config.Save(out, ' ', 4);
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: config_seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    qs::Notifier notifier;
    qs::Config config(&notifier);
    // Must come before the settings below: both files are written from the same store, and this
    // one is to hold none of them.
    if (!Write(config, folder / "empty.config")) return 1;

    qs::ControlFlags().WriteBack(config);
    qs::ColourSettings().Save(config);
    qs::FilterSets filters;
    qs::LoadFilters(config, filters);
    qs::SaveFilters(filters, config);
    config.SetRect("MainWindow.Position", {10, 20, 1210, 920});
    config.SetPoint("Dialogs.Origin", {-5, 7});
    // The value holds quotes and a backslash followed by the letter n, not a line break, so the
    // corpus has text that needs escaping.
    config.SetString("Logging.FileName", "/tmp/Quillstave \"log\"\\n.txt");
    config.SetString("Defaults.FontName", "Times New Roman");
    config.SetString("User.#note", "my settings");
    config.SetTriBool("Display.ShowTabBodies", std::nullopt);
    config.SetInt("Limits.CrotchetDuration", 240);
    return Write(config, folder / "program.config") ? 0 : 1;
}
