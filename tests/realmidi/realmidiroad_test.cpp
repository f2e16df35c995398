// Real MIDI files of other programs, fetched by the test command, each taken
// the whole road through the program (tests/realmidi/wholeroad.h): what they
// do, no generator of ours thought of.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "awaitedmends.h"
#include "testsupport/filebytes.h"
#include "testsupport/realmidifiles.h"
#include "wholeroad.h"

namespace qs::test {
namespace {

// The file's path below the fetched folder: its package and its place there.
std::string ShortName(const std::filesystem::path& path)
{
    const char* folder = std::getenv("QS_REAL_MIDI_DIR");
    return folder == nullptr ? path.string() : std::filesystem::relative(path, folder).string();
}

class RealMidiRoad : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(RealMidiRoad, SoundsAsItsFileAtEveryStep)
{
    const std::filesystem::path& path = GetParam();
    const std::string name = ShortName(path);
    WholeRoad road;
    const RoadReport report = road.Travel(ReadFileBytes(path), "file");
    std::cout << "[ road ] " << name << ": " << report.notes << " notes, " << report.signs
              << " markers, cue points and System Exclusive messages\n";
    CheckRoad(name, report);
}

std::string TestName(const ::testing::TestParamInfo<std::filesystem::path>& info)
{
    std::string name = ShortName(info.param);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return std::to_string(info.index) + "_" + name;
}

INSTANTIATE_TEST_SUITE_P(Fetched, RealMidiRoad, ::testing::ValuesIn(RealMidiFiles()), TestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RealMidiRoad);

// Says, in the test's report, when the files are not there to be read.
TEST(RealMidiFiles, AreThere)
{
    if (RealMidiFiles().empty()) GTEST_SKIP() << NoRealMidiFilesReason();
}

} // namespace
} // namespace qs::test
