#include "qscore/song/tablines.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "common/parsehelpers.h"

namespace qs {

namespace {

// The top-left corner of a chord box in the list's code page.
constexpr unsigned char kBoxCorner = 0xD5;

enum class TabState { Name, Done, Marks, Title, Rows, MoreRows };

enum TabProgress : unsigned { Named = 1, Boxed = 2, Made = 4 };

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
            m_definitions.push_back(std::make_shared<GuitarTabDefinition>(m_name, m_title, m_box, m_marks));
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
            m_marks.clear();
            m_progress = Named;
            m_state = TabState::Title;
            return false;
        case TabState::Done:
            break;
        case TabState::Marks:
            // Kept so the diagram shows which strings ring open and which are not played.
            m_marks = line;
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
    std::string m_marks;
    std::vector<std::shared_ptr<GuitarTabDefinition>> m_definitions;
};

// What the list counts as blank at a line's ends.
constexpr std::string_view kTabBlanks = " \t\f\v\r\n";
// The vertical string line of a grid row in the list's code page.
constexpr char kGridStringLine = '\xB3';

char FirstNonBlankOfTabLine(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(kTabBlanks);
    return first == std::string_view::npos ? '\0' : line[first];
}

// Moves a block left by the column its grid rows start at (that of the last
// line starting with the string line; until a block has one, the column of
// the block before), so that its lines keep their places against each other:
// a string-marker line that starts with a blank string keeps its marks over
// their strings. A line indented less than the column loses its blanks only,
// and a name line all of them, so that no name or mark loses a letter.
void ShiftTabBlock(std::span<std::string> block, std::size_t& column)
{
    for (auto line = block.rbegin(); line != block.rend(); ++line) {
        const std::size_t first = line->find_first_not_of(kTabBlanks);
        if (first != std::string::npos && (*line)[first] == kGridStringLine) {
            column = first;
            break;
        }
    }
    for (std::string& line : block) {
        const std::size_t blanks = std::min(line.find_first_not_of(kTabBlanks), line.size());
        line.erase(0, FirstNonBlankOfTabLine(line) == '[' ? blanks : std::min(blanks, column));
    }
}

} // namespace

TabLines CleanTabLines(const TabLines& lines)
{
    if (!lines) return lines;
    std::vector<std::string> kept;
    for (const std::string& line : *lines) {
        const std::string_view trimmed = TrimSpace(line);
        if (trimmed.empty() || trimmed.front() == ';') continue;
        kept.emplace_back(line.substr(0, line.find_last_not_of(kTabBlanks) + 1));
    }
    std::size_t column = 0;
    for (std::size_t start = 0; start < kept.size();) {
        // A block runs from its name line to the next one.
        std::size_t end = start + 1;
        while (end < kept.size() && FirstNonBlankOfTabLine(kept[end]) != '[') ++end;
        ShiftTabBlock(std::span(kept).subspan(start, end - start), column);
        start = end;
    }
    return kept;
}

TabDefinitions ParseTabDefinitions(const TabLines& lines)
{
    if (!lines) return std::unexpected(lines.error());
    TabDefinitionReader reader;
    for (const std::string& line : *lines) reader.Read(line);
    return reader.Take();
}

} // namespace qs
