#pragma once

#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

#include "qscleancore/keptconnections.h"

namespace qs {

class INotifier;
class IPaletteHost;
class IQSContext;
class PageWindow;
class Palette;

// The main window's client: the area between the bars above and the status
// bar below. It holds the page window, which fills it, and the palettes that
// float over the page. It keeps where each palette stands and whether it is shown
// under "Layout." + the palette's layout name in the settings.
class WorkWindow : public QWidget {
    Q_OBJECT

public:
    // The host is the main window: the palettes ask it which palette is
    // current and post their commands to it.
    WorkWindow(IQSContext& context, INotifier& notifier, IPaletteHost& host, QWidget* parent = nullptr);

    [[nodiscard]] PageWindow& GetPageWindow() const { return *m_pageWindow; }
    // The palettes in the order they hear the current palette and tool.
    [[nodiscard]] const std::vector<Palette*>& GetPalettes() const { return m_palettes; }
    // The palette of that title; null when there is none (yet).
    [[nodiscard]] Palette* FindPalette(std::string_view title) const;
    // Takes a palette (a child of this window) among those that float over
    // the page and hear the relayed notifications, in the palette table's
    // order whatever order they come in.
    void AdoptPalette(Palette* palette);

    // Shows and places each palette as the settings say; a palette not marked
    // shown is hidden where it stands. Once at start-up.
    void RestorePaletteLayout();
    // Writes whether each palette is shown and, for a shown one, its corners.
    void SavePaletteLayout() const;
    void RestorePalette(Palette& palette, const std::string& layoutName);
    void SavePalette(const Palette& palette, const std::string& layoutName) const;
    // A shown palette is hidden, a hidden one shown in front of the others,
    // and the setting follows. False when there is no such palette.
    bool TogglePalette(std::string_view title);
    // Puts the shown palettes in two overlapping runs from the top left.
    void CascadePalettes();

private:
    void CascadeRun(const std::vector<const char*>& titles, int x, int y) const;

    IQSContext& m_context;
    INotifier& m_notifier;
    PageWindow* m_pageWindow;
    std::vector<Palette*> m_palettes;
    KeptConnections m_connections;
};

// Places a shown palette at (x, y) in front of the others and moves the
// place on by a caption's height; a hidden palette is skipped.
void CascadePalette(Palette* palette, int& x, int& y);

} // namespace qs
