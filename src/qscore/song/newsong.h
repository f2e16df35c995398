#pragma once

#include <memory>

namespace qs {

class IQSContext;
class Song;

// The context's view setting that a new song resets quietly: it is stored
// directly, without the announcement its setter makes.
struct NewSongView {
    double& zoomScale;
};

// Adds a time signature and a tempo at the start of the song.
void AddStartingTimeAndTempo(IQSContext& context, const std::shared_ptr<Song>& song, int numerator, int denominator,
                             int tempo);

// The first song's objects: the default time signature and tempo at the
// start, and then a 2/8 time signature, which takes the default one's place
// at tick 0. A song started from File New or a template opens on 4/4 again.
void AddFirstSongObjects(IQSContext& context, const std::shared_ptr<Song>& song, int numerator, int denominator,
                         int tempo);

// Replaces the context's song with an empty one holding a 4/4 time signature
// and a tempo of 120 at the start, and gives it the settings of an untitled
// composition: its staff space, width and title position quietly, the rest
// through the context. "Debug.FileNewTest" can switch steps off.
void InitNewSong(IQSContext& context, const NewSongView& view);

} // namespace qs
