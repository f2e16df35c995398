// Auto Layout writes no bar of real music busier than the visual quantise's
// own rounding writes it. The real MIDI files of other programs, read
// through the program's reader and laid out with the defaults, are held bar
// by bar, track by track to the rounding of the same file: no bar has more
// notes, rests and ties, but for one more for each note the rounding writes
// at one start with a note struck more than a demisemiquaver before it;
// each share of the files, and so the whole, is no busier than the
// rounding's; and Auto Layout run again on its own page changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "qscore/context/config.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/song/isong.h"
#include "testsupport/barsigns.h"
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

// What a share of the files counts.
struct Tally {
    int bars{0};
    int reread{0};
    int otherwise{0};
    int written{0};
    int rounded{0};
};

// The files are shared out by their place in the list, every kShares-th to
// one test, so that the shares run in the area's processes side by side.
constexpr unsigned kShares = 8;

class RealFileFloor : public ::testing::TestWithParam<unsigned> {
protected:
    // Read at the program's own crotchet.
    std::shared_ptr<ISong> Read(const std::filesystem::path& path)
    {
        env.config->SetInt("Limits.CrotchetDuration", kRealFileCrotchet);
        env.context.EditSettings().SetCrotchetDuration(kRealFileCrotchet);
        auto song = run.Import(path);
        return song ? *song : nullptr;
    }

    // The file's faults; its figures are added to the tally.
    std::vector<std::string> Check(const std::filesystem::path& path, Tally& tally);

    TestContext env;
    MidiLayoutRun run{env.context, env.notifier, *env.config};
};

std::vector<std::string> RealFileFloor::Check(const std::filesystem::path& path, Tally& tally)
{
    const bool dump = std::getenv("QS_FLOOR_ONLY") != nullptr;
    const auto ours = Read(path);
    const auto plain = Read(path);
    // A file the reader refuses has no music to lay out; the reader's own tests hold why.
    if (!ours || !plain) return {};
    const dlg::AutoLayoutArgs args;
    const auto wrong = PlainlyWrongBars(*ours, args.StaccatoIndex);
    const auto merged = MergedApartNotes(*ours, args.StaccatoIndex);
    if (!run.LayOutEveryNote(ours, args).has_value()) return {"Auto Layout failed"};
    run.WithoutUndo([&] { RoundPlainly(*plain, args.StaccatoIndex); });
    if (!run.LayOutEveryNote(plain, ArgsAfterPlainRounding()).has_value()) return {"the rounding's layout failed"};

    const auto ourSigns = SignsPerBar(*ours);
    const auto plainSigns = SignsPerBar(*plain);
    auto broken = BusierBars(ourSigns, plainSigns, merged);
    if (dump) std::cout << "ours:\n" << PageText(*ours) << "rounded:\n" << PageText(*plain);
    const auto page = PageText(*ours);
    if (!run.LayOutAgain(ours, args).has_value()) broken.push_back("run again, Auto Layout failed");
    if (PageText(*ours) != page) broken.push_back("run again, Auto Layout changed its own page");
    if (dump) std::cout << "again:\n" << PageText(*ours);
    int otherwise = 0;
    for (const auto& [bar, count] : ourSigns) {
        const auto found = plainSigns.find(bar);
        if (found == plainSigns.end() || found->second != count) ++otherwise;
    }
    const int written = AllSigns(ourSigns);
    const int rounded = AllSigns(plainSigns);
    std::cout << "[ real floor ] " << path.filename().string() << ": " << plainSigns.size() << " bars, " << wrong.size()
              << " the rounding writes plainly wrong, " << otherwise << " written with other signs; " << written
              << " signs against the rounding's " << rounded << "\n";
    tally.bars += static_cast<int>(plainSigns.size());
    tally.reread += static_cast<int>(wrong.size());
    tally.otherwise += otherwise;
    tally.written += written;
    tally.rounded += rounded;
    return broken;
}

TEST_P(RealFileFloor, NoBarOfRealMusicIsBusierThanTheRounding)
{
    const auto files = RealMidiFiles();
    if (files.empty()) GTEST_SKIP() << NoRealMidiFilesReason();
    Tally tally;
    int shared = 0;
    for (std::size_t i = GetParam(); i < files.size(); i += kShares) {
        const auto& path = files[i];
        if (const char* only = std::getenv("QS_FLOOR_ONLY");
            only != nullptr && path.filename().string().find(only) == std::string::npos)
            continue;
        ++shared;
        const auto broken = Check(path, tally);
        if (broken.empty()) continue;
        std::string text;
        for (std::size_t j = 0; j < broken.size() && j < 6; ++j) text += "\n  " + broken[j];
        ADD_FAILURE() << path.filename() << " (" << broken.size() << " faults):" << text;
    }
    // Each share no busier than the rounding, the whole of the files is not either.
    EXPECT_LE(tally.written, tally.rounded);
    std::cout << "[ real floor ] share " << GetParam() << " of " << kShares << ": " << shared << " files, "
              << tally.bars << " bars, " << tally.reread << " the rounding writes plainly wrong, " << tally.otherwise
              << " written with other signs; " << tally.written << " signs against the rounding's " << tally.rounded
              << "\n";
}

INSTANTIATE_TEST_SUITE_P(Shares, RealFileFloor, ::testing::Range(0U, kShares));

} // namespace
