#pragma once

#include <span>

#include "qscore/base/objectkind.h"

namespace qs {

// The record of every kind of score object (base/objectkind.h): the one list
// a new kind joins, with one entry. The areas below read it through
// ObjectKinds, which the program's context installs when it is made.
[[nodiscard]] std::span<const ObjectKind> EveryObjectKind();

// Installs the list for ObjectKinds; a second call does nothing.
void InstallObjectKinds();

} // namespace qs
