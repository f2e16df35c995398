#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace qs::io {

// Reads a support list: a title line (letter case ignored), a blank line and
// one name per line for entries 0 to count - 1. An empty entry line, and every
// entry the file does not reach, keeps its number as its name.
class SupportListReader {
public:
    using ErrorCallback = std::function<void(const std::string&)>;

    SupportListReader(std::istream& in, int count, std::string title, ErrorCallback onError);

    // Exactly count names; a wrong title or a missing blank line is reported
    // once and leaves the numbers.
    std::vector<std::string> Read();

private:
    std::istream& m_in;
    int m_count;
    std::string m_title;
    ErrorCallback m_onError;
};

// The names "0" to count - 1.
std::vector<std::string> NumberedSupportList(int count);

// The user's entry where it names something (not empty, not only digits),
// else the base entry; as long as the shorter list.
std::vector<std::string> MergeSupportLists(const std::vector<std::string>& base, const std::vector<std::string>& user);

} // namespace qs::io
