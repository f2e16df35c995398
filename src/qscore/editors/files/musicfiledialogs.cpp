/*
 * Asks the user for a file to open or save. Both choosers get a request built the same way from
 * program strings looked up by id, and differ only in the title and the platform call. The type
 * list arrives as one text, which is cut into pairs of description and pattern.
 */
#include "qscore/editors/files/musicfiledialogs.h"

#include <optional>

#include "common/stringtable.h"
#include "platform/iuserinteraction.h"

namespace qs::dlg {
namespace {

std::optional<platform::FileRequest> MakeRequest(const std::string& title, int filterId, int extensionId,
                                                 const std::filesystem::path& proposedName,
                                                 const std::filesystem::path& folder)
{
    const std::string filter = LoadProgramString(filterId);
    const std::string extension = LoadProgramString(extensionId);
    if (filter.empty() || extension.empty()) return std::nullopt;
    // If the proposed name is an absolute path, the path operator discards the folder and keeps
    // the name alone.
    return platform::FileRequest{title, folder / proposedName, ParseFileFilters(filter), extension};
}

} // namespace

std::vector<platform::FileFilter> ParseFileFilters(const std::string& text)
{
    std::vector<platform::FileFilter> filters;
    if (text.empty()) return filters;
    // The text names its own separator by ending with it: "Music|*.mus|" splits at "|" into
    // "Music" and "*.mus", which make one filter.
    const char separator = text.back();
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Each part is taken when its closing separator is found, so nothing remains after the last
    // one.
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // Comparing i + 1 drops a last part that has no partner, so three parts give one filter, and
    // it stays correct when there are no parts.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) filters.push_back({parts[i], parts[i + 1]});
    return filters;
}

std::filesystem::path OpenMusicFileDialog(platform::IUserInteraction& ui, int filterId, int extensionId,
                                          const std::filesystem::path& proposedName,
                                          const std::filesystem::path& folder)
{
    const auto request = MakeRequest("Open Music File", filterId, extensionId, proposedName, folder);
    // When no request could be made the chooser is not opened, and the caller gets the empty path.
    return request ? ui.ChooseOpenFile(*request) : std::filesystem::path{};
}

std::filesystem::path SaveMusicFileDialog(platform::IUserInteraction& ui, int filterId, int extensionId,
                                          const std::filesystem::path& proposedName,
                                          const std::filesystem::path& folder)
{
    const auto request = MakeRequest("Save Music File", filterId, extensionId, proposedName, folder);
    return request ? ui.ChooseSaveFile(*request) : std::filesystem::path{};
}

} // namespace qs::dlg
