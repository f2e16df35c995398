#pragma once

#include <QImage>

#include "platform/qt/qpainterdc.h"

namespace platform::qt {

// A device context on an image: the screen's back buffer, a drag image, a
// picture for the clipboard. The image must outlive the Dc.
class ImageDc : public QPainterDc {
public:
    explicit ImageDc(QImage& image, geom::Size<int> resolution = {96, 96});

    std::optional<PixelBlock> GetPixels(const geom::Rect<int>& deviceRect) const override;
    bool PutPixels(const PixelBlock& block, geom::Point<int> deviceTopLeft) override;

private:
    QImage& m_image;
};

} // namespace platform::qt
