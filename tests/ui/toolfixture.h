#pragma once

#include <QApplication>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/outputdevicetypeof.h"
#include "qscore/context/imusictool.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/ipageparts.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/page/pagewindow.h"
#include "qscore/song/iundo.h"
#include "qscore/tools/musictoolbase.h"
#include "qscore/windows/workwindow.h"
#include "testsupport/memorymidioutput.h"
#include "ui/commandids.h"
#include "ui/framefixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs::test {

// The main window over sixteen crotchets, with the mouse driven over its
// page window as a user would.
class ToolFixture : public FrameFixture {
protected:
    // What the current tool places or drags now; none without a tool.
    std::shared_ptr<MusicObjectImpl> DragObject()
    {
        const auto tool = std::dynamic_pointer_cast<const MusicToolBase>(context.Ports().GetCurrentTool());
        return tool != nullptr ? tool->GetDragObject() : nullptr;
    }
    // The same as every score object is read, for a test that only reads it.
    std::shared_ptr<const IMusicObjectView> DragView();
    // A slur from the last beat of the first line of crotchets to the second
    // beat of the next, one over the next break, and a tie over the first
    // break, left unselected; the first slur.
    std::shared_ptr<MusicObjectImpl> CurvesOverLineBreaks();
    ToolFixture()
    {
        // The tools warn and ask through the main window, as in the program.
        context.KeepToolManager(&editingTools);
        editingTools.SetCurrentTool(IMusicTool::kPointer);
        editingTools.SetupConnections();
        context.ViewSettings().SetZoomScale(1.0, 1);
        context.ViewSettings().SetZoomIncrement(20);
        Settle();
        // The song as the user finds it: nothing to undo, nothing changed.
        song->ClearUndo();
        undoManager.ResetOperation();
    }
    ~ToolFixture() override
    {
        frame.reset();
        context.KeepToolManager(nullptr);
    }

    PageWindow& Page() { return frame->GetWorkWindow().GetPageWindow(); }
    QWidget* Surface() { return Page().viewport(); }
    // Paints what waits to be painted, as the event loop would.
    void Settle()
    {
        QApplication::processEvents();
        (void)Page().BackBuffer();
    }

    std::shared_ptr<IMusicTool> ChooseTool(int tool)
    {
        context.Ports().SetCurrentTool(tool);
        return context.Ports().GetCurrentTool();
    }

    // The window pixel of a page point.
    QPoint PixelOf(geom::Point<int> point)
    {
        std::optional<geom::Point<int>> pixel;
        Page().DrawOnPage([&](platform::Dc& dc) { pixel = dc.LPtoDP(point); });
        return pixel ? QPoint(pixel->x, pixel->y) : QPoint(-1, -1);
    }
    // Where a note of the pitch at the tick stands on the stave (the song's
    // first when none is named), in window pixels.
    QPoint PixelOfNote(Tick tick, NotePitch pitch, const std::shared_ptr<Stave>& on = nullptr)
    {
        std::optional<geom::Point<int>> at;
        Page().DrawOnPage([&](platform::Dc& dc) {
            const auto position =
                LayoutOf(context)->CalcPosition(platform::OutputDeviceTypeOf(dc), tick, pitch, on ? on : stave, true);
            if (position) at = *position;
        });
        return at ? PixelOf(*at) : QPoint(-1, -1);
    }
    // Where the page shows the object's first part that a click can hit, in window pixels.
    QPoint PixelOfObject(const IPartOwner& object)
    {
        std::optional<geom::Point<int>> at;
        DisplayListOf(context)->ForEachIf(
            [&](const std::shared_ptr<IDisplayable>& part) {
                if (!at) at = part->GetPosition();
            },
            [&](const std::shared_ptr<IDisplayable>& part) {
                const auto p = part->GetPosition();
                return part->GetMusicObject().get() == &object && part->HitTest({p.x - 1, p.y - 1, p.x + 1, p.y + 1});
            });
        return at ? PixelOf(*at) : QPoint(-1, -1);
    }

    void Move(QPoint at, Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers keys = {})
    {
        QMouseEvent event(QEvent::MouseMove, QPointF(at), Surface()->mapToGlobal(QPointF(at)), Qt::NoButton, buttons,
                          keys);
        QApplication::sendEvent(Surface(), &event);
    }
    void Press(QPoint at, Qt::KeyboardModifiers keys = {}) { QTest::mousePress(Surface(), Qt::LeftButton, keys, at); }
    void Release(QPoint at, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseRelease(Surface(), Qt::LeftButton, keys, at);
    }
    // A press, moves in steps to the end and a release, as a hand drags.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {})
    {
        Press(from, keys);
        constexpr int kSteps = 4;
        for (int i = 1; i <= kSteps; ++i) Move(from + (to - from) * i / kSteps, Qt::LeftButton, keys);
        Release(to, keys);
    }

