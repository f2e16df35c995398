#pragma once

#include <QWidget>

namespace qs {

class INotifier;
class IQSContext;
class PageWindow;

// The main window's client: the area between the bars above and the status
// bar below. It holds the page window, which fills it.
class WorkWindow : public QWidget {
    Q_OBJECT

public:
    WorkWindow(IQSContext& context, INotifier& notifier, QWidget* parent = nullptr);

    [[nodiscard]] PageWindow& GetPageWindow() const { return *m_pageWindow; }

private:
    PageWindow* m_pageWindow;
};

} // namespace qs
