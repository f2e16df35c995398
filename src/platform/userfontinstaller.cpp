#include "platform/userfontinstaller.h"

#include <system_error>

#include <fmt/format.h>

#include "common/regularfile.h"
#include "common/safefilewriter.h"
#include "platform/fontfamilyname.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

enum class Decision { Install, Keep, LeaveAlone };

// What to do with the program's font when the user's folder has a file of its name.
Decision Decide(const Bytes& ours, const fs::path& source, const fs::path& target)
{
    std::error_code ec;
    if (!fs::exists(target, ec)) return Decision::Install;
    const auto theirs = qs::ReadRegularFile(target);
    if (!theirs) return Decision::LeaveAlone;
    if (*theirs == ours) return Decision::Keep;
    // Only an older copy of the same family is replaced: a file of that name
    // may be a font of the user's own.
    if (FontFamilyName(*theirs) != FontFamilyName(ours)) return Decision::LeaveAlone;
    const auto ourTime = fs::last_write_time(source, ec);
    if (ec) return Decision::LeaveAlone;
    const auto theirTime = fs::last_write_time(target, ec);
    return !ec && theirTime < ourTime ? Decision::Install : Decision::LeaveAlone;
}

} // namespace

UserFontInstaller::Outcome UserFontInstaller::Install(const fs::path& programFonts, const fs::path& userFonts)
{
    Outcome outcome;
    std::error_code ec;
    fs::directory_iterator entry(programFonts, ec);
    if (ec) outcome.failures.push_back(fmt::format("{}: {}", programFonts.string(), ec.message()));
    for (; !ec && entry != fs::directory_iterator(); entry.increment(ec)) {
        const fs::path source = entry->path();
        const auto ours = qs::ReadRegularFile(source);
        // Only fonts are installed; whatever else lies beside them stays.
        if (!ours || FontFamilyName(*ours).empty()) continue;
        const fs::path target = userFonts / source.filename();
        const Decision decision = Decide(*ours, source, target);
        if (decision == Decision::Keep) continue;
        if (decision == Decision::LeaveAlone) {
            outcome.leftAlone.push_back(target);
            continue;
        }
        std::error_code folderError;
        fs::create_directories(userFonts, folderError);
        const auto written = qs::SafeFileWriter::Write(target, [&](std::ostream& out) {
            out.write(reinterpret_cast<const char*>(ours->data()), static_cast<std::streamsize>(ours->size()));
        });
        if (!written) {
            outcome.failures.push_back(fmt::format("{}: {}", target.string(), written.error().text));
            continue;
        }
        // The copy carries the time of the program's font, so that a later,
        // newer font of the program is seen to be newer.
        std::error_code timeError;
        const auto time = fs::last_write_time(source, timeError);
        if (!timeError) fs::last_write_time(target, time, timeError);
        outcome.installed.push_back(target);
    }
    return outcome;
}

} // namespace platform
