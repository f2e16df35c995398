#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qs::architecture {

// A function as a declaration or a definition names it: "Stave::Draw" has the
// qualifiers {"Stave"} and the name "Draw".
struct FunctionName {
    std::vector<std::string> qualifiers;
    std::string name;
    int line{0};
    // Static or in an unnamed namespace: no other file declares it.
    bool internal{false};
};

// What a source file declares and defines at namespace scope, read from its
// tokens without a compiler: enough to tell which classes and functions a
// header declares and which functions a .cpp defines. Macros are not expanded,
// and the insides of class and function bodies are skipped.
struct SourceOutline {
    std::set<std::string> namespaces; // opened or aliased
    std::set<std::string> classes;    // defined with a body
    std::vector<FunctionName> declared;
    std::vector<FunctionName> defined;
};

[[nodiscard]] SourceOutline OutlineOf(std::string_view text);

} // namespace qs::architecture
