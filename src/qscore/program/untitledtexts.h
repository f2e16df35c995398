#pragma once

#include "qscore/base/songsettings.h"

namespace qs {

// The texts of an untitled composition (its title, an empty composer, user
// strings and copyright), and no other setting: what a new song is called,
// and what a song whose file names none of them is called.
[[nodiscard]] SongSettings UntitledTexts();

} // namespace qs
