/*
 * Makes a folder named from the process id and a counter shared by the whole process, and deletes
 * its tree with the object.
 */
#include "testsupport/tempfolder.h"

#include <atomic>
#include <string>
#include <system_error>

#include <unistd.h>

namespace qs::test {

TempFolder::TempFolder()
{
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("qs-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code ec;
        // False when the name is already taken, so the next number is tried.
        if (std::filesystem::create_directory(candidate, ec)) {
            m_path = candidate;
            return;
        }
    }
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

} // namespace qs::test
