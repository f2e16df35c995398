/*
 * Checks what an event's display part writes: a short label taken from its type and data, and a
 * sign looked up in the symbol map. Each test builds an event from raw bytes, gets its part
 * through the display object factory, and then reads either the label itself or the text calls
 * left on a recording device.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qscleancore/fontsymbolmap.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/displayevent.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/rendertable.h"
#include "qscore/song/isong.h"
#include "qswindows/symboltext.h"
#include "testsupport/kindcalls.h"
#include "testsupport/kitviews.h"
#include "testsupport/recordingdc.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

class DisplayEventTest : public ::testing::Test, public test::SongKit {
protected:
    void SetUp() override
    {
        StartNewSong();
        context.PageGeometry().SetLineGap(40);
    }

    std::shared_ptr<IMusicObjectView> Event(std::vector<std::uint8_t> data, SymbolIndex sign = SymbolIndex::MidiEvent)
    {
        return test::MakeTestEvent(Services(), std::move(data), sign);
    }

    static std::shared_ptr<DisplayEvent> Part(const std::shared_ptr<IMusicObjectView>& event, DisplayObjectType type,
                                              geom::Point<int> position = {})
    {
        (void)RenderTable::Get();
        // The table is fetched for its side effect, as its result is dropped, and that happens
        // before the factory is asked for a part. The cast checks that the factory chose a
        // DisplayEvent for this type.
        auto part = std::dynamic_pointer_cast<DisplayEvent>(
            DisplayObjectFactory::Create(position, {}, event, type, nullptr, -1, test::PainterOf(*event)));
        EXPECT_NE(part, nullptr);
        return part;
    }
};

// An event without data bytes (as the palette makes it) has nothing to show
// but must not read past its data.
TEST_F(DisplayEventTest, LabelsNameTheControllerOrTheKindOfMessage)
{
    struct Case {
        DisplayObjectType type;
        std::vector<std::uint8_t> data;
        std::string label;
    };
    // A plain event shows its first byte in decimal, so {176, 64} gives 176 and the 64 does not
    // appear. The other three types give fixed letters instead of their bytes.
    const std::vector<Case> cases = {
        {DisplayObjectType::MidiEvent, {176, 64}, "176"}, {DisplayObjectType::MidiEvent, {7}, "7"},
        {DisplayObjectType::MidiEvent, {}, ""},           {DisplayObjectType::ChannelPressure, {90}, "CP"},
        {DisplayObjectType::PitchWheel, {0, 64}, "PW"},   {DisplayObjectType::SysEx, {0x43, 0xF7}, "SX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Part(Event(c.data), c.type)->GetLabel(), c.label);
    }
}

// Label and sign keep their pixel distances from the anchor whatever the zoom.
TEST_F(DisplayEventTest, LabelAndSignAreDrawnInDevicePixelsAroundTheAnchor)
{
    test::RecordingDc dc;
    dc.SetMapMode(platform::MapMode::Anisotropic);
    dc.SetWindowExt({10, 10});
    dc.SetViewportExt({5, 5}); // two logical units to the pixel
    dc.SetViewportOrg({30, 0});
    const auto event = Event({90}, SymbolIndex::CHANNELPRESSURE);
    Part(event, DisplayObjectType::ChannelPressure, {200, 400})->DrawObject(dc);

    const auto texts = dc.CallsNamed("TextOut");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "CP");
    // The anchor (200, 400) maps to pixel (200 * 5 / 10 + 30, 400 * 5 / 10) = (130, 200). The
    // label's baseline lies 10 pixels above that and the sign 7 below.
    EXPECT_EQ(texts[0].points.at(0), (geom::Point<int>{130, 190}));
    EXPECT_EQ(texts[0].state.font.FaceName(), "Small Fonts");
    EXPECT_EQ(texts[0].state.textAlign, platform::textalign::Baseline | platform::textalign::Center);
    EXPECT_EQ(texts[1].text, win::SymbolText(FontSymbolMap::Lookup(SymbolIndex::CHANNELPRESSURE).index));
    EXPECT_EQ(texts[1].points.at(0), (geom::Point<int>{130, 207}));
    // Drawing in pixels needs another mapping than the page's, so the part has to put back the
    // mode, the origin and the alignment; otherwise whatever is drawn next on this device would
    // land elsewhere.
    EXPECT_EQ(dc.GetMapMode(), platform::MapMode::Anisotropic);
    EXPECT_EQ(dc.GetViewportOrg(), (geom::Point<int>{30, 0}));
    EXPECT_EQ(dc.GetTextAlign(), platform::textalign::Top | platform::textalign::Left);
}

} // namespace
} // namespace qs
