// The clicks of a run: down-beats on bar lines, up-beats between, a count-in
// that repeats the opening stretch, and an end for every run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "playblock.h"
#include "qscore/context/config.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/play/eventproxyfactory.h"
#include "qscore/play/metronome.h"
#include "qscore/play/timebeatconverter.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

using Texts = std::vector<std::string>;

class MetronomeTest : public ::testing::Test {
protected:
    MetronomeTest()
    {
        kit.ShowSong();
        // The expected ticks below rest on this: with 240 ticks to a crotchet, a bar of four
        // crotchets is 960 ticks long.
        kit.context.EditSettings().SetCrotchetDuration(240);
    }

    // "tick d" for a down-beat, "tick u" for an up-beat, until the run ends.
    Texts Clicks(Tick from, Tick to, bool countIn = false)
    {
        // A new metronome for each call starts the run afresh, and Setup comes before the first
        // click is asked for.
        play::Metronome metronome(&kit.context);
        metronome.Setup(countIn);
        Texts clicks;
        // The limit of 100 ends the loop, and so fails the comparison, if the metronome never
        // answers null.
        for (auto click = Next(metronome, from, to); click && clicks.size() < 100; click = Next(metronome, from, to)) {
            // Pitch 50 is the down-beat's default, and any other pitch reads as an up-beat, so a
            // test that changes the down pitch can't use these texts.
            clicks.push_back(std::to_string(click->GetTick()) + (click->GetPitch() == 50 ? " d" : " u"));
        }
        return clicks;
    }

    // The metronome's next click as every score object answers.
    static std::shared_ptr<IMusicObjectView> Next(play::Metronome& metronome, Tick from, Tick to)
    {
        return metronome.GetNext(from, to);
    }

    // The test framework builds the fixture anew for each test, so settings changed in one don't
    // reach the next.
    test::SongKit kit;
};

TEST_F(MetronomeTest, TheClicksAreTwoNotesOfTheSettings)
{
    play::Metronome metronome(&kit.context);
    metronome.Setup(false);
    const auto downClick = Next(metronome, 0, 960);
    const auto upClick = Next(metronome, 0, 960);
    ASSERT_TRUE(downClick && upClick);
    const INoteView* down = AsNote(*downClick);
    const INoteView* up = AsNote(*upClick);
    ASSERT_TRUE(down && up);
    // The vector's element type is deduced, which needs all five values to be of one type: the
    // int{} wrappers widen the smaller ones.
    EXPECT_EQ((std::vector{down->GetPitch(), int{down->GetVelocity()}, down->GetDuration(), int{down->GetChannel()},
                           int{down->GetPatch()}}),
              (std::vector{50, 60, 10, 0, 0}));
    EXPECT_EQ((std::vector{up->GetPitch(), int{up->GetVelocity()}, up->GetDuration(), int{up->GetChannel()},
                           int{up->GetPatch()}}),
              (std::vector{60, 40, 5, 0, 0}));
    EXPECT_FALSE(down->GetTrack());
    EXPECT_EQ(down->GetId(), 0) << "a click is no object of the song";
    EXPECT_TRUE(kit.song->GetNoteList().empty());

    // Two clicks have been taken by now, so a run that merely went on would give the up-beat at
    // tick 480. Getting the new down pitch shows that the run began again and took up the changed
    // settings.
    kit.config->SetInt("Metronome.DownPitch", 76);
    kit.config->SetInt("Metronome.DownChannel", 9);
    metronome.Setup(false);
    metronome.Reset();
    metronome.Setup(false);
    const auto setClick = Next(metronome, 0, 960);
    ASSERT_TRUE(setClick);
    const INoteView* set = AsNote(*setClick);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->GetPitch(), 76);
    EXPECT_EQ(set->GetChannel(), 9);
}

