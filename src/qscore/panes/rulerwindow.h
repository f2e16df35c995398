#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <string>
#include <vector>

#include "common/cursorlocation.h"
#include "qscleancore/keptconnections.h"
#include "qscore/base/rulemarktype.h"

namespace qs {

class INotifier;
class IQSContext;

// The ruler above the page: the marks of the line of music the user works
// on, at the same x as on the page window below, with bar numbers at the bar
// lines and beat numbers where there is room, and a thin marker that follows
// the cursor's tick. The marks are drawn once into a picture and copied; the
// marker moves without drawing them again. Any other paint of the window
// takes the marker off until the cursor moves again.
class RulerWindow : public QWidget {
    Q_OBJECT

public:
    // A mark as drawn: its device x, its kind, and its label (empty for none).
    struct DrawnMark {
        int x{0};
        RuleMarkType type{RuleMarkType::Division};
        std::string label;
        bool operator==(const DrawnMark&) const = default;
    };

    static constexpr int kHeight = 28;
    // Marks and the marker run from this y down.
    static constexpr int kMarkTop = 15;

    // The context and notifier outlive the ruler.
    RulerWindow(IQSContext& context, INotifier& notifier, QWidget* parent = nullptr);
    ~RulerWindow() override;

    // The marks of the current line with their labels; none without a current line.
    [[nodiscard]] std::vector<DrawnMark> MarksToDraw() const;
    // Moves the marker to the location's tick.
    void ShowMarker(const CursorLocation& location);
    [[nodiscard]] bool IsMarkerShown() const { return m_markerShown; }
    [[nodiscard]] int GetMarkerX() const { return m_markerX; }
    // The marks are drawn again at the next paint, while the ruler is shown.
    void Invalidate();
    // What the window's last paints put on the screen, the marker included.
    [[nodiscard]] const QImage& Picture() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetupWindow();
    void DrawMarks(QImage& picture) const;
    // The marks afresh where needed, and the marker taken off.
    void Repaint(const QRegion& painted);
    // The strip of the window a marker at device x covers.
    [[nodiscard]] QRect MarkerStrip(int x) const;
    // Asks for a paint of the marker's strip at device x, which is the
    // marker's own and so no repaint.
    void UpdateMarkerStrip(int x);

    IQSContext& m_context;
    INotifier& m_notifier;
    bool m_markerShown{false};
    int m_markerX{0};
    QImage m_picture;
    bool m_pictureStale{true};
    // What the window shows: the marks and the marker when it is shown.
    QImage m_shown;
    // The strips the marker asked to be painted since the last paint.
    QRegion m_markerStrips;
    KeptConnections m_connections;
};

} // namespace qs
