#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qs {

// One chord of the guitar-tab list: its name, the diagram text drawn above
// the grid, and the grid itself as cells.
class GuitarTabDefinition {
public:
    static constexpr std::size_t kFieldSize = 6;
    // Column and row share one byte, so a grid has at most 16 of each.
    static constexpr int kMaxGridSize = 16;

    struct Cell {
        std::uint8_t place{0}; // column in the low four bits, row in the high four
        char character{' '};

        friend bool operator==(const Cell&, const Cell&) = default;
    };

    GuitarTabDefinition() = default;
    // A definition read from the list: marks from the string-marker line and
    // top from the grid's top line, each cut or blank-padded to six.
    GuitarTabDefinition(std::string name, std::string text, std::string_view topLine, std::string_view marksLine = {});

    // Adds one grid row: every character but the vertical string line becomes a cell.
    void AddRowFromText(std::string_view row);

    int rowCount{0};
    std::string name;
    std::string text;
    std::array<char, kFieldSize> marks{' ', ' ', ' ', ' ', ' ', ' '};
    std::array<char, kFieldSize> top{' ', ' ', ' ', ' ', ' ', ' '};
    std::vector<Cell> cells;
};

} // namespace qs
