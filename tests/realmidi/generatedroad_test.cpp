// Files made up as other programs write them, doing what real files do
// (testsupport/foreignmidi), each taken the whole road through the program
// (tests/realmidi/wholeroad.h).
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "awaitedmends.h"
#include "testsupport/foreignmidi.h"
#include "wholeroad.h"

namespace qs::test {
namespace {

constexpr unsigned kFirstSeed = 20'000;
// Four blocks of seeds, so that the test command's processes share them out.
constexpr unsigned kBlocks = 4;
constexpr unsigned kFilesABlock = 75;

class GeneratedMidiRoad : public ::testing::TestWithParam<unsigned> {};

TEST_P(GeneratedMidiRoad, EveryFileSoundsAsItWasWrittenAtEveryStep)
{
    const unsigned first = kFirstSeed + GetParam() * kFilesABlock;
    std::size_t notes = 0;
    WholeRoad road;
    for (unsigned seed = first; seed < first + kFilesABlock; ++seed) {
        const ForeignMidiFile file = MakeForeignMidiFile(seed, AsRealFilesDo());
        const RoadReport report = road.Travel(file.bytes, "seed" + std::to_string(seed));
        notes += report.notes;
        SCOPED_TRACE(file.description);
        CheckRoad("generated seed " + std::to_string(seed), report);
    }
    std::cout << "[ road ] " << kFilesABlock << " generated files from seed " << first << ", " << notes << " notes\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedMidiRoad, ::testing::Range(0U, kBlocks));

} // namespace
} // namespace qs::test
