/*
 * Reads a music file whole through ReadRegularFile, held to the size limit.
 */
#include "qscore/io/musicfileimage.h"

#include "common/regularfile.h"

namespace qs {

std::expected<std::vector<std::uint8_t>, Error> ReadMusicFileImage(const std::filesystem::path& path)
{
    return ReadRegularFile(path, kLargestMusicFileBytes);
}

} // namespace qs
