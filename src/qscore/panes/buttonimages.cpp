/*
 * Keeps a table from picture numbers to drawing functions and paints a picture on request, into a
 * caller's painter or onto a new pixmap. The one instance fills its table on first use, and the
 * music sign helper reads the font families back from it at each drawing.
 */
#include "qscore/panes/buttonimages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "qscleancore/fontsymbolmap.h"
#include "qscore/panes/images/registerimages.h"

namespace qs {

ButtonImages& ButtonImages::Instance()
{
    // The object is handed to the registration because a call to Instance() from inside this
    // initializer would enter the same static's construction again.
    static ButtonImages images = [] {
        ButtonImages all;
        RegisterAllButtonImages(all);
        return all;
    }();
    return images;
}

void ButtonImages::Register(int id, DrawFunction draw) { m_draw[id] = std::move(draw); }

void ButtonImages::Register(std::initializer_list<int> ids, const DrawFunction& draw)
{
    for (const int id : ids) Register(id, draw);
}

bool ButtonImages::Has(int id) const { return m_draw.contains(id); }

void ButtonImages::Draw(QPainter& painter, int id, const QRectF& box) const
{
    const auto found = m_draw.find(id);
    if (found == m_draw.end()) return;
    // Saved and restored so that a drawing function may change pen, brush or transform without
    // touching the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(Qt::NoBrush);
    found->second(painter, box);
    painter.restore();
}

QPixmap ButtonImages::Image(int id) const
{
    QPixmap image(kWidth, kHeight);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Draw(painter, id, QRectF(0, 0, kWidth, kHeight));
    return image;
}

void ButtonImages::SetMusicFonts(const std::string& mainFamily, const std::string& secondFamily)
{
    m_mainFamily = mainFamily;
    m_secondFamily = secondFamily;
}

void DrawMusicSign(QPainter& painter, SymbolIndex sign, const QRectF& box, double fill)
{
    const SymbolEntry entry = FontSymbolMap::Lookup(sign);
    if ((entry.index & 0xFF) == 0) return;
    const auto& images = ButtonImages::Instance();
    // The music fonts place their signs in the private use area from U+F000.
    const QString text(QChar(0xF000 + (entry.index & 0xFF)));
    // Any non-empty font name selects the second family; the name itself is not used as a family.
    QFont font(
        QString::fromStdString(entry.fontName.empty() ? images.GetMainMusicFont() : images.GetSecondMusicFont()));
    font.setPixelSize(64);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF outline = path.boundingRect();
    if (outline.isEmpty()) return;
    const QRectF target = box.adjusted(1, 1, -1, -1);
    // The smaller ratio wins, so the sign fits both ways. A 30 by 20 box leaves a target of 28 by
    // 18; with fill 0.8, an outline 60 wide and 20 high gives 14.4 / 20 = 0.72 and 25.2 / 60 =
    // 0.42, so 0.42 is used.
    const double scale = std::min(target.height() * fill / outline.height(), target.width() * 0.9 / outline.width());
    painter.save();
    // The last transform reaches the points first: the outline's centre goes to the origin, is
    // scaled there, then moves to the target's centre.
    painter.translate(target.center());
    painter.scale(scale, scale);
    painter.translate(-outline.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(path);
    painter.restore();
}

void DrawButtonText(QPainter& painter, const QString& text, const QRectF& box, int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace qs
