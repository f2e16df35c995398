// Auto Layout changes how music is written, never what it sounds: music
// played near bar lines, with sharps and flats, read from a file as other
// programs write it and laid out with Auto Layout's defaults, is written to
// a MIDI file with every note on the key it had before the layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "qscore/context/config.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/song.h"
#include "testsupport/filebytes.h"
#include "testsupport/midilayoutrun.h"
#include "testsupport/playedmidifile.h"
#include "testsupport/soundednotes.h"
#include "testsupport/tempfolder.h"
#include "testsupport/testcontext.h"

namespace qs {
namespace {

class AutoLayoutSound : public ::testing::Test {
protected:
    AutoLayoutSound() { env.context.ReadSettings(); }

    // What the file sounds once read and written again, and once laid out
    // too; empty when a step fails.
    std::pair<std::multiset<std::pair<std::int64_t, int>>, std::multiset<std::pair<std::int64_t, int>>>
    BeforeAndAfter(const std::string& bytes)
    {
        const int crotchet = env.config->GetInt("Limits.CrotchetDuration", 240);
        test::WriteFileBytes(folder / "played.mid", bytes);
        auto song = run.Import(folder / "played.mid");
        EXPECT_TRUE(song.has_value()) << song.error();
        if (!song) return {};
        // The song is the program's before it is written, as a song opened is.
        CurrentSongOf(env.context).SetSong(*song);
        EXPECT_TRUE(run.Export(**song, folder / "before.mid").has_value());
        EXPECT_TRUE(run.LayOutEveryNote(*song, dlg::AutoLayoutArgs{}).has_value());
        EXPECT_TRUE(run.Export(**song, folder / "after.mid").has_value());
        return {test::SoundingNoteOns(folder / "before.mid", crotchet),
                test::SoundingNoteOns(folder / "after.mid", crotchet)};
    }

    test::TestContext env;
    test::TempFolder folder;
    test::MidiLayoutRun run{env.context, env.notifier, *env.config};
};

// The notes lie on a few staff steps, so that a note moved over a bar line
// often takes or leaves behind an accidental of its step.
TEST_F(AutoLayoutSound, EveryNoteKeepsItsKey)
{
    constexpr unsigned kFiles = 100;
    std::size_t notes = 0;
    std::size_t broken = 0;
    for (unsigned seed = 1; seed <= kFiles && broken < 5; ++seed) {
        const test::PlayedMidiShape shape{.lowestKey = 58, .highestKey = 66, .onePart = seed % 2 == 0};
        const auto [before, after] = BeforeAndAfter(test::MakePlayedMidiFile(seed, shape).bytes);
        notes += before.size();
        if (before != after) {
            ++broken;
            std::vector<std::pair<std::int64_t, int>> lost;
            std::vector<std::pair<std::int64_t, int>> found;
            std::ranges::set_difference(before, after, std::back_inserter(lost));
            std::ranges::set_difference(after, before, std::back_inserter(found));
            std::string text;
            for (const auto& [tick, key] : lost) text += " -" + std::to_string(tick) + ":" + std::to_string(key);
            for (const auto& [tick, key] : found) text += " +" + std::to_string(tick) + ":" + std::to_string(key);
            ADD_FAILURE() << "seed " << seed << ": of " << before.size() << " note-ons, changed (tick:key):" << text;
        }
    }
    std::cout << "[ layout sound ] " << kFiles << " files, " << notes << " notes\n";
}

} // namespace
} // namespace qs
