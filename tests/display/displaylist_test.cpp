#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/signaltype.h"
#include "displaylisttest.h"
#include "fakepart.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/ipartsmaker.h"
#include "qscore/layout/stave.h"
#include "testsupport/kitviews.h"
#include "testsupport/logcapture.h"
#include "testsupport/recordingdc.h"
#include "testsupport/watchednotifier.h"

namespace qs::test {
namespace {

constexpr auto kNote = DisplayObjectType::Note;
constexpr auto kHandle = DisplayObjectType::TieLeft;
constexpr auto kStem = DisplayObjectType::NoteStem;

std::vector<int> IdsInOrder(const DisplayList& list)
{
    std::vector<int> ids;
    for (const auto& part : list.GetObjects()) ids.push_back(part->GetMusicObject()->GetId());
    return ids;
}

TEST_F(DisplayListTest, RefreshRebuildsOnlyThatObjectAndPutsItLast)
{
    auto first = Show({{kNote, {100, 100}}, {kStem, {100, 50}}});
    auto second = Show({{kNote, {300, 100}}});
    ShapeOf(*first).offset = 1000;

    list().RefreshObject(first->GetId());

    EXPECT_EQ(IdsInOrder(list()), (std::vector<int>{second->GetId(), first->GetId(), first->GetId()}));
    EXPECT_EQ(list().GetObjects()[1]->GetPosition(), (geom::Point<int>{1100, 100}));
    // The old rectangles and the new ones are repainted; nothing else.
    ASSERT_EQ(surface.invalidated.size(), 4U);
    EXPECT_EQ(surface.invalidated[0].left, 90);
    EXPECT_EQ(surface.invalidated[2].left, 1090);
    EXPECT_EQ(surface.wholeInvalidations, 0);
    EXPECT_FALSE(list().GetRebuild());
}

// Objects refreshed and removed in turn leave the others as they were: each
// is still found by its id, only the refreshed object's boxes are repainted,
// a clipped repaint meets the right parts and the list read whole has no gap.
TEST_F(DisplayListTest, RefreshesAndRemovalsInTurnKeepEveryObjectFound)
{
    std::vector<std::shared_ptr<IMusicObjectView>> objects;
    for (int i = 0; i < 6; ++i) objects.push_back(Show({{kNote, {100 * i, 100}}, {kStem, {100 * i, 50}}}));
    const auto id = [&objects](std::size_t i) { return objects[i]->GetId(); };
    list().ClearObjectFromDisplay(id(1));
    ShapeOf(*objects[2]).offset = 1000;
    list().RefreshObject(id(2));
    list().ClearObjectFromDisplay(std::shared_ptr<const IPartOwner>(objects[4]));
    list().RefreshObject(id(0));
    surface.invalidated.clear();
    list().RefreshObject(id(3));
    EXPECT_EQ(surface.invalidated.size(), 4U);
    EXPECT_EQ(list().GetCount(), 8);

    RecordingDc dc;
    list().ShowObjects(dc, {1150, 0, 1250, 200});
    const std::string drawn = "draw " + std::to_string(id(2)) + "/";
    ASSERT_EQ(log.size(), 2U);
    for (const auto& line : log) EXPECT_TRUE(line.starts_with(drawn)) << line;
    EXPECT_EQ(IdsInOrder(list()), (std::vector<int>{id(5), id(5), id(2), id(2), id(0), id(0), id(3), id(3)}));
}

// An object is found by itself, also when its id changed after its parts
// were made, and otherwise by the id they were filed under; a copy filed
// under its original's id goes with it. Nothing looks through the page.
TEST_F(DisplayListTest, FindsPartsByTheirObjectFirstThenByTheIdTheyWereFiledUnder)
{
    auto renumbered = Show({{kNote, {100, 100}}, {kStem, {100, 50}}});
    auto original = Show({{kNote, {300, 100}}});
    auto copy = Show({{kNote, {500, 100}}});
    SetObjectId(*copy, original->GetId());
    list().RefreshObject(original->GetId()); // the page's parts are filed by now
    surface.invalidated.clear();
    SetObjectId(*renumbered, renumbered->GetId() + 1000);

    list().RefreshObject(renumbered->GetId(), renumbered);
    EXPECT_EQ(list().GetCount(), 4) << "refreshed in place, not added again";
    EXPECT_EQ(surface.invalidated.size(), 4U);

    list().ClearObjectFromDisplay(original->GetId());
    EXPECT_EQ(IdsInOrder(list()), (std::vector<int>{renumbered->GetId(), renumbered->GetId()}));
    list().ClearObjectFromDisplay(renumbered->GetId());
    EXPECT_EQ(list().GetCount(), 0);
}

// A selected object's boxes are drawn again where its new parts stand, so
// the old ones are erased too: one that moved would leave them behind.
TEST_F(DisplayListTest, RefreshErasesTheOldBoxesOfASelectedObjectToo)
{
    auto object = Show({{kNote, {100, 100}}, {kStem, {100, 50}}});
    list().RefreshObject(object->GetId());
    EXPECT_EQ(surface.unhighlighted.size(), 2U);

    surface.unhighlighted.clear();
    Select(object);
    list().RefreshObject(object->GetId());
    EXPECT_EQ(surface.unhighlighted, (std::vector<geom::Point<int>>{{100, 100}}));
}

TEST_F(DisplayListTest, RefreshOfAnObjectNotOnThePageAddsIt)
{
    Show({{kNote, {100, 100}}});
    auto fresh = MakePartsObject(Services(), {});
    ShapeOf(*fresh).parts = {{kNote, {500, 100}}};
    song->AddToList(std::dynamic_pointer_cast<IPersistable>(fresh));

    list().RefreshObject(fresh->GetId());
    EXPECT_EQ(list().GetCount(), 2);
    EXPECT_EQ(list().GetObjects().back()->GetMusicObject(), fresh);

    // An empty page is rebuilt whole at the next paint; nothing is added to it.
    list().flush();
    list().RefreshObject(fresh->GetId());
    EXPECT_EQ(list().GetCount(), 0);
}

// A changed object's parts are made again by the list's parts maker (render's
// in the program), never by the list itself.
TEST_F(DisplayListTest, RefreshAsksThePartsMakerForTheObjectsParts)
{
    class CountingMaker : public IPartsMaker {
    public:
        std::vector<std::shared_ptr<IDisplayable>> MakeParts(const std::shared_ptr<IPartOwner>& object,
                                                             OutputDeviceType device) const override
        {
            asked.push_back({object.get(), device});
            return {};
        }
        DrawOrder DrawOrderOf(const IDisplayable&) const override { return {}; }
        mutable std::vector<std::pair<const IPartOwner*, OutputDeviceType>> asked;
    };
    auto object = Show({{kNote, {100, 100}}});
    CountingMaker maker;
    list().SetPartsMaker(&maker);
    list().RefreshObject(object->GetId());
    ASSERT_EQ(maker.asked.size(), 1U);
    EXPECT_EQ(maker.asked[0].first, object.get());
    EXPECT_EQ(maker.asked[0].second, OutputDeviceType::Screen);
    EXPECT_EQ(list().GetCount(), 0);

    list().SetPartsMaker(nullptr);
    list().AddObjectToDisplay(object->GetId());
    EXPECT_EQ(list().GetCount(), 0);
}

TEST_F(DisplayListTest, RefreshOfAStaveAttributeRebuildsTheWholePageLater)
{
    auto clef = Show({{DisplayObjectType::Clef, {100, 100}}});
    SetStaveAttribute(*clef, true);

    list().RefreshObject(clef->GetId());
    EXPECT_TRUE(list().GetRebuild());
    EXPECT_EQ(surface.wholeInvalidations, 1);
    EXPECT_EQ(list().GetCount(), 1);
}

TEST_F(DisplayListTest, AddKeepsOneCopyAndIgnoresUnknownIds)
{
    auto object = Show({{kNote, {100, 100}}});
    list().AddObjectToDisplay(object->GetId());
    list().AddObjectToDisplay(987654);
    EXPECT_EQ(list().GetCount(), 1);
}

TEST_F(DisplayListTest, ClearingErasesTheBoxOnlyOfASelectedObject)
{
    auto kept = Show({{kNote, {100, 100}}});
    auto selected = Show({{kNote, {200, 100}}, {kHandle, {220, 90}}});
    auto plain = Show({{kNote, {300, 100}}});
    Select(selected);

    list().ClearObjectFromDisplay(selected->GetId());
    EXPECT_EQ(surface.unhighlighted.size(), 2U);
    EXPECT_EQ(surface.invalidated.size(), 2U);

    list().ClearObjectFromDisplay(std::shared_ptr<const IPartOwner>(plain));
    EXPECT_EQ(surface.unhighlighted.size(), 2U);
    EXPECT_EQ(IdsInOrder(list()), (std::vector<int>{kept->GetId()}));
}

// What the list does to one object is told at debug level, warnings apart.
TEST_F(DisplayListTest, TheRecordsOfOneObjectsChangesAreDebugRecords)
{
    auto object = Show({{kNote, {100, 100}}});
    const std::string id = std::to_string(object->GetId());
    LogCapture capture;
    list().RefreshObject(object->GetId());
    list().ClearObjectFromDisplay(std::shared_ptr<const IPartOwner>(object));
    list().AddObjectToDisplay(object->GetId());
    SetObjectVisible(*object, false);
    list().ShowObjectOnDisplay(object);
    const auto levelOf = [&capture](std::string_view start) {
        for (const auto& record : capture.Records()) {
            if (record.message.starts_with(start)) return record.severity;
        }
        ADD_FAILURE() << start;
        return logger::severity_level::fatal;
    };
    const std::vector<std::string> starts{"id " + id,
                                          "with object id " + id,
                                          "with id " + id,
                                          "tick 0",
                                          "invalidating id " + id + " at tick 0 loc ",
                                          "object is hidden"};
    for (const std::string& start : starts) {
        EXPECT_EQ(levelOf(start), logger::severity_level::debug) << start;
    }
}

// A stave shown or hidden, renamed or renumbered is announced as changed, and
// its edit lays the page out again whole; that announcement is no fault.
TEST_F(DisplayListTest, AStaveAnnouncedAsChangedIsLeftToTheWholeBuild)
{
    auto stave = MakeStave(Services(), "Upper", 0);
    list().GetObjects().push_back(
        std::make_shared<FakePart>(stave, DisplayObjectType::Stave, geom::Point<int>{100, 100}, &log));
    LogCapture capture;
    stave->SetVisible(false);
    list().RefreshObject(stave->GetId(), stave);

    EXPECT_EQ(list().GetCount(), 1);
    for (const auto& record : capture.Records()) {
        EXPECT_LT(record.severity, logger::severity_level::warning) << record.message;
    }
}

TEST_F(DisplayListTest, ShowingAnObjectWithoutPartsMarksThePage)
{
    auto object = MakePartsObject(Services(), {});
    list().ShowObjectOnDisplay(object);
    EXPECT_TRUE(list().GetRebuild());
    EXPECT_EQ(surface.wholeInvalidations, 1);
}

TEST_F(DisplayListTest, SongAndDivisionChangesMarkThePage)
{
    notifier.Notify(SignalType::TracksChanged);
    EXPECT_TRUE(list().GetRebuild());
}

// The model's notices reach the list without it calling up: a page to lay
// out again marks it, a song replaced lets go of every part.
TEST_F(DisplayListTest, TheModelsNoticesMarkTheListOrEmptyIt)
{
    Show({{kNote, {100, 100}}});
    list().SetRebuild(false);
    notifier.Notify(SignalType::RebuildPage);
    EXPECT_TRUE(list().GetRebuild());
    EXPECT_EQ(list().GetCount(), 1);
    list().SetRebuild(false);
    notifier.Notify(SignalType::FlushDisplayList);
    EXPECT_EQ(list().GetCount(), 0);
    EXPECT_TRUE(list().GetRebuild());
}

TEST(DisplayListLifetime, ANotifierOutlivingTheListNoLongerReachesIt)
{
    WatchedNotifier notifier;
    {
        DisplayList list(nullptr, &notifier);
        list.SetRebuild(false);
        notifier.Notify(SignalType::Repaint);
        EXPECT_TRUE(list.GetRebuild());
        EXPECT_EQ(notifier.Connected(), 6u);
    }
    EXPECT_EQ(notifier.Connected(), 0u);
    notifier.Notify(SignalType::Repaint);
}

// Extents show on every device only for decorations' bit; the page window's
// repaint answers to any of the three bits.
TEST_F(DisplayListTest, WholePageDrawsEverythingInOrderWithExtentsForBitTwoOnly)
{
    auto a = Show({{kNote, {100, 100}}, {kStem, {100, 50}}});
    auto b = Show({{kNote, {300, 100}}});
    RecordingDc dc(platform::Technology::RasterPrinter);

    SetExtents(1);
    list().ShowObjects(dc);
    const std::string first = std::to_string(a->GetId());
    const std::string second = std::to_string(b->GetId());
    EXPECT_EQ(log, (DrawLog{"draw " + first + "/10", "draw " + first + "/2031", "draw " + second + "/10"}));

    log.clear();
    SetExtents(2);
    list().ShowObjects(dc);
    EXPECT_EQ(log.size(), 6U);

    log.clear();
    SetExtents(1);
    list().ShowObjects(dc, {0, 0, 2000, 2000});
    EXPECT_EQ(log.size(), 6U);
}

TEST_F(DisplayListTest, HighlightsSelectedWholeObjectsAndHandlesButNotDecorations)
{
    auto object = Show({{kNote, {100, 100}}, {kHandle, {120, 90}}, {kStem, {100, 50}}});
    Show({{kNote, {300, 100}}});
    Select(object);
    RecordingDc dc;

    list().ShowObjects(dc);
    EXPECT_EQ(surface.handles, (std::vector<geom::Point<int>>{{100, 100}, {120, 90}}));
}

TEST_F(DisplayListTest, ClippedRepaintDrawsOnlyWhatMeetsTheRectangle)
{
    auto near = Show({{kNote, {100, 100}}});
    auto far = Show({{kNote, {900, 100}}});
    Select(near);
    Select(far);
    context.ViewSettings().SetIsRedrawing(true);
    RecordingDc dc;

    list().ShowObjects(dc, {0, 0, 200, 200});
    EXPECT_EQ(log, (DrawLog{"draw " + std::to_string(near->GetId()) + "/10"}));
    EXPECT_EQ(surface.handles, (std::vector<geom::Point<int>>{{100, 100}}));
    EXPECT_FALSE(context.ViewSettings().GetIsRedrawing());
}

TEST_F(DisplayListTest, AbortedPrintStopsDrawingButStillDrawsHandlesAndHighlight)
{
    auto object = Show({{kNote, {100, 100}}});
    Select(object);
    context.EditSettings().SetShowHandles(true);
    context.ViewSettings().SetAbortPrint(true);

    RecordingDc screen;
    list().ShowObjects(screen, {0, 0, 200, 200});
    EXPECT_EQ(log.size(), 1U);

    log.clear();
    surface.handles.clear();
    RecordingDc printer(platform::Technology::RasterPrinter);
    list().ShowObjects(printer, {0, 0, 200, 200});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(surface.showHandles, 2);
    EXPECT_EQ(surface.handles.size(), 1U);
}

TEST_F(DisplayListTest, DrawingLeavesTheDeviceContextAsItWas)
{
    Show({{kNote, {100, 100}}});
    RecordingDc dc;
    const auto before = dc.GetTextColour();
    list().ShowObjects(dc);
    list().ShowObjects(dc, {0, 0, 200, 200});
    EXPECT_EQ(dc.GetTextColour(), before);
    EXPECT_FALSE(dc.RestoreDc(-1)); // every save was given back
}

// The paint marks a selected object's whole parts and handles, wherever they
// stand (a note's ledger lines may come first), and nothing else; a
// selection change reaches each of them.
TEST_F(DisplayListTest, ApplyToHandlesReachesEveryPartThePaintMarks)
{
    auto object = Show({{DisplayObjectType::NoteLedgerLines, {100, 200}}, {kHandle, {120, 90}}, {kNote, {100, 100}}});
    auto bare = Show({{kStem, {300, 50}}});
    std::vector<DisplayObjectType> seen;
    const auto note = [&seen](const auto& part) { seen.push_back(part->GetType()); };
    list().ApplyToHandles(object.get(), note);
    list().ApplyToHandles(bare.get(), note);
    list().ApplyToHandles(nullptr, note);
    EXPECT_EQ(seen, (std::vector<DisplayObjectType>{kHandle, kNote}));
}

// An object made again after an edit stays last in the list (hit tests find
// it last), but a repaint draws it, and its handles, where a build of the
// whole page draws them: under the parts of the objects after it.
TEST_F(DisplayListTest, APartMadeAgainIsDrawnWhereAWholeBuildDrawsIt)
{
    auto early = Show({{kNote, {100, 100}}, {kStem, {100, 50}}}, 0);
    auto late = Show({{kNote, {110, 100}}}, 240);
    auto later = Show({{kNote, {120, 100}}}, 480);
    Select(early);
    Select(late);
    list().RefreshObject(early->GetId());
    ASSERT_EQ(IdsInOrder(list()), (std::vector<int>{late->GetId(), later->GetId(), early->GetId(), early->GetId()}));
    const auto name = [](const auto& object, int type) {
        return "draw " + std::to_string(object->GetId()) + "/" + std::to_string(type);
    };
    const DrawLog built{name(early, 10), name(early, 2031), name(late, 10), name(later, 10)};

    RecordingDc dc;
    list().ShowObjects(dc, {0, 0, 200, 200});
    EXPECT_EQ(log, built);
    EXPECT_EQ(surface.handles, (std::vector<geom::Point<int>>{{100, 100}, {110, 100}}));
    log.clear();
    list().ShowObjects(dc);
    EXPECT_EQ(log, built);
}

// A small part's handle box reaches past its box (a tie's or a hairpin's end
// is a point): a repaint that meets only the box draws the handle again, and
// a selected object made again repaints its old handles and its new ones.
TEST_F(DisplayListTest, HandlesReachingPastTheirPartsAreRepaintedWhole)
{
    surface.handleReach = 30;
    auto tie = Show({{DisplayObjectType::Tie, {100, 100}}, {kHandle, {300, 100}}});
    Select(tie);
    RecordingDc dc;
    list().ShowObjects(dc, {320, 80, 400, 120});
    EXPECT_EQ(surface.handles, (std::vector<geom::Point<int>>{{300, 100}}));

    ShapeOf(*tie).offset = 50;
    list().RefreshObject(tie->GetId());
    EXPECT_EQ(surface.unhighlighted, (std::vector<geom::Point<int>>{{100, 100}, {300, 100}}));
    const auto handleBox = geom::Rect<int>{320, 70, 380, 130};
    EXPECT_NE(std::ranges::find(surface.invalidated, handleBox), surface.invalidated.end());
}

} // namespace
} // namespace qs::test
