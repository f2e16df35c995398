#include "platform/qt/imagedc.h"

namespace platform::qt {

ImageDc::ImageDc(QImage& image, geom::Size<int> resolution)
    : QPainterDc(image, Technology::RasterDisplay, resolution),
      m_image(image)
{}

std::optional<PixelBlock> ImageDc::GetPixels(const geom::Rect<int>& deviceRect) const
{
    if (deviceRect.IsEmpty()) return std::nullopt;
    // The pixels read hold every sign drawn before, held back or not. Drawing
    // them changes what the picture holds, not what it shows.
    const_cast<ImageDc*>(this)->DrawHeld();
    // Parts outside the image read as white, as a fresh page would be.
    const QImage part = m_image.copy(deviceRect.left, deviceRect.top, deviceRect.Width(), deviceRect.Height())
                            .convertToFormat(QImage::Format_ARGB32);
    PixelBlock block{part.width(), part.height(), {}};
    block.pixels.reserve(static_cast<std::size_t>(part.width()) * static_cast<std::size_t>(part.height()));
    const QRect inside = m_image.rect().translated(-deviceRect.left, -deviceRect.top);
    for (int y = 0; y < part.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(part.constScanLine(y));
        for (int x = 0; x < part.width(); ++x) block.pixels.push_back(inside.contains(x, y) ? line[x] : 0xFFFFFFFFu);
    }
    return block;
}

bool ImageDc::PutPixels(const PixelBlock& block, geom::Point<int> deviceTopLeft)
{
    if (!IsValid() || block.width <= 0 || block.height <= 0 ||
        block.pixels.size() != static_cast<std::size_t>(block.width) * static_cast<std::size_t>(block.height))
        return false;
    const QImage source(reinterpret_cast<const uchar*>(block.pixels.data()), block.width, block.height, block.width * 4,
                        QImage::Format_ARGB32);
    QPainter& painter = Painter();
    painter.save();
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(deviceTopLeft.x, deviceTopLeft.y), source);
    painter.restore();
    MarkDrawnDevice(QRect(deviceTopLeft.x, deviceTopLeft.y, block.width, block.height));
    return true;
}

} // namespace platform::qt
