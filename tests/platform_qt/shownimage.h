#pragma once

#include <QImage>
#include <QRect>

#include <filesystem>

#include "common/geom/rect.h"
#include "qscore/page/pageunits.h"

namespace platform {
class Dc;
} // namespace platform

namespace qs::test {

// The build folder the tests run for: the built fonts are in its fonts/.
[[nodiscard]] std::filesystem::path BuildDir();
// Where the tests keep pictures for a person to look at; made when missing.
[[nodiscard]] std::filesystem::path ShownDir();

// The pixels darker than middle grey in an area of the image, in pixels.
[[nodiscard]] int DarkPixels(const QImage& image, const QRect& area);
// The same for a rectangle in logical units of 1/1270 inch, on an image of
// the given dots per inch.
[[nodiscard]] int DarkPixelsInLogical(const QImage& image, const geom::Rect<int>& logical, int resolution);

// The drawing tests' staves have this line gap, in logical units, and are
// drawn on images of this many dots per inch.
inline constexpr int kImageGap = 100;
inline constexpr int kImageResolution = 200;

// A length in logical units as pixels of such an image.
[[nodiscard]] constexpr int ImagePixels(int logical) { return logical * kImageResolution / kPageUnitsPerInch; }

// DarkPixelsInLogical on such an image.
[[nodiscard]] inline int DarkPixelsOnImage(const QImage& image, const geom::Rect<int>& logical)
{
    return DarkPixelsInLogical(image, logical, kImageResolution);
}

// Maps the device as the page is mapped: 1270 logical units an inch, on a
// device of the given dots per inch.
void MapLogicalInches(platform::Dc& dc, int resolution);

} // namespace qs::test
