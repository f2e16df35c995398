/*
 * Fills a combo box record and keeps its fields in step: items and their data grow together, and
 * the selected index and text change as a pair.
 */
#include "qscore/editors/framework/comboboxdata.h"

#include <algorithm>

namespace qs::dlg {

void ComboBoxData::AddString(const std::string& text, bool select, std::uint32_t data)
{
    strings.push_back(text);
    itemData.push_back(data);
    if (select) SelectIndex(static_cast<int>(strings.size()) - 1);
}

void ComboBoxData::Select(const std::string& text)
{
    const auto found = std::ranges::find(strings, text);
    SelectIndex(found == strings.end() ? -1 : static_cast<int>(found - strings.begin()));
}

void ComboBoxData::SelectIndex(int index)
{
    // An index out of range, such as 3 among three items, clears the former choice.
    if (index < 0 || index >= static_cast<int>(strings.size())) {
        selIndex = -1;
        selection.clear();
        return;
    }
    selIndex = index;
    selection = strings[static_cast<std::size_t>(index)];
}

} // namespace qs::dlg
