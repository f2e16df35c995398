#pragma once

#include <QTransform>

namespace platform::qt {

// Whether two transforms are the same to the last bit. Every sign and line
// of a page asks, and QTransform's own comparison is a call.
inline bool SameTransform(const QTransform& a, const QTransform& b)
{
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m13() == b.m13() && a.m21() == b.m21() && a.m22() == b.m22() &&
           a.m23() == b.m23() && a.m31() == b.m31() && a.m32() == b.m32() && a.m33() == b.m33();
}

} // namespace platform::qt
