#pragma once

namespace qs {

class Palette;

// What a palette asks of the main window: which palette is current, and the
// main window's commands (a palette's toggle command, commands posted by its
// buttons). The main window implements it; panes never include windows.
class IPaletteHost {
public:
    virtual ~IPaletteHost() = default;

    // Makes the palette (or none) current; when that changes, the key
    // "QSBaseWnd.CurrentPalette" is announced with its title, "" for none.
    virtual void SetCurrentPalette(Palette* palette) = 0;
    [[nodiscard]] virtual Palette* GetCurrentPalette() const = 0;
    // Runs a main-window command after the event being handled has finished,
    // as a posted command would; a command its enabler refuses does nothing.
    virtual void PostCommand(int id) = 0;
};

} // namespace qs
