#include <benchmark/benchmark.h>

#include <string>

#include "qscleancore/notifier.h"

namespace {

// The play position is published as text on every timer tick; the other keys
// stand for the subscriptions a running program holds.
void PublishPlayTick(benchmark::State& state)
{
    qs::Notifier notifier;
    const qs::INotifier& publisher = notifier;
    std::size_t received = 0;
    for (int i = 0; i < state.range(0); ++i) {
        notifier.ConnectKey("Play.Tick", false, [&received](std::string value) { received += value.size(); });
    }
    for (const auto* key : {"Config.ImportantChange", "Context.Snap", "Context.Tempo", "File.Load", "File.New"}) {
        notifier.ConnectKey(key, false, [](std::string) {});
    }
    const std::string key = "Play.Tick";
    const std::string value = "12:3:120";
    for (auto _ : state) {
        publisher.Notify(key, value);
    }
    benchmark::DoNotOptimize(received);
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(PublishPlayTick)->Arg(1)->Arg(20);
