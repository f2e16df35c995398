/*
 * Finds the area the selected objects cover and renders an area of the display list as PNG bytes.
 * PagePicture picks a pixel size, maps the area onto an image of that size with MapAreaOnto, draws
 * the list and encodes the result.
 */
#include "qscore/windows/pagepicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <memory>

#include "common/rounding.h"
#include "platform/qt/imagedc.h"
#include "qscore/base/ipartowner.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"

namespace qs {
namespace {

constexpr double kPixelsPerUnit = 192.0 / 1270.0;
constexpr double kLargestSide = 4000.0;

} // namespace

std::optional<geom::Rect<int>> SelectionArea(DisplayList& list, int gap)
{
    std::optional<geom::Rect<int>> area;
    // Every part counts, a line of no width too.
    list.ForEachIf(
        [&area](const std::shared_ptr<IDisplayable>& part) {
            const auto rect = part->GetRect();
            // The first part sets the area and later ones widen it: 10,20,30,40 and 25,5,50,35
            // give 10,5,50,40. With nothing selected it stays empty.
            area = area ? geom::Rect<int>{std::min(area->left, rect.left), std::min(area->top, rect.top),
                                          std::max(area->right, rect.right), std::max(area->bottom, rect.bottom)}
                        : rect;
        },
        [](const std::shared_ptr<IDisplayable>& part) {
            const auto owner = part->GetMusicObject();
            return owner && owner->IsSelected();
        });
    if (area) area = area->Inflated(gap, gap);
    return area;
}

void MapAreaOnto(platform::Dc& dc, const geom::Rect<int>& area, geom::Size<int> device)
{
    dc.SetMapMode(platform::MapMode::Anisotropic);
    dc.SetWindowOrg({area.left, area.top});
    // An extent of zero can't be scaled, so a flat area counts as one unit.
    dc.SetWindowExt({std::max(1, area.right - area.left), std::max(1, area.bottom - area.top)});
    dc.SetViewportOrg({0, 0});
    dc.SetViewportExt(device);
}

std::vector<std::uint8_t> PagePicture(DisplayList& list, const geom::Rect<int>& area)
{
    const int unitsWide = std::max(1, area.right - area.left);
    const int unitsHigh = std::max(1, area.bottom - area.top);
    // The smallest factor wins and serves both sides, which keeps the proportions: 12700 by 6350
    // units give 1920 by 960 pixels, while 50800 by 6350 is held to 4000 by 500.
    const double scale = std::min({kPixelsPerUnit, kLargestSide / unitsWide, kLargestSide / unitsHigh});
    const int width = std::max(1, RoundHalfAwayFromZero(unitsWide * scale));
    const int height = std::max(1, RoundHalfAwayFromZero(unitsHigh * scale));
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content, so the background must be filled first.
    picture.fill(Qt::white);
    {
        // The block ends the drawing context before the image is encoded.
        platform::qt::ImageDc dc(picture);
        MapAreaOnto(dc, area, {width, height});
        list.ShowObjects(dc, area);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

} // namespace qs
