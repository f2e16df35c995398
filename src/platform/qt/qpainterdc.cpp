#include "platform/qt/qpainterdc.h"

#include <QGlyphRun>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPolygonF>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/findfromlast.h"
#include "platform/qt/glyphruncache.h"
#include "platform/qt/outlinepoints.h"
#include "platform/qt/sametransform.h"

namespace platform::qt {
namespace {

QColor ToQColor(qs::Colour c) { return QColor(c.Red(), c.Green(), c.Blue()); }

QPointF ToQPoint(geom::Point<int> p) { return QPointF(p.x, p.y); }

QRectF ToQRect(const geom::Rect<int>& r) { return QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top); }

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

// The colour Black and White paint in, whatever the pen and brush.
std::optional<qs::Colour> FixedColour(Rop2 rop)
{
    if (rop == Rop2::Black) return qs::Colour{0x000000u};
    if (rop == Rop2::White) return qs::Colour{0xFFFFFFu};
    return std::nullopt;
}

// On pixels a line's cap narrower than this many pixels looks the same
// square as round; a square cap lets the line be filled as a slanted
// rectangle rather than traced as a curve, many times quicker.
constexpr double kSquareCapPixels = 2.0;

// A square cap of a pen no wider than a pixel reaches this far past each
// end, as the engine's stroke of such a line does.
constexpr double kThinCapReach = 0.5;

// Past this many pixels anywhere on the device two nearly equal scales are
// kept apart; below it they are drawn as one.
constexpr double kMostShiftPixels = 0.5;

// From this many dots to the inch a point moved by half a device unit, to
// the nearest whole one, moves by less than a fiftieth of a millimetre.
constexpr int kFineDotsPerInch = 600;

// Device units by which a point of a printed outline may stand off the line
// through its neighbours and still be left out: half a unit, no more than
// the rounding to whole device units that every printed point gets anyway.
constexpr double kUnseenOnPaper = 0.5;

// Device units a clipped text's glyphs keep from the clip's edge to be
// drawn unclipped: an edge's smoothing may spill past the glyph's box.
constexpr double kInkMargin = 1.0;

// Whole device units around a box; casts with a step, not calls to the
// library's floor and ceil, as every sign and line on a page is marked.
int FloorToInt(double v)
{
    const int i = static_cast<int>(v);
    return v < i ? i - 1 : i;
}

int CeilToInt(double v)
{
    const int i = static_cast<int>(v);
    return v > i ? i + 1 : i;
}

// No transform: shapes placed in device units, and whole pixels filled.
const QTransform& DeviceUnits()
{
    static const QTransform none;
    return none;
}

// The whole pixels from `a` to `b` (device units, either way round), each
// end reaching `reach` further; a pixel at least, so that no line goes missing.
std::pair<int, int> PixelSpan(double a, double b, double reach)
{
    const int first = FloorToInt(std::min(a, b) - reach + 0.5);
    const int last = FloorToInt(std::max(a, b) + reach + 0.5);
    return {first, std::max(last, first + 1)};
}

// Whether the transform only scales and moves; QTransform::type() is a call.
bool ScalesOnly(const QTransform& t)
{
    return t.m12() == 0 && t.m13() == 0 && t.m21() == 0 && t.m23() == 0 && t.m33() == 1;
}

// Angle in degrees of the ray from the centre through p, anticlockwise from
// three o'clock as seen with y growing downwards.
double RayAngle(QPointF centre, QPointF p)
{
    return std::atan2(-(p.y() - centre.y()), p.x() - centre.x()) * 180.0 / std::numbers::pi;
}

// Whether glyphs covering `ink` stay inside `clip` (both in device units), so
// that clipping them would change nothing.
bool InkInside(const QRectF& ink, const QRectF& clip)
{
    return clip.adjusted(kInkMargin, kInkMargin, -kInkMargin, -kInkMargin).contains(ink);
}

} // namespace

QPainterDc::QPainterDc(QPaintDevice& device, Technology technology, geom::Size<int> resolution)
    : DcImpl(resolution),
      m_device(device),
      m_deviceSize{device.width(), device.height()},
      m_technology(technology)
{
    if (!m_painter.begin(&m_device)) return;
    m_rasterOps =
        m_painter.paintEngine() != nullptr && m_painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    m_onPixels = m_painter.paintEngine() != nullptr && m_painter.paintEngine()->type() == QPaintEngine::Raster;
    m_placesInDeviceUnits = !m_onPixels && std::min(resolution.cx, resolution.cy) >= kFineDotsPerInch;
}

