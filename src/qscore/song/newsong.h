#pragma once

#include <memory>

#include "qscore/base/stavetitleposition.h"

namespace qs {

class IQSContext;
class Song;

// The context's view settings that a new song resets quietly: they are stored
// directly, without the announcements their setters make.
struct NewSongView {
    double& zoomScale;
    int& lineGap;
    int& widthFactor;
    StaveTitlePosition& staveTitlePosition;
};

// Adds a time signature and a tempo at the start of the song.
void AddStartingTimeAndTempo(IQSContext& context, const std::shared_ptr<Song>& song, int numerator, int denominator,
                             int tempo);

// Replaces the context's song with an empty one holding a 4/4 time signature
// and a tempo of 120 at the start, and resets the per-song state to that of an
// untitled composition. "Debug.FileNewTest" can switch steps off.
void InitNewSong(IQSContext& context, const NewSongView& view);

} // namespace qs
