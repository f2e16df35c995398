#pragma once

#include <QWidget>

#include <boost/signals2/connection.hpp>

#include "common/musictypes.h"

namespace qs {

class INotifier;
class IQSContext;

// The record strip under the play bar: two triangles at the song's
// record-from and record-to markers, which the user drags. Letting a dragged
// triangle go stores the markers, the earlier place as record-from.
class RecordWindow : public QWidget {
    Q_OBJECT

public:
    RecordWindow(IQSContext& context, INotifier& notifier, QWidget* parent);

    void UpdateMarkers(Tick length);
    // The triangles' places, for a look from outside.
    [[nodiscard]] int GetFromX() const { return m_from.x; }
    [[nodiscard]] int GetToX() const { return m_to.x; }
    [[nodiscard]] int GetMargin() const { return m_margin; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Marker {
        bool dragging{false};
        bool moved{false};
        int x{0};
    };
    void DrawTriangle(QPainter& painter, int x) const;
    void StoreMarkers();

    IQSContext& m_context;
    Tick m_length{0};
    int m_margin;
    Marker m_from;
    Marker m_to;
};

} // namespace qs
