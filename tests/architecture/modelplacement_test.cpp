// Where a score object stands on the page is render's: the model's headers
// declare none of the functions that work it out.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "codetext.h"
#include "shrinkinglist.h"

// A namespace of its own: the architecture tests are compiled as one batch.
namespace qs::architecture::modelplacement {
namespace {

// A declaration: the name after its return type (a word, or the end of a
// template's arguments, a pointer or a reference), whatever the line breaks;
// a call after `->`, `.` or `return` is no declaration.
const std::regex kDeclaration(R"((->|\w+|[>&*])\s+(FindXPos|FindPos|GetExtents|GetTextBox|GetTailEnd)\s*\()");

// The placement functions the text declares.
std::set<std::string> PlacementDeclaredIn(std::string_view text)
{
    std::set<std::string> names;
    const std::string code = WithoutComments(text);
    for (auto it = std::sregex_iterator(code.begin(), code.end(), kDeclaration); it != std::sregex_iterator(); ++it) {
        const std::string before = (*it)[1].str();
        if (before != "->" && before != "return") names.insert((*it)[2].str());
    }
    return names;
}

TEST(ModelPlacement, TheScanFindsDeclarationsAndIgnoresCallsAndComments)
{
    EXPECT_EQ(PlacementDeclaredIn("[[nodiscard]] std::expected<int, Error> FindXPos() const override;"),
              std::set<std::string>{"FindXPos"});
    EXPECT_EQ(PlacementDeclaredIn("virtual geom::Rect<int>\n    GetExtents() const;\nint GetTailEnd (Device d);"),
              (std::set<std::string>{"GetExtents", "GetTailEnd"}));
    EXPECT_TRUE(PlacementDeclaredIn("return FindPos(device);\nx = a->FindXPos();\nb.GetTextBox();\n"
                                    "// geom::Rect<int> GetExtents() const;")
                    .empty());
}

TEST(ModelPlacement, NoModelHeaderDeclaresWhereAnObjectStands)
{
    const auto difference = CompareWithList({"objects", "markings", "layout"}, {".h"}, PlacementDeclaredIn,
                                            [](const std::string&) { return std::set<std::string>{}; });
    EXPECT_TRUE(difference.unlisted.empty())
        << "where an object stands is its kind's renderer's (render/placement.h):" << Listed(difference.unlisted);
}

} // namespace
} // namespace qs::architecture::modelplacement
