// Auto Layout writes no bar of real music busier than the visual quantise's
// own rounding writes it. The real MIDI files of other programs, read
// through the program's reader and laid out with the defaults, are held bar
// by bar, track by track to the rounding of the same file: no bar has more
// notes, rests and ties, but for one more for each note the rounding writes
// at one start with a note struck more than a demisemiquaver before it; the
// whole is no busier than the rounding's; and Auto Layout run again on its
// own page changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "barsigns.h"
#include "qscore/context/config.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/song/isong.h"
#include "testsupport/midilayoutrun.h"
#include "testsupport/plainrounding.h"
#include "testsupport/realmidifiles.h"
#include "testsupport/testcontext.h"

namespace {

using namespace qs;
using namespace qs::test;

constexpr Tick kRealFileCrotchet = 240;

int AllSigns(const BarSigns& signs)
{
    int total = 0;
    for (const auto& [bar, count] : signs) total += count;
    return total;
}

class RealFileFloor : public ::testing::Test {
protected:
    // Read at the program's own crotchet.
    std::shared_ptr<ISong> Read(const std::filesystem::path& path)
    {
        env.config->SetInt("Limits.CrotchetDuration", kRealFileCrotchet);
        env.context.EditSettings().SetCrotchetDuration(kRealFileCrotchet);
        auto song = run.Import(path);
        return song ? *song : nullptr;
    }

    TestContext env;
    MidiLayoutRun run{env.context, env.notifier, *env.config};
};

TEST_F(RealFileFloor, NoBarOfRealMusicIsBusierThanTheRounding)
{
    const auto files = RealMidiFiles();
    if (files.empty()) GTEST_SKIP() << NoRealMidiFilesReason();
    int bars = 0;
    int reread = 0;
    int otherwise = 0;
    int written = 0;
    int rounded = 0;
    int failures = 0;
    for (const auto& path : files) {
        if (const char* only = std::getenv("QS_FLOOR_ONLY");
            only != nullptr && path.filename().string().find(only) == std::string::npos)
            continue;
        const auto ours = Read(path);
        const auto plain = Read(path);
        if (!ours || !plain) continue;
        const dlg::AutoLayoutArgs args;
        const auto wrong = PlainlyWrongBars(*ours, args.StaccatoIndex);
        const auto merged = MergedApartNotes(*ours, args.StaccatoIndex);
        ASSERT_TRUE(run.LayOutEveryNote(ours, args).has_value()) << path;
        run.WithoutUndo([&] { RoundPlainly(*plain, args.StaccatoIndex); });
        ASSERT_TRUE(run.LayOutEveryNote(plain, ArgsAfterPlainRounding()).has_value()) << path;

        const auto ourSigns = SignsPerBar(*ours);
        const auto plainSigns = SignsPerBar(*plain);
        auto broken = BusierBars(ourSigns, plainSigns, merged);
        if (std::getenv("QS_FLOOR_ONLY") != nullptr)
            std::cout << "ours:\n" << PageText(*ours) << "rounded:\n" << PageText(*plain);
        const auto page = PageText(*ours);
        ASSERT_TRUE(run.LayOutAgain(ours, args).has_value()) << path;
        if (PageText(*ours) != page) broken.push_back("run again, Auto Layout changed its own page");
        if (std::getenv("QS_FLOOR_ONLY") != nullptr) std::cout << "again:\n" << PageText(*ours);
        bars += static_cast<int>(plainSigns.size());
        reread += static_cast<int>(wrong.size());
        for (const auto& [bar, count] : ourSigns) {
            const auto found = plainSigns.find(bar);
            if (found == plainSigns.end() || found->second != count) ++otherwise;
        }
        written += AllSigns(ourSigns);
        rounded += AllSigns(plainSigns);
        if (std::getenv("QS_FLOOR_FILES") != nullptr)
            std::cout << path.filename() << " " << AllSigns(ourSigns) << " " << AllSigns(plainSigns) << "\n";
        if (!broken.empty() && ++failures <= 12) {
            std::string text;
            for (std::size_t i = 0; i < broken.size() && i < 6; ++i) text += "\n  " + broken[i];
            ADD_FAILURE() << path.filename() << " (" << broken.size() << " faults):" << text;
        }
    }
    EXPECT_LE(written, rounded);
    std::cout << "[ real floor ] " << files.size() << " files, " << bars << " bars, " << reread
              << " the rounding writes plainly wrong, " << otherwise << " written with other signs; " << written
              << " signs against the rounding's " << rounded << "\n";
}

} // namespace
