#pragma once

#include <QImage>
#include <QRect>

#include <filesystem>

#include "common/geom/rect.h"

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

// Maps the device as the page is mapped: 1270 logical units an inch, on a
// device of the given dots per inch.
void MapLogicalInches(platform::Dc& dc, int resolution);

} // namespace qs::test
