// Auto Layout of one part of 20,000 notes under 1 to 2,500 key changes, all
// selected, with the defaults. Each note's key is looked up in the key
// signatures of its stave: the time grows with the notes and the key
// changes together, not with their product.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "kit/bigsong.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/editors/edit/autolayoutcommand.h"
#include "qscore/song/iselectlist.h"

namespace {

constexpr int kNotes = 20000;
constexpr qs::Tick kQuaver = 120;
constexpr qs::Tick kBar = 960;

// Quavers on a few steps with a sharp now and then, and a key signature
// every few bars, going round the keys; at most one a bar.
struct PartWithKeyChanges : qs::bench::BigSong {
    std::vector<std::shared_ptr<qs::Note>> notes;
    int keySigs{0};

    explicit PartWithKeyChanges(int keyChanges) : BigSong(1)
    {
        const qs::Tick end = kNotes * kQuaver;
        const qs::Tick every = std::max<qs::Tick>(kBar, end / keyChanges / kBar * kBar);
        int key = 0;
        for (qs::Tick tick = 0; tick < end && keySigs < keyChanges; tick += every, ++keySigs) {
            AddKeySig(0, tick, static_cast<qs::KeySigType>(1 + key));
            key = (key + 1) % 15;
        }
        notes.reserve(kNotes);
        for (int i = 0; i < kNotes; ++i) {
            const auto accidental = i % 7 == 3 ? qs::SharpOrFlat::Sharp : qs::SharpOrFlat::None;
            notes.push_back(AddNote(0, i * kQuaver, 30 + i % 5, kQuaver, 0, accidental));
        }
        Finish();
        auto& selection = song->GetSelectList();
        for (const auto& note : notes) selection.AddObject(Selectable(note));
    }
};

void BM_AutoLayoutKeyChanges(benchmark::State& state)
{
    const auto keyChanges = static_cast<int>(state.range(0));
    int keySigs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto part = std::make_unique<PartWithKeyChanges>(keyChanges);
        keySigs = part->keySigs;
        state.ResumeTiming();
        const qs::dlg::AutoLayoutArgs args;
        const auto result = qs::dlg::RunAutoLayoutCommand(part->context, args, {}, {});
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        part.reset();
        state.ResumeTiming();
    }
    state.counters["notes"] = kNotes;
    state.counters["key_changes"] = keySigs;
}
BENCHMARK(BM_AutoLayoutKeyChanges)
    ->Arg(1)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1600)
    ->Arg(2500)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
