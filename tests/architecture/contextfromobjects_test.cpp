// Render is handed what it draws with (the render input), and the tools and
// the display list are handed the context of the window they work in: no file
// of theirs asks a score object for the program's context, so the objects can
// stop holding one without any of them noticing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "codetext.h"

namespace qs::architecture {
namespace {

// "file:line" of each call of GetContext() on an object in the text.
std::vector<std::string> ContextCalls(const std::string& file, std::string_view text)
{
    static const std::regex call(R"((\.|->)\s*GetContext\s*\()");
    std::vector<std::string> found;
    std::istringstream lines(WithoutComments(text));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (std::regex_search(line, call)) found.push_back(file + ":" + std::to_string(number));
    }
    return found;
}

TEST(ContextFromObjects, TheScanFindsACallAndIgnoresComments)
{
    EXPECT_EQ(ContextCalls("a.cpp", "int x = note.GetContext()->Gap();\n"), std::vector<std::string>{"a.cpp:1"});
    EXPECT_EQ(ContextCalls("b.cpp", "\n  beam -> GetContext ()"), std::vector<std::string>{"b.cpp:2"});
    EXPECT_TRUE(ContextCalls("c.cpp", "// note.GetContext()\n/* a->GetContext() */ \"x.GetContext()\"").empty());
    EXPECT_TRUE(ContextCalls("d.cpp", "IQSContext& Context() const;").empty());
}

// Each area with what it takes instead of asking an object.
TEST(ContextFromObjects, NoFileOfRenderToolsOrDisplayAsksAnObjectForTheContext)
{
    struct Area {
        const char* name;
        const char* instead;
    };
    static constexpr Area kAreas[] = {
        {"render", "render takes what it draws with from its input"},
        {"tools", "a tool hands its gestures the context it holds"},
        {"display", "the display list hands its parts the context it holds"},
    };
    const std::filesystem::path root{QS_SOURCE_ROOT};
    for (const Area& area : kAreas) {
        const std::filesystem::path folder = root / "src" / "qscore" / area.name;
        ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
        std::vector<std::string> calls;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path());
            std::ostringstream text;
            text << in.rdbuf();
            const auto found = ContextCalls(entry.path().lexically_relative(root).generic_string(), text.str());
            calls.insert(calls.end(), found.begin(), found.end());
        }
        std::string listed;
        for (const auto& call : calls) listed += "\n  " + call;
        EXPECT_TRUE(calls.empty()) << area.instead << ", not from a score object:" << listed;
    }
}

} // namespace
} // namespace qs::architecture