QPainterDc::~QPainterDc() { End(); }

void QPainterDc::End()
{
    DrawHeld();
    if (m_painter.isActive()) m_painter.end();
}

QPainter& QPainterDc::Painter()
{
    DrawHeld();
    ForgetPen();
    m_brushInUse.reset();
    return m_painter;
}

void QPainterDc::BeginBatch() { ++m_batchLevel; }

void QPainterDc::EndBatch()
{
    if (m_batchLevel > 0 && --m_batchLevel == 0) DrawHeld();
}

void QPainterDc::DrawHeld()
{
    if (m_held.IsEmpty()) return;
    m_held.DrawOn(m_painter);
    ForgetPen();
}

void QPainterDc::DrawHeldUnder(qs::Colour colour)
{
    if (!m_held.IsEmpty() && m_held.Rgb() != qRgb(colour.Red(), colour.Green(), colour.Blue())) DrawHeld();
}

geom::Size<int> QPainterDc::GetDeviceSize() const { return m_deviceSize; }

const QTransform& QPainterDc::MappingTransform() const
{
    const auto& m = State().mapping;
    if (m_transformMapping && *m_transformMapping == m) return m_mappingTransform;
    double sx = m.ScaleX();
    double sy = m.ScaleY();
    if (m_onPixels) EvenScales(sx, sy);
    m_mappingTransform = QTransform(sx, 0, 0, sy, m.GetViewportOrg().x - m.GetWindowOrg().x * sx,
                                    m.GetViewportOrg().y - m.GetWindowOrg().y * sy);
    m_transformMapping = m;
    return m_mappingTransform;
}

// A page's extents are whole numbers, so its two scales differ in the fifth
// digit. The pixel engine draws thin lines and cached glyphs quickly only
// under one scale for both axes (otherwise it traces every line as a
// curve), so on pixels scales that differ by less than half a pixel over
// the whole device are made one, their mean.
void QPainterDc::EvenScales(double& sx, double& sy) const
{
    const double ax = std::fabs(sx);
    const double ay = std::fabs(sy);
    if (ax == ay || !EvenEnough(ax, ay)) return;
    const double mean = (ax + ay) / 2;
    sx = std::copysign(mean, sx);
    sy = std::copysign(mean, sy);
}

bool QPainterDc::EvenEnough(double sx, double sy) const
{
    const double ax = std::fabs(sx);
    const double ay = std::fabs(sy);
    const double larger = std::max(ax, ay);
    const double extent = std::max(m_deviceSize.cx, m_deviceSize.cy);
    return larger > 0 && std::fabs(ax - ay) / larger * extent <= kMostShiftPixels;
}

void QPainterDc::UseTextPen(const QColor& colour)
{
    // Text takes only the pen's colour: a pen of that colour already set
    // does, and a PDF then writes no new pen.
    if (m_painter.pen().style() != Qt::NoPen && m_painter.pen().color() == colour) return;
    QPen pen(colour);
    pen.setCosmetic(m_placesInDeviceUnits);
    m_painter.setPen(pen);
    ForgetPen();
}

const QTransform& QPainterDc::ShapeTransform() const
{
    return m_placesInDeviceUnits ? DeviceUnits() : MappingTransform();
}

QPointF QPainterDc::Place(geom::Point<int> p) const
{
    if (!m_placesInDeviceUnits) return ToQPoint(p);
    const QTransform& m = MappingTransform();
    return QPointF(std::round(p.x * m.m11() + m.dx()), std::round(p.y * m.m22() + m.dy()));
}

QRectF QPainterDc::Place(const geom::Rect<int>& rect) const
{
    const geom::Rect<int> r = rect.Normalized();
    if (!m_placesInDeviceUnits) return ToQRect(r);
    return QRectF(Place(geom::Point<int>{r.left, r.top}), Place(geom::Point<int>{r.right, r.bottom})).normalized();
}

QPolygonF QPainterDc::Place(std::span<const geom::Point<int>> points) const
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& p : points) polygon << Place(p);
    return polygon;
}

QPolygonF QPainterDc::PlaceOnPaper(std::span<const geom::Point<int>> points) const
{
    const QTransform& m = MappingTransform();
    std::vector<QPointF> exact;
    exact.reserve(points.size());
    for (const auto& p : points) exact.push_back(m.map(QPointF(p.x, p.y)));
    QPolygonF polygon;
    for (const std::size_t i : OutlinePointsThatShow(exact, kUnseenOnPaper)) polygon << Place(points[i]);
    return polygon;
}

