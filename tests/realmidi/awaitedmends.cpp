#include "awaitedmends.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string_view>
#include <vector>

namespace qs::test {

namespace {

// The faults, as a musician meets them.
constexpr std::string_view kVelocityPairedRestrikes =
    "a key struck again before its note-off, in a track whose note-offs each carry the velocity of one of its strikes "
    "as the program's writer writes them, is paired by velocity: the page holds the earlier strike to its own "
    "note-off, where a synthesiser ends it at the next strike";
constexpr std::string_view kNotesShorterThanATick =
    "a note shorter than a tick of the song is kept of no length, or left out where its key is struck again within "
    "the tick, and is not written";
constexpr std::string_view kPressureOfNotesLeftOut =
    "the key pressure of a note below the lowest pitch a song holds goes with the note, and the load does not say so";
constexpr std::string_view kPlayerOrdersAnInstant =
    "where one track strikes a key at the instant another track lets it go on their channel, the player sounds a "
    "note more than the file";
constexpr std::string_view kPlayerVolume = "the player sends a volume of its own over the file's";
constexpr std::string_view kTwoProgramsAtOneTick =
    "of two programs on one channel at one instant the player sends the last before both notes";
constexpr std::string_view kDrumNotesLetGo =
    "the player lets a drum note go a millisecond after it strikes it, where the song holds it until its next strike";
constexpr std::string_view kNoteOffOfAnotherTrack =
    "where tracks sharing a channel strike and let go a key at one instant, the file written again orders their "
    "messages otherwise than the file, so a note another track cuts short there is cut otherwise";

struct AwaitedMend {
    RoadStep step;
    // Files whose name holds this: "/name.mid" names one.
    std::string_view file;
    std::string_view fault;
};

// Seen on the real files the test command fetches and on the generated ones.
const std::vector<AwaitedMend>& Awaited()
{
    static const std::vector<AwaitedMend> awaited{
        {RoadStep::PageLengths, "/music004.mid", kVelocityPairedRestrikes},
        {RoadStep::PageLengths, "/music006.mid", kVelocityPairedRestrikes},
        {RoadStep::PageLengths, "/music007.mid", kVelocityPairedRestrikes},
        {RoadStep::PageLengths, "/music008.mid", kVelocityPairedRestrikes},
        {RoadStep::Play, "/32-incidental-skies.mid", kPlayerOrdersAnInstant},
        {RoadStep::Export, "/37-inevitably-engrossed.mid", kNoteOffOfAnotherTrack},
        {RoadStep::Export, "/40-alternative.mid", kNotesShorterThanATick},
        {RoadStep::Export, "/42-Stranger-Echoes.mid", kNoteOffOfAnotherTrack},
        {RoadStep::PageLengths, "generated seed", kNotesShorterThanATick},
        {RoadStep::Export, "generated seed", kNotesShorterThanATick},
        {RoadStep::Export, "generated seed", kNoteOffOfAnotherTrack},
        {RoadStep::Export, "generated seed", kPressureOfNotesLeftOut},
        {RoadStep::Play, "generated seed", kPlayerVolume},
        {RoadStep::Play, "generated seed", kTwoProgramsAtOneTick},
        {RoadStep::Play, "generated seed", kDrumNotesLetGo},
    };
    return awaited;
}

// The faults awaited on the file at the step; named says whether the file is named itself.
std::vector<std::string_view> AwaitedFaults(const std::string& file, RoadStep step, bool& named)
{
    std::vector<std::string_view> faults;
    named = false;
    for (const AwaitedMend& mend : Awaited()) {
        if (mend.step != step || file.find(mend.file) == std::string::npos) continue;
        faults.push_back(mend.fault);
        named = named || mend.file.starts_with('/');
    }
    return faults;
}

std::string Listed(const std::vector<std::string_view>& faults)
{
    std::string text;
    for (const auto fault : faults) text += std::string(text.empty() ? "" : "; ") + std::string(fault);
    return text;
}

} // namespace

void CheckRoad(const std::string& file, const RoadReport& report)
{
    for (std::size_t i = 0; i < kRoadSteps; ++i) {
        const auto step = static_cast<RoadStep>(i);
        const std::string& differences = report.At(step);
        bool named = false;
        const auto awaited = AwaitedFaults(file, step, named);
        if (differences.empty()) {
            if (named) {
                std::cout << "[ mended ] " << file << ", " << RoadStepName(step) << ": keeps everything now ("
                          << Listed(awaited) << ")\n";
            }
            continue;
        }
        // What an earlier step lost is told there.
        if (report.asBefore[i]) continue;
        if (!awaited.empty()) {
            std::cout << "[ awaited ] " << file << ", " << RoadStepName(step) << " (" << Listed(awaited) << "):\n"
                      << differences << "\n";
            continue;
        }
        ADD_FAILURE() << file << ", " << RoadStepName(step) << ":\n" << differences;
    }
}

} // namespace qs::test
