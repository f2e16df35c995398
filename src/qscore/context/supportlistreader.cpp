/*
 * Turns a numbered name list in text form into a vector, and lays a user's list over a base list.
 * Reading starts from a vector filled with the numbers as names and overwrites entries as lines
 * arrive, so a short or rejected file still gives a full result. The merge relies on those
 * placeholders: a name made only of digits counts as not given.
 */
#include "qscore/context/supportlistreader.h"

#include <algorithm>

#include "common/parsehelpers.h"
#include "common/textcase.h"

namespace qs::io {
namespace {

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(kWhiteSpace);
    // Text with nothing but white space has no first character to keep; leaving here avoids
    // calling substr with npos.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool IsOnlyDigits(const std::string& text)
{
    // Also true for empty text, so the caller tests for that separately.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::vector<std::string> NumberedSupportList(int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(std::to_string(i));
    return names;
}

SupportListReader::SupportListReader(std::istream& in, int count, std::string title, ErrorCallback onError)
    : m_in(in),
      m_count(count),
      m_title(std::move(title)),
      m_onError(std::move(onError))
{}

std::vector<std::string> SupportListReader::Read()
{
    enum class State { Header, Blank, Entries, Failed };
    auto names = NumberedSupportList(m_count);
    State state = State::Header;
    int entry = 0;
    for (std::string line; std::getline(m_in, line);) {
        // getline removes only the line feed, so a file with Windows line endings would otherwise
        // fail the title comparison.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        switch (state) {
        case State::Header:
            // The title is compared without trimming: a trailing space is enough to reject the
            // file.
            if (ToLowerAscii(line) == ToLowerAscii(m_title)) {
                state = State::Blank;
            } else {
                if (m_onError) m_onError("expected header line " + m_title);
                state = State::Failed;
            }
            break;
        case State::Blank:
            if (Trim(line).empty()) {
                state = State::Entries;
            } else {
                if (m_onError) m_onError("expected blank line");
                state = State::Failed;
            }
            break;
        case State::Entries:
            if (entry < m_count) {
                // An empty line leaves the number in place but still uses up its entry, so the
                // names after it keep their positions.
                if (!line.empty()) names[static_cast<std::size_t>(entry)] = Trim(line);
                ++entry;
            }
            break;
        // The remaining lines are read and ignored, which is why there is no second report.
        case State::Failed:
            break;
        }
    }
    return names;
}

std::vector<std::string> MergeSupportLists(const std::vector<std::string>& base, const std::vector<std::string>& user)
{
    const std::size_t count = std::min(base.size(), user.size());
    std::vector<std::string> merged;
    merged.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // With base "Piano" and user "0" the result is "Piano"; a user name such as "808 Kit" is
        // not all digits and wins.
        const bool named = !user[i].empty() && !IsOnlyDigits(user[i]);
        merged.push_back(named ? user[i] : base[i]);
    }
    return merged;
}

} // namespace qs::io
