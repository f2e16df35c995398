#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

namespace qs {

// The main window's commands as data: each id with its handler, the enabler
// that decides whether it may run now, its menu text and its key. Every
// source (menu, key, tool bar, listener) dispatches through here, so a
// disabled command is dropped whoever sends it.
class CommandTable {
public:
    struct Command {
        std::string text;
        // The key the menu names, when the accelerator table binds more than
        // one to the command ("Ctrl+Z" rather than "Alt+Backspace"); empty
        // names the first. Menus show only keys the accelerators really bind.
        std::string keys;
        std::function<void()> handler;
        // Empty: enabled whenever a handler exists.
        std::function<bool()> enabler;
        // Commands that change the song are refused while the player plays.
        bool changesSong{false};
        // Set: the menu item carries a check mark while this answers true.
        std::function<bool()> checked;
        // Empty: the menu always shows text; otherwise the text to show now.
        std::function<std::string()> currentText;
        // Set: the menu names no key, though keys run the command.
        bool keyUnnamed{false};
    };

    // Whether the player plays; song-changing commands wait for it to stop.
    void SetPlayingCheck(std::function<bool()> isPlaying) { m_isPlaying = std::move(isPlaying); }
    void Add(int id, Command command) { m_commands[id] = std::move(command); }

    [[nodiscard]] const Command* Find(int id) const;
    // False for an id the table lacks, which is logged once: a button or key
    // that names it is a slip in its table.
    [[nodiscard]] bool IsEnabled(int id) const;
    [[nodiscard]] bool IsChecked(int id) const;
    // Runs the command when it is enabled; false when it was dropped.
    bool Dispatch(int id) const;

private:
    std::map<int, Command> m_commands;
    std::function<bool()> m_isPlaying;
    mutable std::set<int> m_reportedUnknown;
};

} // namespace qs
