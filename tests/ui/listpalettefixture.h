#pragma once

#include <QApplication>
#include <QSizeGrip>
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

    // Drags the palette's size grip by the distance, as a hand would.
    static void DragSizeGrip(Palette& palette, QPoint by)
    {
        auto* grip = palette.findChild<QSizeGrip*>();
        ASSERT_NE(grip, nullptr);
        const QPoint from = grip->rect().center();
        QTest::mousePress(grip, Qt::LeftButton, {}, from);
        const QPointF to(from + by);
        QMouseEvent move(QEvent::MouseMove, to, grip->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(grip, &move);
        QTest::mouseRelease(grip, Qt::LeftButton, {}, from + by);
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
