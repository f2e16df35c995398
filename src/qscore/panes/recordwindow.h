#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "common/musictypes.h"

namespace qs {

class INotifier;
class IQSContext;

// The record strip under the play bar: two triangles at the song's
// record-from and record-to markers, which the user drags. Letting a dragged
// triangle go stores the markers, the earlier place as record-from. A
// position typed into the read-out moves the marker last dragged (record-from
// before any), once the mouse has been over the strip.
class RecordWindow : public QWidget {
    Q_OBJECT

public:
    // Shows a position in the read-out while a marker is dragged.
    using ShowPosition = std::function<void(Tick)>;

    RecordWindow(IQSContext& context, INotifier& notifier, QWidget* parent);

    void UpdateMarkers(Tick length);
    void SetShowPosition(ShowPosition show) { m_showPosition = std::move(show); }
    // Whether the mouse has been over the strip: only then do typed positions reach it.
    [[nodiscard]] bool HasSeenMouse() const { return m_seenMouse; }
    // Stores the typed position as the current marker, which keeps the
    // earlier of the two markers record-from.
    void PlaceCurrentMarker(Tick tick);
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
    // Stores the markers given, the earlier as record-from.
    void Store(std::optional<Tick> from, std::optional<Tick> to);

    IQSContext& m_context;
    Tick m_length{0};
    int m_margin;
    Marker m_from;
    Marker m_to;
    // The marker last dragged.
    Marker* m_current{&m_from};
    bool m_seenMouse{false};
    ShowPosition m_showPosition;
};

} // namespace qs
