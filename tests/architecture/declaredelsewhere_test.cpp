/*
 * Runs FindDeclaredElsewhere on sources written as strings and compares the lines Describe makes
 * of the results. Both tests share two headers of the context area: one test defines their
 * functions in another area and expects a report for each, the other gathers definitions that must
 * not be reported. ReadAreaSource takes the text directly, so no files are needed.
 */
#include "declaredelsewhere.h"

#include <gtest/gtest.h>

namespace qs::architecture {
namespace {

// Mixes the declarations to be found with a forward declaration, a comment, an attribute and an
// inline body, which the outline has to get past.
constexpr const char* kRequestsHeader = R"(#pragma once
#include <memory>
namespace qs {
class IQSContext;
// Its body is the program's.
void RequestDisplayRebuild(IQSContext* context);
[[nodiscard]] bool IsPointerDragging(const IQSContext& context);
inline int Inline() { return 0; }
} // namespace qs
)";

// IMusicTool is there to be implemented by another area, while Place has a member declared without
// a body, for another area to define.
constexpr const char* kToolHeader = R"(#pragma once
namespace qs {
class IMusicTool {
public:
    virtual ~IMusicTool() = default;
    virtual void Start(int x) = 0;
};
struct Place {
    int Width() const;
};
} // namespace qs
)";

std::vector<std::string> Found(const std::vector<AreaSource>& sources)
{
    std::vector<std::string> found;
    for (const auto& call : FindDeclaredElsewhere(sources)) found.push_back(Describe(call));
    return found;
}

TEST(DeclaredElsewhere, FindsFreeFunctionsAndMembersDefinedInAnotherArea)
{
    const std::vector<AreaSource> sources{
        ReadAreaSource("src/qscore/context/displayrequests.h", kRequestsHeader),
        ReadAreaSource("src/qscore/context/imusictool.h", kToolHeader),
        ReadAreaSource("src/qscore/program/displayrequests.cpp", R"(#include "qscore/context/displayrequests.h"
#include "qscore/context/imusictool.h"
namespace qs {
namespace {
const char* kText = "void Hidden() {";
}
// void Commented() {}
void RequestDisplayRebuild(IQSContext* context)
{
    if (context) { Helper(); }
}

bool qs::IsPointerDragging(const IQSContext&) { return false; }

int Place::Width() const { return 1; }
} // namespace qs
)")};
    // The order follows the includes first and the definitions second, so both functions of
    // displayrequests.h come before Place::Width from imusictool.h.
    EXPECT_EQ(Found(sources),
              (std::vector<std::string>{"context -> program: src/qscore/program/displayrequests.cpp:8 defines "
                                        "RequestDisplayRebuild, declared in qscore/context/displayrequests.h",
                                        "context -> program: src/qscore/program/displayrequests.cpp:13 defines "
                                        "IsPointerDragging, declared in qscore/context/displayrequests.h",
                                        "context -> program: src/qscore/program/displayrequests.cpp:15 defines "
                                        "Place::Width, declared in qscore/context/imusictool.h"}));
}

// An interface of one area implemented in another, an overload of the
// defining area's own, a helper of the file's own and a body in the
// declaring area are all ordinary.
TEST(DeclaredElsewhere, LeavesOrdinaryDefinitionsAlone)
{
    // Each definition is left out for its own reason. The body in context includes a header of its
    // own area. PointerTool is no class of the context headers, and RequestDisplayRebuild is
    // declared in a header of tools as well. The static IsPointerDragging matches a context
    // declaration by name, so only its being internal keeps it out.
    const std::vector<AreaSource> sources{
        ReadAreaSource("src/qscore/context/displayrequests.h", kRequestsHeader),
        ReadAreaSource("src/qscore/context/imusictool.h", kToolHeader),
        ReadAreaSource("src/qscore/context/displayrequests.cpp", R"(#include "qscore/context/displayrequests.h"
namespace qs {
bool IsPointerDragging(const IQSContext&) { return false; }
}
)"),
        ReadAreaSource("src/qscore/tools/pointertool.h", R"(#pragma once
#include "qscore/context/imusictool.h"
namespace qs {
class PointerTool final : public IMusicTool {
public:
    void Start(int x) override;
};
void RequestDisplayRebuild(PointerTool& tool);
}
)"),
        ReadAreaSource("src/qscore/tools/pointertool.cpp", R"(#include "qscore/tools/pointertool.h"
#include "qscore/context/displayrequests.h"
#include "qscore/context/imusictool.h"
namespace qs {
namespace {
int Inline() { return 1; }
}
static bool IsPointerDragging(const IQSContext&) { return true; }
void PointerTool::Start(int x) {}
void RequestDisplayRebuild(PointerTool& tool) {}
}
)")};
    // The findings are printed on failure, since a bare false would not tell which definition was
    // wrongly reported.
    EXPECT_TRUE(Found(sources).empty()) << ::testing::PrintToString(Found(sources));
}

} // namespace
} // namespace qs::architecture
