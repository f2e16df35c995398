#pragma once

#include <QListWidget>

#include <string>
#include <vector>

namespace qs {

// The list of the list palettes (staves, tracks, symbols, guitar chords): one
// line per entry, a line's flag letters before a tab drawn in columns of
// their own. The user's choices of a line are told, by LineChosen, a click
// on the line already chosen too; what the program selects or clears is not.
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

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The line pressed on was already the chosen one, so no change of the
    // choice will tell of the click.
    QListWidgetItem* m_pressedChosen{nullptr};
};

} // namespace qs
