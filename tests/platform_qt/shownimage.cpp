/*
 * Finds and makes the folders the tests write to, counts dark pixels, and maps a device so that
 * drawing and counting agree: both take 1270 logical units as an inch.
 */
#include "platform_qt/shownimage.h"

#include <cstdlib>

#include "platform/dc.h"

namespace qs::test {

std::filesystem::path BuildDir()
{
    const char* dir = std::getenv("QS_TEST_BUILD_DIR");
    return dir != nullptr ? dir : ".";
}

std::filesystem::path ShownDir()
{
    auto path = BuildDir() / "shown";
    std::filesystem::create_directories(path);
    return path;
}

int DarkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    // Clipping keeps pixel() in range; an area wholly off the image leaves an empty rectangle, so
    // the loops do not run and the count is 0.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++count;
    return count;
}

int DarkPixelsInLogical(const QImage& image, const geom::Rect<int>& logical, int resolution)
{
    constexpr int kLogicalPerInch = 1270;
    // Multiplies before dividing: at 200 dots an inch, 100 units give 20000 / 1270, cut to 15.
    const auto device = [resolution](int v) { return v * resolution / kLogicalPerInch; };
    return DarkPixels(image, QRect(QPoint(device(logical.left), device(logical.top)),
                                   QPoint(device(logical.right), device(logical.bottom))));
}

void MapLogicalInches(platform::Dc& dc, int resolution)
{
    constexpr int kLogicalPerInch = 1270;
    dc.SetMapMode(platform::MapMode::Anisotropic);
    dc.SetWindowExt({kLogicalPerInch, kLogicalPerInch});
    dc.SetViewportExt({resolution, resolution});
}

} // namespace qs::test
