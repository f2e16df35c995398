#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace qs::test {

// The page's pixels painted to the window, gathered between two looks: what
// a user sees change, as against what the page only holds in its image.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* surface) { surface->installEventFilter(this); }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion painted;
};

} // namespace qs::test
