/*
 * Judges a road report step by step against a fixed table of awaited faults. A step without
 * differences passes, a loss already told at an earlier step is skipped, a difference at a listed
 * step and file is printed, and what remains fails the test. The table is matched by step and by
 * part of the file's name, not by what the differences say.
 */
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
constexpr std::string_view kNoteOffOfAnotherTrack =
    "where tracks sharing a channel strike and let go a key at one instant, the file written again orders their "
    "messages otherwise than the file, so a note another track cuts short there is cut otherwise";

struct AwaitedMend {
    RoadStep step;
    // Files whose name holds this: "/name.mid" names one.
    std::string_view file;
    // A view of one of the constants above, which last as long as the program, so the views can be
    // handed on freely.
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
        {RoadStep::Export, "generated seed 20129", kNoteOffOfAnotherTrack},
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
        // A leading slash ties the entry to a whole file name. The generated seed has none, so its
        // run without differences prints no "mended" line.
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
        // The index also serves asBefore, so the RoadStep values have to run from 0 to kRoadSteps
        // - 1.
        const auto step = static_cast<RoadStep>(i);
        const std::string& differences = report.At(step);
        bool named = false;
        const auto awaited = AwaitedFaults(file, step, named);
        if (differences.empty()) {
            // Tells that an entry of the table no longer shows on this file; the test still
            // passes.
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
        // Not fatal, so the later steps of the same file are still checked and told.
        ADD_FAILURE() << file << ", " << RoadStepName(step) << ":\n" << differences;
    }
}

} // namespace qs::test
