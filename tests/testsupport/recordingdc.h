#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dcimpl.h"
#include "testsupport/fixedpitchtextmeasure.h"

namespace qs::test {

// One call made on a RecordingDc: its name ("LineTo", "SelectPen" ...), the
// points it was given (logical units; a rectangle as its two corners, an arc
// as its two corners and the two ray points), its text, and the state of the
// Dc when it drew (after the call for state changes). FillRect records the
// brush it was given as the state's brush; ExtTextOut records its options.
struct DcCall {
    std::string name;
    std::vector<geom::Point<int>> points;
    std::string text;
    platform::DcState state;
    unsigned options{};
};

// A device context that draws nothing and writes down every call. Text is
// measured by FixedPitchTextMeasure.
class RecordingDc : public platform::DcImpl {
public:
    explicit RecordingDc(platform::Technology technology = platform::Technology::RasterDisplay,
                         geom::Size<int> resolution = {96, 96}, geom::Size<int> deviceSize = {1000, 1000});

    const std::vector<DcCall>& Calls() const { return m_calls; }
    std::vector<DcCall> CallsNamed(std::string_view name) const;
    std::vector<std::string> CallNames() const;
    void ClearCalls() { m_calls.clear(); }

    platform::Technology GetTechnology() const override { return m_technology; }
    geom::Size<int> GetDeviceSize() const override { return m_deviceSize; }

    platform::Pen SelectPen(const platform::Pen& pen) override;
    platform::Brush SelectBrush(const platform::Brush& brush) override;
    qs::LogFont SelectFont(const qs::LogFont& font) override;
    qs::Colour SetTextColour(qs::Colour colour) override;
    qs::Colour SetBkColour(qs::Colour colour) override;
    platform::BkMode SetBkMode(platform::BkMode mode) override;
    unsigned SetTextAlign(unsigned flags) override;
    platform::Rop2 SetRop2(platform::Rop2 rop) override;
    void SelectClipRect(const std::optional<geom::Rect<int>>& rect) override;
    int SaveDc() override;
    bool RestoreDc(int level) override;
    platform::MapMode SetMapMode(platform::MapMode mode) override;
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
    bool FillRect(const geom::Rect<int>& rect, const platform::Brush& brush) override;
    bool TextOut(geom::Point<int> p, std::string_view text) override;
    bool ExtTextOut(geom::Point<int> p, unsigned options, const std::optional<geom::Rect<int>>& rect,
                    std::string_view text) override;
    geom::Size<int> GetTextExtent(std::string_view text) const override;
    platform::TextMetrics GetTextMetrics() const override;
    std::optional<platform::PixelBlock> GetPixels(const geom::Rect<int>& deviceRect) const override;
    bool PutPixels(const platform::PixelBlock& block, geom::Point<int> deviceTopLeft) override;

private:
    void Record(std::string name, std::vector<geom::Point<int>> points = {}, std::string text = {});
    // Records a state change once the base class has made it, and passes its answer on.
    template <typename Result>
    Result Logged(Result result, std::string name, std::vector<geom::Point<int>> points = {}, std::string text = {});
    bool HasPixels() const { return m_technology == platform::Technology::RasterDisplay; }

    platform::Technology m_technology;
    geom::Size<int> m_deviceSize;
    FixedPitchTextMeasure m_measure;
    std::vector<DcCall> m_calls;
};

} // namespace qs::test
