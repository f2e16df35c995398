#include "platform/qt/qpainterdc.h"

#include <QGlyphRun>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

#include "platform/qt/glyphruncache.h"

namespace platform::qt {
namespace {

QColor ToQColor(qs::Colour c) { return QColor(c.Red(), c.Green(), c.Blue()); }

QPointF ToQPoint(geom::Point<int> p) { return QPointF(p.x, p.y); }

QRectF ToQRect(const geom::Rect<int>& r) { return QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top); }

QPolygonF ToQPolygon(std::span<const geom::Point<int>> points)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& p : points) polygon << ToQPoint(p);
    return polygon;
}

Qt::PenStyle ToQPenStyle(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash:
        return Qt::DashLine;
    case PenStyle::Dot:
        return Qt::DotLine;
    case PenStyle::DashDot:
        return Qt::DashDotLine;
    case PenStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case PenStyle::Null:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

// The composition mode of a raster operation, where it is one. Black, White
// and CopyPen paint normally (the first two in a fixed colour).
std::optional<QPainter::CompositionMode> RasterMode(Rop2 rop)
{
    switch (rop) {
    case Rop2::NotMergePen:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case Rop2::MaskNotPen:
        return QPainter::RasterOp_NotSourceAndDestination;
    case Rop2::NotCopyPen:
        return QPainter::RasterOp_NotSource;
    case Rop2::MaskPenNot:
        return QPainter::RasterOp_SourceAndNotDestination;
    case Rop2::Not:
        return QPainter::RasterOp_NotDestination;
    case Rop2::XorPen:
        return QPainter::RasterOp_SourceXorDestination;
    case Rop2::NotMaskPen:
        return QPainter::RasterOp_NotSourceOrNotDestination;
    case Rop2::MaskPen:
        return QPainter::RasterOp_SourceAndDestination;
    case Rop2::NotXorPen:
        return QPainter::RasterOp_NotSourceXorDestination;
    case Rop2::MergeNotPen:
        return QPainter::RasterOp_NotSourceOrDestination;
    case Rop2::MergePenNot:
        return QPainter::RasterOp_SourceOrNotDestination;
    case Rop2::MergePen:
        return QPainter::RasterOp_SourceOrDestination;
    default:
        return std::nullopt;
    }
}

// Angle in degrees of the ray from the centre through p, anticlockwise from
// three o'clock as seen with y growing downwards.
double RayAngle(QPointF centre, geom::Point<int> p)
{
    return std::atan2(-(p.y - centre.y()), p.x - centre.x()) * 180.0 / std::numbers::pi;
}

} // namespace

QPainterDc::QPainterDc(QPaintDevice& device, Technology technology, geom::Size<int> resolution)
    : DcImpl(resolution),
      m_device(device),
      m_technology(technology)
{
    if (!m_painter.begin(&m_device)) return;
    m_rasterOps =
        m_painter.paintEngine() != nullptr && m_painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
}

QPainterDc::~QPainterDc() { End(); }

void QPainterDc::End()
{
    if (m_painter.isActive()) m_painter.end();
}

geom::Size<int> QPainterDc::GetDeviceSize() const { return {m_device.width(), m_device.height()}; }

QTransform QPainterDc::MappingTransform() const
{
    const auto& m = State().mapping;
    const double sx = m.ScaleX();
    const double sy = m.ScaleY();
    return QTransform(sx, 0, 0, sy, m.GetViewportOrg().x - m.GetWindowOrg().x * sx,
                      m.GetViewportOrg().y - m.GetWindowOrg().y * sy);
}

void QPainterDc::ApplyClip()
{
    // The clip is held in device units, so it is set with no transform in force.
    if (m_appliedClip && *m_appliedClip == State().deviceClip) return;
    m_painter.resetTransform();
    if (const auto& clip = State().deviceClip)
        m_painter.setClipRect(QRect(clip->left, clip->top, clip->Width(), clip->Height()));
    else
        m_painter.setClipping(false);
    m_appliedClip = State().deviceClip;
}

