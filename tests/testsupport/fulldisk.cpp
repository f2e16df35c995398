/*
 * Lowers the soft file size limit for the object's lifetime and ignores SIGXFSZ, whose default
 * action would end the process; the destructor restores both.
 */
#include "testsupport/fulldisk.h"

#include <csignal>

namespace qs::test {

FullDisk::FullDisk(rlim_t bytes)
{
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_old;
    // Only the soft limit drops, so raising it back to the old value needs no privilege.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    ::setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
}

} // namespace qs::test
