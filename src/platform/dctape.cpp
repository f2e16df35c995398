/*
 * Records drawing calls and plays them back on another device context. Recording appends small
 * call values to m_calls, while points, text and fonts go into shared stores that the calls refer
 * to by index. Replay makes a Player, which saves the target's state, rebuilds the state and save
 * stack the tape started with, visits the calls in order and restores the target. Restart must set
 * the starting state before the calls that depend on it are recorded.
 */
#include "platform/dctape.h"

#include <algorithm>

namespace platform {
namespace {

// Puts a whole state on the target. The clip is kept in device units, so it
// is given while logical units are device units, and the mapping after it.
void PutState(Dc& target, const DcState& state)
{
    // Text mode with both origins at zero makes logical and device units the same, so the clip
    // passes through unchanged.
    target.SetMapMode(MapMode::Text);
    target.SetWindowOrg({});
    target.SetViewportOrg({});
    target.SelectClipRect(state.deviceClip);
    const Mapping& mapping = state.mapping;
    // The mode comes before the extents, which have no effect in a fixed mode. The viewport extent
    // follows the window extent, as Isotropic mode narrows it to an equal scale on both axes.
    target.SetMapMode(mapping.GetMapMode());
    target.SetWindowExt(mapping.GetWindowExt());
    target.SetViewportExt(mapping.GetViewportExt());
    target.SetWindowOrg(mapping.GetWindowOrg());
    target.SetViewportOrg(mapping.GetViewportOrg());
    target.SelectPen(state.pen);
    target.SelectBrush(state.brush);
    target.SelectFont(state.font);
    target.SetTextColour(state.textColour);
    target.SetBkColour(state.bkColour);
    target.SetBkMode(state.bkMode);
    target.SetTextAlign(state.textAlign);
    target.SetRop2(state.rop);
    target.MoveTo(state.position);
}

} // namespace

// Gives the calls to the target. Save levels on the tape count from the page's
// first save; on the target they count from the save that keeps its own state.
class DcTape::Player {
public:
    // Holds references only, so the tape and the target must outlive the player.
    Player(const DcTape& tape, Dc& target) : m_tape(tape), m_target(target) {}

    void Play()
    {
        // This save keeps the target's own state and gives the base for the levels on the tape.
        m_base = m_target.SaveDc();
        for (const DcState& saved : m_tape.m_start.saved) {
            PutState(m_target, saved);
            // Rebuilds the levels that existed when the tape began, so that a Restore on the tape
            // can go back to them. PutState sets every field, so nothing carries over from one
            // level to the next.
            m_target.SaveDc();
        }
        PutState(m_target, m_tape.m_start.state);
        // Batches already open at the start are opened here through the same counter, so that
        // their ends on the tape find a match.
        for (int i = 0; i < m_tape.m_start.batches; ++i) (*this)(Batch{true});
        // The type held by the call picks the operator() below, so a new kind of call needs its
        // own overload.
        for (const Call& call : m_tape.m_calls) std::visit(*this, call);
        while (m_batches > 0) (*this)(Batch{false});
        // Going back to the base level also drops the saves made after it that are still open.
        m_target.RestoreDc(m_base);
    }

    void operator()(const Pen& pen) { m_target.SelectPen(pen); }
    void operator()(const Brush& brush) { m_target.SelectBrush(brush); }
    void operator()(FontCall call) { m_target.SelectFont(m_tape.m_fonts[call.index]); }
    void operator()(TextColour call) { m_target.SetTextColour(call.colour); }
    void operator()(BkColour call) { m_target.SetBkColour(call.colour); }
    void operator()(BkMode mode) { m_target.SetBkMode(mode); }
    void operator()(TextAlign call) { m_target.SetTextAlign(call.flags); }
    void operator()(Rop2 rop) { m_target.SetRop2(rop); }
    void operator()(const Clip& call) { m_target.SelectClipRect(call.rect); }
    void operator()(Save) { m_target.SaveDc(); }
    // With m_base 2, level 1 on the tape is level 3 on the target. The sum works only for levels
    // counted from 1, not for negative ones.
    void operator()(Restore call) { m_target.RestoreDc(m_base + call.level); }
    void operator()(MapMode mode) { m_target.SetMapMode(mode); }
    void operator()(WindowOrg call) { m_target.SetWindowOrg(call.p); }
    void operator()(WindowExt call) { m_target.SetWindowExt(call.s); }
    void operator()(ViewportOrg call) { m_target.SetViewportOrg(call.p); }
    void operator()(ViewportExt call) { m_target.SetViewportExt(call.s); }
    void operator()(Move call) { m_target.MoveTo(call.p); }
    void operator()(Line call) { m_target.LineTo(call.p); }
    void operator()(const Box& call)
    {
        if (call.shape == Shape::Ellipse)
            m_target.Ellipse(call.rect);
        else
            m_target.Rectangle(call.rect);
    }
    void operator()(const Rounded& call) { m_target.RoundRect(call.rect, call.corner); }
    void operator()(const ArcCall& call) { m_target.Arc(call.rect, call.start, call.end); }
    void operator()(const Fill& call) { m_target.FillRect(call.rect, call.brush); }

