/*
 * Holds the two menu bars and the key table as constant data, and looks up a command's keys. Each
 * table is a function-local static, built at the first call and then handed out by reference to
 * the same vector, so callers share it and can't change its rows. Menus and keys are tied together
 * only by the command id: an id changed in one table has to be changed in the others that use it.
 */
#include "qscore/windows/frameresources.h"

namespace qs {
namespace {

// Pages, zoom and bars: the same in both menu bars.
std::vector<int> ViewMenuItems()
{
    // The separator shares the list with the command ids, so its value, zero, can't serve as a
    // command's id here.
    constexpr int sep = kMenuSeparator;
    return {527, 528, 541, 542, sep, 540, sep, 662, 663, 512, 513, 514, 515, sep, 520, 521, 522};
}

} // namespace

const std::vector<MenuData>& MainMenuData()
{
    constexpr int sep = kMenuSeparator;
    // ViewMenuItems returns by value, so this bar owns its View items separately from the other
    // bar.
    static const std::vector<MenuData> menus{
        {"&File", {24331, 24332, 116, 110, 24333, 24334, 117, 32807, 32818, sep, 24337, 115, 114, sep, 24310}},
        {"&Edit", {24321, 24329, sep, 24322, 24323, 218, 24324, 213, 216, 32808, sep,
                   210,   212,   211, sep,   32806, sep, 220,   221, sep, 24326}},
        {"&View", ViewMenuItems()},
        {"&Settings", {463, 345, 140, 343, sep, 511, 510, 136, 517, 516, sep, 518, 519}},
        {"&Palette", {410, sep, 420, 419, 415, 412, 411, 413, 425, 422, 414, 417, 428, 416, 418, 429}},
        {"&Tools",
         {310, 311, 316, 319, 320, 356, 313, 317, sep, 364, 583, 314, 315, 355, 333, 660, 365, sep, 424, 460}},
        {"P&layer", {322, 330, 331, 332, 326, 323, 324, 327, sep, 329, sep, 462}},
        {"&Help", {914, sep, 915, 32805, 32826}},
    };
    return menus;
}

const std::vector<MenuData>& NoEditMenuData()
{
    constexpr int sep = kMenuSeparator;
    // These rows are not filtered from MainMenuData: a command added or moved there stays as it
    // was here until this list is edited too. Only the View items follow by themselves.
    static const std::vector<MenuData> menus{
        {"&File", {24332, 116, sep, 24337, 115, sep, 24310}},
        {"&View", ViewMenuItems()},
        {"&Settings", {463, 345, 140, 343, sep, 511, 136, sep, 518, 519}},
        {"P&layer", {322, 330, 331, 326, 327, sep, 329, sep, 462}},
        {"&Help", {914, sep, 915, 32805, 32826}},
    };
    return menus;
}

const std::vector<Accelerator>& AcceleratorData()
{
    // Row order counts, because KeysOf keeps it: Ctrl+Z stands before Alt+Backspace and so comes
    // first for 24321. Qt tells Return from the keypad's Enter, so 32797 needs a row for each.
    static const std::vector<Accelerator> keys{
        {"Ctrl+N", 24331, true},
        {"Ctrl+O", 24332, true},
        {"Ctrl+S", 24333, true},
        {"Ctrl+P", 24337, true},
        {"Ctrl+Z", 24321, true},
        {"Alt+Backspace", 24321, true},
        {"Ctrl+Y", 24329, true},
        {"Ctrl+X", 24322, true},
        {"Shift+Del", 24322, true},
        {"Ctrl+C", 24323, true},
        {"Ctrl+Ins", 24323, true},
        {"Ctrl+V", 24324, true},
        {"Shift+Ins", 24324, true},
        {"Del", 24326, true},
        {"Ctrl+B", 218, true},
        {"Ctrl+W", 217, true},
        {"Ctrl+A", 210, true},
        {"Ctrl+F", 345, true},
        {"Ctrl+G", 540, true},
        {"Ctrl+Home", 541, true},
        {"Ctrl+End", 542, true},
        {"PgUp", 527, true},
        {"PgDown", 528, true},
        {"Left", 523, true},
        {"Right", 524, true},
        {"Up", 525, true},
        {"Down", 526, true},
        {"Tab", 32795, true},
        {"Shift+Tab", 32796, true},
        {"Return", 32797, true},
        {"Enter", 32797, true},
        {"Esc", 32798, true},
        {"F1", 914, true},
        {"F5", 661, true},
        {"Shift+F5", 662, true},
        {"Ctrl+Shift+F5", 662, true},
        {"Ctrl+L", 322, true},
        {"Ctrl+R", 323, true},
        {"Ctrl+T", 324, true},
        {"Ctrl+U", 326, true},
        {"Ctrl+D", 543, true},
        {"Space", 32794, false},
        {"1", 32782, false},
        {"B", 32782, false},
        {"2", 32784, false},
        {"M", 32784, false},
        {"3", 32786, false},
        {"C", 32786, false},
        {"4", 32788, false},
        {"Q", 32788, false},
        {"5", 32790, false},
        {"S", 32790, false},
        {"N", 2312, false},
        {"R", 32792, false},
        {".", 32777, false},
        {"A", 32778, false},
        {"E", 32779, false},
        {"H", 32781, false},
        {"X", 32773, false},
        {"L", 32776, false},
        {"I", 32774, false},
        {"P", 32775, false},
        {"F", 32780, false},
        {"O", 32793, false},
        {"Ctrl+Shift+I", 32804, false},
    };
    return keys;
}

std::vector<std::string> KeysOf(int id)
{
    std::vector<std::string> keys;
    for (const auto& accelerator : AcceleratorData()) {
        // The scan goes on after a match, as a command may have several rows: 24322 gives Ctrl+X
        // and Shift+Del. The edit-field flag plays no part, so 32782 gives 1 and B.
        if (accelerator.id == id) keys.emplace_back(accelerator.keys);
    }
    return keys;
}

} // namespace qs
