#pragma once

#include <utility>
#include <vector>

#include "qscore/context/ipagewindow.h"
#include "testsupport/fixedpitchtextmeasure.h"
#include "testsupport/recordingdc.h"

namespace qs::test {

// A page window that keeps the drag guides it was asked to draw, measures on
// a recording Dc and measures text at a fixed pitch.
class FakePageWindow final : public IPageWindow {
public:
    void Invalidate(bool /*erase*/) override {}

    void DrawHorizontalGuide(int y) override { guides.push_back({'h', y}); }
    void DrawVerticalGuide(int x) override { guides.push_back({'v', x}); }
    // Text is measured by the recording Dc's fixed pitch.
    std::unique_ptr<platform::Dc> MakeMeasureDc() const override { return std::make_unique<RecordingDc>(); }

    std::optional<geom::Rect<int>> MeasureTextBox(const LogFont& font, std::string_view text) const override
    {
        const FixedPitchTextMeasure measure;
        const auto size = measure.GetTextExtent(font, text);
        const int descent = measure.GetTextMetrics(font).descent;
        return geom::Rect<int>{0, descent - size.cy, size.cx, descent};
    }

    // Each guide drawn: 'h' with its y or 'v' with its x.
    std::vector<std::pair<char, int>> guides;
};

} // namespace qs::test
