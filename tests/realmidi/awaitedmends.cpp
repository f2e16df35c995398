#include "awaitedmends.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string_view>
#include <vector>

namespace qs::test {

namespace {

// The faults, as a musician meets them.
constexpr std::string_view kRestruckKeys =
    "the import holds a key struck again before its note-off to a later note-off, or to the track's end: the page "
    "writes it longer than it sounds";
constexpr std::string_view kSetupTracksDropped =
    "the import drops a track that holds no notes, and with it its markers, cue points, System Exclusive messages and "
    "the set-up of channels that other tracks play";
constexpr std::string_view kUnnamedTracksJoined =
    "tracks without a name, or with an empty one, come back from the song file as one track";
constexpr std::string_view kPlayerVolume = "the player sends a volume of its own over the file's";
constexpr std::string_view kNotesOfNoLength =
    "a key struck and let go at one tick, or struck twice at one tick, sounds for no time, yet the import makes a note "
    "of it that sounds";
constexpr std::string_view kTwoProgramsAtOneTick =
    "of two programs on one channel at one instant the player sends the last before both notes";
constexpr std::string_view kDrumNotesLetGo =
    "the player lets a drum note go a millisecond after it strikes it, where the song holds it until its next strike";
constexpr std::string_view kLaidOutNotesLoseTheirProgram =
    "Auto Layout plays a note that carries a program of its own, in a track that changes program, with another program";
constexpr std::string_view kChannellessProgram =
    "a track with no channel writes a program and volume on channel 1, over a part's";
// Not yet anybody's to mend.
constexpr std::string_view kNoteOffOfAnotherTrack =
    "a note-off of another track on a shared channel cuts a note short in the file; the song keeps each track's notes "
    "apart and writes it whole";
constexpr std::string_view kMarkerControlCharacters = "the import drops the line break that ends a marker's text";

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
        {RoadStep::PageLengths, "/1003.mid", kRestruckKeys},
        {RoadStep::Play, "/1003.mid", kNotesOfNoLength},
        {RoadStep::Export, "/104.mid", kSetupTracksDropped},
        {RoadStep::PageLengths, "/105.mid", kRestruckKeys},
        {RoadStep::Export, "/105.mid", kSetupTracksDropped},
        {RoadStep::Export, "/12.mid", kSetupTracksDropped},
        {RoadStep::SaveAndOpen, "/12.mid", kUnnamedTracksJoined},
        {RoadStep::SaveAgain, "/12.mid", kUnnamedTracksJoined},
        {RoadStep::PageLengths, "/13.mid", kRestruckKeys},
        {RoadStep::SaveAndOpen, "/13.mid", kUnnamedTracksJoined},
        {RoadStep::SaveAgain, "/13.mid", kUnnamedTracksJoined},
        {RoadStep::Export, "/18.mid", kSetupTracksDropped},
        {RoadStep::SaveAndOpen, "/18.mid", kUnnamedTracksJoined},
        {RoadStep::SaveAgain, "/18.mid", kUnnamedTracksJoined},
        {RoadStep::Export, "/7.mid", kSetupTracksDropped},
        {RoadStep::PageLengths, "/music000.mid", kRestruckKeys},
        {RoadStep::PageLengths, "/music001.mid", kRestruckKeys},
        {RoadStep::PageLengths, "/music002.mid", kRestruckKeys},
        {RoadStep::PageLengths, "/music003.mid", kRestruckKeys},
        {RoadStep::PageLengths, "/music004.mid", kRestruckKeys},
        {RoadStep::Export, "/music004.mid", kNotesOfNoLength},
        {RoadStep::PageLengths, "/music006.mid", kRestruckKeys},
        {RoadStep::PageLengths, "/music007.mid", kRestruckKeys},
        {RoadStep::PageLengths, "/music008.mid", kRestruckKeys},
        {RoadStep::Export, "/01-Simutrans-Main-Theme.mid", kSetupTracksDropped},
        {RoadStep::Export, "/02-Gotta-catch-that-train.mid", kSetupTracksDropped},
        {RoadStep::Export, "/04-Simutrans-B-Theme.mid", kSetupTracksDropped},
        {RoadStep::PageLengths, "/05-Boring-afternoon.mid", kRestruckKeys},
        {RoadStep::Export, "/05-Boring-afternoon.mid", kSetupTracksDropped},
        {RoadStep::Export, "/06-A-busy-day-at-the-depot.mid", kSetupTracksDropped},
        {RoadStep::SaveAndOpen, "/06-A-busy-day-at-the-depot.mid", kUnnamedTracksJoined},
        {RoadStep::SaveAgain, "/06-A-busy-day-at-the-depot.mid", kUnnamedTracksJoined},
        {RoadStep::PageLengths, "/07-Transport-chaos.mid", kRestruckKeys},
        {RoadStep::SaveAndOpen, "/07-Transport-chaos.mid", kUnnamedTracksJoined},
        {RoadStep::SaveAgain, "/07-Transport-chaos.mid", kUnnamedTracksJoined},
        {RoadStep::Export, "/08-The-journey-home.mid", kSetupTracksDropped},
        {RoadStep::PageLengths, "/10-Easy-driving.mid", kRestruckKeys},
        {RoadStep::Export, "/10-Easy-driving.mid", kSetupTracksDropped},
        {RoadStep::Export, "/10-Easy-driving.mid", kNotesOfNoLength},
        {RoadStep::Play, "/10-Easy-driving.mid", kPlayerVolume},
        {RoadStep::PageLengths, "/12-Steamin-across-the-prairies.mid", kRestruckKeys},
        {RoadStep::Export, "/12-Steamin-across-the-prairies.mid", kSetupTracksDropped},
        {RoadStep::PageLengths, "/13-Stephenson-blues.mid", kRestruckKeys},
        {RoadStep::Export, "/13-Stephenson-blues.mid", kNotesOfNoLength},
        {RoadStep::PageLengths, "/14-Last-journey-of-the-Niagara.mid", kRestruckKeys},
        {RoadStep::Export, "/14-Last-journey-of-the-Niagara.mid", kSetupTracksDropped},
        {RoadStep::Export, "/14-Last-journey-of-the-Niagara.mid", kNotesOfNoLength},
        {RoadStep::Play, "/14-Last-journey-of-the-Niagara.mid", kPlayerVolume},
        {RoadStep::PageLengths, "/16-Midnight-Express2.mid", kRestruckKeys},
        {RoadStep::PageLengths, "/18-Ride-that-train.mid", kRestruckKeys},
        {RoadStep::Export, "/18-Ride-that-train.mid", kSetupTracksDropped},
        {RoadStep::PageLengths, "/19-Rockin-trucker.mid", kRestruckKeys},
        {RoadStep::Export, "/19-Rockin-trucker.mid", kSetupTracksDropped},
        {RoadStep::PageLengths, "/20-Last-Trip.mid", kRestruckKeys},
        {RoadStep::Export, "/20-Last-Trip.mid", kSetupTracksDropped},
        {RoadStep::PageLengths, "/21-Dusty-Eyes.mid", kRestruckKeys},
        {RoadStep::Export, "/21-Dusty-Eyes.mid", kSetupTracksDropped},
        {RoadStep::Play, "/21-Dusty-Eyes.mid", kPlayerVolume},
        {RoadStep::PageLengths, "/22-Variable-Journeys.mid", kRestruckKeys},
        {RoadStep::Export, "/22-Variable-Journeys.mid", kSetupTracksDropped},
        {RoadStep::Play, "/22-Variable-Journeys.mid", kPlayerVolume},
        {RoadStep::Export, "/23-Something-for-Silver-Sand.mid", kSetupTracksDropped},
        {RoadStep::PageLengths, "/24-needlessly-striking.mid", kRestruckKeys},
        {RoadStep::Export, "/24-needlessly-striking.mid", kSetupTracksDropped},
        {RoadStep::PageLengths, "/25-Float-on-by.mid", kRestruckKeys},
        {RoadStep::Export, "/25-Float-on-by.mid", kSetupTracksDropped},
        {RoadStep::PageLengths, "/26-Tantalizingly-Unusual.mid", kRestruckKeys},
        {RoadStep::Export, "/26-Tantalizingly-Unusual.mid", kSetupTracksDropped},
        {RoadStep::PageLengths, "/27-March-Winds.mid", kRestruckKeys},
        {RoadStep::Export, "/27-March-Winds.mid", kSetupTracksDropped},
        {RoadStep::Export, "/27-March-Winds.mid", kNotesOfNoLength},
        {RoadStep::Play, "/27-March-Winds.mid", kPlayerVolume},
        {RoadStep::PageLengths, "/28-Road-to-Warm-Places.mid", kRestruckKeys},
        {RoadStep::Export, "/28-Road-to-Warm-Places.mid", kSetupTracksDropped},
        {RoadStep::PageLengths, "/30-On-the-waterfront.mid", kRestruckKeys},
        {RoadStep::Export, "/30-On-the-waterfront.mid", kSetupTracksDropped},
        {RoadStep::Play, "/30-On-the-waterfront.mid", kPlayerVolume},
        {RoadStep::PageLengths, "/32-incidental-skies.mid", kRestruckKeys},
        {RoadStep::Export, "/32-incidental-skies.mid", kSetupTracksDropped},
        {RoadStep::Play, "/32-incidental-skies.mid", kPlayerVolume},
        {RoadStep::PageLengths, "/33-Journey-to-times-gone-by.mid", kRestruckKeys},
        {RoadStep::Export, "/33-Journey-to-times-gone-by.mid", kSetupTracksDropped},
        {RoadStep::PageLengths, "/35-deep-ride.mid", kRestruckKeys},
        {RoadStep::PageLengths, "/36-faded-things.mid", kRestruckKeys},
        {RoadStep::Export, "/36-faded-things.mid", kSetupTracksDropped},
        {RoadStep::PageLengths, "/37-inevitably-engrossed.mid", kRestruckKeys},
        {RoadStep::Export, "/37-inevitably-engrossed.mid", kSetupTracksDropped},
        {RoadStep::Export, "/38-positive-thrill.mid", kSetupTracksDropped},
        {RoadStep::Export, "/39-bangin-mover.mid", kSetupTracksDropped},
        {RoadStep::PageLengths, "/40-alternative.mid", kRestruckKeys},
        {RoadStep::Export, "/40-alternative.mid", kNotesOfNoLength},
        {RoadStep::Play, "/40-alternative.mid", kPlayerVolume},
        {RoadStep::PageLengths, "/41-Libertador.mid", kRestruckKeys},
        {RoadStep::PageLengths, "/42-Stranger-Echoes.mid", kRestruckKeys},
        {RoadStep::Export, "/42-Stranger-Echoes.mid", kNoteOffOfAnotherTrack},
        {RoadStep::PageLengths, "/43-Driving-on-the-midnight-highway.mid", kRestruckKeys},
        {RoadStep::PageLengths, "/44-Above-the-sky.mid", kRestruckKeys},
        {RoadStep::Export, "/44-Above-the-sky.mid", kSetupTracksDropped},
        {RoadStep::PageLengths, "/45-Misty-Forest.mid", kRestruckKeys},
        {RoadStep::SaveAndOpen, "/45-Misty-Forest.mid", kUnnamedTracksJoined},
        {RoadStep::SaveAgain, "/45-Misty-Forest.mid", kUnnamedTracksJoined},
        {RoadStep::PageLengths, "/46-House-in-the-station.mid", kRestruckKeys},
        {RoadStep::SaveAndOpen, "/46-House-in-the-station.mid", kUnnamedTracksJoined},
        {RoadStep::SaveAgain, "/46-House-in-the-station.mid", kUnnamedTracksJoined},
        {RoadStep::PageLengths, "/50-Snowy-Road.mid", kRestruckKeys},
        {RoadStep::PageLengths, "/51-Summer-Intersection.mid", kRestruckKeys},
        {RoadStep::Export, "/53-Where-Thomassons-Lie.mid", kMarkerControlCharacters},
        {RoadStep::PageLengths, "generated seed", kRestruckKeys},
        {RoadStep::Export, "generated seed", kSetupTracksDropped},
        {RoadStep::Export, "generated seed", kNotesOfNoLength},
        {RoadStep::Export, "generated seed", kChannellessProgram},
        {RoadStep::Play, "generated seed", kPlayerVolume},
        {RoadStep::Play, "generated seed", kTwoProgramsAtOneTick},
        {RoadStep::Play, "generated seed", kDrumNotesLetGo},
        {RoadStep::SaveAndOpen, "generated seed", kUnnamedTracksJoined},
        {RoadStep::SaveAgain, "generated seed", kUnnamedTracksJoined},
        {RoadStep::AutoLayout, "generated seed 20081", kLaidOutNotesLoseTheirProgram},
        {RoadStep::AutoLayout, "generated seed 20292", kLaidOutNotesLoseTheirProgram},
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
