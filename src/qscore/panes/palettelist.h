#pragma once

#include <QListWidget>

#include <string>
#include <vector>

namespace qs {

// The list of the list palettes (staves, tracks, symbols, guitar chords): one
// line per entry, a line's flag letters before a tab drawn in columns of
// their own. Only the user's changes of the chosen line are told, by
// LineChosen; what the program selects or clears is not.
class PaletteList : public QListWidget {
    Q_OBJECT

public:
    // A stave or track line: as many flag columns, a tab, then the name.
    static constexpr std::size_t kFlagColumns = 3;
    [[nodiscard]] static std::string MakeFlagLine(const std::string& flags, const std::string& name);
    // The name of such a line: the line from its fifth character on, "" for a shorter one.
    [[nodiscard]] static std::string NameOfFlagLine(const std::string& line);

    explicit PaletteList(QWidget* parent);

    // Replaces every line; nothing stays chosen. A sorted list orders the
    // lines by their whole text, letter case aside, so a line whose flag
    // column is blank comes before one with a letter there.
    void Fill(std::vector<std::string> lines, bool sorted);
    [[nodiscard]] std::vector<std::string> Lines() const;
    // The chosen line, "" when none.
    [[nodiscard]] std::string ChosenLine() const;
    // Chooses the first line that begins with the text, letter case aside;
    // false when none does.
    bool ChooseLineStartingWith(const std::string& text);
    void ClearChoice();

signals:
    void LineChosen();
};

} // namespace qs
