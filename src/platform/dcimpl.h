/*
 * Implements the part of Dc that needs no device: reading and changing the state, converting
 * coordinates, and saving and restoring. The drawing and measuring calls stay pure virtual, so a
 * subclass must supply them. Such a call reads pen, brush, clip and the rest through State(),
 * converts with LPtoDP or ToDevice, and reports a moved position through SetPosition. Changes made
 * by a caller go through the public setters, so the subclass finds the current values at its next
 * drawing call.
 */
#pragma once

#include <vector>

#include "platform/dc.h"
#include "platform/dcstate.h"

namespace platform {

// The state side of a device context, shared by every implementation: pens,
// modes, clip, position, mapping and the save stack. Subclasses draw, measure
// and describe their device, reading the state they need from State().
class DcImpl : public Dc {
public:
    // The resolution goes into the mapping; the other fields keep the defaults of DcState.
    explicit DcImpl(geom::Size<int> resolution);

    // Read from the mapping, so there is no second copy that could differ from it.
    geom::Size<int> GetResolution() const override { return m_state.mapping.GetResolution(); }

    Pen SelectPen(const Pen& pen) override;
    Pen GetPen() const override { return m_state.pen; }
    Brush SelectBrush(const Brush& brush) override;
    Brush GetBrush() const override { return m_state.brush; }
    qs::LogFont SelectFont(const qs::LogFont& font) override;
    qs::LogFont GetFont() const override { return m_state.font; }
    qs::Colour SetTextColour(qs::Colour colour) override;
    qs::Colour GetTextColour() const override { return m_state.textColour; }
    qs::Colour SetBkColour(qs::Colour colour) override;
    qs::Colour GetBkColour() const override { return m_state.bkColour; }
    BkMode SetBkMode(BkMode mode) override;
    BkMode GetBkMode() const override { return m_state.bkMode; }
    unsigned SetTextAlign(unsigned flags) override;
    unsigned GetTextAlign() const override { return m_state.textAlign; }
    Rop2 SetRop2(Rop2 rop) override;
    Rop2 GetRop2() const override { return m_state.rop; }
    // The rectangle is converted with the mapping in force at the call, so set the mapping first.
    void SelectClipRect(const std::optional<geom::Rect<int>>& rect) override;
    std::optional<geom::Rect<int>> GetClipBox() const override;

    int SaveDc() override;
    // A refused level changes neither the state nor the stack.
    bool RestoreDc(int level) override;

    MapMode SetMapMode(MapMode mode) override;
    MapMode GetMapMode() const override { return m_state.mapping.GetMapMode(); }
    geom::Point<int> SetWindowOrg(geom::Point<int> origin) override;
    geom::Point<int> GetWindowOrg() const override { return m_state.mapping.GetWindowOrg(); }
    geom::Size<int> SetWindowExt(geom::Size<int> extent) override;
    geom::Size<int> GetWindowExt() const override { return m_state.mapping.GetWindowExt(); }
    geom::Point<int> SetViewportOrg(geom::Point<int> origin) override;
    geom::Point<int> GetViewportOrg() const override { return m_state.mapping.GetViewportOrg(); }
    geom::Size<int> SetViewportExt(geom::Size<int> extent) override;
    geom::Size<int> GetViewportExt() const override { return m_state.mapping.GetViewportExt(); }
    std::optional<geom::Point<int>> LPtoDP(geom::Point<int> p) const override { return m_state.mapping.LPtoDP(p); }
    std::optional<geom::Point<int>> DPtoLP(geom::Point<int> p) const override { return m_state.mapping.DPtoLP(p); }

    // Only changes the stored position; nothing is drawn.
    geom::Point<int> MoveTo(geom::Point<int> p) override;
    geom::Point<int> GetCurrentPosition() const override { return m_state.position; }

    // The level the next SaveDc returns, minus one.
    int GetSaveLevel() const { return static_cast<int>(m_saved.size()); }

protected:
    // Read-only for subclasses, which keeps changes on the setters' path. The reference shows
    // later changes too, so copy a value that must outlast a setter or RestoreDc.
    const DcState& State() const { return m_state; }
    // For drawing calls that end at a new position, such as LineTo; the point is in logical units.
    void SetPosition(geom::Point<int> p) { m_state.position = p; }
    // A logical rectangle in device units, normalised; empty when it cannot be mapped.
    std::optional<geom::Rect<int>> ToDevice(const geom::Rect<int>& rect) const;

private:
    // One value holds everything that is saved; a field kept outside it would not come back with
    // RestoreDc.
    DcState m_state;
    // The state of level n is at index n - 1, so the size is also the current level.
    std::vector<DcState> m_saved;
};

} // namespace platform
