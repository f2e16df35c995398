#pragma once

#include <QWidget>

namespace qs {

// The splash window: shown at start-up, centred on the screen, it closes
// itself two seconds after the event loop starts.
class QSTitleWindow : public QWidget {
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 240;
    static constexpr int kShowMilliseconds = 2000;
    // The room left between the bottom line's texts and the window's edges.
    static constexpr int kTextMargin = 6;

    QSTitleWindow();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qs
