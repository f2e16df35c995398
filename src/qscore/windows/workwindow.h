#pragma once

#include <QWidget>

namespace qs {

class INotifier;
class IQSContext;
class PageWindow;
class PlayWindow;

// The main window's client: the area between the bars above and the status
// bar below. It holds the player bar at its top, shown as "Layout.Player"
// says, and the page window, which fills the rest.
class WorkWindow : public QWidget {
    Q_OBJECT

public:
    WorkWindow(IQSContext& context, INotifier& notifier, QWidget* parent = nullptr);

    [[nodiscard]] PageWindow& GetPageWindow() const { return *m_pageWindow; }
    [[nodiscard]] PlayWindow& GetPlayWindow() const { return *m_playWindow; }

private:
    PlayWindow* m_playWindow;
    PageWindow* m_pageWindow;
};

} // namespace qs
