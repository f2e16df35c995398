#include <gtest/gtest.h>

#include "autolayoutfixture.h"
#include "qscore/base/kindcast.h"
#include "qscore/markings/tie.h"
#include "testsupport/kitviews.h"
#include "testsupport/songkitkinds.h"

namespace {

class KindCastTest : public qs::test::AutoLayoutFixture {};

// Each class is asked once and remembered; the answers must stay those of a
// run-time cast whatever order the classes come in, and a cast that shares
// ownership keeps the object alive.
TEST_F(KindCastTest, AnswersAsARunTimeCastForEachClassAskedAgainAndAgain)
{
    const auto first = Unselected(0, 30);
    const auto second = Unselected(240, 30);
    ASSERT_TRUE(Tie(first, second));
    const std::shared_ptr<qs::ISelectable> tie = std::dynamic_pointer_cast<qs::MusicObjectImpl>(first->GetTieRight());
    ASSERT_TRUE(tie);
    const std::shared_ptr<qs::ISelectable> note = qs::test::SelectableOf(first);

    qs::KindCast<qs::Tie, qs::ISelectable> asTie;
    qs::KindCast<qs::MusicObjectImpl, qs::IPersistable> asScoreObject;
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(asTie(note.get()), nullptr);
        EXPECT_EQ(asTie(tie.get()), dynamic_cast<qs::Tie*>(tie.get()));
        EXPECT_EQ(asTie(static_cast<qs::ISelectable*>(nullptr)), nullptr);
        EXPECT_EQ(asScoreObject(static_cast<qs::IPersistable*>(second.get())), second.get());
    }
    const auto shared = asTie(tie);
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared.use_count(), tie.use_count());
    EXPECT_FALSE(asTie(note));
}

} // namespace
