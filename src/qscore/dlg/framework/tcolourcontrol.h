#pragma once

#include <QWidget>

#include "common/colour.h"

namespace qs::dlg {

// Shows a colour as a filled swatch with a black outline; clicking it does nothing.
class TColourControl : public QWidget {
    Q_OBJECT

public:
    explicit TColourControl(QWidget* parent, Colour colour = {});

    // Repaints, also when the colour is the one already shown.
    void SetColour(Colour colour);
    [[nodiscard]] Colour GetColour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colour m_colour;
};

} // namespace qs::dlg
