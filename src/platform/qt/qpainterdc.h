#pragma once

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <array>
#include <optional>
#include <span>

#include "platform/dcimpl.h"
#include "platform/qt/glyphruncache.h"
#include "platform/qt/glyphrunmemo.h"
#include "platform/qt/helddrawing.h"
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
    // Whether the drawn area is kept at all: a paint of a known area has no
    // use for it, and each sign and line would mark it.
    void KeepDrawnBounds(bool keep) { m_keepDrawn = keep; }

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
    void BeginBatch() override;
    void EndBatch() override;

protected:
    // The painter with everything held back drawn, for drawing of a subclass's own.
    QPainter& Painter();
    // Draws what is held back so far; for subclasses that read or end the device.
    void DrawHeld();
    // Ends painting, for devices that must be finished before they are used.
    void End();
    // Adds what was just drawn: bounds in the painter's current coordinates.
    void MarkDrawn(const QRectF& bounds);
    // Widened by the margin (device units) and cut to the clip.
    void MarkDrawn(const QRectF& bounds, double margin);
    void MarkDrawnDevice(const QRect& device);
    // Adds whole device pixels, cut to the clip.
    void MarkDrawnPixels(geom::Rect<int> device);
    // Device units a line drawn with the pen reaches past its points, and one of rounding.
    double PenMargin(const QPen& pen) const;

private:
    enum class Fill { None, Brush };
    // Whether Prepare sets the painter's pen, or leaves the prepared one
    // (m_preparedPen) to a line that may be held back with it.
    enum class PenUse { Set, Held };
    // Sets the painter up for a line or shape; false when nothing is to be drawn.
    bool Prepare(Fill fill, PenUse use = PenUse::Set);
    void ApplyClip();
    // Worked out again only when the mapping changes: every sign and line asks.
    const QTransform& MappingTransform() const;
    void EvenScales(double& sx, double& sy) const;
    // Whether the two scales part by less than half a pixel over the device.
    bool EvenEnough(double sx, double sy) const;
    // A PDF page writes every number it is given. Under the mapping's scale a
    // hairline pen makes the engine map each point itself, to nine digits;
    // in whole device units a point is two short integers. So on a device
    // without pixels and fine enough for a step of a device unit not to show,
    // lines and shapes are placed in device units, with no transform, and
    // their pens carry the mapping's scale in their width.
    [[nodiscard]] bool PlacesInDeviceUnits() const { return m_placesInDeviceUnits; }
    // The transform lines and shapes are drawn in, and where their points go.
    const QTransform& ShapeTransform() const;
    QPointF Place(geom::Point<int> p) const;
    QRectF Place(const geom::Rect<int>& rect) const;
    QPolygonF Place(std::span<const geom::Point<int>> points) const;
    // As placed, less the points a printer could not show apart from the
    // lines between their neighbours.
    QPolygonF PlaceOnPaper(std::span<const geom::Point<int>> points) const;
    bool DrawText(geom::Point<int> p, std::string_view text, unsigned options,
                  const std::optional<geom::Rect<int>>& rect);
    // Whether cutting the text at the rectangle would leave it whole: then
    // it is drawn as any other, with no clip of its own to set and undo.
    bool ClipChangesNothing(const GlyphRunCache::Shaped& shaped, QPointF anchor, double x, double baseline,
                            const geom::Rect<int>& rect) const;
    // Whether a text may be held back: not while the painter's state is the
    // text's own for a moment (turned or clipped text).
    enum class Holding { InBatch, Never };
    // Where the shaped text's line top goes: as given in the painter's
    // coordinates, or to the nearest whole device unit.
    enum class Units { Painter, WholeDevice };
    // The shaped text with its reference point at `origin`, in the painter's
    // current coordinates; x and baseline are the offsets of the alignment.
    void DrawShaped(const GlyphRunCache::Shaped& shaped, QPointF origin, double x, double baseline, Holding holding,
                    Units units);
    // Adds the shaped text or the line (in the painter's pen) to what is held
    // back; false where it must be drawn at once.
    bool HoldBack(const GlyphRunCache::Shaped& shaped, QPointF lineTop);
    bool HoldBack(const QLineF& line, const QPen& pen);
    // The device pixels a line of the pen from `from` to `to` covers when it
    // can be filled as a rectangle of them: a level or upright line no wider
    // than a pixel, on pixels, in a plain solid pen. The antialiased stroke
    // of such a line smears it over two rows or columns of paler pixels at
    // many times the cost.
    [[nodiscard]] std::optional<geom::Rect<int>> ThinLinePixels(geom::Point<int> from, geom::Point<int> to) const;
    // Fills the device pixels in the pen's colour, held back in a batch.
    void FillPixels(const geom::Rect<int>& device);
    // What is held back stays under whatever is drawn later in its own colour,
    // as one-colour pixels look the same in either order; anything in
    // another colour is drawn over it, so it is drawn first.
    void DrawHeldUnder(qs::Colour colour);
    // A PDF page records every change of the painter's state as drawing
    // operators, so a state that is already in force is not set again.
    void UseTransform(const QTransform& transform);
    void UseRenderHint(QPainter::RenderHint hint, bool on);
    void UseComposition(QPainter::CompositionMode mode);
    // The painter's pen and brush are made only when the device context's
    // change: a page draws thousands of lines with the same few pens.
    // Wide pens end lines in round caps as device contexts do; on pixels a
    // thin one may end them square (see kSquareCapPixels).
    void UsePen(const Pen& pen, Qt::PenCapStyle cap);
    // The painter's pen for the context's, made again only when it changes.
    const QPen& MadePen(const Pen& pen, Qt::PenCapStyle cap);
    // The painter's width of a pen of the given logical width.
    double PenWidth(int width) const;
    void UseBrush(const Brush& brush);
    void UseTextPen(const QColor& colour);
    // After something else set the painter's pen or brush.
    void ForgetPen() { m_penInUse.reset(); }

    QPaintDevice& m_device;
    // Asked of the device once: a device's size is a call into its engine.
    geom::Size<int> m_deviceSize;
    Technology m_technology;
    QPainter m_painter;
    bool m_rasterOps{false};
    bool m_onPixels{false};
    bool m_placesInDeviceUnits{false};
    std::optional<std::optional<geom::Rect<int>>> m_appliedClip;
    std::optional<Pen> m_penInUse;
    Qt::PenCapStyle m_capInUse{Qt::RoundCap};
    double m_penWidthInUse{};
    Pen m_preparedPen;
    Qt::PenCapStyle m_preparedCap{Qt::RoundCap};
    struct MadeQPen {
        Pen pen;
        Qt::PenCapStyle cap;
        double width;
        QPen qpen;
    };
    // A page goes back and forth between a few pens (stems, staff lines,
    // hairlines); each keeps its one QPen, which a held line compares by
    // its shared data.
    std::array<std::optional<MadeQPen>, 4> m_made;
    std::size_t m_lastMade{0};
    std::size_t m_nextMade{0};
    std::optional<Brush> m_brushInUse;
    int m_batchLevel{0};
    HeldDrawing m_held;
    QtTextMeasure m_measure;
    // Measuring a text fills it in as drawing does.
    mutable GlyphRunMemo m_shapedTexts;
    mutable std::optional<Mapping> m_transformMapping;
    mutable QTransform m_mappingTransform;
    std::optional<geom::Rect<int>> m_drawn;
    bool m_keepDrawn{true};
};

} // namespace platform::qt
