// The context's start-up from the configuration file: the work between the
// application object's start and the running event loop, from a cold
// configuration folder (first start: folders made, examples installed) and
// from a warm one (the configuration and the user's copies already there).
#include <fstream>
#include <random>

#include <benchmark/benchmark.h>

#include "qscleancore/notifier.h"
#include "qscore/context/foldermanager.h"
#include "qscore/context/iosspecific.h"
#include "qscore/context/iuserinteraction.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/tools/musictoolmanager.h"

namespace {

namespace fs = std::filesystem;

// The program as built: bin/ beside support/, music/ and templates/.
fs::path BuildFolder()
{
    const char* build = std::getenv("QS_BENCH_BUILD_DIR");
    return build != nullptr ? fs::path(build) : fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

class BenchOS : public qs::io::IOSSpecific {
public:
    fs::path data;
    fs::path music;
    fs::path program;
    fs::path GetKnownFolder() const override { return data; }
    fs::path GetKnownFolder2() const override { return music; }
    fs::path GetModulePath() const override { return program; }
    fs::path ChooseSaveFile(const std::string&, const fs::path&) override { return {}; }
    fs::path ChooseOpenFile(const std::string&, const fs::path&) override { return {}; }
};

class QuietUser : public qs::IUserInteraction {
public:
    void ReportError(const std::string&) override {}
    void ShowError(const std::string&) override {}
    void ShowMessage(const std::string&) override {}
    fs::path ChooseSaveFile(const std::string&, const fs::path&) override { return {}; }
    fs::path ChooseOpenFile(const std::string&, const fs::path&) override { return {}; }
};

void StartOnce(BenchOS& os)
{
    QuietUser user;
    qs::io::FolderManager folders(os, user, os.program);
    qs::MusicToolManager tools;
    qs::Notifier notifier;
    qs::QSContext context;
    context.Init(os.program, {}, &notifier, &tools, &user, &os, &folders, std::nullopt,
                 [](std::string) { return false; });
    benchmark::DoNotOptimize(SongOf(context));
}

BenchOS MakeOS(const fs::path& user)
{
    BenchOS os;
    os.data = user / "data";
    os.music = user / "Music";
    os.program = BuildFolder() / "bin" / "quillstave";
    return os;
}

fs::path FreshFolder()
{
    static std::mt19937 random(std::random_device{}());
    auto folder = fs::temp_directory_path() / ("qs-bench-startup-" + std::to_string(random()));
    fs::create_directories(folder);
    return folder;
}

void BM_StartupCold(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const auto user = FreshFolder();
        auto os = MakeOS(user);
        state.ResumeTiming();
        StartOnce(os);
        state.PauseTiming();
        fs::remove_all(user);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupCold)->Unit(benchmark::kMillisecond);

void BM_StartupWarm(benchmark::State& state)
{
    const auto user = FreshFolder();
    auto os = MakeOS(user);
    StartOnce(os); // the first start leaves the configuration and the user's copies
    for (auto _ : state) StartOnce(os);
    fs::remove_all(user);
}
BENCHMARK(BM_StartupWarm)->Unit(benchmark::kMillisecond);

} // namespace
