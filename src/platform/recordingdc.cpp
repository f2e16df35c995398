/*
 * Records drawing calls on a tape instead of drawing them, while the DcImpl base keeps the current
 * state that the getters answer from. Setters for pens, colours, origins and the like compare with
 * that state first and record only a change. Text is measured on the model context, which is lent
 * the current font. TakePage hands out the tape and goes on with a new one that starts from the
 * state reached so far.
 */
#include "platform/recordingdc.h"

#include <utility>

namespace platform {

// Here() reads m_saved and m_batches, so both must be declared before m_tape in the class.
RecordingDc::RecordingDc(Dc& model) : DcImpl(model.GetResolution()), m_model(model), m_tape(Here()) {}

// A page may be cut inside a save or a batch, so a tape's start holds the saved states and the
// count of open batches besides the current state.
DcTape::Start RecordingDc::Here() const { return {m_saved, State(), m_batches}; }

DcTape RecordingDc::TakePage() { return TakePage(DcTape()); }

DcTape RecordingDc::TakePage(DcTape next)
{
    // Whatever start the given tape had is replaced by the present state, so recording goes on
    // without a gap.
    next.Restart(Here());
    return std::exchange(m_tape, std::move(next));
}

Dc& RecordingDc::Measuring() const
{
    // The model gets the font only when something is measured, and keeps it afterwards.
    if (m_model.GetFont() != GetFont()) m_model.SelectFont(GetFont());
    return m_model;
}

geom::Size<int> RecordingDc::GetTextExtent(std::string_view text) const { return Measuring().GetTextExtent(text); }

TextMetrics RecordingDc::GetTextMetrics() const { return Measuring().GetTextMetrics(); }

// A value that stays as it is costs the tape nothing.
Pen RecordingDc::SelectPen(const Pen& pen)
{
    // The comparison must come before the base call, after which GetPen would already give the new
    // pen. The setters below follow the same order.
    if (pen != GetPen()) m_tape.SelectPen(pen);
    return DcImpl::SelectPen(pen);
}

Brush RecordingDc::SelectBrush(const Brush& brush)
{
    if (brush != GetBrush()) m_tape.SelectBrush(brush);
    return DcImpl::SelectBrush(brush);
}

qs::LogFont RecordingDc::SelectFont(const qs::LogFont& font)
{
    if (font != GetFont()) m_tape.SelectFont(font);
    return DcImpl::SelectFont(font);
}

qs::Colour RecordingDc::SetTextColour(qs::Colour colour)
{
    if (colour != GetTextColour()) m_tape.SetTextColour(colour);
    return DcImpl::SetTextColour(colour);
}

qs::Colour RecordingDc::SetBkColour(qs::Colour colour)
{
    if (colour != GetBkColour()) m_tape.SetBkColour(colour);
    return DcImpl::SetBkColour(colour);
}

BkMode RecordingDc::SetBkMode(BkMode mode)
{
    if (mode != GetBkMode()) m_tape.SetBkMode(mode);
    return DcImpl::SetBkMode(mode);
}

unsigned RecordingDc::SetTextAlign(unsigned flags)
{
    // Here the base goes first because it can refuse the flags; a refused call must leave nothing
    // on the tape.
    const unsigned previous = DcImpl::SetTextAlign(flags);
    if (previous != kGdiError && previous != flags) m_tape.SetTextAlign(flags);
    return previous;
}

Rop2 RecordingDc::SetRop2(Rop2 rop)
{
    if (rop != GetRop2()) m_tape.SetRop2(rop);
    return DcImpl::SetRop2(rop);
}

void RecordingDc::SelectClipRect(const std::optional<geom::Rect<int>>& rect)
{
    // Given in logical units as called: the mapping on the tape is the same.
    m_tape.SelectClipRect(rect);
    DcImpl::SelectClipRect(rect);
}

int RecordingDc::SaveDc()
{
    // m_saved runs level with the base's own stack, one entry for each save, so that Here() can
    // pass the states to a new tape.
    m_saved.push_back(State());
    m_tape.SaveDc();
    return DcImpl::SaveDc();
}

bool RecordingDc::RestoreDc(int level)
{
    // Kept as the level counted from the first save, which a page that
    // begins under saved states reaches alike.
    const int count = GetSaveLevel();
    // Worked out before the base restores, which changes the count. With three saves, -1 gives 3 +
    // 1 - 1 = 3 and -3 gives 1.
    const int target = level < 0 ? count + 1 + level : level;
    // A refused level must leave before the resize: for level 0, target - 1 would wrap to a huge
    // size.
    if (!DcImpl::RestoreDc(level)) return false;
    // Restoring a level uses up that save and the later ones: target 2 of three saves leaves one
    // entry.
    m_saved.resize(static_cast<std::size_t>(target - 1));
    m_tape.RestoreDc(target);
    return true;
}

MapMode RecordingDc::SetMapMode(MapMode mode)
{
    m_tape.SetMapMode(mode);
    return DcImpl::SetMapMode(mode);
}

geom::Point<int> RecordingDc::SetWindowOrg(geom::Point<int> origin)
{
    if (origin != GetWindowOrg()) m_tape.SetWindowOrg(origin);
    return DcImpl::SetWindowOrg(origin);
}

geom::Size<int> RecordingDc::SetWindowExt(geom::Size<int> extent)
{
    m_tape.SetWindowExt(extent);
    return DcImpl::SetWindowExt(extent);
}

geom::Point<int> RecordingDc::SetViewportOrg(geom::Point<int> origin)
{
    if (origin != GetViewportOrg()) m_tape.SetViewportOrg(origin);
    return DcImpl::SetViewportOrg(origin);
}

geom::Size<int> RecordingDc::SetViewportExt(geom::Size<int> extent)
{
    m_tape.SetViewportExt(extent);
    return DcImpl::SetViewportExt(extent);
}

geom::Point<int> RecordingDc::MoveTo(geom::Point<int> p)
{
    if (p != GetCurrentPosition()) m_tape.MoveTo(p);
    return DcImpl::MoveTo(p);
}

bool RecordingDc::LineTo(geom::Point<int> p)
{
    m_tape.LineTo(p);
    // Only the state kept here is moved; nothing more is recorded. A MoveTo to p straight after is
    // then dropped as no change, which relies on the replayed line ending at p as well.
    SetPosition(p);
    return true;
}

bool RecordingDc::Polyline(std::span<const geom::Point<int>> points)
{
    // One point makes no line, so the call fails and the tape stays as it was.
    if (points.size() < 2) return false;
    m_tape.Polyline(points);
    return true;
}

bool RecordingDc::Polygon(std::span<const geom::Point<int>> points)
{
    if (points.size() < 2) return false;
    m_tape.Polygon(points);
    return true;
}

bool RecordingDc::Rectangle(const geom::Rect<int>& rect)
{
    // True means recorded; nothing has been drawn at this point.
    m_tape.Rectangle(rect);
    return true;
}

bool RecordingDc::RoundRect(const geom::Rect<int>& rect, geom::Size<int> corner)
{
    m_tape.RoundRect(rect, corner);
    return true;
}

bool RecordingDc::Ellipse(const geom::Rect<int>& rect)
{
    m_tape.Ellipse(rect);
    return true;
}

bool RecordingDc::Arc(const geom::Rect<int>& rect, geom::Point<int> start, geom::Point<int> end)
{
    m_tape.Arc(rect, start, end);
    return true;
}

bool RecordingDc::FillRect(const geom::Rect<int>& rect, const Brush& brush)
{
    m_tape.FillRect(rect, brush);
    return true;
}

bool RecordingDc::TextOut(geom::Point<int> p, std::string_view text)
{
    // The tape gets the resolved start, and MovePast must be given the same point to advance from.
    p = TextStart(p);
    m_tape.TextOut(p, text);
    MovePast(p, text);
    return true;
}

bool RecordingDc::ExtTextOut(geom::Point<int> p, unsigned options, const std::optional<geom::Rect<int>>& rect,
                             std::string_view text)
{
    p = TextStart(p);
    m_tape.ExtTextOut(p, options, rect, text);
    MovePast(p, text);
    return true;
}

// Text aligned to update the current position starts there and moves it past
// itself, as on the target.
geom::Point<int> RecordingDc::TextStart(geom::Point<int> p) const
{
    return (GetTextAlign() & textalign::UpdateCp) != 0 ? GetCurrentPosition() : p;
}

void RecordingDc::MovePast(geom::Point<int> p, std::string_view text)
{
    const unsigned align = GetTextAlign();
    if ((align & textalign::UpdateCp) == 0) return;
    // Left-aligned text 40 wide that starts at x = 100 leaves the position at 140. Text that
    // doesn't update the position has returned above, without the cost of measuring.
    const int advance = (align & textalign::HorizontalMask) == textalign::Left ? GetTextExtent(text).cx : 0;
    SetPosition({p.x + advance, p.y});
}

void RecordingDc::BeginBatch()
{
    // Counted so that a page taken inside a batch starts with that batch open.
    ++m_batches;
    m_tape.BeginBatch();
}

void RecordingDc::EndBatch()
{
    // An end without a begin is ignored, which keeps the count from wrapping and the tape's
    // batches paired.
    if (m_batches == 0) return;
    --m_batches;
    m_tape.EndBatch();
}

} // namespace platform
