#pragma once

#include "qscore/context/symboldefinition.h"
#include "qscore/layout/guitartabdefinitionutils.h"

namespace qs {

// The user-symbol and guitar-chord definitions a song file brings for the
// symbols and chords it places, each name once. They join the program's lists
// only when the song is taken or merged, where a definition of the same name
// already listed stays as it is.
struct SongDefinitions {
    SymbolDefinitions symbols;
    GuitarTabDefinitionUtils::Definitions guitarTabs;
};

} // namespace qs
