#pragma once

#include <QWidget>

#include <vector>

#include <boost/signals2/connection.hpp>

namespace qs {

class INotifier;
class IPaletteHost;
class IQSContext;
class PageWindow;
class Palette;
class PlayWindow;

// The main window's client: the area between the bars above and the status
// bar below. It holds the player bar at its top, shown as "Layout.Player"
// says, and the page window, which fills the rest.
class WorkWindow : public QWidget {
    Q_OBJECT

public:
    // The host is the main window: the palettes ask it which palette is
    // current and post their commands to it.
    WorkWindow(IQSContext& context, INotifier& notifier, IPaletteHost& host, QWidget* parent = nullptr);

    [[nodiscard]] PageWindow& GetPageWindow() const { return *m_pageWindow; }
    [[nodiscard]] PlayWindow& GetPlayWindow() const { return *m_playWindow; }
    // The palettes in the order they hear the current palette and tool.
    [[nodiscard]] const std::vector<Palette*>& GetPalettes() const { return m_palettes; }
    // Takes a palette (a child of this window) among those that float over
    // the page and hear the relayed notifications.
    void AdoptPalette(Palette* palette);

private:
    PlayWindow* m_playWindow;
    PageWindow* m_pageWindow;
    std::vector<Palette*> m_palettes;
    std::vector<boost::signals2::scoped_connection> m_connections;
};

} // namespace qs
