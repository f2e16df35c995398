// The key-signature finder a recording keeps.
#include <gtest/gtest.h>

#include "qscore/markings/keysig.h"
#include "qscore/play/keysigfinder.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

TEST(KeySigFinderTest, ItKnowsWhetherTheSongStatesAKeyAtItsStart)
{
    test::SongKit kit;
    kit.ShowSong();
    const auto stave = kit.AddStave("Upper", 0, ClefType::Treble);
    KeySigFinder finder(&kit.context, stave);
    EXPECT_FALSE(finder.HasKeySigAtStart()) << "a clef alone states no key";

    kit.Add<KeySig>(std::weak_ptr<Track>{}, stave, 480, KeySigType::DMajor, 0);
    EXPECT_FALSE(finder.HasKeySigAtStart());
    kit.Add<KeySig>(std::weak_ptr<Track>{}, stave, 0, KeySigType::CMajor, 0);
    EXPECT_TRUE(finder.HasKeySigAtStart());
}

} // namespace
} // namespace qs
