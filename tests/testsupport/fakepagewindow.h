#pragma once

#include <utility>
#include <vector>

#include "qscore/context/ipagewindow.h"
#include "testsupport/recordingdc.h"

namespace qs::test {

// A page window that counts how often it was invalidated, keeps the drag
// guides it was asked to draw and measures on a recording Dc.
class FakePageWindow final : public IPageWindow {
public:
    void Invalidate(bool erase) override
    {
        ++invalidations;
        lastErase = erase;
    }

    void DrawHorizontalGuide(int y) override { guides.push_back({'h', y}); }
    void DrawVerticalGuide(int x) override { guides.push_back({'v', x}); }
    // Text is measured by the recording Dc's fixed pitch.
    std::unique_ptr<platform::Dc> MakeMeasureDc() const override { return std::make_unique<RecordingDc>(); }

    int invalidations{0};
    // Each guide drawn: 'h' with its y or 'v' with its x.
    std::vector<std::pair<char, int>> guides;
    bool lastErase{true};
};

} // namespace qs::test