bool QPainterDc::Prepare(Fill fill)
{
    if (!IsValid() || State().rop == Rop2::Nop) return false;
    ApplyClip();
    UseTransform(MappingTransform());

    const auto& pen = State().pen;
    QColor penColour = ToQColor(pen.colour);
    QColor brushColour = ToQColor(State().brush.colour);
    if (State().rop == Rop2::Black || State().rop == Rop2::White) {
        penColour = brushColour = State().rop == Rop2::Black ? Qt::black : Qt::white;
    }
    const auto raster = m_rasterOps ? RasterMode(State().rop) : std::nullopt;
    UseComposition(raster.value_or(QPainter::CompositionMode_SourceOver));
    // Raster operations must touch each pixel once, which antialiasing would not.
    UseRenderHint(QPainter::Antialiasing, !raster);

    if (pen.style == PenStyle::Null) {
        UsePen(QPen(Qt::NoPen));
    } else {
        QPen qpen(penColour, pen.width, ToQPenStyle(pen.style), pen.width == 0 ? Qt::FlatCap : Qt::RoundCap,
                  Qt::RoundJoin);
        qpen.setCosmetic(pen.width == 0);
        UsePen(qpen);
    }
    if (fill == Fill::Brush && State().brush.style == BrushStyle::Solid)
        UseBrush(QBrush(brushColour));
    else
        UseBrush(QBrush(Qt::NoBrush));
    return true;
}

void QPainterDc::UseTransform(const QTransform& transform)
{
    if (m_painter.worldTransform() != transform) m_painter.setTransform(transform);
}

void QPainterDc::UseRenderHint(QPainter::RenderHint hint, bool on)
{
    if (m_painter.testRenderHint(hint) != on) m_painter.setRenderHint(hint, on);
}

void QPainterDc::UseComposition(QPainter::CompositionMode mode)
{
    if (m_painter.compositionMode() != mode) m_painter.setCompositionMode(mode);
}

void QPainterDc::UsePen(const QPen& pen)
{
    if (m_painter.pen() != pen) m_painter.setPen(pen);
}

void QPainterDc::UseBrush(const QBrush& brush)
{
    if (m_painter.brush() != brush) m_painter.setBrush(brush);
}

bool QPainterDc::LineTo(geom::Point<int> p)
{
    const auto from = GetCurrentPosition();
    SetPosition(p);
    if (!Prepare(Fill::None)) return IsValid();
    m_painter.drawLine(ToQPoint(from), ToQPoint(p));
    MarkDrawn(QRectF(ToQPoint(from), ToQPoint(p)).normalized());
    return true;
}

bool QPainterDc::Polyline(std::span<const geom::Point<int>> points)
{
    if (points.size() < 2) return false;
    if (!Prepare(Fill::None)) return IsValid();
    const QPolygonF polygon = ToQPolygon(points);
    m_painter.drawPolyline(polygon);
    MarkDrawn(polygon.boundingRect());
    return true;
}

bool QPainterDc::Polygon(std::span<const geom::Point<int>> points)
{
    if (points.size() < 2) return false;
    if (!Prepare(Fill::Brush)) return IsValid();
    const QPolygonF polygon = ToQPolygon(points);
    m_painter.drawPolygon(polygon, Qt::OddEvenFill);
    MarkDrawn(polygon.boundingRect());
    return true;
}

bool QPainterDc::Rectangle(const geom::Rect<int>& rect)
{
    if (!Prepare(Fill::Brush)) return IsValid();
    m_painter.drawRect(ToQRect(rect.Normalized()));
    MarkDrawn(ToQRect(rect.Normalized()));
    return true;
}

bool QPainterDc::RoundRect(const geom::Rect<int>& rect, geom::Size<int> corner)
{
    if (!Prepare(Fill::Brush)) return IsValid();
    m_painter.drawRoundedRect(ToQRect(rect.Normalized()), corner.cx / 2.0, corner.cy / 2.0);
    MarkDrawn(ToQRect(rect.Normalized()));
    return true;
}

