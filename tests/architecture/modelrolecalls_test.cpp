// The model (song, objects, markings, layout, and the automatic layout that
// reworks it) asks no role of the program's context: what it works with is
// handed in by the caller that holds the context (a tool, an editor, a
// command, the window) or comes with the score services an object is built
// with, whose settings are the ones an edit reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "codetext.h"
#include "shrinkinglist.h"

// A namespace of its own: the architecture tests are compiled as one batch.
namespace qs::architecture::modelrolecalls {
namespace {

constexpr std::array kModelAreas{"song", "objects", "markings", "layout", "autolayout"};

// A role (or a role's call the context answers itself) asked of anything
// whose name says it is the context: `context.`, `m_context->`,
// `GetContext()->`, `ctx.`, whatever the spacing.
const std::regex kRoleCall(R"(([A-Za-z_][A-Za-z0-9_]*)\s*(\(\s*\))?\s*(\.|->)\s*)"
                           R"((Services|Ports|SongTexts|EditSettings|ViewSettings|PageGeometry|DialogMemory|)"
                           R"(SupportLists|DisplayRequests|GetRecordPatchList|GetPageWindow)\s*\()");

bool NamesTheContext(std::string receiver)
{
    std::ranges::transform(receiver, receiver.begin(), [](unsigned char c) { return std::tolower(c); });
    return receiver.find("context") != std::string::npos || receiver.starts_with("ctx");
}

// The roles the text asks of the context.
std::set<std::string> RolesCalledIn(std::string_view text)
{
    std::set<std::string> roles;
    const std::string code = WithoutComments(text);
    for (auto it = std::sregex_iterator(code.begin(), code.end(), kRoleCall); it != std::sregex_iterator(); ++it) {
        if (NamesTheContext((*it)[1].str())) roles.insert((*it)[4].str());
    }
    return roles;
}

struct StillAsking {
    std::set<std::string> roles;
    std::string why;
    std::string goesTo; // render, or the callers that hand the values in
};

// Files that still ask the context, each with the roles it asks, why, and
// where they go: none now, and a file joins it only with a reason.
const std::map<std::string, StillAsking, std::less<>> kStillAsking{};

TEST(ModelRoleCalls, TheScanFindsEverySpellingAndIgnoresComments)
{
    EXPECT_EQ(RolesCalledIn("m_context->Services().GetNotifier();"), std::set<std::string>{"Services"});
    EXPECT_EQ(RolesCalledIn("context . PageGeometry ()"), std::set<std::string>{"PageGeometry"});
    EXPECT_EQ(RolesCalledIn("GetContext()->SongTexts()\nctx.GetRecordPatchList()"),
              (std::set<std::string>{"GetRecordPatchList", "SongTexts"}));
    EXPECT_EQ(RolesCalledIn("&m_context->Ports()"), std::set<std::string>{"Ports"});
    // An object's own score services and a role named in a comment or a text are no calls.
    EXPECT_TRUE(RolesCalledIn("from.Services(); Services(); // context.Ports()\n\"context.Ports()\"").empty());
}

TEST(ModelRoleCalls, TheModelAsksNoRoleOfTheContext)
{
    const auto difference = CompareWithList(
        {kModelAreas.begin(), kModelAreas.end()}, {".cpp", ".h"}, RolesCalledIn,
        [](const std::string& file) {
            const auto listed = kStillAsking.find(file);
            return listed != kStillAsking.end() ? listed->second.roles : std::set<std::string>{};
        },
        "()");
    EXPECT_TRUE(difference.unlisted.empty())
        << "hand the model the value from the caller, or take it from the score services:"
        << Listed(difference.unlisted);
    EXPECT_TRUE(difference.gone.empty()) << "no longer asked: take these off the list" << Listed(difference.gone);
}

} // namespace
} // namespace qs::architecture::modelrolecalls
