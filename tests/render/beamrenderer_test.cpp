/*
 * Checks what beam placement answers when there is nothing to measure: a beam with no notes gives
 * an empty line, no parts on the page and a height of 0, while a stave without a song gives an
 * error.
 */
#include <gtest/gtest.h>

#include <memory>

#include "qscore/markings/beam.h"
#include "qscore/render/beamplacement.h"
#include "qscore/render/objectparts.h"
#include "testsupport/kindcalls.h"
#include "testsupport/markingsfixture.h"

namespace qs {
namespace {

class BeamRendererTest : public test::MarkingsFixture {
protected:
    std::shared_ptr<Beam> MakeBeam() { return Make<Beam>(std::weak_ptr<Track>{}, stave, 0, 0, 1); }
};

TEST_F(BeamRendererTest, ABeamWithoutNotesOrSongMeasuresNothing)
{
    auto beam = MakeBeam();
    const RenderInput& input = test::InputOf(*beam);
    EXPECT_EQ(BeamPlacement::Line(*beam, input, nullptr, nullptr), win::Chord{});
    EXPECT_TRUE(test::PartsOf(beam, OutputDeviceType::Screen).empty());
    EXPECT_EQ(BeamPlacement::YAt(*beam, input, 0), 0);

    auto lost = MakeStaveWithoutSong("Lost", 9);
    // Pitch and tick are ordinary here, so the missing song alone makes the lookup fail.
    const auto y = BeamPlacement::NoteEnd(input, lost, 0, 35);
    ASSERT_FALSE(y);
    EXPECT_EQ(y.error(), (Error{1, "unable to lock song"}));
}

} // namespace
} // namespace qs
