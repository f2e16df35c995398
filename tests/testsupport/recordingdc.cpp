/*
 * Stands in for a device by writing calls down instead of drawing. State changes go to DcImpl
 * first and are then recorded through Logged; drawing calls go straight to Record, which appends
 * the call with a copy of the current state. The list is therefore in call order, and each entry
 * keeps the pen, font and the rest as they were at that moment. Measuring and reading pixels leave
 * no entry.
 */
#include "testsupport/recordingdc.h"

#include <algorithm>

namespace qs::test {
namespace {

std::vector<geom::Point<int>> Corners(const geom::Rect<int>& rect) { return {rect.TopLeft(), rect.BottomRight()}; }

} // namespace

// The technology also decides whether pixels can be read and put: only a raster display allows it.
RecordingDc::RecordingDc(platform::Technology technology, geom::Size<int> resolution, geom::Size<int> deviceSize)
    : DcImpl(resolution),
      m_technology(technology),
      m_deviceSize(deviceSize)
{}

// Matches the whole name, case included, and returns copies in call order, which stay valid after
// ClearCalls.
std::vector<DcCall> RecordingDc::CallsNamed(std::string_view name) const
{
    std::vector<DcCall> found;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(found),
                 [&](const DcCall& call) { return call.name == name; });
    return found;
}

std::vector<std::string> RecordingDc::CallNames() const
{
    std::vector<std::string> names;
    for (const auto& call : m_calls) names.push_back(call.name);
    return names;
}

// The base class call is written as the argument for result, so it has already run when the body
// starts. That is why Record sees the new state, while the caller still gets the base class's
// answer.
template <typename Result>
Result RecordingDc::Logged(Result result, std::string name, std::vector<geom::Point<int>> points, std::string text)
{
    Record(std::move(name), std::move(points), std::move(text));
    return result;
}

// Each entry owns its points, text and state, so later changes to the Dc do not reach it.
void RecordingDc::Record(std::string name, std::vector<geom::Point<int>> points, std::string text)
{
    m_calls.push_back(DcCall{std::move(name), std::move(points), std::move(text), State()});
}

platform::Pen RecordingDc::SelectPen(const platform::Pen& pen) { return Logged(DcImpl::SelectPen(pen), "SelectPen"); }

platform::Brush RecordingDc::SelectBrush(const platform::Brush& brush)
{
    return Logged(DcImpl::SelectBrush(brush), "SelectBrush");
}

qs::LogFont RecordingDc::SelectFont(const qs::LogFont& font)
{
    // The face name is kept as the call's text, so a test can tell fonts apart without looking
    // into the state.
    return Logged(DcImpl::SelectFont(font), "SelectFont", {}, font.FaceName());
}

qs::Colour RecordingDc::SetTextColour(qs::Colour colour)
{
    return Logged(DcImpl::SetTextColour(colour), "SetTextColour");
}

qs::Colour RecordingDc::SetBkColour(qs::Colour colour) { return Logged(DcImpl::SetBkColour(colour), "SetBkColour"); }

platform::BkMode RecordingDc::SetBkMode(platform::BkMode mode) { return Logged(DcImpl::SetBkMode(mode), "SetBkMode"); }

unsigned RecordingDc::SetTextAlign(unsigned flags) { return Logged(DcImpl::SetTextAlign(flags), "SetTextAlign"); }

platform::Rop2 RecordingDc::SetRop2(platform::Rop2 rop) { return Logged(DcImpl::SetRop2(rop), "SetRop2"); }

// There is no result to pass through Logged, so the order is kept by hand: base class first, then
// the record. Removing the clip is recorded with no points.
void RecordingDc::SelectClipRect(const std::optional<geom::Rect<int>>& rect)
{
    DcImpl::SelectClipRect(rect);
    Record("SelectClipRect", rect ? Corners(*rect) : std::vector<geom::Point<int>>{});
}

int RecordingDc::SaveDc() { return Logged(DcImpl::SaveDc(), "SaveDc"); }

// Recorded whatever the answer, so a failed restore appears in the list as well; the level is not
// written down.
bool RecordingDc::RestoreDc(int level) { return Logged(DcImpl::RestoreDc(level), "RestoreDc"); }

platform::MapMode RecordingDc::SetMapMode(platform::MapMode mode)
{
    return Logged(DcImpl::SetMapMode(mode), "SetMapMode");
}

geom::Point<int> RecordingDc::SetWindowOrg(geom::Point<int> origin)
{
    return Logged(DcImpl::SetWindowOrg(origin), "SetWindowOrg", {origin});
}

geom::Size<int> RecordingDc::SetWindowExt(geom::Size<int> extent)
{
    // The extent is carried as a point, cx as x and cy as y.
    return Logged(DcImpl::SetWindowExt(extent), "SetWindowExt", {{extent.cx, extent.cy}});
}