    void operator()(const PointsCall& call)
    {
        // The view is built at playback from an index and a count, as a pointer taken while
        // recording could dangle once the store grows.
        const std::span<const geom::Point<int>> points(m_tape.m_points.data() + call.first, call.count);
        switch (call.shape) {
        case Shape::Polyline:
            m_target.Polyline(points);
            break;
        // Any shape other than Polyline is played as a polygon.
        default:
            m_target.Polygon(points);
            break;
        }
    }

    void operator()(const Text& call)
    {
        const std::string_view text(m_tape.m_texts.data() + call.first, call.length);
        // Plain text goes out through TextOut, and its rectangle is not used.
        if (call.options == kPlainText)
            m_target.TextOut(call.p, text);
        else
            m_target.ExtTextOut(call.p, call.options, call.rect, text);
    }

    void operator()(Batch call)
    {
        if (call.begin) {
            ++m_batches;
            m_target.BeginBatch();
        } else if (m_batches > 0) {
            // An end is passed on only when this player opened a batch, so one opened on the
            // target by its caller stays open.
            --m_batches;
            m_target.EndBatch();
        }
    }

private:
    const DcTape& m_tape;
    Dc& m_target;
    int m_base{0};
    int m_batches{0};
};

// The position in the playback lives in the player, so the tape stays unchanged and can be
// replayed again.
void DcTape::Replay(Dc& target) const { Player(*this, target).Play(); }

void DcTape::Restart(const Start& start)
{
    // The saved states are copied element by element into the tape's own list.
    m_start.saved.assign(start.saved.begin(), start.saved.end());
    m_start.state = start.state;
    m_start.batches = start.batches;
    // The calls and the three stores are emptied together, because the calls hold indexes into the
    // stores.
    m_calls.clear();
    m_points.clear();
    m_texts.clear();
    m_fonts.clear();
}

void DcTape::SelectFont(const qs::LogFont& font)
{
    // A page goes back and forth between a few fonts: each is kept once.
    const auto found = std::ranges::find(m_fonts, font);
    // For a new font this is the index that push_back fills next: with 2 fonts kept, the third
    // gets 2. It is taken before push_back, which may invalidate the iterator.
    const auto index = static_cast<std::uint32_t>(found - m_fonts.begin());
    if (found == m_fonts.end()) m_fonts.push_back(font);
    m_calls.emplace_back(FontCall{index});
}

void DcTape::ExtTextOut(geom::Point<int> p, unsigned options, const std::optional<geom::Rect<int>>& rect,
                        std::string_view text)
{
    // Taken before the append, so it is where this text begins: after 5 bytes already stored, a
    // text of 3 bytes gets first 5 and length 3.
    const auto first = static_cast<std::uint32_t>(m_texts.size());
    m_texts.append(text);
    m_calls.emplace_back(Text{p, options, rect, first, static_cast<std::uint32_t>(text.size())});
}

DcTape::PointsCall DcTape::Points(Shape shape, std::span<const geom::Point<int>> points)
{
    // As with the texts, the start is noted before the insert; the returned call still has to be
    // added to m_calls by the caller.
    const auto first = static_cast<std::uint32_t>(m_points.size());
    m_points.insert(m_points.end(), points.begin(), points.end());
    return {shape, first, static_cast<std::uint32_t>(points.size())};
}

} // namespace platform