void QPainterDc::ApplyClip()
{
    // The clip is held in device units, so it is set with no transform in force.
    if (m_appliedClip && *m_appliedClip == State().deviceClip) return;
    DrawHeld();
    m_painter.resetTransform();
    if (const auto& clip = State().deviceClip)
        m_painter.setClipRect(QRect(clip->left, clip->top, clip->Width(), clip->Height()));
    else
        m_painter.setClipping(false);
    m_appliedClip = State().deviceClip;
}

bool QPainterDc::Prepare(Fill fill, PenUse use)
{
    if (!IsValid() || State().rop == Rop2::Nop) return false;
    Pen pen = State().pen.style == PenStyle::Null ? Pen::Null() : State().pen;
    Brush brush = fill == Fill::Brush && State().brush.style == BrushStyle::Solid ? State().brush : Brush::Null();
    if (const auto fixed = FixedColour(State().rop)) {
        if (pen.style != PenStyle::Null) pen.colour = *fixed;
        if (brush.style == BrushStyle::Solid) brush.colour = *fixed;
    }
    if (pen.style != PenStyle::Null) DrawHeldUnder(pen.colour);
    if (brush.style == BrushStyle::Solid) DrawHeldUnder(brush.colour);

    ApplyClip();
    const QTransform& mapping = MappingTransform();
    UseTransform(ShapeTransform());
    const auto raster = m_rasterOps ? RasterMode(State().rop) : std::nullopt;
    UseComposition(raster.value_or(QPainter::CompositionMode_SourceOver));
    // Raster operations must touch each pixel once, which antialiasing would not.
    UseRenderHint(QPainter::Antialiasing, !raster);
    const double pixels = pen.width * std::max(std::fabs(mapping.m11()), std::fabs(mapping.m22()));
    m_preparedPen = pen;
    m_preparedCap = m_onPixels && pen.width > 0 && pixels <= kSquareCapPixels ? Qt::SquareCap : Qt::RoundCap;
    if (use == PenUse::Set) UsePen(m_preparedPen, m_preparedCap);
    // Lines never fill: the brush stays as it is, as a PDF writes each change of it.
    if (fill == Fill::Brush) UseBrush(brush);
    return true;
}

// Signs and lines held back keep the transform they came in, so a change of
// it does not draw them.
void QPainterDc::UseTransform(const QTransform& transform)
{
    if (SameTransform(m_painter.worldTransform(), transform)) return;
    m_painter.setTransform(transform);
}

void QPainterDc::UseRenderHint(QPainter::RenderHint hint, bool on)
{
    if (m_painter.testRenderHint(hint) == on) return;
    DrawHeld();
    m_painter.setRenderHint(hint, on);
}

void QPainterDc::UseComposition(QPainter::CompositionMode mode)
{
    if (m_painter.compositionMode() == mode) return;
    DrawHeld();
    m_painter.setCompositionMode(mode);
}

double QPainterDc::PenWidth(int width) const
{
    if (!m_placesInDeviceUnits) return width;
    const QTransform& m = MappingTransform();
    return width * (std::fabs(m.m11()) + std::fabs(m.m22())) / 2;
}

const QPen& QPainterDc::MadePen(const Pen& pen, Qt::PenCapStyle cap)
{
    const double width = PenWidth(pen.width);
    const std::size_t found = FindFromLast(m_made, m_lastMade, [&](const std::optional<MadeQPen>& made) {
        return made && made->pen == pen && made->cap == cap && made->width == width;
    });
    if (found < m_made.size()) return m_made[found]->qpen;
    QPen qpen(Qt::NoPen);
    if (pen.style != PenStyle::Null) {
        qpen = QPen(ToQColor(pen.colour), width, ToQPenStyle(pen.style), pen.width == 0 ? Qt::FlatCap : cap,
                    Qt::RoundJoin);
        // With no transform every pen draws alike cosmetic or not; one kind
        // keeps a PDF from starting its state afresh at each change of kind.
        qpen.setCosmetic(pen.width == 0 || m_placesInDeviceUnits);
    }
    // The oldest of the pens made goes.
    std::optional<MadeQPen>& slot = m_made[m_nextMade];
    m_lastMade = m_nextMade;
    m_nextMade = (m_nextMade + 1) % m_made.size();
    slot = MadeQPen{pen, cap, width, qpen};
    return slot->qpen;
}

