// The key-signature finder a recording keeps.
#include <gtest/gtest.h>

#include "qscore/play/keysigfinder.h"
#include "testsupport/kitsigns.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

TEST(KeySigFinderTest, ItKnowsWhetherTheSongStatesAKeyAtItsStart)
{
    test::SongKit kit;
    kit.ShowSong();
    const auto stave = kit.AddStave("Upper", 0, ClefType::Treble);
    // The finder is made before any signature is filed and asked again after each addition, so its
    // answer has to follow the song's list.
    KeySigFinder finder(&kit.context, stave);
    EXPECT_FALSE(finder.HasKeySigAtStart()) << "a clef alone states no key";

    kit.song->AddToList(test::MakeKeySigAt(kit.Services(), stave, 480, KeySigType::DMajor));
    EXPECT_FALSE(finder.HasKeySigAtStart());
    // C major has no sharps or flats, yet stating it at tick 0 counts.
    kit.song->AddToList(test::MakeKeySigAt(kit.Services(), stave, 0, KeySigType::CMajor));
    EXPECT_TRUE(finder.HasKeySigAtStart());
}

} // namespace
} // namespace qs