    MusicToolManager editingTools{&context, &notifier,
                                  [this](const std::string& text, IQSBaseWindow::CanDisableWarning canDisable,
                                         const std::function<bool()>& isEnabled,
                                         const std::function<void(bool)>& setEnabled) {
                                      return frame->Warning(text, canDisable, isEnabled, setEnabled);
                                  }};

    // The page shows nothing that painting it anew would not draw: no image,
    // outline or line a tool or the player drew over it is left behind.
    void ExpectNothingLeftOnPage()
    {
        Settle();
        const QImage shown = Page().BackBuffer().copy();
        Page().Invalidate(false);
        EXPECT_EQ(Page().BackBuffer(), shown);
    }

    // The page's parts, each as its owner, kind, line and place, in an order
    // of their own: a part remade after an edit is drawn last, and the page
    // built whole is compared with it part for part, not in drawing order.
    std::vector<std::string> ListedParts()
    {
        std::vector<std::string> listed;
        for (const auto& part : DisplayListOf(context)->GetObjects()) {
            if (!part) continue;
            const auto* owner = part->GetOwner();
            const auto line = part->GetRuler();
            const auto at = part->GetPosition();
            const auto box = part->GetRect();
            listed.push_back(fmt::format(
                "{} tick {} pitch {} part {} line {} at {},{} box {},{},{},{}", owner ? owner->GetClassNumber() : -1,
                owner ? owner->GetTick() : -1, owner ? owner->GetPitch() : -1, static_cast<int>(part->GetType()),
                line ? line->GetStartTick() : -1, at.x, at.y, box.left, box.top, box.right, box.bottom));
        }
        std::ranges::sort(listed);
        return listed;
    }
    // Signs of one colour are drawn together, after the lines of that colour
    // drawn between them, so where two edges of one colour overlap a repaint
    // of a small area may round a level or two off a whole page's paint; any
    // more is a difference a user sees: a part of another colour, or a
    // handle, drawn over or under another.
    static bool Differ(QRgb a, QRgb b)
    {
        constexpr int kRounding = 2;
        return std::abs(qRed(a) - qRed(b)) > kRounding || std::abs(qGreen(a) - qGreen(b)) > kRounding ||
               std::abs(qBlue(a) - qBlue(b)) > kRounding;
    }
    // View > Refresh: the page built anew from the song.
    void Refresh()
    {
        EXPECT_TRUE(frame->DispatchCommand(kRefreshPage));
        Settle();
    }
    // What the page holds and shows now is what it holds and shows once View >
    // Refresh builds it anew: the same parts on the same lines, the same pixels.
    void ExpectShownAsRefreshShows(const std::string& what)
    {
        Settle();
        const auto parts = ListedParts();
        const QImage shown = Page().BackBuffer().copy();
        ASSERT_TRUE(frame->DispatchCommand(kRefreshPage));
        Settle();
        const QImage refreshed = Page().BackBuffer().copy();
        const auto rebuilt = ListedParts();
        std::vector<std::string> onlyShown;
        std::vector<std::string> onlyRebuilt;
        std::ranges::set_difference(parts, rebuilt, std::back_inserter(onlyShown));
        std::ranges::set_difference(rebuilt, parts, std::back_inserter(onlyRebuilt));
        EXPECT_TRUE(onlyShown.empty() && onlyRebuilt.empty())
            << what << " shows parts that Refresh builds otherwise:\n  shown "
            << fmt::format("{}", fmt::join(onlyShown, "\n  shown ")) << "\n  built "
            << fmt::format("{}", fmt::join(onlyRebuilt, "\n  built "));
        ASSERT_EQ(shown.size(), refreshed.size());
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                differing += Differ(shown.pixel(x, y), refreshed.pixel(x, y)) ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << what << " is not shown as a Refresh shows it";
        if (differing != 0) {
            shown.save(QString::fromStdString(ShownPicture(what).string()));
            refreshed.save(QString::fromStdString(ShownPicture(what + "_refreshed").string()));
        }
    }

    std::string UndoCaption() { return undoManager.GetUndo().GetUndoCaption(); }
    void SaveShown(const std::string& name)
    {
        Settle();
        EXPECT_TRUE(Page().BackBuffer().save(QString::fromStdString(ShownPicture(name).string())));
    }
};

} // namespace qs::test