TEST_F(MetronomeTest, ClicksRunFromTheStartToTheEndTickWithACountInWhenAskedFor)
{
    // Both ends of a run are included, and beats are counted from the bar lines, so a start at 480
    // opens with an up-beat. A count-in moves the run later by its length: one bar turns 0 to 1000
    // into 960 to 1960, whose last click is at 1920. Tick 960 then comes twice, as the close of
    // the count-in and as the start of the run. With two bars, 1920 is doubled as well.
    const struct {
        const char* what;
        Tick from;
        Tick to;
        int countInBars;
        bool countIn;
        Texts clicks;
    } cases[] = {
        {"a plain run",
         0,
         1920,
         0,
         false,
         {"0 d", "240 u", "480 u", "720 u", "960 d", "1200 u", "1440 u", "1680 u", "1920 d"}},
        {"a run from mid-bar", 480, 1200, 0, false, {"480 u", "720 u", "960 d", "1200 u"}},
        {"one bar of count-in",
         0,
         1000,
         1,
         true,
         {"0 d", "240 u", "480 u", "720 u", "960 d", "960 d", "1200 u", "1440 u", "1680 u", "1920 d"}},
        {"two bars of count-in",
         0,
         960,
         2,
         true,
         {"0 d", "240 u", "480 u", "720 u", "960 d", "960 d", "1200 u", "1440 u", "1680 u", "1920 d", "1920 d",
          "2160 u", "2400 u", "2640 u", "2880 d"}},
        {"a count-in only when the run asks", 0, 960, 2, false, {"0 d", "240 u", "480 u", "720 u", "960 d"}},
    };
    for (const auto& c : cases) {
        // The bar count is set for every case, zero included, as the config keeps the last case's
        // value. It must be in place before Clicks sets up its metronome.
        kit.config->SetInt("Metronome.CountIn", c.countInBars);
        EXPECT_EQ(Clicks(c.from, c.to, c.countIn), c.clicks) << c.what;
    }
}

TEST_F(MetronomeTest, WithoutAnEndTickTheClicksStopAtTheSongsEnd)
{
    // An end tick of 0 stands for no end.
    EXPECT_EQ(Clicks(0, 0), (Texts{"0 d"})) << "an empty song";
    kit.AddNote({.tick = 720, .pitch = 35, .duration = 240});
    EXPECT_EQ(Clicks(0, 0), (Texts{"0 d", "240 u", "480 u", "720 u", "960 d"}));
    // An end before the start counts as no end too, so the clicks go on to 960, where the note
    // ends (720 + 240).
    EXPECT_EQ(Clicks(480, 100), (Texts{"480 u", "720 u", "960 d"}));
}

TEST_F(MetronomeTest, ANewTimeSignaturesBeatStartsAfterItsFirstDownBeat)
{
    kit.song->AddToList(test::MakeTimeSigAt(kit.Services(), 960, 6, 8));
    // The 6/8 bar is 720 ticks long, from 960 to 1680, with a quaver beat of 120. The click after
    // the down-beat at 960 still comes a crotchet later, at 1200, so there is none at 1080.
    EXPECT_EQ(Clicks(0, 1680),
              (Texts{"0 d", "240 u", "480 u", "720 u", "960 d", "1200 u", "1320 u", "1440 u", "1560 u", "1680 d"}));
}

TEST_F(MetronomeTest, PeekKeepsTheClickForTheNextGet)
{
    play::Metronome metronome(&kit.context);
    metronome.Setup(false);
    EXPECT_EQ(metronome.Peek(0, 960)->GetTick(), 0);
    EXPECT_EQ(metronome.Peek(0, 960)->GetTick(), 0);
    EXPECT_EQ(Next(metronome, 0, 960)->GetTick(), 0);
    EXPECT_EQ(Next(metronome, 0, 960)->GetTick(), 240);
}

TEST_F(MetronomeTest, EveryClickSoundsOnTheMetronomeDevice)
{
    play::Metronome metronome(&kit.context);
    metronome.Setup(false);
    // The run ends at tick 480, so three clicks are written, each as a note-on and a note-off.
    EventProxyFactory factory(&kit.context, kit.song, 0, 0, 480);
    TimeBeatConverter converter(&kit.context, &kit.song->GetGlobalList(), 0);
    const auto block = factory.WriteBlock(
        &converter, 0, [&](const auto&) -> std::shared_ptr<const IMusicObjectView> { return Next(metronome, 0, 480); });
    // A beat of 240 ticks lasts 500 ms here. The down-beat's 10 ticks come to 20 ms and the
    // up-beat's 5 to 10 ms, both rounded down. In hex, 32 3c is pitch 50 at velocity 60, and 3c 28
    // is pitch 60 at velocity 40.
    EXPECT_EQ(test::MessageTexts(block), (Texts{"0m:90 32 3c 00", "20m:80 32 00 00", "500m:90 3c 28 00",
                                                "510m:80 3c 00 00", "1000m:90 3c 28 00", "1010m:80 3c 00 00"}));
}

} // namespace
} // namespace qs
