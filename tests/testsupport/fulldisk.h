#pragma once

#include <sys/resource.h>

namespace qs::test {

// Files written by this process may grow to `bytes` only, as on a disk that
// is full; a write beyond fails (with "File too large") instead of ending the
// process.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int){};
};

} // namespace qs::test
