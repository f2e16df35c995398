#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qs::dlg {

// A combo box's content in a dialog record: its items, the selected one and
// the text shown. After OK callers read the selected text, which for an
// editable box is what the user typed.
struct ComboBoxData {
    std::vector<std::string> strings;
    std::vector<std::uint32_t> itemData;
    int selIndex{-1};
    std::string selection;

    // Appends an item; with select set it becomes the selected one.
    void AddString(const std::string& text, bool select = false, std::uint32_t data = 0);
    // Selects the first item with exactly this text; none when there is none.
    void Select(const std::string& text);
    void SelectIndex(int index);
    [[nodiscard]] const std::string& GetSelection() const { return selection; }

    friend bool operator==(const ComboBoxData&, const ComboBoxData&) = default;
};

} // namespace qs::dlg