void QPainterDc::UsePen(const Pen& pen, Qt::PenCapStyle cap)
{
    const double width = PenWidth(pen.width);
    if (m_penInUse == pen && m_capInUse == cap && m_penWidthInUse == width) return;
    m_painter.setPen(MadePen(pen, cap));
    m_penInUse = pen;
    m_capInUse = cap;
    m_penWidthInUse = width;
}

void QPainterDc::UseBrush(const Brush& brush)
{
    if (m_brushInUse == brush) return;
    if (brush.style == BrushStyle::Solid)
        m_painter.setBrush(ToQColor(brush.colour));
    else
        m_painter.setBrush(Qt::NoBrush);
    m_brushInUse = brush;
}

bool QPainterDc::LineTo(geom::Point<int> p)
{
    const auto from = GetCurrentPosition();
    SetPosition(p);
    if (const auto pixels = ThinLinePixels(from, p)) {
        FillPixels(*pixels);
        return true;
    }
    // A line held back takes its pen along: the painter's is left alone.
    if (!Prepare(Fill::None, PenUse::Held)) return IsValid();
    const QLineF line(Place(from), Place(p));
    const QPen& pen = MadePen(m_preparedPen, m_preparedCap);
    const double margin = PenMargin(pen);
    if (!HoldBack(line, pen)) {
        UsePen(m_preparedPen, m_preparedCap);
        m_painter.drawLine(line);
    }
    MarkDrawn(QRectF(QPointF(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2())),
                     QPointF(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2()))),
              margin);
    return true;
}

std::optional<geom::Rect<int>> QPainterDc::ThinLinePixels(geom::Point<int> from, geom::Point<int> to) const
{
    const bool level = from.y == to.y;
    const bool upright = from.x == to.x;
    if (!m_onPixels || level == upright || !IsValid()) return std::nullopt;
    const DcState& state = State();
    // Raster operations and patterns depend on what is under the line.
    if (state.pen.style != PenStyle::Solid ||
        (state.rop != Rop2::CopyPen && state.rop != Rop2::Black && state.rop != Rop2::White))
        return std::nullopt;
    const QTransform& m = MappingTransform();
    if (state.pen.width * std::max(std::fabs(m.m11()), std::fabs(m.m22())) > 1.0) return std::nullopt;
    // A hairline ends flat, as its pen is made.
    const double reach = state.pen.width == 0 ? 0.0 : kThinCapReach;
    if (level) {
        const int row = FloorToInt(from.y * m.m22() + m.dy());
        const auto [left, right] = PixelSpan(from.x * m.m11() + m.dx(), to.x * m.m11() + m.dx(), reach);
        return geom::Rect<int>{left, row, right, row + 1};
    }
    const int column = FloorToInt(from.x * m.m11() + m.dx());
    const auto [top, bottom] = PixelSpan(from.y * m.m22() + m.dy(), to.y * m.m22() + m.dy(), reach);
    return geom::Rect<int>{column, top, column + 1, bottom};
}

void QPainterDc::FillPixels(const geom::Rect<int>& device)
{
    const qs::Colour drawn = FixedColour(State().rop).value_or(State().pen.colour);
    DrawHeldUnder(drawn);
    ApplyClip();
    UseComposition(QPainter::CompositionMode_SourceOver);
    const QRect pixels(device.left, device.top, device.Width(), device.Height());
    const QColor colour = ToQColor(drawn);
    if (m_batchLevel == 0 || !m_held.Add(pixels, colour)) {
        DrawHeld();
        UseTransform(DeviceUnits());
        HeldDrawing::FillPixels(m_painter, &pixels, 1, colour);
        ForgetPen();
    }
    MarkDrawnPixels(device);
}

