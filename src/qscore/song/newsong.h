#pragma once

#include <memory>

#include "qscore/base/scoreservices.h"

namespace qs {

class Song;

// Adds a time signature and a tempo at the start of the song, made and undone
// with the given services.
void AddStartingTimeAndTempo(const ScoreServices& services, const std::shared_ptr<Song>& song, int numerator,
                             int denominator, int tempo);

// The first song's objects: the default time signature and tempo at the
// start, and then a 2/8 time signature, which takes the default one's place
// at tick 0. A song started from File New or a template opens on 4/4 again.
void AddFirstSongObjects(const ScoreServices& services, const std::shared_ptr<Song>& song, int numerator,
                         int denominator, int tempo);

} // namespace qs
