#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "qscore/base/ipartowner.h"
#include "qscore/base/ipersistable.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/ipageparts.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/ruler.h"
#include "qscore/program/pageupdater.h"
#include "qscore/song/song.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/recordingdc.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

// A bar of crotchets on one stave, shown as the current song, with its page built.
class PageUpdaterTest : public ::testing::Test, public test::SongKit {
protected:
    PageUpdaterTest()
    {
        SetPage(40, {21000, 29700});
        track = AddTrack("Piano");
        stave = AddStave("Piano", 0, ClefType::Treble);
        for (Tick tick = 0; tick < 960; tick += 240) AddNoteAt(tick);
        ShowSong();
        PageDetailsOf(context)->Clear();
        context.ViewSettings().SetCurrentPage(1);
        // Gathers from here on, as the window's does once the song is shown.
        updater.emplace(context, notifier);
        updater->SetOnPending([this] { ++pendingCalls; });
    }

    DisplayList& List() { return *DisplayListOf(context); }

    // A crotchet of the stave's track filed in the song, as the page's changes name it.
    std::shared_ptr<IPersistable> AddNoteAt(Tick tick)
    {
        return test::PersistableOf(AddNote({.tick = tick, .stave = stave, .track = track}));
    }
    static const IPartOwner* Owner(const std::shared_ptr<IPersistable>& object)
    {
        return dynamic_cast<const IPartOwner*>(object.get());
    }

    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    test::RecordingDc dc;
    std::optional<PageUpdater> updater;
    int pendingCalls{0};
};

TEST_F(PageUpdaterTest, APageIsBuiltOnlyWhenTheDisplayListAsksForIt)
{
    List().SetRebuild(true);
    EXPECT_TRUE(updater->UpdatePage(dc));
    EXPECT_FALSE(List().GetRebuild());
    EXPECT_GT(List().GetCount(), 0);
    EXPECT_FALSE(updater->UpdatePage(dc)) << "a page already up to date is not laid out again";
}

TEST_F(PageUpdaterTest, AnEditsChangesReachThePageTogetherOnceApplied)
{
    ASSERT_TRUE(updater->UpdatePage(dc));
    const int before = List().GetCount();
    const auto first = AddNoteAt(960);
    const auto second = AddNoteAt(1200);
    notifier.Notify(ActionType::Refresh, first.get());
    EXPECT_EQ(pendingCalls, 1) << "one call for the whole edit";
    EXPECT_EQ(List().GetCount(), before) << "nothing changes until the edit is done";

    updater->ApplyChanges();
    EXPECT_FALSE(updater->HasPendingChanges());
    const int after = List().GetCount();
    EXPECT_GT(after, before);
    EXPECT_NE(List().WholePartOf(Owner(first)), nullptr);
    EXPECT_NE(List().WholePartOf(Owner(second)), nullptr);

    updater->ApplyChanges();
    EXPECT_EQ(List().GetCount(), after) << "work done is not done again";
}

// Within an undo step the changes wait for the step's end, whichever way it
// ends; the window's end of the command ends it too, and applies what was
// changed outside any step.
TEST_F(PageUpdaterTest, AStepsChangesReachThePageWhenTheStepEnds)
{
    ASSERT_TRUE(updater->UpdatePage(dc));
    song->StartNewOperation("Add", ISong::kOpenOperation);
    const auto first = AddNoteAt(960);
    EXPECT_EQ(List().WholePartOf(Owner(first)), nullptr) << "nothing changes while the step is open";
    song->StartNewOperation("Add", ISong::kOpenOperation);
    EXPECT_NE(List().WholePartOf(Owner(first)), nullptr) << "the next step ends this one";
    EXPECT_FALSE(updater->HasPendingChanges());

    const auto second = AddNoteAt(1200);
    undoManager.GetUndo().EndStep();
    EXPECT_NE(List().WholePartOf(Owner(second)), nullptr) << "an explicit end";

    const auto outside = AddNoteAt(1440);
    undoManager.GetUndo().EndStep();
    EXPECT_TRUE(updater->HasPendingChanges()) << "no step was open";
    updater->FinishEdit();
    EXPECT_NE(List().WholePartOf(Owner(outside)), nullptr);
}

// A page that is to be built again gets every part made afresh when it is
// built: the changed objects' parts are not made first only to be thrown away.
TEST_F(PageUpdaterTest, APageToBeBuiltAgainTakesTheChangesWithIt)
{
    ASSERT_TRUE(updater->UpdatePage(dc));
    const auto added = AddNoteAt(960);
    notifier.Notify(SignalType::RebuildPage);
    const int before = List().GetCount();
    updater->ApplyChanges();
    EXPECT_EQ(List().GetCount(), before);

    (void)AddNoteAt(1200);
    ASSERT_TRUE(updater->UpdatePage(dc));
    EXPECT_NE(List().WholePartOf(Owner(added)), nullptr);
    EXPECT_FALSE(updater->HasPendingChanges()) << "the page built holds them";
}

// What a whole build of the page would show, part by part in drawing order.
std::vector<std::string> Describe(const DisplayList& list)
{
    std::vector<std::string> parts;
    for (const auto& part : list.GetObjects()) {
        if (!part) continue;
        const auto rect = part->GetRect();
        const auto line = part->GetRuler();
        const auto* owner = part->GetOwner();
        parts.push_back(fmt::format("{} {},{} {},{},{},{} tick {} line {} owner {}", static_cast<int>(part->GetType()),
                                    part->GetPosition().x, part->GetPosition().y, rect.left, rect.top, rect.right,
                                    rect.bottom, part->GetTick(), line ? line->GetStartTick() : -1,
                                    static_cast<const void*>(owner)));
    }
    return parts;
}

