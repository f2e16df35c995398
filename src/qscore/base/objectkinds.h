#pragma once

#include <span>
#include <string>

#include "common/objecttype.h"
#include "qscore/base/objectkind.h"

namespace qs {

// The records of every kind of score object, found by class number or by
// type in flat tables (a look-up per object on hot paths costs an index).
// The list itself names every area's pieces, so it is the program's
// (program/everykind.cpp), which installs it when its context is made; the
// areas below read it here.
class ObjectKinds {
public:
    // Installs the list once; a second call with the same list does nothing.
    // Two records of one class number or one type are a slip in the list and
    // throw std::logic_error, so no kind silently stands for another.
    static void Install(std::span<const ObjectKind> kinds);
    // Every record, in the list's order; throws std::logic_error before the
    // list is installed.
    [[nodiscard]] static std::span<const ObjectKind> All();
    // Null for a number or type that no kind has.
    [[nodiscard]] static const ObjectKind* ByClassNumber(int classNumber);
    [[nodiscard]] static const ObjectKind* ByType(ObjectType type);
    // The name users see for the type: its kind's own when the kind has one,
    // else the shared table's (ObjectTypeUtils), which also names what is no
    // kind (a track, the song). Answers before the list is installed too.
    [[nodiscard]] static std::string ShownName(ObjectType type);
    [[nodiscard]] static std::string ShownName(const ObjectKind& kind);
};

} // namespace qs
