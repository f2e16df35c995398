/*
 * Names a brace type through a switch with no default, so an unlisted value reaches the final
 * return.
 */
#include "qscore/layout/bracetype.h"

namespace qs {

std::string BraceTypeName(BraceType type)
{
    switch (type) {
    case BraceType::Curly:
        return "Curly";
    case BraceType::Square:
        return "Square";
    }
    return {};
}

} // namespace qs
