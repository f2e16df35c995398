#include "qscore/song/notenameparts.h"

#include <stdexcept>

#include "common/parsehelpers.h"
#include "qscore/base/names/builtintables.h"

namespace qs {

int NoteLetterIndex(std::string_view text)
{
    for (std::size_t i = 0; i < NoteLetterNames.size(); ++i) {
        if (text == NoteLetterNames[i]) return static_cast<int>(i);
    }
    return -1;
}

int ParseNumberOrMinusOne(std::string_view text)
{
    const auto number = ReadIntPrefix(text);
    if (number) return number->value;
    if (number.error() == IntParseError::OutOfRange) throw std::out_of_range(kStoiOutOfRange);
    return -1;
}

} // namespace qs
