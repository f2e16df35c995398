#include "testsupport/fakecurrentsong.h"

#include <stdexcept>

namespace qs::test {

void FakeCurrentSong::InitNewSong()
{
    throw std::logic_error("FakeCurrentSong cannot make a new song: use the test kit's real context");
}

} // namespace qs::test