bool QPainterDc::Ellipse(const geom::Rect<int>& rect)
{
    if (!Prepare(Fill::Brush)) return IsValid();
    m_painter.drawEllipse(ToQRect(rect.Normalized()));
    MarkDrawn(ToQRect(rect.Normalized()));
    return true;
}

bool QPainterDc::Arc(const geom::Rect<int>& rect, geom::Point<int> start, geom::Point<int> end)
{
    if (!Prepare(Fill::None)) return IsValid();
    const QRectF box = ToQRect(rect.Normalized());
    const double from = RayAngle(box.center(), start);
    double span = RayAngle(box.center(), end) - from;
    if (span <= 0) span += 360.0;
    // Anticlockwise as the device shows it: a turned axis turns the direction.
    const auto& m = State().mapping;
    if (m.ScaleX() * m.ScaleY() < 0) span = -(360.0 - span);
    m_painter.drawArc(box, static_cast<int>(std::lround(from * 16)), static_cast<int>(std::lround(span * 16)));
    MarkDrawn(box);
    return true;
}

bool QPainterDc::FillRect(const geom::Rect<int>& rect, const Brush& brush)
{
    if (!IsValid()) return false;
    ApplyClip();
    UseTransform(MappingTransform());
    UseComposition(QPainter::CompositionMode_SourceOver);
    if (brush.style != BrushStyle::Solid) return true;
    UsePen(QPen(Qt::NoPen));
    m_painter.fillRect(ToQRect(rect.Normalized()), ToQColor(brush.colour));
    MarkDrawn(ToQRect(rect.Normalized()));
    return true;
}

const QFont& QPainterDc::Font() const { return m_measure.FontFor(GetFont()); }

geom::Size<int> QPainterDc::GetTextExtent(std::string_view text) const
{
    return m_measure.GetTextExtent(GetFont(), text);
}

TextMetrics QPainterDc::GetTextMetrics() const { return m_measure.GetTextMetrics(GetFont()); }

bool QPainterDc::TextOut(geom::Point<int> p, std::string_view text) { return DrawText(p, text, 0, std::nullopt); }

bool QPainterDc::ExtTextOut(geom::Point<int> p, unsigned options, const std::optional<geom::Rect<int>>& rect,
                            std::string_view text)
{
    return DrawText(p, text, options, rect);
}

