#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/dcimpl.h"
#include "platform/dctape.h"

namespace platform {

// A device context that draws nothing and keeps every call that changes its
// state or draws on a tape, to be played on another device context later, on
// another thread if need be. It answers as the model device context it is
// given would: its device, and text measured in its own font on the model, so
// a page lays out exactly as if it were drawn there. The model must outlive
// it; the recording selects fonts on the model to measure with them.
class RecordingDc : public DcImpl {
public:
    explicit RecordingDc(Dc& model);

    Technology GetTechnology() const override { return m_model.GetTechnology(); }
    geom::Size<int> GetDeviceSize() const override { return m_model.GetDeviceSize(); }

    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    qs::LogFont SelectFont(const qs::LogFont& font) override;
    qs::Colour SetTextColour(qs::Colour colour) override;
    qs::Colour SetBkColour(qs::Colour colour) override;
    BkMode SetBkMode(BkMode mode) override;
    unsigned SetTextAlign(unsigned flags) override;
    Rop2 SetRop2(Rop2 rop) override;
    void SelectClipRect(const std::optional<geom::Rect<int>>& rect) override;

    int SaveDc() override;
    bool RestoreDc(int level) override;

    MapMode SetMapMode(MapMode mode) override;
    geom::Point<int> SetWindowOrg(geom::Point<int> origin) override;
    geom::Size<int> SetWindowExt(geom::Size<int> extent) override;
    geom::Point<int> SetViewportOrg(geom::Point<int> origin) override;
    geom::Size<int> SetViewportExt(geom::Size<int> extent) override;

    geom::Point<int> MoveTo(geom::Point<int> p) override;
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
    void BeginBatch() override;
    void EndBatch() override;
    std::optional<PixelBlock> GetPixels(const geom::Rect<int>&) const override { return std::nullopt; }
    bool PutPixels(const PixelBlock&, geom::Point<int>) override { return false; }

    // Plays what was recorded since the page began on the target.
    void Replay(Dc& target) const { m_tape.Replay(target); }
    // Hands out the page recorded so far, which replays alone, and begins
    // the next page from the state in force on a fresh tape, or on the one
    // given (its calls dropped, its room kept).
    [[nodiscard]] DcTape TakePage();
    [[nodiscard]] DcTape TakePage(DcTape next);

private:
    [[nodiscard]] DcTape::Start Here() const;
    [[nodiscard]] geom::Point<int> TextStart(geom::Point<int> p) const;
    void MovePast(geom::Point<int> p, std::string_view text);
    // The model with the recording's font selected, to measure in it.
    Dc& Measuring() const;

    Dc& m_model;
    // What the base keeps to itself, for a page to begin from.
    std::vector<DcState> m_saved;
    int m_batches{0};
    DcTape m_tape;
};

} // namespace platform
