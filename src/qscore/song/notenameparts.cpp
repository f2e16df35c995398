/*
 * Finds a note letter's table index by exact comparison, so "c" does not match "C".
 */
#include "qscore/song/notenameparts.h"

#include "qscore/base/names/builtintables.h"

namespace qs {

int NoteLetterIndex(std::string_view text)
{
    for (std::size_t i = 0; i < NoteLetterNames.size(); ++i) {
        if (text == NoteLetterNames[i]) return static_cast<int>(i);
    }
    return -1;
}

} // namespace qs