bool QPainterDc::DrawText(geom::Point<int> p, std::string_view text, unsigned options,
                          const std::optional<geom::Rect<int>>& rect)
{
    if (!IsValid()) return false;
    const unsigned align = GetTextAlign();
    const bool updateCp = (align & textalign::UpdateCp) != 0;
    if (updateCp) p = GetCurrentPosition();

    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Shaped once per font, size and device: a page draws the same signs over and over.
    const GlyphRunCache::Shaped shaped = GlyphRunCache::Shared().Find(Font(), m_painter.device(), string);
    const double width = shaped.width;
    const double ascent = shaped.ascent;
    const double descent = shaped.descent;

    // Offsets from the reference point in logical units, with y downwards.
    const unsigned horizontal = align & textalign::HorizontalMask;
    const double x = horizontal == textalign::Right ? -width : horizontal == textalign::Center ? -width / 2 : 0.0;
    const unsigned vertical = align & textalign::VerticalMask;
    const double baseline = vertical == textalign::Baseline ? 0.0 : vertical == textalign::Bottom ? -descent : ascent;

    ApplyClip();
    const QTransform mapping = MappingTransform();
    const QPointF anchor = mapping.map(ToQPoint(p));
    // Text stands upright whichever way the mapping turns the axes.
    const double scaleX = std::fabs(mapping.m11());
    const double scaleY = std::fabs(mapping.m22());
    const bool clipped = rect && (options & textout::Clipped) != 0;
    if (GetFont().escapement != 0 || clipped || scaleX == 0 || scaleY == 0) {
        // Turned or clipped text changes the painter's state for itself alone.
        m_painter.save();
        m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        m_painter.setRenderHint(QPainter::TextAntialiasing, true);
        if (rect) {
            m_painter.setTransform(mapping);
            if (options & textout::Opaque) {
                m_painter.fillRect(ToQRect(rect->Normalized()), ToQColor(GetBkColour()));
                MarkDrawn(ToQRect(rect->Normalized()));
            }
            if (clipped) m_painter.setClipRect(ToQRect(rect->Normalized()), Qt::IntersectClip);
        }
        m_painter.setTransform(QTransform(scaleX, 0, 0, scaleY, anchor.x(), anchor.y()));
        if (GetFont().escapement != 0) m_painter.rotate(-GetFont().escapement / 10.0);
        DrawShaped(shaped, QPointF(0, 0), x, baseline);
        m_painter.restore();
    } else {
        // Upright text is drawn in the mapping's own coordinates where its axes
        // are not turned, so that signs and lines between them share one
        // transform: a PDF page then records no change of state per sign.
        UseComposition(QPainter::CompositionMode_SourceOver);
        UseRenderHint(QPainter::TextAntialiasing, true);
        if (rect && (options & textout::Opaque)) {
            UseTransform(mapping);
            m_painter.fillRect(ToQRect(rect->Normalized()), ToQColor(GetBkColour()));
            MarkDrawn(ToQRect(rect->Normalized()));
        }
        const QTransform upright(scaleX, 0, 0, scaleY, mapping.dx(), mapping.dy());
        UseTransform(upright);
        DrawShaped(shaped, QPointF((anchor.x() - mapping.dx()) / scaleX, (anchor.y() - mapping.dy()) / scaleY), x,
                   baseline);
    }

    if (updateCp) {
        const int advance = static_cast<int>(std::lround(width));
        SetPosition({p.x + (horizontal == textalign::Left ? advance : 0), p.y});
    }
    return true;
}

void QPainterDc::DrawShaped(const GlyphRunCache::Shaped& shaped, QPointF origin, double x, double baseline)
{
    const QRectF box(origin.x() + x, origin.y() + baseline - shaped.ascent, shaped.width,
                     shaped.ascent + shaped.descent);
    if (GetBkMode() == BkMode::Opaque) m_painter.fillRect(box, ToQColor(GetBkColour()));
    if (m_painter.font() != Font()) m_painter.setFont(Font());
    UsePen(QPen(ToQColor(GetTextColour())));
    const QPointF lineTop(origin.x() + x, origin.y() + baseline - shaped.lineAscent);
    for (const QGlyphRun& run : shaped.runs) m_painter.drawGlyphRun(lineTop, run);
    MarkDrawn(box);
}

void QPainterDc::MarkDrawn(const QRectF& bounds)
{
    // Widened by the pen and a pixel of rounding, so an update of the area covers every touched pixel.
    const QPen pen = m_painter.pen();
    const double penWidth = pen.style() == Qt::NoPen ? 0.0
                            : pen.isCosmetic()       ? std::max(1.0, pen.widthF())
                                                     : pen.widthF() * m_painter.transform().m11();
    const double margin = std::fabs(penWidth) / 2 + 1;
    QRect device = m_painter.transform().mapRect(bounds).adjusted(-margin, -margin, margin, margin).toAlignedRect();
    if (const auto& clip = State().deviceClip) device &= QRect(clip->left, clip->top, clip->Width(), clip->Height());
    if (!device.isEmpty()) MarkDrawnDevice(device);
}

void QPainterDc::MarkDrawnDevice(const QRect& device)
{
    const geom::Rect<int> rect{device.left(), device.top(), device.right() + 1, device.bottom() + 1};
    m_drawn = m_drawn ? m_drawn->Union(rect) : rect;
}

std::optional<PixelBlock> QPainterDc::GetPixels(const geom::Rect<int>&) const { return std::nullopt; }

bool QPainterDc::PutPixels(const PixelBlock&, geom::Point<int>) { return false; }

} // namespace platform::qt
