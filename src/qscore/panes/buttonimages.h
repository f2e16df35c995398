#pragma once

#include <QPixmap>
#include <QRectF>

#include <functional>
#include <string>
#include <unordered_map>

#include "qscleancore/symbolindex.h"

class QPainter;

namespace qs {

// The pictures of the pane and palette buttons, by the number the button
// names. Each is drawn by a small function from the music fonts and simple
// shapes, so nothing is loaded from files. A picture draws only its symbol,
// in black on a transparent ground; the button draws the face under it
// (light, or orange while pressed).
class ButtonImages {
public:
    // The size every picture is drawn for; a button centres it.
    static constexpr int kWidth = 30;
    static constexpr int kHeight = 20;

    using DrawFunction = std::function<void(QPainter&, const QRectF& box)>;

    static ButtonImages& Instance();

    // A second registration of an id replaces the first.
    void Register(int id, DrawFunction draw);
    // The same picture under several ids (an up and a pressed bitmap).
    void Register(std::initializer_list<int> ids, const DrawFunction& draw);
    [[nodiscard]] bool Has(int id) const;
    // Draws the picture into the box; an unknown id draws nothing.
    void Draw(QPainter& painter, int id, const QRectF& box) const;
    // The picture on a transparent ground, kWidth by kHeight.
    [[nodiscard]] QPixmap Image(int id) const;

    // The families the music signs are drawn in: the main music font and the
    // second one some signs come from (the symbol map says which).
    void SetMusicFonts(const std::string& mainFamily, const std::string& secondFamily);
    [[nodiscard]] const std::string& GetMainMusicFont() const { return m_mainFamily; }
    [[nodiscard]] const std::string& GetSecondMusicFont() const { return m_secondFamily; }

private:
    ButtonImages() = default;

    std::unordered_map<int, DrawFunction> m_draw;
    std::string m_mainFamily{"QSW Symbols"};
    std::string m_secondFamily{"RU3 Symbols2"};
};

// Draws one sign of the music font, centred in the box and scaled so that
// its outline fills `fill` of the box's height (or its width, if it would
// otherwise be too wide).
void DrawMusicSign(QPainter& painter, SymbolIndex sign, const QRectF& box, double fill = 0.8);

// Draws a short text centred in the box, in a plain sans-serif face.
void DrawButtonText(QPainter& painter, const QString& text, const QRectF& box, int pixelSize = 11, bool bold = false);

} // namespace qs
