#include "app/qstitlewindow.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace qs {

QSTitleWindow::QSTitleWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle("QSW Title");
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kWidth, kHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->size();
        move((size.width() - kWidth) / 2, (size.height() - kHeight) / 2);
    }
    // The timer runs once the event loop does: the splash stays up through start-up.
    QTimer::singleShot(kShowMilliseconds, this, &QWidget::close);
}

int QSTitleWindow::VersionX(const QFontMetrics& metrics)
{
    // Where the text would run past the frame (a wider face standing in for
    // the one asked for), it moves left just enough to show whole.
    return std::min(kVersionX, kWidth - kRightRoom - metrics.horizontalAdvance(kVersionText));
}

void QSTitleWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    QLinearGradient background(0, 0, 0, kHeight);
    background.setColorAt(0.0, QColor(250, 247, 238));
    background.setColorAt(1.0, QColor(214, 206, 186));
    painter.fillRect(rect(), background);
    painter.setPen(QColor(60, 50, 40));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    QFont title("Times New Roman");
    title.setPixelSize(44);
    title.setItalic(true);
    painter.setFont(title);
    painter.drawText(QRect(0, 60, kWidth, 80), Qt::AlignCenter, "Quillstave");

    QFont small("Arial");
    small.setPixelSize(14);
    painter.setFont(small);
    painter.setPen(QColor(100, 100, 100));
    // Placed by the texts' tops, as the bottom line's places are given.
    const QFontMetrics metrics = painter.fontMetrics();
    const int baseline = kTextTop + metrics.ascent();
    painter.drawText(QPoint(kNoticeX, baseline), "Music in staff notation, played through MIDI");
    painter.drawText(QPoint(VersionX(metrics), baseline), kVersionText);
}

} // namespace qs
