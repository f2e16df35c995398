/*
 * Throws before touching the held song, settings or undo manager, so a test that catches the error
 * finds them as they were.
 */
#include "testsupport/fakecurrentsong.h"

#include <stdexcept>

namespace qs::test {

void FakeCurrentSong::InitNewSong()
{
    throw std::logic_error("FakeCurrentSong cannot make a new song: use the test kit's real context");
}

void FakeCurrentSong::OpenSong(const std::shared_ptr<ISong>&, const SongDefinitions&, int)
{
    throw std::logic_error("FakeCurrentSong lays out no page to open a song on: use the test kit's real context");
}

} // namespace qs::test
