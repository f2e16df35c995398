#pragma once

#include <QApplication>
#include <QTest>

#include <string>

#include "qscore/panes/palette.h"
#include "qscore/panes/palettelist.h"
#include "qscore/windows/workwindow.h"
#include "ui/toolfixture.h"

namespace qs::test {

// The main window over the kit's song, with one of the work window's palettes
// shown and its list worked by the mouse as a user would.
class ListPaletteFixture : public ToolFixture {
protected:
    template <class PaletteType>
    PaletteType& Show(const std::string& title)
    {
        for (auto* palette : frame->GetWorkWindow().GetPalettes()) {
            if (palette->GetTitle() != title) continue;
            palette->move(400, 40);
            palette->show();
            palette->raise();
            QApplication::processEvents();
            return dynamic_cast<PaletteType&>(*palette);
        }
        throw std::logic_error("no palette " + title);
    }

    // Presses the palette at the point (its own coordinates), drags by the
    // distance and lets go, as a hand would on its edge or title bar.
    static void DragFrom(Palette& palette, QPoint from, QPoint by)
    {
        QTest::mousePress(&palette, Qt::LeftButton, {}, from);
        // The palette follows the pointer on the screen, whatever it moves.
        const QPoint start = palette.mapToGlobal(from);
        const QPointF to(from + by);
        QMouseEvent move(QEvent::MouseMove, to, QPointF(start + by), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&palette, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, QPointF(start + by), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(&palette, &release);
    }
    // Drags the palette's bottom-right corner by the distance.
    static void DragCorner(Palette& palette, QPoint by)
    {
        DragFrom(palette, {palette.width() - 1, palette.height() - 1}, by);
    }

    static QPoint PointOfLine(PaletteList& list, int row) { return list.visualItemRect(list.item(row)).center(); }
    static int RowOf(PaletteList& list, const std::string& line)
    {
        const auto lines = list.Lines();
        for (std::size_t row = 0; row < lines.size(); ++row) {
            if (lines[row] == line) return static_cast<int>(row);
        }
        ADD_FAILURE() << "no line " << line;
        return 0;
    }
    // A click on the line, as the user chooses it.
    static void ChooseLine(PaletteList& list, const std::string& line)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, PointOfLine(list, RowOf(list, line)));
    }
    static void DoubleClickLine(PaletteList& list, const std::string& line)
    {
        const QPoint at = PointOfLine(list, RowOf(list, line));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    }
    // The ids of the dialogs run since the last call.
    std::vector<int> DialogsRun()
    {
        std::vector<int> ids;
        for (std::size_t i = m_promptsSeen; i < interaction.Prompts().size(); ++i) {
            if (interaction.Prompts()[i].kind == Prompt::Kind::Dialog) ids.push_back(interaction.Prompts()[i].dialogId);
        }
        m_promptsSeen = interaction.Prompts().size();
        return ids;
    }

private:
    std::size_t m_promptsSeen{0};
};

} // namespace qs::test
