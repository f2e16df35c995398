#pragma once

// A MIDI file followed through the program as a musician takes it: imported
// with the defaults, played, saved as a song and opened again, saved once
// more, laid out by Auto Layout with the defaults and exported as MIDI. At
// each step what it sounds is compared with what the file sounds to a
// synthesiser (testsupport/soundednotes, the tests' own reading of the MIDI
// standard), and the page's note lengths with how long each note sounds.

#include <cstddef>
#include <string>
#include <vector>

#include "testsupport/midilayoutrun.h"
#include "testsupport/soundednotes.h"
#include "testsupport/tempfolder.h"
#include "testsupport/testcontext.h"

namespace qs::test {

// The steps of the road, in order.
enum class RoadStep : std::uint8_t { Read, Import, PageLengths, Export, Play, SaveAndOpen, SaveAgain, AutoLayout };
inline constexpr std::size_t kRoadSteps = 8;

[[nodiscard]] const char* RoadStepName(RoadStep step);

struct RoadReport {
    // What the file sounds, its notes; 0 when it could not be read.
    std::size_t notes{0};
    // Its markers, cue points and System Exclusive messages.
    std::size_t signs{0};
    // What differs at each step; empty where the step kept everything.
    std::vector<std::string> differences = std::vector<std::string>(kRoadSteps);
    // Steps whose MIDI file sounds as the one written at the step before:
    // what they lost, was lost before them.
    std::vector<bool> asBefore = std::vector<bool>(kRoadSteps);

    [[nodiscard]] const std::string& At(RoadStep step) const { return differences[static_cast<std::size_t>(step)]; }
    [[nodiscard]] std::string& At(RoadStep step) { return differences[static_cast<std::size_t>(step)]; }
};

class WholeRoad {
public:
    WholeRoad();

    // The file's bytes, named for its temporary files and for the report.
    [[nodiscard]] RoadReport Travel(const std::string& bytes, const std::string& name);

private:
    struct Journey;

    // A file the tests cannot read must be refused with its reason, or read with its damage told.
    [[nodiscard]] std::string DamageUntold(const Journey& journey, const std::string& why);
    void Import(Journey& journey);
    void PageLengths(Journey& journey);
    void Play(Journey& journey);
    void SaveAndOpen(Journey& journey);
    void AutoLayout(Journey& journey);
    // Writes the song as MIDI at the step and compares what the file sounds
    // with what the original did.
    void Exported(Journey& journey, ISong& song, RoadStep step);

    TestContext m_env;
    TempFolder m_folder;
    MidiLayoutRun m_run;
    int m_crotchet{240};
};

} // namespace qs::test
