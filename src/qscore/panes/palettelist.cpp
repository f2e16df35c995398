/*
 * Builds and reads flag lines, and turns selection changes and repeated clicks into LineChosen. A
 * press that selects a new line emits the signal at once; a press on the selected line is
 * remembered in m_pressedChosen and emits it at the release. Fill, ChooseLineStartingWith and
 * ClearChoice block the list's signals while they work.
 */
#include "qscore/panes/palettelist.h"

#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

#include "common/textcase.h"
#include "qscore/panes/flagcolumnsdelegate.h"
#include "qscore/panes/panefont.h"

namespace qs {

std::string PaletteList::MakeFlagLine(const std::string& flags, const std::string& name)
{
    std::string line = flags;
    // Pads or cuts the flags to three characters: M and Flute give M, two spaces, a tab and Flute,
    // so the name begins at index 4.
    line.resize(kFlagColumns, ' ');
    return line + '\t' + name;
}

std::string PaletteList::NameOfFlagLine(const std::string& line)
{
    // The length check also keeps substr from throwing on a line shorter than four characters.
    return line.size() > kFlagColumns + 1 ? line.substr(kFlagColumns + 1) : std::string();
}

PaletteList::PaletteList(QWidget* parent) : QListWidget(parent)
{
    // The lists' and their buttons' font: Arial of a 16-pixel cell.
    setFont(PaneFont(16));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new FlagColumnsDelegate(this));
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        // The selection also changes when it is emptied, which is no choice.
        if (currentItem() != nullptr && currentItem()->isSelected()) emit LineChosen();
    });
}

void PaletteList::mousePressEvent(QMouseEvent* event)
{
    QListWidgetItem* pressed = itemAt(event->position().toPoint());
    // Read before the base handler runs, which may select the pressed line and make it look chosen
    // already.
    m_pressedChosen = pressed != nullptr && pressed->isSelected() ? pressed : nullptr;
    QListWidget::mousePressEvent(event);
}

void PaletteList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidgetItem* const pressedChosen = std::exchange(m_pressedChosen, nullptr);
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && pressedChosen != nullptr &&
        itemAt(event->position().toPoint()) == pressedChosen && pressedChosen->isSelected())
        emit LineChosen();
}

void PaletteList::Fill(std::vector<std::string> lines, bool sorted)
{
    const QSignalBlocker quiet(this);
    // clear() deletes the items, so the remembered pointer is dropped first.
    m_pressedChosen = nullptr;
    if (sorted) std::ranges::stable_sort(lines, LessIgnoreCase);
    clear();
    for (const auto& line : lines) addItem(QString::fromStdString(line));
}

std::vector<std::string> PaletteList::Lines() const
{
    std::vector<std::string> lines;
    for (int row = 0; row < count(); ++row) lines.push_back(item(row)->text().toStdString());
    return lines;
}

std::string PaletteList::ChosenLine() const
{
    const auto chosen = selectedItems();
    return chosen.isEmpty() ? std::string() : chosen.front()->text().toStdString();
}

bool PaletteList::ChooseLineStartingWith(const std::string& text)
{
    const QString start = QString::fromStdString(text);
    for (int row = 0; row < count(); ++row) {
        // An empty text matches the first line.
        if (!item(row)->text().startsWith(start, Qt::CaseInsensitive)) continue;
        const QSignalBlocker quiet(this);
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        return true;
    }
    return false;
}

void PaletteList::ClearChoice()
{
    const QSignalBlocker quiet(this);
    clearSelection();
}

} // namespace qs
