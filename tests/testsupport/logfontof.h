#pragma once

#include "common/logfont.h"

namespace qs::test {

// A font record of this face and height, otherwise as a new record is.
inline LogFont LogFontOf(const char* face, int height)
{
    LogFont font;
    font.height = height;
    font.SetFaceName(face);
    return font;
}

} // namespace qs::test
