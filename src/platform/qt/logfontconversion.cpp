#include "platform/qt/logfontconversion.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/facesubstitute.h"

namespace platform::qt {
namespace {

// The height of a font when its record says 0.
constexpr int kDefaultHeight = 16;
// Size at which a face's cell-to-em ratio is measured.
constexpr int kReferencePixelSize = 1000;

QFont BaseFont(const qs::LogFont& font)
{
    QFont result(SubstituteFace(font.FaceName()));
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::PreferOutline);
    if (font.weight > 0) result.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
    result.setItalic(font.italic != 0);
    result.setUnderline(font.underline != 0);
    result.setStrikeOut(font.strikeOut != 0);
    return result;
}

} // namespace

QString SubstituteFace(const std::string& face) { return QString::fromStdString(platform::SubstituteFace(face)); }

QFont ToQFont(const qs::LogFont& font)
{
    QFont result = BaseFont(font);
    int pixels = font.height == 0 ? kDefaultHeight : std::abs(font.height);
    if (font.height > 0) {
        // A cell height: find the em size whose ascent plus descent fill it.
        QFont reference = result;
        reference.setPixelSize(kReferencePixelSize);
        const QFontMetricsF metrics(reference);
        const double cell = metrics.ascent() + metrics.descent();
        if (cell > 0) pixels = static_cast<int>(std::lround(font.height * kReferencePixelSize / cell));
    }
    result.setPixelSize(std::max(1, pixels));
    return result;
}

} // namespace platform::qt
