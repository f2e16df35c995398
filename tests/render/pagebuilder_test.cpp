/*
 * Builds the first page of a small song through the page builder and checks what the build leaves
 * behind in the song, the layout and the display list. The fixture lays down the notes, shows the
 * song and clears the page details; each test then adds what it needs and calls the build helper.
 * That helper supplies the text measuring, which doubles as a way into a running build: a test can
 * look at the old page or send a signal from there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/ipageparts.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/endofsong.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/pagebuilder.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

// A song of four 4/4 bars of crotchets on one stave, shown as the current song.
class PageBuilderTest : public ::testing::Test, public test::SongKit {
protected:
    PageBuilderTest()
    {
        SetPage(40, {21000, 29700});
        const auto track = AddTrack("Piano");
        stave = AddStave("Piano", 0, ClefType::Treble);
        // Sixteen notes of 240 ticks fill four bars of 960, so bar lines fall at 960, 1920, 2880
        // and 3840.
        for (Tick tick = 0; tick < 3840; tick += 240) AddNote({.tick = tick, .stave = stave, .track = track});
        ShowSong();
        PageDetailsOf(context)->Clear();
    }

    // whileMeasuring runs each time the build measures a text.
    void BuildPage(const std::function<void()>& whileMeasuring = {})
    {
        PageDetailsOf(context)->GotoPage(OutputDeviceType::Screen, 1);
        context.ViewSettings().SetCurrentPage(1);
        // Every character counts as 40 wide and every text as 100 high, so the layout does not
        // depend on installed fonts.
        const auto measure = [&](const std::string& text) {
            if (whileMeasuring) whileMeasuring();
            return geom::Size<int>{40 * static_cast<int>(text.size()), 100};
        };
        PageBuilder::DoPage(
            *RenderInputOf(context), OutputDeviceType::Screen,
            [&](const IFont*, const std::string& text) { return measure(text); }, measure);
    }

    std::shared_ptr<Stave> stave;
};

TEST_F(PageBuilderTest, AnEndMarkOneTickShortOfItsLinesEndIsFiledOnTheClosingBar)
{
    const auto end = Add<EndOfSong>(Tick{3839});
    const auto before = Add<EndOfSong>(Tick{1918});
    // Ignored and not treated as an end, this mark leaves the other one as the song's end.
    before->SetIgnore(true);
    before->SetTreatAsEnd(false);

    BuildPage();

    const auto line = LayoutOf(context)->GetRulerForTick(3838);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->GetEndTick(), 3840) << "the mark ends its line at the next bar";
    EXPECT_EQ(end->GetTick(), 3840);
    EXPECT_EQ(song->GetSongEnd(), 3840);
    EXPECT_EQ(before->GetTick(), 1918) << "two ticks short of a bar is not the line's end";
}

// The old page is let go of before the build makes anything, and a request
// for a build made while one runs is kept for the next.
TEST_F(PageBuilderTest, ABuildLetsGoOfTheOldPageFirstAndKeepsARequestMadeWhileItRuns)
{
    BuildPage();
    const DisplayList& list = *DisplayListOf(context);
    ASSERT_GT(list.GetCount(), 0);
    ASSERT_FALSE(list.GetRebuild());
    // A weak pointer, so that the test itself does not keep the old part alive.
    const std::weak_ptr<IDisplayable> oldPart = list.GetObjects().front();

    int measured = 0;
    bool oldPartAlive = false;
    BuildPage([&] {
        ++measured;
        // Stays true once set, so a part alive at any one measuring fails the test.
        oldPartAlive = oldPartAlive || !oldPart.expired();
        context.Services().GetNotifier()->Notify(SignalType::RebuildPage);
    });
    ASSERT_GT(measured, 0) << "the build measures the stave's title";
    EXPECT_FALSE(oldPartAlive);
    EXPECT_TRUE(list.GetRebuild());
    EXPECT_GT(list.GetCount(), 0);

    // No request is sent during this build, so it ends with the flag down.
    BuildPage();
    EXPECT_FALSE(list.GetRebuild());
}

} // namespace
} // namespace qs
