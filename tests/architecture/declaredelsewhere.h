#pragma once

#include <string>
#include <vector>

#include "areasource.h"

namespace qs::architecture {

// A function declared in a header of one area and defined in a .cpp of
// another: a call from the declaring area into the defining one that no
// include shows. The .cpp includes the header, so the two areas reach each
// other.
struct DeclaredElsewhere {
    std::string declaringArea;
    std::string definingArea;
    std::string header; // as included: "qscore/context/displayrequests.h"
    std::string file;   // the .cpp, relative to the source root
    int line{0};
    std::string function; // "RequestDisplayRebuild", "ScoreCoord::ToString"
};

// The functions that a .cpp defines and a header of another area, which the
// .cpp includes, declares: a free function the header declares, or a member
// of a class the header defines. A name that the defining area's own headers
// declare too is the defining area's own (an overload, or a class of the same
// name), and a class of the defining area that implements an interface of the
// declaring one defines its own members, so neither counts.
[[nodiscard]] std::vector<DeclaredElsewhere> FindDeclaredElsewhere(const std::vector<AreaSource>& sources);

// "context -> program: src/qscore/program/displayrequests.cpp:11 defines
// RequestDisplayRebuild, declared in qscore/context/displayrequests.h"
[[nodiscard]] std::string Describe(const DeclaredElsewhere& found);

} // namespace qs::architecture
