#pragma once

#include <QWidget>

class QFontMetrics;

namespace qs {

// The splash window: shown at start-up, centred on the screen, it closes
// itself two seconds after the event loop starts.
class QSTitleWindow : public QWidget {
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 240;
    static constexpr int kShowMilliseconds = 2000;
    // The bottom line: the notice on the left, the version on the right.
    static constexpr int kTextTop = 222;
    static constexpr int kNoticeX = 4;
    static constexpr int kVersionX = 340;
    static constexpr const char* kVersionText = "version 4.0";
    // The room kept between the version text and the right edge's frame.
    static constexpr int kRightRoom = 4;

    QSTitleWindow();

    // Where the version text starts, in the face the system gives.
    static int VersionX(const QFontMetrics& metrics);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qs
