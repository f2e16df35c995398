// The model (song, objects, markings, layout, and the automatic layout that
// reworks it) holds no context: a score object keeps its score services, and
// what its edits read of the program's settings comes through them. A model
// file may name the context only to find a role the program's context plays
// for the callers above the model; those are listed with why, and the list
// only shrinks.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "codetext.h"
#include "shrinkinglist.h"

// A namespace of its own: the architecture tests are compiled as one batch.
namespace qs::architecture::modelcontext {
namespace {

constexpr std::array kModelAreas{"song", "objects", "markings", "layout", "autolayout"};

const std::string kNamesIt = "IQSContext";
const std::string kIncludesIt = "iqscontext.h";

const std::regex kContextName(R"(\bIQSContext\b)");
const std::regex kContextInclude(R"(#\s*include\s*["<]qscore/context/iqscontext\.h[">])");

// Whether the text names the context's interface in its code, or includes it.
std::set<std::string> ContextUsesIn(std::string_view text)
{
    std::set<std::string> uses;
    const std::string raw(text);
    if (std::regex_search(WithoutComments(text), kContextName)) uses.insert(kNamesIt);
    if (std::regex_search(raw, kContextInclude)) uses.insert(kIncludesIt);
    return uses;
}

// The files that find a role the program's context plays (the current song,
// the page's layout), for the callers above the model that hold the context.
const std::map<std::string, std::set<std::string>, std::less<>> kRoleFinders{
    {"song/icurrentsong.h", {kNamesIt}},
    {"song/icurrentsong.cpp", {kNamesIt}},
    {"layout/ipagelayout.h", {kNamesIt}},
    {"layout/ipagelayout.cpp", {kNamesIt}},
};

TEST(ModelContext, TheScanFindsTheNameAndTheIncludeButNoComment)
{
    EXPECT_EQ(ContextUsesIn("void Set(IQSContext* context);"), std::set<std::string>{kNamesIt});
    EXPECT_EQ(ContextUsesIn("#include \"qscore/context/iqscontext.h\"\nclass IQSContext;"),
              (std::set<std::string>{kIncludesIt, kNamesIt}));
    EXPECT_TRUE(ContextUsesIn("// IQSContext\nIQSContextual x; \"IQSContext\"").empty());
}

TEST(ModelContext, TheModelNamesNoContextButToFindARole)
{
    const auto difference = CompareWithList(
        {kModelAreas.begin(), kModelAreas.end()}, {".cpp", ".h"}, ContextUsesIn, [](const std::string& file) {
            const auto listed = kRoleFinders.find(file);
            return listed != kRoleFinders.end() ? listed->second : std::set<std::string>{};
        });
    EXPECT_TRUE(difference.unlisted.empty())
        << "hand the model what it reads, or take it from the score services:" << Listed(difference.unlisted);
    EXPECT_TRUE(difference.gone.empty()) << "no longer named: take these off the list" << Listed(difference.gone);
}

} // namespace
} // namespace qs::architecture::modelcontext
