/*
 * Asks for the display parts of MIDI events on a line of music and checks whether they appear,
 * where they stand and how large their boxes are. The midiEvents setting and the output device
 * decide whether an event may show; its tick must then also fall on a line.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "qscore/context/displayini.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/objects/channelpressure.h"
#include "qscore/objects/event.h"
#include "qscore/objects/pitchwheel.h"
#include "qscore/render/objectparts.h"
#include "testsupport/eventsfixture.h"
#include "testsupport/kindcalls.h"
#include "testsupport/logcapture.h"

namespace qs::test {
namespace {

using Data = EventImpl::Data;

// Events on one line of music from tick 0 to 1920.
class EventRendererTest : public EventsFixture {
protected:
    EventRendererTest() { LayOutOneLine(); }
};

TEST_F(EventRendererTest, TheDisplaySettingChoosesWhichEventsShow)
{
    const auto volume = AddEvent<Event>(480, 0xB0, {7, 100});
    const auto pan = AddEvent<Event>(480, 0xB0, {10, 64});
    const auto pressure = AddEvent<ChannelPressure>(480, 0xD0, {90});
    const auto empty = Add<Event>(track, stave, Tick{480}, std::uint8_t{0}, std::uint8_t{0xB0}, Data{});
    struct Case {
        int setting;
        OutputDeviceType device;
        std::vector<bool> shown; // volume, pan, pressure, empty
    };
    // A setting of -1 hides the three events that carry data, and 7 lets through the control
    // change whose first data byte is 7. 200 is beyond 127, the largest MIDI data byte, and shows
    // all three, though on the screen and not on the printer. The event without data has a part in
    // each case.
    const std::vector<Case> cases = {
        {-1, OutputDeviceType::Screen, {false, false, false, true}},
        {7, OutputDeviceType::Screen, {true, false, false, true}},
        {200, OutputDeviceType::Screen, {true, true, true, true}},
        {200, OutputDeviceType::Printer, {false, false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        context.ViewSettings().GetDisplayIni()->midiEvents = c.setting;
        std::vector<bool> shown;
        for (const auto& event : std::vector<std::shared_ptr<EventImpl>>{volume, pan, pressure, empty}) {
            shown.push_back(!test::PartsOf(event, c.device).empty());
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(EventRendererTest, ItsPartStandsOneLineGapBelowTheTopOfItsLine)
{
    context.ViewSettings().GetDisplayIni()->midiEvents = 200;
    const auto wheel = AddEvent<PitchWheel>(960, 0xE0, {0, 64});
    const auto parts = test::PartsOf(wheel, OutputDeviceType::Screen);
    ASSERT_EQ(parts.size(), 1u);
    const geom::Point<int> at{1500, kTop + kLineGap};
    EXPECT_EQ(parts[0]->GetPosition(), at);
    EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::PitchWheel);
    // The box reaches two line gaps from the point in each direction, so it is four gaps wide and
    // high.
    EXPECT_EQ(parts[0]->GetRect(),
              (geom::Rect<int>{at.x - 2 * kLineGap, at.y - 2 * kLineGap, at.x + 2 * kLineGap, at.y + 2 * kLineGap}));

    // Tick 9600 lies past the line's end at 1920, so the part has no place. The capture starts
    // after the event is added, which ties the log record to making the parts.
    const auto beyond = AddEvent<PitchWheel>(9600, 0xE0, {0, 64});
    LogCapture log;
    EXPECT_TRUE(test::PartsOf(beyond, OutputDeviceType::Screen).empty());
    EXPECT_FALSE(log.Records().empty());
}

} // namespace
} // namespace qs::test
