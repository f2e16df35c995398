#include <gtest/gtest.h>

#include "displaylisttest.h"
#include "qscore/display/displayobject.h"
#include "qscore/display/ipartpainter.h"

namespace qs::test {
namespace {

geom::Rect<int> Square(int x, int y, int s = 5) { return {x - s, y - s, x + s, y + s}; }

TEST_F(DisplayListTest, TheEarlierPartWinsAndDecorationsAreNeverHit)
{
    auto stem = Show({{DisplayObjectType::NoteStem, {100, 100}}});
    auto first = Show({{DisplayObjectType::Note, {102, 100}}});
    auto second = Show({{DisplayObjectType::TieLeft, {98, 100}}});

    const auto hit = list().HitTest(Square(100, 100));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->GetMusicObject(), first);
    EXPECT_FALSE(list().HitTest(Square(500, 500)));

    // A refreshed object moves behind the others in hit order too.
    list().RefreshObject(first->GetId());
    EXPECT_EQ(list().HitTest(Square(100, 100))->GetMusicObject(), second);
}

// Paints nothing and answers a click anywhere on its part's box, as a sign
// drawn away from its anchor does.
class SignAwayFromItsAnchor final : public IPartPainter {
public:
    void Paint(platform::Dc&, geom::Point<int>, const std::shared_ptr<IDisplayable>&, Tick) const override {}
    bool AnswersOnDrawnBox(const IDisplayable&) const override { return true; }
};

// A sign answering on what it draws takes the clicks there, yet never one at
// another part's anchor under it, whichever comes first in the list.
TEST_F(DisplayListTest, AnAnchorUnderASignsDrawnBoxStillTakesTheClick)
{
    const SignAwayFromItsAnchor painter;
    const auto sign = Show({});
    list().GetObjects().push_back(std::make_shared<DisplayObject>(geom::Point<int>{100, 200},
                                                                  geom::Rect<int>{80, 60, 120, 210}, sign,
                                                                  DisplayObjectType::Ornament, nullptr, -1, &painter));
    const auto note = Show({{DisplayObjectType::Note, {100, 100}}});

    EXPECT_EQ(list().HitTest(Square(100, 100))->GetMusicObject(), note);
    EXPECT_EQ(list().HitTest(Square(100, 150))->GetMusicObject(), sign);
    EXPECT_EQ(list().HitTest(Square(100, 200))->GetMusicObject(), sign);
    EXPECT_FALSE(list().HitTest(Square(140, 150)));
}

TEST_F(DisplayListTest, FindHitCallsBackOnlyOnAHit)
{
    auto object = Show({{DisplayObjectType::Note, {100, 100}}});
    std::vector<DisplayObjectType> calls;
    const auto callback = [&calls](const auto&, DisplayObjectType type) { calls.push_back(type); };

    EXPECT_EQ(list().FindHit(Square(100, 100), callback)->GetMusicObject(), object);
    EXPECT_FALSE(list().FindHit(Square(400, 100), callback));
    EXPECT_EQ(calls, (std::vector<DisplayObjectType>{DisplayObjectType::Note}));
}

struct RubberBandCase {
    const char* name;
    geom::Rect<int> band;
    int selected;
};

// Parts: a note at (100, 100), its handle at (150, 100), a stem at (120, 100)
// and a stave at (130, 100).
TEST_F(DisplayListTest, RubberBandSelectsWholeObjectsStrictlyInside)
{
    const RubberBandCase cases[] = {
        {"around everything", {0, 0, 200, 200}, 1},
        {"drawn backwards", {200, 200, 0, 0}, 1},
        {"note on the edge", {100, 0, 200, 200}, 0},
        {"empty", {100, 100, 100, 100}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list().GetObjects().clear();
        song->GetSelectList().Clear();
        Show({{DisplayObjectType::Note, {100, 100}}, {DisplayObjectType::TieLeft, {150, 100}}});
        Show({{DisplayObjectType::NoteStem, {120, 100}}});
        ShapeOf(*Show({{DisplayObjectType::Stave, {130, 100}}})).classNumber = 329;

        geom::Rect<int> band = c.band;
        list().SelectObjectsInRect(band);
        EXPECT_EQ(song->GetSelectList().GetCount(), c.selected);
        EXPECT_LE(band.left, band.right);
        EXPECT_LE(band.top, band.bottom);
    }
}

} // namespace
} // namespace qs::test
