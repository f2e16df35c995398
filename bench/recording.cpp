// Recording from a MIDI keyboard. How late a note-on leaves the pass-through
// output after it reached the input, while the play timer runs a recording
// (the echo happens on the input's own thread), and how long 10,000 recorded
// notes take to land in the song when the recording stops.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "kit/bigsong.h"
#include "platform/imididevices.h"
#include "platform/threadtimer.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/play/mididevicemanager.h"
#include "qscore/play/playwindowmodel.h"
#include "qscore/play/recorder.h"

namespace {

using Clock = std::chrono::steady_clock;

// An output that notes when each message left.
class TimedOutput : public platform::IMidiOutput {
public:
    bool SendShort(std::uint32_t packed) override
    {
        // The time is read before the lock is taken, so waiting for the mutex never counts as
        // lateness.
        const auto now = Clock::now();
        std::lock_guard lock(mutex);
        sent.emplace_back(packed, now);
        return true;
    }
    bool SendLong(std::span<const std::uint8_t>) override { return true; }
    void Reset() override {}
    [[nodiscard]] bool IsHeard() const override { return true; }
    bool CachePatches(int /*bank*/, const PatchCache& /*patches*/, bool /*drums*/) override { return false; }

    // Guards the list below: a sending thread may append while the benchmark's thread clears or
    // reads it.
    std::mutex mutex;
    std::vector<std::pair<std::uint32_t, Clock::time_point>> sent;
};

// An input that a "driver" thread plays into, as the port's callback does.
class DrivenInput : public platform::IMidiInput {
public:
    explicit DrivenInput(std::shared_ptr<platform::MidiInputQueue> queue) : m_queue(std::move(queue)) {}
    bool Start() override
    {
        started = true;
        return true;
    }
    void Stop() override { started = false; }
    // Runs on the driver's thread. Bytes that come before Start or after Stop are dropped, and the
    // rest go into the queue handed over when the port was opened.
    void Receive(std::uint32_t ms, std::vector<std::uint8_t> bytes)
    {
        if (started) m_queue->Push({ms, std::move(bytes)});
    }

    // Atomic because the driver's thread reads it while another thread may start or stop the
    // input.
    std::atomic<bool> started{false};

private:
    std::shared_ptr<platform::MidiInputQueue> m_queue;
};

// One output and one input. Whoever opens a port owns a thin wrapper that forwards to a shared
// object, so the benchmark can still reach the recorded times and the driven input once the
// wrapper is gone.
class BenchDevices : public platform::IMidiDevices {
public:
    int GetOutputCount() const override { return 1; }
    std::optional<platform::MidiCaps> GetOutputCaps(int) const override { return platform::MidiCaps{"out"}; }
    int GetInputCount() const override { return 1; }
    std::optional<platform::MidiCaps> GetInputCaps(int) const override { return platform::MidiCaps{"in"}; }
    std::expected<std::unique_ptr<platform::IMidiOutput>, qs::Error> OpenOutput(int) override
    {
        // Each opening wraps the same output, so messages from several openings gather in one
        // list.
        return std::make_unique<Shared>(output);
    }
    std::expected<std::unique_ptr<platform::IMidiInput>, qs::Error>
    OpenInput(int, std::shared_ptr<platform::MidiInputQueue> queue) override
    {
        input = std::make_shared<DrivenInput>(std::move(queue));
        return std::make_unique<SharedInput>(input);
    }

