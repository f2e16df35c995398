// midireader_seeds DIR: writes the MIDI reader's seed corpus, files made by
// the program's own MIDI file writer from a few small songs.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "fuzzsongs.h"
#include "qscore/io/midifilewriter.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: midireader_seeds DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const struct {
        const char* name;
        int parts;
        int notes;
        qs::KeySigType key;
    } seeds[] = {{"empty.mid", 0, 0, qs::KeySigType::CMajor},
                 {"one.mid", 1, 24, qs::KeySigType::DMajor},
                 {"four.mid", 4, 16, qs::KeySigType::EFlatMajor}};
    for (const auto& seed : seeds) {
        // Each seed from a context of its own, as the first song a program opens.
        qs::fuzz::FuzzSongs songs;
        const auto song = songs.MidiSeedSong(seed.parts, seed.notes, seed.key);
        if (!qs::MidiFileWriter(&songs.Context(), "seeds")
                 .SaveFile(song.get(), dir / seed.name, 0, 77, true, nullptr)) {
            std::fprintf(stderr, "midireader_seeds: %s not written\n", seed.name);
            return 1;
        }
    }
    return 0;
}
