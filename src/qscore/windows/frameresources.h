#pragma once

#include <string>
#include <vector>

namespace qs {

// The main window's menu bar and key tables as data. Menus name command ids
// only: the text of each item, and whether it is there at all, come from the
// command table, and the key a menu item shows comes from the keys below.

// A separator between menu items.
inline constexpr int kMenuSeparator = 0;

struct MenuData {
    const char* title;
    std::vector<int> items;
};

// A key that runs a command. Table 1000 holds every key; the smaller table
// 133, used while a text is typed in the status bar, leaves out the keys
// that would type a character (letters, digits, space, ".") and Ctrl+Shift+I.
struct Accelerator {
    // In the form Qt's key sequences read ("Ctrl+N", "Shift+Tab", "PgUp").
    const char* keys;
    int id;
    bool inEditFieldTable;
};

inline constexpr int kMainAccelerators = 1000;
inline constexpr int kEditFieldAccelerators = 133;

// "Player.menuType" chooses the menu bar: the whole menu for 1, else the
// one for playing and reading songs without editing them.
inline constexpr int kEditMenuType = 1;

// The menus of the menu bar, left to right, each with its items top to bottom.
[[nodiscard]] const std::vector<MenuData>& MainMenuData();
// The menu bar without editing: files are opened and printed, pages shown,
// the song played and the settings of playing and showing made; nothing of it
// changes the song or chooses a tool or palette to change it with.
[[nodiscard]] const std::vector<MenuData>& NoEditMenuData();
// Every key of table 1000, in table order.
[[nodiscard]] const std::vector<Accelerator>& AcceleratorData();
// The keys bound to the command, in table order; empty when none is.
[[nodiscard]] std::vector<std::string> KeysOf(int id);

} // namespace qs
