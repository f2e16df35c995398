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
constexpr unsigned kFiles = 300;

TEST(GeneratedMidiRoad, EveryFileSoundsAsItWasWrittenAtEveryStep)
{
    std::size_t notes = 0;
    WholeRoad road;
    for (unsigned seed = kFirstSeed; seed < kFirstSeed + kFiles; ++seed) {
        const ForeignMidiFile file = MakeForeignMidiFile(seed, AsRealFilesDo());
        const RoadReport report = road.Travel(file.bytes, "seed" + std::to_string(seed));
        notes += report.notes;
        SCOPED_TRACE(file.description);
        CheckRoad("generated seed " + std::to_string(seed), report);
    }
    std::cout << "[ road ] " << kFiles << " generated files, " << notes << " notes\n";
}

} // namespace
} // namespace qs::test
