#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/tie.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/pagedisplay.h"
#include "qscore/song/isong.h"
#include "qscore/song/shoulddelete.h"
#include "testsupport/logcapture.h"
#include "testsupport/placedscoreobject.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

using test::PlacedScoreObject;
using Head = PlacedScoreObject::Head;

// What render logs each time the parts of a kind without a renderer, as
// the test's objects are, are asked for.
constexpr std::string_view kAskedForParts =
    "warning: Undefined CreateDisplayObjects called for object type m_objectType.";

// Page 2 of a song whose pages hold [0, 1920), [1920, 3840) and [3840, 5760):
// two lines of music, laid out as the page builder leaves them.
class PageDisplayTest : public ::testing::Test, public test::SongKit {
protected:
    void SetUp() override
    {
        StartNewSong();
        context.PageGeometry().SetLineGap(40);
        context.PageGeometry().GetPageSize()->SetPaperSize({10000, 14000});
        context.PageGeometry().GetPageSize()->SetMargins(500, 500, 500, 500);
        stave = MakeStave("Piano", 0);
        song->AddToList(stave);
        const auto first = AddLine(1000, 1920, 2880);
        AddLine(3000, 2880, 3840);
        LayoutOf(context)->SetCurrentRuler(first);
        PageDetails& pages = *PageDetailsOf(context);
        pages.SetPageRange(1, 0, 1920);
        pages.SetPageRange(2, 1920, 3840);
        pages.SetPageRange(3, 3840, 5760);
        context.ViewSettings().SetCurrentPage(2);
    }

    std::shared_ptr<Ruler> AddLine(int top, Tick start, Tick end)
    {
        auto ruler = std::make_shared<Ruler>(LayoutOf(context), &notifier, top, top + 1000, stave, stave);
        ruler->SetStartTick(start);
        ruler->SetEndTick(end);
        ruler->AddRuleMark({RuleMarkType::Bar, 600, start});
        LayoutOf(context)->InsertRuler(ruler);
        return ruler;
    }

    // Every object has a head on the first line, so that a connector can
    // always be drawn: what is drawn is what the page asked for.
    std::shared_ptr<PlacedScoreObject> Object(Tick tick)
    {
        test::TestScoreObject::Place place{tick};
        place.stave = stave;
        auto object = std::make_shared<PlacedScoreObject>(ScoreServices{song, &notifier, &undoManager}, place);
        object->head = Head{static_cast<int>(tick % 1920) + 600, 1200, 1100, StemOrientation::Up};
        song->AddToList(object);
        return object;
    }

    std::shared_ptr<Tie> Join(const std::shared_ptr<ITieable>& from, const std::shared_ptr<ITieable>& to)
    {
        auto tie = Add<Tie>(std::weak_ptr<Track>{}, stave, from, to, 0, 2, 2, 4);
        from->SetTieRight(tie);
        to->SetTieLeft(tie);
        return tie;
    }

    std::vector<std::shared_ptr<IPartOwner>> Owners(const ObjectList& list)
    {
        std::vector<std::shared_ptr<IPartOwner>> owners;
        for (const auto& part :
             CollectPageDisplayObjects(*RenderInputOf(context), list, OutputDeviceType::Screen, nullptr)) {
            if (std::ranges::find(owners, part->GetMusicObject()) == owners.end()) {
                owners.push_back(part->GetMusicObject());
            }
        }
        return owners;
    }

    std::shared_ptr<Stave> stave;
};

TEST_F(PageDisplayTest, OnlyTheObjectsOfThePageAreAskedForTheirParts)
{
    struct Case {
        Tick tick;
        int asked;
    };
    // The page's end is asked too, as the line that closes there may draw on it.
    const std::vector<Case> cases{{0, 0}, {1919, 0}, {1920, 1}, {3000, 1}, {3840, 1}, {3841, 0}, {9000, 0}};
    for (const Case& c : cases) {
        const auto object = Object(c.tick);
        {
            const test::LogCapture log;
            (void)Owners(song->GetNoteList());
            EXPECT_EQ(log.Count(kAskedForParts), static_cast<std::size_t>(c.asked)) << c.tick;
        }
        song->DetachFromList(object, ShouldDelete::No);
    }
}

// A connector that starts on an earlier page and ends on this one is found
// from the note it ends on; one that passes over the whole page is not drawn.
TEST_F(PageDisplayTest, ConnectorsReachingIntoThePageAreDrawnInTheListsOrder)
{
    struct Case {
        Tick from;
        Tick to;
        bool drawn;
    };
    const std::vector<Case> cases{
        {100, 960, false},  // both ends on the page before
        {700, 2000, true},  // from the page before
        {960, 4000, false}, // over the whole page
        {1000, 2100, true}, // from the page before, filed after the first
        {2000, 2400, true}, // on the page
        {3000, 4000, true}, // onto the next page
        {5000, 5200, false} // on the next page
    };
    std::vector<std::shared_ptr<IPartOwner>> expected;
    for (const Case& c : cases) {
        const auto tie = Join(Object(c.from), Object(c.to));
        if (c.drawn) expected.push_back(tie);
    }
    EXPECT_EQ(Owners(song->GetExtrasList()), expected);
}

TEST_F(PageDisplayTest, NoLinesOnThePageMeansNoParts)
{
    Object(2000);
    LayoutOf(context)->ClearRulers();
    EXPECT_TRUE(
        CollectPageDisplayObjects(*RenderInputOf(context), song->GetNoteList(), OutputDeviceType::Screen, nullptr)
            .empty());
}

} // namespace
} // namespace qs
