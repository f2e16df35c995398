/*
 * Finds functions whose declaration and definition lie in different areas, by matching names
 * between outlines. FindDeclaredElsewhere first gathers the namespace names, since a qualifier can
 * be told to be a class only once they are known. It then tabulates what the headers declare, by
 * header and by area, and checks each other file's definitions against the headers that file
 * includes directly. Parameter types play no part in the match.
 */
#include "declaredelsewhere.h"

#include <map>
#include <set>

namespace qs::architecture {
namespace {

// The classes and the free functions that the headers of an area declare.
struct DeclaredNames {
    std::set<std::string> classes;
    std::set<std::string> functions;
};

// Collected over all the sources, so a qualifier is known as a namespace even in a file that does
// not open it.
std::set<std::string> AllNamespaces(const std::vector<AreaSource>& sources)
{
    std::set<std::string> namespaces;
    for (const auto& source : sources)
        namespaces.insert(source.outline.namespaces.begin(), source.outline.namespaces.end());
    return namespaces;
}

// The class a function's qualifiers name, namespaces left out: "Stave" for
// qs::Stave::Draw, "" for qs::names::Lookup.
std::string OwnerClass(const FunctionName& function, const std::set<std::string>& namespaces)
{
    // The first qualifier that is no namespace wins, so a member of a nested class goes under the
    // outermost class.
    for (const auto& qualifier : function.qualifiers) {
        if (!namespaces.contains(qualifier)) return qualifier;
    }
    return {};
}

DeclaredNames NamesDeclaredIn(const SourceOutline& header, const std::set<std::string>& namespaces)
{
    // A declared function with an owner class is not entered; its class stands for all its
    // members.
    DeclaredNames names{header.classes, {}};
    for (const auto& function : header.declared) {
        if (OwnerClass(function, namespaces).empty()) names.functions.insert(function.name);
    }
    return names;
}

void Merge(DeclaredNames& into, const DeclaredNames& names)
{
    into.classes.insert(names.classes.begin(), names.classes.end());
    into.functions.insert(names.functions.begin(), names.functions.end());
}

// Whether `names` holds what the definition defines: its owner class, or a free function of its name.
bool Holds(const DeclaredNames& names, const FunctionName& definition, const std::string& owner)
{
    // A member matches by its class alone: Place::Width is held by any header that has the class
    // Place, whatever members are listed there.
    return owner.empty() ? names.functions.contains(definition.name) : names.classes.contains(owner);
}

std::string FullName(const FunctionName& function, const std::string& owner)
{
    return owner.empty() ? function.name : owner + "::" + function.name;
}

// Looks up headers by how they are included, and what each area's headers declare.
struct Declarations {
    std::map<std::string, DeclaredNames> byHeader;
    std::map<std::string, DeclaredNames> byArea;
};

Declarations DeclarationsOf(const std::vector<AreaSource>& sources, const std::set<std::string>& namespaces)
{
    Declarations declarations;
    for (const auto& source : sources) {
        if (!source.isHeader) continue;
        const DeclaredNames names = NamesDeclaredIn(source.outline, namespaces);
        declarations.byHeader[source.includedAs] = names;
        Merge(declarations.byArea[source.area], names);
    }
    return declarations;
}

void FindInFile(const AreaSource& file, const Declarations& declarations, const std::set<std::string>& namespaces,
                std::vector<DeclaredElsewhere>& found)
{
    // Stands in for an area that has no headers, so that nothing counts as its own; static, so the
    // reference below stays valid.
    static const DeclaredNames none;
    const auto ownEntry = declarations.byArea.find(file.area);
    const DeclaredNames& own = ownEntry == declarations.byArea.end() ? none : ownEntry->second;
    for (const auto& include : file.includes) {
        const std::string area = AreaOf(include.target);
        const auto header = declarations.byHeader.find(include.target);
        // Skips targets outside the areas, headers of the file's own area, and targets that match
        // no header among the sources.
        if (area.empty() || area == file.area || header == declarations.byHeader.end()) continue;
        for (const auto& definition : file.outline.defined) {
            const std::string owner = OwnerClass(definition, namespaces);
            // The last check lets an area overload a name: when a header in tools declares its own
            // RequestDisplayRebuild, a definition there is not put down to the one in context.
            if (definition.internal || !Holds(header->second, definition, owner) || Holds(own, definition, owner))
                continue;
            // A definition is added once for each included header that matches it, so the same
            // line can appear more than once.
            found.push_back({area, file.area, include.target, file.file, definition.line, FullName(definition, owner)});
        }
    }
}

} // namespace

std::vector<DeclaredElsewhere> FindDeclaredElsewhere(const std::vector<AreaSource>& sources)
{
    const std::set<std::string> namespaces = AllNamespaces(sources);
    const Declarations declarations = DeclarationsOf(sources, namespaces);
    std::vector<DeclaredElsewhere> found;
    for (const auto& source : sources) {
        // Headers are searched for declarations only, so a body written in a header is not
        // reported.
        if (!source.isHeader) FindInFile(source, declarations, namespaces, found);
    }
    return found;
}

std::string Describe(const DeclaredElsewhere& found)
{
    return found.declaringArea + " -> " + found.definingArea + ": " + found.file + ":" + std::to_string(found.line) +
           " defines " + found.function + ", declared in " + found.header;
}

} // namespace qs::architecture
