// Writes the seed corpus of the song file fuzzer into the folder given.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "fuzzsongs.h"

// Writes each image SeedImages returns to a file numbered from zero, seed0.qsw first, replacing
// files already there under those names.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: fuzz_songfile_seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    qs::fuzz::FuzzSongs songs;
    int index = 0;
    for (const auto& image : songs.SeedImages()) {
        std::ofstream file(folder / ("seed" + std::to_string(index++) + ".qsw"), std::ios::binary);
        file.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        // A file that could not be opened fails here too; seeds written before it stay in the
        // folder.
        if (!file) return 1;
    }
    return 0;
}
