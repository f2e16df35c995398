#include "qscore/context/guitartabdefinition.h"

#include <utility>

#include "common/logger.h"

namespace qs {

namespace {

// The single vertical box line of the list's code page: the strings of the grid.
constexpr char kStringLine = '\xB3';

void FillField(std::array<char, GuitarTabDefinition::kFieldSize>& field, std::string_view line)
{
    for (std::size_t i = 0; i < field.size() && i < line.size(); ++i) field[i] = line[i];
}

} // namespace

GuitarTabDefinition::GuitarTabDefinition(std::string name_, std::string text_, std::string_view topLine,
                                         std::string_view marksLine)
    : name(std::move(name_)),
      text(std::move(text_))
{
    FillField(top, topLine);
    FillField(marks, marksLine);
}

void GuitarTabDefinition::AddRowFromText(std::string_view row)
{
    // Rows and columns past the sixteenth would spill into each other's bits.
    if (rowCount >= kMaxGridSize) {
        QS_LOG(error) << "guitar tab " << name << ": row " << rowCount + 1 << " is past the grid's " << kMaxGridSize
                      << " rows; skipped";
        ++rowCount;
        return;
    }
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (row[column] == kStringLine) continue;
        if (column >= kMaxGridSize) {
            QS_LOG(error) << "guitar tab " << name << ": row " << rowCount + 1 << " is wider than " << kMaxGridSize
                          << " columns; the rest is skipped";
            break;
        }
        cells.push_back({static_cast<std::uint8_t>((rowCount << 4) | static_cast<int>(column)), row[column]});
    }
    ++rowCount;
}

} // namespace qs
