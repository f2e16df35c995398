/*
 * Builds a settings value in which only the title and five blank texts are assigned.
 */
#include "qscore/program/untitledtexts.h"

#include <string>

namespace qs {

SongSettings UntitledTexts()
{
    SongSettings texts;
    texts.title = "Untitled Composition";
    // Pointers to members let one loop blank all five.
    for (auto text : {&SongSettings::composer, &SongSettings::userString1, &SongSettings::userString2,
                      &SongSettings::userString3, &SongSettings::copyright}) {
        texts.*text = std::string{};
    }
    return texts;
}

} // namespace qs
