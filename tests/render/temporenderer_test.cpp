/*
 * Checks when a tempo mark gets a part on a page, where that part stands and what is painted for
 * it. Marks go into the fixture's song at a tick, and test::PartsOf then lists their parts for one
 * output device under the midiEvents value set beforehand. Painting is checked by calling
 * TempoRenderer directly and by drawing a listed part, and both must put the sign one staff space
 * left of the mark's place.
 */
#include <gtest/gtest.h>

#include <memory>

#include "qscore/base/ipersistable.h"
#include "qscore/context/displayini.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/idisplayable.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/devicemeasure.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/objectparts.h"
#include "qscore/render/rendertable.h"
#include "qscore/render/temporenderer.h"
#include "testsupport/kindcalls.h"
#include "testsupport/kitsigns.h"
#include "testsupport/logcapture.h"
#include "testsupport/markingdisplayfixture.h"

namespace qs::test {
namespace {

class TempoRendererTest : public MarkingDisplayFixture {
protected:
    // The mark is filed in the song before its view is handed out; the cast would give null for an
    // object without that interface.
    std::shared_ptr<IMusicObjectView> AddTempo(Tick tick)
    {
        auto tempo = MakeTempoAt(ScoreServices{song, &notifier, &undoManager}, tick, 120);
        song->AddToList(tempo);
        return std::dynamic_pointer_cast<IMusicObjectView>(tempo);
    }
    void ShowMidiEvents(int value) { context.ViewSettings().GetDisplayIni()->midiEvents = value; }
};

TEST_F(TempoRendererTest, ShownOnTheScreenOnlyWhenEveryEventIsShown)
{
    const auto tempo = AddTempo(480);
    // 127 is the highest value tried that still hides the mark, and 128 below is enough to show
    // it.
    for (const int hidden : {-1, 0, 127}) {
        ShowMidiEvents(hidden);
        EXPECT_TRUE(test::PartsOf(tempo, OutputDeviceType::Screen).empty()) << hidden;
    }
    ShowMidiEvents(128);
    EXPECT_TRUE(test::PartsOf(tempo, OutputDeviceType::Printer).empty());
    EXPECT_TRUE(test::PartsOf(tempo, OutputDeviceType::Metafile).empty());

    const auto parts = test::PartsOf(tempo, OutputDeviceType::Screen);
    ASSERT_EQ(parts.size(), 1u);
    // Halfway between the division at x 700 (tick 0) and the bar at x 1500 (tick 960).
    const geom::Point<int> at{1100, kTop + kLineGap};
    EXPECT_EQ(parts[0]->GetPosition(), at);
    EXPECT_EQ(parts[0]->GetType(), DisplayObjectType::Tempo);
    // The box holds the gaps around the place and the sign a staff space left
    // of it, whose stem reaches above them.
    const geom::Rect<int> gaps{at.x - 2 * kLineGap, at.y - 2 * kLineGap, at.x + 2 * kLineGap, at.y + 2 * kLineGap};
    const geom::Rect<int> sign =
        devicemeasure::SignReach(*RenderInputOf(context), SymbolIndex::TEMPO, {at.x - kLineGap, at.y});
    // If the sign stayed inside the gaps, the union below would equal the gaps alone and could not
    // show that the sign's reach is counted.
    ASSERT_LT(sign.top, gaps.top);
    EXPECT_EQ(parts[0]->GetRect(), gaps.Union(sign));
    EXPECT_EQ(parts[0]->GetRuler(), line);
}

TEST_F(TempoRendererTest, ATickNoLineHoldsHasNoPartAndSaysSo)
{
    ShowMidiEvents(128);
    const auto tempo = AddTempo(9600);
    LogCapture log;
    EXPECT_TRUE(test::PartsOf(tempo, OutputDeviceType::Screen).empty());
    EXPECT_TRUE(log.Contains("x is not valid "));
    // The invalid x of -1 still gets the staff space added, so a caller cannot recognise the
    // failure by comparing PosOf with -1.
    EXPECT_EQ(test::PosOf(*tempo, OutputDeviceType::Screen), -1 + kLineGap);
}

TEST_F(TempoRendererTest, PaintsItsSignOneStaffSpaceLeftOfItsPlace)
{
    const auto tempo = AddTempo(480);
    // Draw is handed the place itself, so this test needs neither a midiEvents value nor a part.
    TempoRenderer{}.Draw(*tempo, test::InputOf(*tempo), dc, {1100, 1040}, nullptr, -1);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, SignText(SymbolIndex::TEMPO));
    EXPECT_EQ(texts[0].points.at(0), (geom::Point<int>{1100 - kLineGap, 1040}));
    EXPECT_EQ(texts[0].state.font, MusicFont(kLineGap));
}

TEST_F(TempoRendererTest, TheTableHandsTempoMarksToTheirRendererWhichPaintsTheirParts)
{
    ASSERT_NE(dynamic_cast<const TempoRenderer*>(RenderTable::Get().Find(*AddTempo(0))), nullptr);
    ShowMidiEvents(128);
    const auto parts = test::PartsOf(AddTempo(480), OutputDeviceType::Screen);
    ASSERT_EQ(parts.size(), 1u);
    // Nobody passes a place here: the part paints at its own, x 1100 for tick 480.
    parts[0]->Drawable()->DrawObject(dc);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, SignText(SymbolIndex::TEMPO));
    EXPECT_EQ(texts[0].points.at(0), (geom::Point<int>{1100 - kLineGap, kTop + kLineGap}));
}

} // namespace
} // namespace qs::test
