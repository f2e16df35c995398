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

// A public member function of a class, with the tokens of its parameter list.
struct MemberFunction {
    std::string name;
    std::vector<std::string> parameters;
    int line{0};
};

// A class defined at namespace scope: the classes it derives from, by their
// last name ("std::enable_shared_from_this<T>" gives "enable_shared_from_this"),
// and its public member functions (those of classes nested in it are left out).
struct ClassOutline {
    std::string name;
    std::vector<std::string> bases;
    std::vector<MemberFunction> publicFunctions;
};

// What a source file declares and defines at namespace scope, read from its
// tokens without a compiler: enough to tell which classes and functions a
// header declares and which functions a .cpp defines. Macros are not expanded,
// and the insides of function bodies are skipped; of a class's body, only its
// public member functions are read.
struct SourceOutline {
    std::set<std::string> namespaces; // opened or aliased
    std::set<std::string> classes;    // defined with a body
    std::vector<FunctionName> declared;
    std::vector<FunctionName> defined;
    std::vector<ClassOutline> classDefinitions;
};

[[nodiscard]] SourceOutline OutlineOf(std::string_view text);

} // namespace qs::architecture
