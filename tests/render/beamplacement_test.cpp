#include <gtest/gtest.h>

#include <memory>

#include "qscore/context/ipagegeometry.h"
#include "qscore/markings/beam.h"
#include "qscore/render/beamplacement.h"
#include "testsupport/kindcalls.h"
#include "testsupport/markingsfixture.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

class BeamPlacementTest : public test::MarkingsFixture {
protected:
    std::shared_ptr<Beam> MakeBeam() { return Make<Beam>(std::weak_ptr<Track>{}, stave, 0, 0, 1); }
    // With no line laid out the layout answers -1 for the line's top.
    int MiddleLine(const Stave& on) const
    {
        return -1 + on.GetScreenOffset() + context.PageGeometry().GetLineGap() * (on.GetSpaceAbove() + 2);
    }
};

TEST_F(BeamPlacementTest, BeamEndsLieHalfAGapAPitchStepFromTheClefsPlaceOfMiddleC)
{
    auto alto = AddStave("Alto", 2);
    AddClef(alto, 0, ClefType::Alto);
    auto beam = MakeBeam();
    struct Case {
        int gap;
        int pitch;
        int offset;
    };
    // Middle C is on the alto clef's middle line; one step is half a gap,
    // the division truncating towards zero.
    for (const Case& c :
         {Case{40, 35, 0}, Case{40, 36, -20}, Case{40, 33, 40}, Case{10, 36, -5}, Case{9, 36, -4}, Case{9, 34, 4}}) {
        context.PageGeometry().SetLineGap(c.gap);
        const auto y = BeamPlacement::NoteEnd(test::InputOf(*beam), alto, 0, c.pitch);
        ASSERT_TRUE(y) << y.error().text;
        EXPECT_EQ(*y, MiddleLine(*alto) + c.offset) << c.gap << " " << c.pitch;
    }
    // The treble clef has middle C three gaps below its middle line.
    context.PageGeometry().SetLineGap(40);
    EXPECT_EQ(*BeamPlacement::NoteEnd(test::InputOf(*beam), stave, 0, 35), MiddleLine(*stave) + 120);
}

} // namespace
} // namespace qs
