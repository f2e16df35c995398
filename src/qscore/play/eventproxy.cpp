#include "qscore/play/eventproxy.h"

namespace qs {

int PlayRank(const EventProxy& proxy)
{
    if (proxy.m_bytes.empty()) {
        return 1;
    }
    const int status = proxy.m_bytes.front();
    if (status >= 0xF0) {
        return 1;
    }
    switch (status & 0xF0) {
    case 0x80:
        return 0;
    case 0x90:
    case 0xC0:
        return 2;
    default:
        return 1;
    }
}

bool PlaysBefore(const EventProxy& a, const EventProxy& b)
{
    if (a.m_time != b.m_time) {
        return a.m_time < b.m_time;
    }
    return PlayRank(a) < PlayRank(b);
}

} // namespace qs
