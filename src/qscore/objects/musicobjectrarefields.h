#pragma once

#include "qscore/objects/musicobjectlinks.h"
#include "qscore/objects/musicobjectnumbers.h"

namespace qs {

// What most score objects leave at its default: the connector links and the
// rarely set numbers. They share one place beside the object, so an object
// with neither pays a single pointer for both.
struct MusicObjectRareFields {
    MusicObjectLinks links;
    MusicObjectNumbers numbers;

    friend bool operator==(const MusicObjectRareFields&, const MusicObjectRareFields&) = default;
};

} // namespace qs
