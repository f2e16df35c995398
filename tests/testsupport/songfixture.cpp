/*
 * Adds each persistable change the notifier announces to a list, as its action and a pointer that
 * owns nothing.
 */
#include "testsupport/songfixture.h"

#include <boost/signals2/connection.hpp>

namespace qs::test {

SongFixture::SongFixture()
{
    m_connection.Keep(notifier.ConnectPersistable(
        [this](ActionType action, const IPersistable* object) { announced.emplace_back(action, object); }));
}

SongFixture::~SongFixture() = default;

} // namespace qs::test