bool QPainterDc::HoldBack(const QLineF& line, const QPen& pen)
{
    // A dashed line's pattern, or a raster operation, depends on what is drawn before it.
    if (m_batchLevel == 0 || State().pen.style != PenStyle::Solid ||
        m_painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    return m_held.Add(line, pen, m_painter.worldTransform());
}

bool QPainterDc::Polyline(std::span<const geom::Point<int>> points)
{
    if (points.size() < 2) return false;
    if (!Prepare(Fill::None)) return IsValid();
    const QPolygonF polygon = Place(points);
    m_painter.drawPolyline(polygon);
    MarkDrawn(polygon.boundingRect());
    return true;
}

bool QPainterDc::Polygon(std::span<const geom::Point<int>> points)
{
    if (points.size() < 2) return false;
    if (!Prepare(Fill::Brush)) return IsValid();
    const QPolygonF polygon = m_technology == Technology::RasterPrinter ? PlaceOnPaper(points) : Place(points);
    m_painter.drawPolygon(polygon, Qt::OddEvenFill);
    MarkDrawn(polygon.boundingRect());
    return true;
}

bool QPainterDc::Rectangle(const geom::Rect<int>& rect)
{
    if (!Prepare(Fill::Brush)) return IsValid();
    const QRectF placed = Place(rect);
    m_painter.drawRect(placed);
    MarkDrawn(placed);
    return true;
}

bool QPainterDc::RoundRect(const geom::Rect<int>& rect, geom::Size<int> corner)
{
    if (!Prepare(Fill::Brush)) return IsValid();
    const QRectF placed = Place(rect);
    // Corners placed in device units are scaled as the points are.
    double sx = 1.0;
    double sy = 1.0;
    if (PlacesInDeviceUnits()) {
        sx = std::fabs(MappingTransform().m11());
        sy = std::fabs(MappingTransform().m22());
    }
    m_painter.drawRoundedRect(placed, corner.cx / 2.0 * sx, corner.cy / 2.0 * sy);
    MarkDrawn(placed);
    return true;
}

bool QPainterDc::Ellipse(const geom::Rect<int>& rect)
{
    if (!Prepare(Fill::Brush)) return IsValid();
    const QRectF placed = Place(rect);
    m_painter.drawEllipse(placed);
    MarkDrawn(placed);
    return true;
}

bool QPainterDc::Arc(const geom::Rect<int>& rect, geom::Point<int> start, geom::Point<int> end)
{
    if (!Prepare(Fill::None)) return IsValid();
    const QRectF box = Place(rect);
    const double from = RayAngle(box.center(), Place(start));
    double span = RayAngle(box.center(), Place(end)) - from;
    if (span <= 0) span += 360.0;
    // Anticlockwise as the device shows it: a turned axis turns the direction
    // (points placed in device units have none).
    const auto& m = State().mapping;
    if (!PlacesInDeviceUnits() && m.ScaleX() * m.ScaleY() < 0) span = -(360.0 - span);
    m_painter.drawArc(box, static_cast<int>(std::lround(from * 16)), static_cast<int>(std::lround(span * 16)));
    MarkDrawn(box);
    return true;
}

bool QPainterDc::FillRect(const geom::Rect<int>& rect, const Brush& brush)
{
    if (!IsValid()) return false;
    if (brush.style == BrushStyle::Solid) DrawHeldUnder(brush.colour);
    ApplyClip();
    UseTransform(ShapeTransform());
    UseComposition(QPainter::CompositionMode_SourceOver);
    if (brush.style != BrushStyle::Solid) return true;
    UsePen(Pen::Null(), Qt::RoundCap);
    const QRectF placed = Place(rect);
    m_painter.fillRect(placed, ToQColor(brush.colour));
    MarkDrawn(placed);
    return true;
}

geom::Size<int> QPainterDc::GetTextExtent(std::string_view text) const
{
    // Measured as the text is drawn, from the texts shaped already: a page
    // measures the signs it draws to place them, thousands of times.
    const GlyphRunCache::Shaped& shaped = m_shapedTexts.Find(GetFont(), m_measure, m_painter.device(), text);
    return {static_cast<int>(std::lround(shaped.width)), static_cast<int>(std::lround(shaped.ascent + shaped.descent))};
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

    // Shaped once per font, size and device: a page draws the same signs over and over.
    const qs::LogFont& font = State().font;
    const GlyphRunCache::Shaped& shaped = m_shapedTexts.Find(font, m_measure, m_painter.device(), text);
    const double width = shaped.width;
    const double ascent = shaped.ascent;
    const double descent = shaped.descent;

    // Offsets from the reference point in logical units, with y downwards.
    const unsigned horizontal = align & textalign::HorizontalMask;
    const double x = horizontal == textalign::Right ? -width : horizontal == textalign::Center ? -width / 2 : 0.0;
    const unsigned vertical = align & textalign::VerticalMask;
    const double baseline = vertical == textalign::Baseline ? 0.0 : vertical == textalign::Bottom ? -descent : ascent;

    ApplyClip();
    const QTransform& mapping = MappingTransform();
    // The mapping only scales and moves.
    const QPointF anchor(p.x * mapping.m11() + mapping.dx(), p.y * mapping.m22() + mapping.dy());
    // Text stands upright whichever way the mapping turns the axes.
    const double scaleX = std::fabs(mapping.m11());
    const double scaleY = std::fabs(mapping.m22());
    const bool clipped =
        rect && (options & textout::Clipped) != 0 && !ClipChangesNothing(shaped, anchor, x, baseline, *rect);
    if (font.escapement != 0 || clipped || scaleX == 0 || scaleY == 0) {
        // Turned or clipped text changes the painter's state for itself alone.
        DrawHeld();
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
        if (font.escapement != 0) m_painter.rotate(-font.escapement / 10.0);
        DrawShaped(shaped, QPointF(0, 0), x, baseline, Holding::Never, Units::Painter);
        m_painter.restore();
    } else {
        // Upright text is drawn in the mapping's own coordinates where its axes
        // are not turned, so that signs and lines between them share one
        // transform: a PDF page then records no change of state per sign.
        UseComposition(QPainter::CompositionMode_SourceOver);
        UseRenderHint(QPainter::TextAntialiasing, true);
        if (rect && (options & textout::Opaque)) {
            DrawHeldUnder(GetBkColour());
            UseTransform(ShapeTransform());
            const QRectF placed = Place(*rect);
            m_painter.fillRect(placed, ToQColor(GetBkColour()));
            MarkDrawn(placed);
        }
        const GlyphRunCache::Shaped* placed =
            PlacesInDeviceUnits() && EvenEnough(scaleX, scaleY)
                ? m_shapedTexts.FindScaled(font, m_measure, m_painter.device(), text, (scaleX + scaleY) / 2)
                : nullptr;
        if (placed != nullptr) {
            // Signs go with the lines and shapes, in device units.
            const double scale = (scaleX + scaleY) / 2;
            UseTransform(ShapeTransform());
            DrawShaped(*placed, anchor, x * scale, baseline * scale, Holding::InBatch, Units::WholeDevice);
        } else {
            const QTransform upright(scaleX, 0, 0, scaleY, mapping.dx(), mapping.dy());
            UseTransform(upright);
            DrawShaped(shaped, QPointF((anchor.x() - mapping.dx()) / scaleX, (anchor.y() - mapping.dy()) / scaleY), x,
                       baseline, Holding::InBatch, Units::Painter);
        }
    }

    if (updateCp) {
        const int advance = static_cast<int>(std::lround(width));
        SetPosition({p.x + (horizontal == textalign::Left ? advance : 0), p.y});
    }
    return true;
}

bool QPainterDc::ClipChangesNothing(const GlyphRunCache::Shaped& shaped, QPointF anchor, double x, double baseline,
                                    const geom::Rect<int>& rect) const
{
    // Text with an underline or the like draws more than its glyphs.
    if (!shaped.holdable) return false;
    const QTransform& m = MappingTransform();
    const double sx = std::fabs(m.m11());
    const double sy = std::fabs(m.m22());
    // On the device, as DrawShaped places the top of the line.
    const QPointF lineTop(anchor.x() + x * sx, anchor.y() + (baseline - shaped.lineAscent) * sy);
    const QRectF ink(lineTop.x() + shaped.ink.x() * sx, lineTop.y() + shaped.ink.y() * sy, shaped.ink.width() * sx,
                     shaped.ink.height() * sy);
    const geom::Rect<int> r = rect.Normalized();
    const QRectF clip = QRectF(QPointF(r.left * m.m11() + m.dx(), r.top * m.m22() + m.dy()),
                               QPointF(r.right * m.m11() + m.dx(), r.bottom * m.m22() + m.dy()))
                            .normalized();
    return InkInside(ink, clip);
}

void QPainterDc::DrawShaped(const GlyphRunCache::Shaped& shaped, QPointF origin, double x, double baseline,
                            Holding holding, Units units)
{
    const QRectF box(origin.x() + x, origin.y() + baseline - shaped.ascent, shaped.width,
                     shaped.ascent + shaped.descent);
    if (GetBkMode() == BkMode::Opaque) {
        DrawHeldUnder(GetBkColour());
        m_painter.fillRect(box, ToQColor(GetBkColour()));
    }
    QPointF lineTop(origin.x() + x, origin.y() + baseline - shaped.lineAscent);
    if (units == Units::WholeDevice) lineTop = QPointF(std::round(lineTop.x()), std::round(lineTop.y()));
    // The margin a pen of one unit would add, as the pixels of a glyph's edge may reach past its box.
    const double margin = std::fabs(m_painter.transform().m11()) / 2 + 1;
    // A sign's ink may reach past its advance and the font's ascent and
    // descent; the window shows only what is reported drawn, so a sign
    // drawn or taken off by not-XOR would leave its overhang on the screen.
    const QRectF drawn = shaped.ink.isEmpty() ? box : box.united(shaped.ink.translated(lineTop));
    if (holding == Holding::InBatch && m_batchLevel > 0 && HoldBack(shaped, lineTop)) {
        MarkDrawn(drawn, margin);
        return;
    }
    DrawHeld();
    UseTextPen(ToQColor(GetTextColour()));
    for (const QGlyphRun& run : shaped.runs) m_painter.drawGlyphRun(lineTop, run);
    MarkDrawn(drawn, margin);
}

bool QPainterDc::HoldBack(const GlyphRunCache::Shaped& shaped, QPointF lineTop)
{
    if (!shaped.holdable) return false;
    DrawHeldUnder(GetTextColour());
    const QColor colour = ToQColor(GetTextColour());
    if (!m_held.TakesSigns(m_painter.worldTransform())) DrawHeld();
    for (const auto& piece : shaped.pieces)
        m_held.Add(piece.font, piece.glyphs, piece.positions, lineTop, colour, m_painter.worldTransform());
    return true;
}

void QPainterDc::MarkDrawn(const QRectF& bounds)
{
    if (!m_keepDrawn) return;
    MarkDrawn(bounds, PenMargin(m_painter.pen()));
}

// Widened by the pen and a pixel of rounding, so an update of the area covers every touched pixel.
double QPainterDc::PenMargin(const QPen& pen) const
{
    const double penWidth = pen.style() == Qt::NoPen ? 0.0
                            : pen.isCosmetic()       ? std::max(1.0, pen.widthF())
                                                     : pen.widthF() * m_painter.transform().m11();
    return std::fabs(penWidth) / 2 + 1;
}

void QPainterDc::MarkDrawn(const QRectF& bounds, double margin)
{
    if (!m_keepDrawn) return;
    // Every part of a page marks what it drew: the painter's transforms
    // only scale and move, so the corners are mapped by hand.
    const QTransform& t = m_painter.transform();
    if (!ScalesOnly(t)) {
        const QRect device = t.mapRect(bounds).adjusted(-margin, -margin, margin, margin).toAlignedRect();
        MarkDrawnPixels({device.left(), device.top(), device.right() + 1, device.bottom() + 1});
        return;
    }
    const double x1 = bounds.left() * t.m11() + t.dx();
    const double x2 = bounds.right() * t.m11() + t.dx();
    const double y1 = bounds.top() * t.m22() + t.dy();
    const double y2 = bounds.bottom() * t.m22() + t.dy();
    MarkDrawnPixels({FloorToInt(std::min(x1, x2) - margin), FloorToInt(std::min(y1, y2) - margin),
                     CeilToInt(std::max(x1, x2) + margin), CeilToInt(std::max(y1, y2) + margin)});
}

void QPainterDc::MarkDrawnPixels(geom::Rect<int> device)
{
    if (!m_keepDrawn) return;
    if (const auto& clip = State().deviceClip) {
        device = {std::max(device.left, clip->left), std::max(device.top, clip->top),
                  std::min(device.right, clip->right), std::min(device.bottom, clip->bottom)};
    }
    if (device.left >= device.right || device.top >= device.bottom) return;
    m_drawn = m_drawn ? m_drawn->Union(device) : device;
}

void QPainterDc::MarkDrawnDevice(const QRect& device)
{
    if (!m_keepDrawn) return;
    const geom::Rect<int> rect{device.left(), device.top(), device.right() + 1, device.bottom() + 1};
    m_drawn = m_drawn ? m_drawn->Union(rect) : rect;
}

std::optional<PixelBlock> QPainterDc::GetPixels(const geom::Rect<int>&) const { return std::nullopt; }

bool QPainterDc::PutPixels(const PixelBlock&, geom::Point<int>) { return false; }

} // namespace platform::qt
