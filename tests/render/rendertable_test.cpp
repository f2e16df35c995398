/*
 * Checks how a score object's class number leads to the renderer that makes its parts and paints
 * them, and what happens when there is none. A small renderer of the tests' own stands in for a
 * real kind: it makes one part that names it as painter and writes down each call to paint. The
 * lookup test fills a table of its own, so the shared one stays as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "qscore/display/displayobject.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/kindrenderer.h"
#include "qscore/render/objectparts.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/rendertable.h"
#include "testsupport/kindcalls.h"
#include "testsupport/logcapture.h"
#include "testsupport/recordingdc.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

using test::RecordingDc;

// Makes one part of its own and writes down what it paints.
class CountingRenderer : public KindRenderer {
public:
    DisplayObjects CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                               OutputDeviceType) const override
    {
        // Passing the painter ties the part to this renderer, so drawing the part later comes back
        // to Draw below.
        return {DisplayObjectFactory::Create({30, 40}, {0, 0, 60, 80}, object, DisplayObjectType::Text, nullptr, 960,
                                             input.PainterOf(*this))};
    }
    void Draw(const IMusicObjectView& object, const RenderInput&, platform::Dc&, geom::Point<int> point,
              const std::shared_ptr<IDisplayable>&, Tick tick) const override
    {
        painted.push_back({&object, point, tick});
    }

    struct Painted {
        // Not owned, only compared by address, so the test must keep the object alive.
        const IMusicObjectView* object;
        geom::Point<int> point;
        Tick tick;
    };
    // Mutable because Draw is const and still has to record its calls.
    mutable std::vector<Painted> painted;
};

class RenderTableTest : public ::testing::Test, public test::SongKit {
protected:
    // Makes a new object on each call; a test that compares addresses must hold on to one.
    std::shared_ptr<IMusicObjectView> Object() { return MakeObjectViewWithoutSong(); }
};

// A kind that forgot its drawing shows nothing and says so in the log.
TEST_F(RenderTableTest, AKindWithoutARendererHasNoPartsAndIsLogged)
{
    ASSERT_EQ(RenderTable::Get().Find(*Object()), nullptr);
    test::LogCapture log;
    EXPECT_TRUE(test::PartsOf(Object(), OutputDeviceType::Screen).empty());
    // Counted before the next request, which passes no object and must give no parts either.
    EXPECT_EQ(log.Count("warning: Undefined CreateDisplayObjects called for object type m_objectType."), 1u);
    EXPECT_TRUE(test::PartsOf(nullptr, OutputDeviceType::Screen).empty());
}

// A part made without a painter draws nothing.
TEST_F(RenderTableTest, APartWithoutAPainterDrawsNothing)
{
    // The painter is the argument left out at the end.
    const auto part =
        DisplayObjectFactory::Create({10, 20}, {0, 0, 20, 40}, Object(), DisplayObjectType::Text, nullptr, -1);
    RecordingDc dc;
    part->Drawable()->DrawObject(dc);
    EXPECT_TRUE(dc.Calls().empty());
}

// A kind without a renderer snaps to every mark a ruler makes.
TEST_F(RenderTableTest, AKindWithoutARendererSnapsToEveryMarkOfItsTick)
{
    using enum RuleMarkType;
    // The comparison includes the order of the marks.
    EXPECT_EQ(placement::HitPartsOf(*Object()), (std::vector{Division, TimeSig, KeySig, Bar, Pad, Triplet, Clef}));
}

TEST_F(RenderTableTest, FindsTheRendererOfAKindByItsClassNumber)
{
    // The table hands back these same addresses, so the renderers are declared before it and
    // outlive it.
    const CountingRenderer first;
    const CountingRenderer second;
    const auto object = Object();
    const int kind = object->GetClassNumber();
    RenderTable table;
    table.Add(kind, first);
    table.Add(12, second);
    // A class number of -1 is taken without complaint but not filed: looking it up below finds
    // nothing.
    table.Add(-1, second);
    EXPECT_EQ(table.Find(*object), &first);
    EXPECT_EQ(table.Find(12), &second);
    for (const int unknown : {-1, 0, 11, 13, kind + 1}) {
        EXPECT_EQ(table.Find(unknown), nullptr) << unknown;
    }
    // Two kinds sharing a class number are refused, not silently replaced.
    EXPECT_THROW(table.Add(12, first), std::logic_error);
    EXPECT_EQ(table.Find(12), &second);
    // Adding the same renderer again under its own number is allowed; only a different one throws.
    table.Add(12, second);
}

TEST_F(RenderTableTest, APartMadeByARendererIsPaintedByItAndNotByItsScoreObject)
{
    const CountingRenderer renderer;
    const auto object = Object();
    const auto parts = renderer.CreateParts(object, test::InputOf(*object), OutputDeviceType::Screen);
    ASSERT_EQ(parts.size(), 1U);
    RecordingDc dc;
    // The painter receives the part's own position and tick, 30, 40 and 960, along with the object
    // it was made for.
    parts[0]->Drawable()->DrawObject(dc);
    ASSERT_EQ(renderer.painted.size(), 1U);
    EXPECT_EQ(renderer.painted[0].object, object.get());
    EXPECT_EQ(renderer.painted[0].point, (geom::Point<int>{30, 40}));
    EXPECT_EQ(renderer.painted[0].tick, 960);
}

} // namespace
} // namespace qs
