#pragma once

#include <QAbstractButton>

namespace qs {

// The owner-drawn push button of the panes: a light blue-grey face with a
// picture, and, while its owner marks it pressed, a light-orange face in an
// orange frame. It only draws; a click reaches the owner as clicked(), and
// the owner sets the state.
class HXJBitButton : public QAbstractButton {
    Q_OBJECT

public:
    // The pictures by id: 0 for none (bitmap 0 then stands in).
    HXJBitButton(QWidget* parent, int id, int left, int top, int right, int bottom, int bitmap0, int bitmap1 = 0,
                 int bitmap2 = 0);

    [[nodiscard]] int GetId() const { return m_id; }
    // 0 released, 1 pressed, 2 pressed in the alternative form.
    [[nodiscard]] int GetState() const { return m_state; }
    // Repaints only when the state changes.
    void SetState(int state);
    // The picture the state shows.
    [[nodiscard]] static int BitmapFor(int state, int bitmap0, int bitmap1, int bitmap2);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_id;
    int m_bitmaps[3];
    int m_margin{3};
    int m_state{0};
};

} // namespace qs
