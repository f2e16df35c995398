#include "qscore/song/tablines.h"

#include <string_view>

#include "common/parsehelpers.h"

namespace qs {

namespace {

// The top-left corner of a chord box in the list's code page.
constexpr unsigned char kBoxCorner = 0xD5;

enum class TabState { Name, Done, Marks, Title, Rows, MoreRows };

enum TabProgress : unsigned { Named = 1, Boxed = 2, Made = 4 };

// The vertical line the strings of a grid row are drawn with.
constexpr char kStringLine = '\xB3';

char FirstNonBlank(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(kWhiteSpace);
    return first == std::string_view::npos ? '\0' : line[first];
}

// A block's lines keep their places relative to its grid: each loses the
// grid's column, and trailing white space. A line too short for that loses
// only its leading white space.
std::string ShiftedLine(std::string_view line, std::size_t column)
{
    const std::size_t first = line.find_first_not_of(kWhiteSpace);
    line.remove_prefix(line.size() < column ? first : column);
    const std::size_t last = line.find_last_not_of(kWhiteSpace);
    return std::string(line.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

std::string ChordName(std::string_view line)
{
    const std::size_t first = line.find_first_not_of("[]");
    if (first == std::string_view::npos) return {};
    return std::string(line.substr(first, line.find_last_not_of("[]") - first + 1));
}

// Reads the lines one by one, remembering the block's name, title and box line.
class TabDefinitionReader {
public:
    void Read(const std::string& line)
    {
        const unsigned char c = line.empty() ? 0 : static_cast<unsigned char>(line[0]);
        if (c == '*' || c == '.' || c == 'o' || c == 'x') m_state = TabState::Marks;
        if (c == '[') m_state = TabState::Name;
        if (c == kBoxCorner) {
            m_box = line;
            m_progress |= Boxed;
            m_state = TabState::Rows;
        } else if (!ReadByState(line)) {
            return;
        }
        if (m_progress == (Named | Boxed)) {
            m_definitions.push_back(std::make_shared<GuitarTabDefinition>(m_name, m_title, m_box));
            m_progress |= Made;
        }
    }

    std::vector<std::shared_ptr<GuitarTabDefinition>> Take() { return std::move(m_definitions); }

private:
    // false when the line ends the step (a name line).
    bool ReadByState(const std::string& line)
    {
        switch (m_state) {
        case TabState::Name:
            m_name = ChordName(line);
            // A block without a title line must not show the previous chord's title.
            m_title.clear();
            m_progress = Named;
            m_state = TabState::Title;
            return false;
        case TabState::Done:
            break;
        case TabState::Marks:
            m_state = TabState::Done;
            break;
        case TabState::Title:
            m_title = line;
            m_state = TabState::Marks;
            break;
        case TabState::Rows:
        case TabState::MoreRows:
            if ((m_progress & Made) != 0) m_definitions.back()->AddRowFromText(line);
            m_state = TabState::MoreRows;
            break;
        }
        return true;
    }

    TabState m_state{TabState::Name};
    unsigned m_progress{0};
    std::string m_name;
    std::string m_title;
    std::string m_box;
    std::vector<std::shared_ptr<GuitarTabDefinition>> m_definitions;
};

} // namespace

TabLines CleanTabLines(const TabLines& lines)
{
    if (!lines) return lines;
    std::vector<std::string_view> kept;
    for (const std::string& line : *lines) {
        const std::string_view trimmed = TrimSpace(line);
        if (trimmed.empty() || trimmed.front() == ';') continue;
        kept.emplace_back(line);
    }
    std::vector<std::string> shifted;
    shifted.reserve(kept.size());
    // Carried over to a block that has no grid row of its own.
    std::size_t column = 0;
    for (std::size_t start = 0; start < kept.size();) {
        std::size_t end = start + 1;
        while (end < kept.size() && FirstNonBlank(kept[end]) != '[') ++end;
        for (std::size_t i = start; i < end; ++i) {
            if (FirstNonBlank(kept[i]) == kStringLine) column = kept[i].find_first_not_of(kWhiteSpace);
        }
        for (std::size_t i = start; i < end; ++i) shifted.push_back(ShiftedLine(kept[i], column));
        start = end;
    }
    return shifted;
}

TabDefinitions ParseTabDefinitions(const TabLines& lines)
{
    if (!lines) return std::unexpected(lines.error());
    TabDefinitionReader reader;
    for (const std::string& line : *lines) reader.Read(line);
    return reader.Take();
}

} // namespace qs
