// Feeds any bytes to the binary song reader: it must never read outside them,
// loop on them or crash, whatever they hold.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzzsongs.h"
#include "qscore/io/qs2filereader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static qs::fuzz::FuzzSongs songs;
    qs::io::QS2FileReader reader(&songs.Context(), "fuzz");
    (void)reader.LoadImage(
        std::span(data, size), [] { return songs.NewSong(); }, 0, 0, false, nullptr);
    return 0;
}