    std::shared_ptr<TimedOutput> output = std::make_shared<TimedOutput>();
    // Null until an input is opened, and replaced at each opening, so the driver's thread may use
    // it only after that.
    std::shared_ptr<DrivenInput> input;

private:
    struct Shared : platform::IMidiOutput {
        explicit Shared(std::shared_ptr<TimedOutput> o) : out(std::move(o)) {}
        bool SendShort(std::uint32_t m) override { return out->SendShort(m); }
        bool SendLong(std::span<const std::uint8_t> b) override { return out->SendLong(b); }
        void Reset() override {}
        [[nodiscard]] bool IsHeard() const override { return true; }
        bool CachePatches(int /*bank*/, const PatchCache& /*patches*/, bool /*drums*/) override { return false; }
        std::shared_ptr<TimedOutput> out;
    };
    struct SharedInput : platform::IMidiInput {
        explicit SharedInput(std::shared_ptr<DrivenInput> i) : in(std::move(i)) {}
        bool Start() override { return in->Start(); }
        void Stop() override { in->Stop(); }
        std::shared_ptr<DrivenInput> in;
    };
};

// The window thread's queue of posted calls, run by the benchmark's thread.
struct Posted {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
    void Post(std::function<void()> call)
    {
        std::lock_guard lock(mutex);
        calls.push_back(std::move(call));
    }
    void Run()
    {
        // The calls are swapped out under the lock and run without it. A call may therefore post
        // another without a deadlock; the new one waits for the next Run.
        std::vector<std::function<void()>> taken;
        {
            std::lock_guard lock(mutex);
            taken.swap(calls);
        }
        for (auto& call : taken) call();
    }
};

// Sorts its own copy and picks the value at index p times the count, rounded down. With 10 values,
// 0.5 picks index 5, and 1.0 gives 10, which is held to 9, the largest. The empty case must return
// first, because size() - 1 would wrap round.
double Percentile(std::vector<double> values, double p)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

// Note-on in to pass-through out, with a recording under way and the play
// timer ticking every 20 ms; a message every 2 ms from the driver's thread.
void BM_PassThroughLatency(benchmark::State& state)
{
    constexpr int kMessages = 2000;
    qs::bench::BigSong big(1);
    BenchDevices devices;
    qs::play::MidiDeviceManager manager(devices);
    Posted posted;
    // The flags are copied, changed and set as a whole, before a model is made.
    auto flags = std::make_shared<qs::ControlFlags>(*big.context.Services().GetControlFlags());
    flags->passThrough = true;
    big.context.Services().SetControlFlags(flags);
    big.song->SetCurrentTrack(big.tracks.front());
    // Kept outside the loop, so the percentiles cover the messages of all the iterations together.
    std::vector<double> latencies;
    for (auto _ : state) {
        qs::PlayWindowModel model([](const auto&, const auto&, int) {},
                                  {&manager, [] { return std::make_unique<platform::ThreadTimer>(); },
                                   [&posted](std::function<void()> call) { posted.Post(std::move(call)); }});
        model.SetContext(&big.context, &big.notifier);
        model.Record();
        // Calls the model posts run only when this thread runs them, so the wait has to empty the
        // queue as well as sleep.
        while (!model.IsRecording()) {
            posted.Run();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        {
            // The output outlives the iteration, so what it holds from an earlier run or from
            // starting this one is cleared before the driver begins.
            std::lock_guard lock(devices.output->mutex);
            devices.output->sent.clear();
        }
        // Each message is told apart by its bytes.
        const auto message = [](int i) {
            // Even and odd messages are the note-on and note-off of one pair. Messages 258 and 259
            // are pair 129: key 1, velocity 2. The velocity starts at 1, since a note-on with
            // velocity 0 means a note-off, and 1,000 pairs take it no higher than 8.
            return std::vector<std::uint8_t>{static_cast<std::uint8_t>(i % 2 == 0 ? 0x90 : 0x80),
                                             static_cast<std::uint8_t>((i / 2) % 128),
                                             static_cast<std::uint8_t>(1 + (i / 2) / 128)};
        };
        std::map<std::uint32_t, Clock::time_point> received;
        std::mutex receivedMutex;
        std::atomic<bool> done{false};
        std::thread driver([&] {
            for (int i = 0; i < kMessages; ++i) {
                const auto bytes = message(i);
                // The status goes in the low byte, then the key, then the velocity, so message 258
                // is 0x020190. This must match the layout SendShort gets, or the lookup below
                // finds nothing.
                const std::uint32_t packed = bytes[0] | (bytes[1] << 8U) | (bytes[2] << 16U);
                {
                    std::lock_guard lock(receivedMutex);
                    // Stamped before the bytes are handed over, because the echo can leave before
                    // Receive returns.
                    received[packed] = Clock::now();
                }
                devices.input->Receive(static_cast<std::uint32_t>(i * 2), bytes);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            done = true;
        });
        while (!done) {
            posted.Run();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // After the join no other thread touches the map, so it is read below without its mutex.
        driver.join();
        // Posted calls are run once more after the stop, while the model they may refer to still
        // exists.
        model.Stop();
        posted.Run();
        // Declared after the model, so the lock is released before the model is destroyed at the
        // end of the iteration.
        std::lock_guard lock(devices.output->mutex);
        for (const auto& [packed, at] : devices.output->sent) {
            const auto found = received.find(packed);
            // Output the driver did not send has no arrival time and is left out. Note-offs count
            // as well as note-ons.
            if (found != received.end())
                latencies.push_back(std::chrono::duration<double, std::micro>(at - found->second).count());
        }
        // Counts everything sent since the clearing, matched or not, and holds the last
        // iteration's figure.
        state.counters["echoed"] = static_cast<double>(devices.output->sent.size());
    }
    state.counters["p50_us"] = Percentile(latencies, 0.50);
    state.counters["p99_us"] = Percentile(latencies, 0.99);
    state.counters["max_us"] = Percentile(latencies, 1.0);
}
// The result is in the counters: the time per iteration is mostly the driver's sleeps, at least 4
// seconds for 2,000 messages.
BENCHMARK(BM_PassThroughLatency)->Unit(benchmark::kMillisecond)->Iterations(3);

// A recording of n notes (a note every 250 ms, each held 125 ms) landing in
// the song as one undo step when it stops.
void BM_LandRecordedNotes(benchmark::State& state)
{
    const auto notes = static_cast<int>(state.range(0));
    std::vector<platform::MidiInputEvent> events;
    for (int i = 0; i < notes; ++i) {
        // Keys run from 48 to 71 and repeat after 24 notes, 6 seconds later, so no key is struck
        // again while held. Note 25 is key 49, on at 6,250 ms and off at 6,375 ms.
        const auto key = static_cast<std::uint8_t>(48 + i % 24);
        events.push_back({static_cast<std::uint32_t>(i * 250), {0x90, key, 100}});
        events.push_back({static_cast<std::uint32_t>(i * 250 + 125), {0x80, key, 0}});
    }
    for (auto _ : state) {
        // Building the song and feeding in the events is not timed; each iteration lands the notes
        // in a fresh song.
        state.PauseTiming();
        auto big = std::make_unique<qs::bench::BigSong>(1);
        big->song->SetCurrentTrack(big->tracks.front());
        qs::Recorder recorder;
        const auto target = qs::Recorder::FindTarget(big->context, *big->song);
        (void)recorder.Start(big->context, big->song, *target, 0, qs::Recorder::Mode::RealTime);
        // The events stay inside the song's length, so the overrun answer is always false.
        (void)recorder.Take(events);
        state.ResumeTiming();
        recorder.Land();
        state.PauseTiming();
        // The song is destroyed with the clock paused, so freeing its notes does not count as
        // landing them.
        big.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(notes);
}
// The two sizes, one double the other, let the library fit how the time grows with the number of
// notes.
BENCHMARK(BM_LandRecordedNotes)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
