#pragma once

#include <QFont>
#include <QPainter>
#include <QTransform>

#include <optional>

#include "platform/dcimpl.h"
#include "platform/qt/glyphruncache.h"
#include "platform/qt/qttextmeasure.h"

class QPaintDevice;

namespace platform::qt {

// A device context that paints with QPainter on any paint device. The
// mapping becomes the painter's transform, so shapes and pen widths scale
// with it; text stays upright whatever way the axes run, as device contexts
// draw it. Raster operations work where the device has pixels.
class QPainterDc : public DcImpl {
public:
    // The painter is active from here until the Dc is destroyed.
    QPainterDc(QPaintDevice& device, Technology technology, geom::Size<int> resolution);
    ~QPainterDc() override;
    QPainterDc(const QPainterDc&) = delete;
    QPainterDc& operator=(const QPainterDc&) = delete;

    // False when painting could not begin on the device; nothing is drawn then.
    bool IsValid() const { return m_painter.isActive(); }

    // The device area drawn on so far (device units), for the window to update.
    std::optional<geom::Rect<int>> GetDrawnBounds() const { return m_drawn; }
    void ResetDrawnBounds() { m_drawn.reset(); }

    Technology GetTechnology() const override { return m_technology; }
    geom::Size<int> GetDeviceSize() const override;

    bool LineTo(geom::Point<int> p) override;
    bool Polyline(std::span<const geom::Point<int>> points) override;
    bool Polygon(std::span<const geom::Point<int>> points) override;
    bool Rectangle(const geom::Rect<int>& rect) override;
    bool RoundRect(const geom::Rect<int>& rect, geom::Size<int> corner) override;
    bool Ellipse(const geom::Rect<int>& rect) override;
    bool Arc(const geom::Rect<int>& rect, geom::Point<int> start, geom::Point<int> end) override;
    bool FillRect(const geom::Rect<int>& rect, const Brush& brush) override;
    bool TextOut(geom::Point<int> p, std::string_view text) override;
    bool ExtTextOut(geom::Point<int> p, unsigned options, const std::optional<geom::Rect<int>>& rect,
                    std::string_view text) override;
    geom::Size<int> GetTextExtent(std::string_view text) const override;
    TextMetrics GetTextMetrics() const override;
    std::optional<PixelBlock> GetPixels(const geom::Rect<int>& deviceRect) const override;
    bool PutPixels(const PixelBlock& block, geom::Point<int> deviceTopLeft) override;

protected:
    QPainter& Painter() { return m_painter; }
    // Ends painting, for devices that must be finished before they are used.
    void End();
    // Adds what was just drawn: bounds in the painter's current coordinates.
    void MarkDrawn(const QRectF& bounds);
    void MarkDrawnDevice(const QRect& device);

private:
    enum class Fill { None, Brush };
    // Sets the painter up for a line or shape; false when nothing is to be drawn.
    bool Prepare(Fill fill);
    void ApplyClip();
    QTransform MappingTransform() const;
    const QFont& Font() const;
    bool DrawText(geom::Point<int> p, std::string_view text, unsigned options,
                  const std::optional<geom::Rect<int>>& rect);
    // The shaped text with its reference point at `origin`, in the painter's
    // current coordinates; x and baseline are the offsets of the alignment.
    void DrawShaped(const GlyphRunCache::Shaped& shaped, QPointF origin, double x, double baseline);
    // A PDF page records every change of the painter's state as drawing
    // operators, so a state that is already in force is not set again.
    void UseTransform(const QTransform& transform);
    void UseRenderHint(QPainter::RenderHint hint, bool on);
    void UseComposition(QPainter::CompositionMode mode);
    void UsePen(const QPen& pen);
    void UseBrush(const QBrush& brush);

    QPaintDevice& m_device;
    Technology m_technology;
    QPainter m_painter;
    bool m_rasterOps{false};
    std::optional<std::optional<geom::Rect<int>>> m_appliedClip;
    QtTextMeasure m_measure;
    std::optional<geom::Rect<int>> m_drawn;
};

} // namespace platform::qt
