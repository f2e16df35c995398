#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/keysigtype.h"
#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/isong.h"

namespace qs::fuzz {

// A context with its services, quiet logging, and the songs the fuzzer and
// its seed writer work on.
class FuzzSongs {
public:
    FuzzSongs();

    std::shared_ptr<ISong> NewSong();
    // A song with every kind the program keeps, on two staves, with a note
    // selected: what a seed image holds and a paste lands in.
    std::shared_ptr<ISong> PasteTarget();
    // Images our writer makes: an empty song, a song with every kind the
    // program keeps, and a selection image of part of it.
    std::vector<std::vector<std::uint8_t>> SeedImages();
    // A song for the MIDI reader's seeds, titled: tempo and time signature
    // changes, and parts tracks with their own staves in the key, each with
    // notes of several lengths, accidentals and after-touch, and a lyric.
    std::shared_ptr<ISong> MidiSeedSong(int parts, int notes, KeySigType key);
    QSContext& Context() { return m_context; }
    Notifier* GetNotifier() { return &m_notifier; }
    // The context's filter set of the type (FilterList), as the configuration sets it.
    const Filter* GetFilter(int type) const;

private:
    Notifier m_notifier;
    std::shared_ptr<Config> m_config;
    QSContext m_context;
};

} // namespace qs::fuzz
