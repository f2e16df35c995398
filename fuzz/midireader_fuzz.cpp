// libFuzzer target of the MIDI file reader: any bytes, read as a file, must
// load or be refused with a report: never a crash, a hang or a read outside
// the file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "common/logger.h"
#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/io/midifilereader.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/song.h"

namespace {

struct Reading {
    qs::Notifier notifier;
    std::shared_ptr<qs::Config> config = std::make_shared<qs::Config>(&notifier);
    qs::QSContext context;
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("midireader_fuzz_" + std::to_string(getpid()) + ".mid");

    Reading()
    {
        logger::InitLogger("/dev/null", "fatal", false, false);
        context.KeepNotifier(&notifier);
        context.KeepConfig(config, {});
        context.CreateServices();
        context.SetCrotchetDuration(240);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Reading reading;
    {
        std::ofstream out(reading.path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    qs::MidiFileReader reader(&reading.context, "fuzz");
    const auto result = reader.LoadFile(
        reading.path,
        [] { return qs::MakeSong(&reading.notifier, reading.context.GetUndoManager(), *reading.config, 240); }, 0, 0,
        false, nullptr);
    (void)result;
    return 0;
}
