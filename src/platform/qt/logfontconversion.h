#pragma once

#include <QFont>
#include <QString>

#include "common/logfont.h"

namespace platform::qt {

// The family to ask for in place of a face named in settings and stored
// songs: the old system faces map to metric-compatible free ones.
QString SubstituteFace(const std::string& face);

// The font for a logical font record, sized in logical units: a negative
// height is the character (em) height, a positive one the whole cell
// (ascent + descent), 0 a default. Hinting is off, so the font measures the
// same at every scale and on every device.
QFont ToQFont(const qs::LogFont& font);

} // namespace platform::qt
