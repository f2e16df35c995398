// The model (song, objects, markings, layout, and the automatic layout that
// reworks it) tells the windows what they must show by notices on its
// notifier: a page to rebuild, the display list to let go of a song, a long
// trim's progress. It never calls the windows or the display list itself,
// and the page's positions it works from or moves are handed to it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// A namespace of its own: the architecture tests are compiled as one batch.
namespace qs::architecture::modelwindowcalls {
namespace {

namespace fs = std::filesystem;

const fs::path kAreasRoot = fs::path{QS_SOURCE_ROOT} / "src" / "qscore";

constexpr std::array kModelAreas{"song", "objects", "markings", "layout", "autolayout"};
constexpr std::array<std::string_view, 4> kWindowCalls{"Ports()", "DisplayRequests()", "GetPageWindow(",
                                                       "GetFrameWindow("};

// The text with its // comments taken out, so that a comment may name a call.
std::string CodeOf(const fs::path& file)
{
    std::ifstream in(file);
    std::string code;
    for (std::string line; std::getline(in, line);) {
        code += line.substr(0, line.find("//"));
        code += '\n';
    }
    return code;
}

// Each window call in the file, as "file: call".
std::vector<std::string> WindowCallsIn(const fs::path& file, const std::string& name)
{
    std::vector<std::string> found;
    const std::string code = CodeOf(file);
    for (const auto call : kWindowCalls) {
        if (code.find(call) != std::string::npos) found.push_back(name + ": " + std::string(call));
    }
    return found;
}

TEST(ModelWindowCalls, TheModelCallsNoWindowAndNoDisplayRequest)
{
    std::vector<std::string> calls;
    for (const auto* area : kModelAreas) {
        for (const auto& entry : fs::recursive_directory_iterator(kAreasRoot / area)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            const std::string name = entry.path().lexically_relative(kAreasRoot).generic_string();
            const auto found = WindowCallsIn(entry.path(), name);
            calls.insert(calls.end(), found.begin(), found.end());
        }
    }
    std::ranges::sort(calls);
    std::ostringstream text;
    for (const auto& line : calls) text << "\n  " << line;
    EXPECT_TRUE(calls.empty()) << "the model tells the windows by a notice on its notifier instead:" << text.str();
}

} // namespace
} // namespace qs::architecture::modelwindowcalls