// A clef placed on a page of several lines asks for the page to be laid out
// again. Where its step told the tick and it lies below the first line, the
// lines above keep their layout and their parts; either way the page is the
// one a whole build makes.
TEST_F(PageUpdaterTest, AnEditLaysThePageOutFromTheFirstLineItChanged)
{
    const auto firstNote = AddNoteAt(960);
    for (Tick tick = 1200; tick < 24 * 960; tick += 240) AddNoteAt(tick);
    const IPartOwner* firstOwner = Owner(firstNote);
    enum class Filing { InStep, OutsideStep, AsStep };
    struct Case {
        const char* name;
        Filing filing;
        bool onLastLine;
        bool keepsAbove;
    };
    for (const Case& edit : {Case{"in a step, on the last line", Filing::InStep, true, true},
                             Case{"in a step, on the first line", Filing::InStep, false, false},
                             Case{"outside any step", Filing::OutsideStep, true, false},
                             Case{"as a step of its own, on the last line", Filing::AsStep, true, true}}) {
        SCOPED_TRACE(edit.name);
        List().SetRebuild(true);
        ASSERT_TRUE(updater->UpdatePage(dc));
        const auto lines = LayoutOf(context)->GetRulers();
        ASSERT_GE(lines.size(), 3U);
        const auto firstPart = List().WholePartOf(firstOwner);
        ASSERT_NE(firstPart, nullptr);

        if (edit.filing == Filing::InStep) song->StartNewOperation("Clef", ISong::kOpenOperation);
        const Tick at = edit.onLastLine ? lines.back()->GetStartTick() + 240 : Tick{240};
        const auto clef = test::MakeClefAt(Services(), stave, at, ClefType::Bass);
        if (edit.filing == Filing::AsStep) {
            song->FileAsStep(clef, "Add Clef");
        } else {
            song->AddToList(clef);
        }
        updater->FinishEdit();
        ASSERT_TRUE(updater->UpdatePage(dc));

        const auto& after = LayoutOf(context)->GetRulers();
        EXPECT_EQ(after.front() == lines.front(), edit.keepsAbove);
        EXPECT_EQ(List().WholePartOf(firstOwner) == firstPart, edit.keepsAbove);
        EXPECT_NE(List().WholePartOf(Owner(clef)), nullptr);
        const auto built = Describe(List());
        List().SetRebuild(true);
        ASSERT_TRUE(updater->UpdatePage(dc));
        EXPECT_EQ(built, Describe(List()));
        song->DetachFromList(clef, ShouldDelete::No);
        updater->FinishEdit();
    }
}

// An object filed as a step of its own is on the page as the filing returns:
// its one notice tells the updater of the object and of the step's end, so
// nothing is left for a later call or for the release of a held request.
TEST_F(PageUpdaterTest, AnObjectFiledAsAStepOfItsOwnIsOnThePageAsTheFilingReturns)
{
    ASSERT_TRUE(updater->UpdatePage(dc));
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "not held");
        if (held) updater->HoldFinishRequest();
        const auto note = test::PersistableOf(MakeNote({.tick = held ? 960 : 1200, .stave = stave, .track = track}));
        song->FileAsStep(note, "Add Note");
        EXPECT_NE(List().WholePartOf(Owner(note)), nullptr);
        EXPECT_FALSE(updater->HasPendingChanges());
        if (held) {
            EXPECT_FALSE(updater->ReleaseFinishRequest());
        }
        EXPECT_EQ(pendingCalls, 0);
    }
}

// A caller that finishes its edit as it returns holds the request for a
// later call; the outermost release tells whether anything is left to finish.
TEST_F(PageUpdaterTest, AHeldEditAsksForNoLaterCallAndTellsWhatIsLeft)
{
    ASSERT_TRUE(updater->UpdatePage(dc));
    updater->HoldFinishRequest();
    EXPECT_FALSE(updater->ReleaseFinishRequest()) << "an edit that changed nothing";

    updater->HoldFinishRequest();
    updater->HoldFinishRequest();
    song->StartNewOperation("Add", ISong::kOpenOperation);
    const auto added = AddNoteAt(960);
    EXPECT_FALSE(updater->ReleaseFinishRequest()) << "an inner hold leaves it to the outer";
    EXPECT_TRUE(updater->ReleaseFinishRequest());
    EXPECT_EQ(pendingCalls, 0);
    updater->FinishEdit();
    EXPECT_NE(List().WholePartOf(Owner(added)), nullptr);

    updater->HoldFinishRequest();
    song->StartNewOperation("Add", ISong::kOpenOperation);
    const auto ended = AddNoteAt(1200);
    undoManager.GetUndo().EndStep();
    EXPECT_NE(List().WholePartOf(Owner(ended)), nullptr);
    EXPECT_FALSE(updater->ReleaseFinishRequest()) << "a step the edit ended itself left nothing";
    (void)AddNoteAt(1440);
    EXPECT_EQ(pendingCalls, 1) << "a change after the release asks as ever";
}

TEST_F(PageUpdaterTest, WhileSuppressedNothingIsGathered)
{
    ASSERT_TRUE(updater->UpdatePage(dc));
    updater->SetSuppressed(true);
    (void)AddNoteAt(960);
    EXPECT_FALSE(updater->HasPendingChanges());
    EXPECT_EQ(pendingCalls, 0);
}

} // namespace
} // namespace qs