geom::Point<int> RecordingDc::SetViewportOrg(geom::Point<int> origin)
{
    return Logged(DcImpl::SetViewportOrg(origin), "SetViewportOrg", {origin});
}

geom::Size<int> RecordingDc::SetViewportExt(geom::Size<int> extent)
{
    return Logged(DcImpl::SetViewportExt(extent), "SetViewportExt", {{extent.cx, extent.cy}});
}

geom::Point<int> RecordingDc::MoveTo(geom::Point<int> p) { return Logged(DcImpl::MoveTo(p), "MoveTo", {p}); }

bool RecordingDc::LineTo(geom::Point<int> p)
{
    // The old position must be read before SetPosition replaces it: after MoveTo (10,10), a LineTo
    // (50,10) records both points, and the next line starts from (50,10).
    Record("LineTo", {GetCurrentPosition(), p});
    SetPosition(p);
    return true;
}

// Fewer than two points are recorded all the same, but answered with false.
bool RecordingDc::Polyline(std::span<const geom::Point<int>> points)
{
    Record("Polyline", {points.begin(), points.end()});
    return points.size() >= 2;
}

bool RecordingDc::Polygon(std::span<const geom::Point<int>> points)
{
    // The points are kept as given; no closing point is added.
    Record("Polygon", {points.begin(), points.end()});
    return points.size() >= 2;
}

bool RecordingDc::Rectangle(const geom::Rect<int>& rect)
{
    Record("Rectangle", Corners(rect));
    return true;
}

bool RecordingDc::RoundRect(const geom::Rect<int>& rect, geom::Size<int> corner)
{
    auto points = Corners(rect);
    // The third point is the size of the corner, not a place.
    points.push_back({corner.cx, corner.cy});
    Record("RoundRect", std::move(points));
    return true;
}

bool RecordingDc::Ellipse(const geom::Rect<int>& rect)
{
    Record("Ellipse", Corners(rect));
    return true;
}

bool RecordingDc::Arc(const geom::Rect<int>& rect, geom::Point<int> start, geom::Point<int> end)
{
    auto points = Corners(rect);
    points.push_back(start);
    points.push_back(end);
    Record("Arc", std::move(points));
    return true;
}

bool RecordingDc::FillRect(const geom::Rect<int>& rect, const platform::Brush& brush)
{
    Record("FillRect", Corners(rect));
    // Only the entry just added gets this brush; the one selected in the Dc stays as it was.
    m_calls.back().state.brush = brush;
    return true;
}

bool RecordingDc::TextOut(geom::Point<int> p, std::string_view text)
{
    // The text is copied, as the caller's view may not outlive the call.
    Record("TextOut", {p}, std::string(text));
    return true;
}

bool RecordingDc::ExtTextOut(geom::Point<int> p, unsigned options, const std::optional<geom::Rect<int>>& rect,
                             std::string_view text)
{
    // One point without a rectangle, three with one, so the count tells the two apart.
    std::vector<geom::Point<int>> points{p};
    if (rect) {
        points.push_back(rect->TopLeft());
        points.push_back(rect->BottomRight());
    }
    Record("ExtTextOut", std::move(points), std::string(text));
    // Record takes no options, so they are put into the entry it has just added.
    m_calls.back().options = options;
    return true;
}

// Uses the font selected now, so a font must be selected before its text is measured.
geom::Size<int> RecordingDc::GetTextExtent(std::string_view text) const
{
    return m_measure.GetTextExtent(GetFont(), text);
}

platform::TextMetrics RecordingDc::GetTextMetrics() const { return m_measure.GetTextMetrics(GetFont()); }

// The block has the size asked for with every bit set, whatever was drawn or put before. An empty
// rectangle or a device without pixels gives nothing.
std::optional<platform::PixelBlock> RecordingDc::GetPixels(const geom::Rect<int>& deviceRect) const
{
    if (!HasPixels() || deviceRect.IsEmpty()) return std::nullopt;
    // Widened before multiplying, since width times height can exceed an int.
    const auto count = static_cast<std::size_t>(deviceRect.Width()) * static_cast<std::size_t>(deviceRect.Height());
    return platform::PixelBlock{deviceRect.Width(), deviceRect.Height(),
                                std::vector<std::uint32_t>(count, 0xFFFFFFFFu)};
}

bool RecordingDc::PutPixels(const platform::PixelBlock& block, geom::Point<int> deviceTopLeft)
{
    if (!HasPixels()) return false;
    // These points are in device units, and the second lies just past the block: 10 by 5 pixels at
    // (100,20) give (110,25). The pixels themselves are not kept.
    Record("PutPixels", {deviceTopLeft, {deviceTopLeft.x + block.width, deviceTopLeft.y + block.height}});
    return true;
}

} // namespace qs::test
