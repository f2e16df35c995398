// Writing in a big song: a song of 100,000 notes on 8 staves shown in the
// main window, where a note is placed with the note tool and a selection of
// 1,000 notes is dragged with the pointer, each from the mouse to the page
// painted again. The target is one screen refresh, under 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include <filesystem>
#include <memory>
#include <optional>

#include "common/logger.h"
#include "kit/bigsong.h"
#include "musicfonts.h"
#include "platform/dc.h"
#include "platform/outputdevicetypeof.h"
#include "qscore/context/currenttoolproperties.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/imusictool.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/musictooltype.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/iselectable.h"
#include "qscore/objects/objectfactory.h"
#include "qscore/page/pagewindow.h"
#include "qscore/panes/prototype.h"
#include "qscore/song/iselectlist.h"
#include "qscore/tools/musictoolmanager.h"
#include "qscore/windows/qsframewindow.h"
#include "qscore/windows/workwindow.h"

namespace {

constexpr int kNotes = 100000;
constexpr int kStaves = 8;
constexpr qs::Tick kNoteLength = 60;
constexpr int kSelected = 1000;
constexpr int kUndo = 24321;

// The big song in the main window, with the mouse driven over its page as a
// user drives it.
struct WritingWindow {
    qs::bench::BigSong big{kStaves};
    qs::MusicToolManager tools{&big.context, &big.notifier, {}};
    std::unique_ptr<qs::QSFrameWindow> frame;

    WritingWindow()
    {
        auto& context = big.context;
        context.KeepToolManager(&tools);
        context.ViewSettings().SetCurrentPage(1);
        context.LoadFonts();
        // Nothing may wait for a person.
        context.DialogMemory().SetDisableWarning(true);
        for (int s = 0; s < kStaves; ++s) {
            for (int i = 0; i < kNotes / kStaves; ++i)
                big.AddNote(s, i * kNoteLength, 30 + (i * 3 + s) % 11, kNoteLength);
        }
        big.Finish();
        big.song->SetCurrentTrack(big.tracks.front());
        frame = std::make_unique<qs::QSFrameWindow>(context, "");
        frame->resize(1000, 800);
        frame->show();
        tools.SetupConnections();
        Paint();
    }
    ~WritingWindow()
    {
        frame.reset();
        big.context.KeepToolManager(nullptr);
    }
    WritingWindow(const WritingWindow&) = delete;
    WritingWindow& operator=(const WritingWindow&) = delete;

    qs::PageWindow& Page() { return frame->GetWorkWindow().GetPageWindow(); }
    // What waits to be painted is painted, as the event loop would.
    void Paint()
    {
        QApplication::processEvents();
        benchmark::DoNotOptimize(Page().BackBuffer());
    }
    // Where a note of the pitch at the tick stands on the stave, in window pixels.
    QPoint PixelOfNote(qs::Tick tick, qs::NotePitch pitch, int stave)
    {
        std::optional<QPoint> at;
        Page().DrawOnPage([&](platform::Dc& dc) {
            const auto position = LayoutOf(big.context)
                                      ->CalcPosition(platform::OutputDeviceTypeOf(dc), tick, pitch,
                                                     big.staves[static_cast<std::size_t>(stave)], true);
            if (!position) return;
            if (const auto pixel = dc.LPtoDP(*position)) at = QPoint(pixel->x, pixel->y);
        });
        return at.value_or(QPoint(-1, -1));
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        auto* surface = Page().viewport();
        QMouseEvent event(type, QPointF(at), surface->mapToGlobal(QPointF(at)), button, buttons, {});
        QApplication::sendEvent(surface, &event);
    }
    void Move(QPoint at, Qt::MouseButtons buttons = Qt::NoButton)
    {
        Mouse(QEvent::MouseMove, at, Qt::NoButton, buttons);
    }
    void Press(QPoint at) { Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void Release(QPoint at) { Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    std::size_t NoteCount() { return big.song->GetNoteList().size(); }
};

// A click with a crotchet ready in the note tool, to the new note painted.
// The placement is undone between the measured clicks.
void BM_PlaceNoteToPageRepainted(benchmark::State& state)
{
    WritingWindow window;
    auto& context = window.big.context;
    context.Ports().SetCurrentTool(static_cast<int>(qs::MusicToolType::Note));
    const auto* properties = context.EditSettings().GetCurrentToolProperties();
    context.Ports().GetCurrentTool()->PrepareNewObject(
        qs::objectfactory::MakeNote(qs::PrototypeServices(context), qs::Tick{240}, properties->orientation, false,
                                    properties->headType, properties->accent, properties->sharpOrFlat, 0));
    const QPoint at = window.PixelOfNote(480, 46, 0);
    window.Move(at);
    const std::size_t before = window.NoteCount();
    int placed = 0;
    for (auto _ : state) {
        window.Press(at);
        window.Release(at);
        window.Paint();
        state.PauseTiming();
        if (window.NoteCount() == before + 1) ++placed;
        window.frame->DispatchCommand(kUndo);
        window.Paint();
        window.Move(at + QPoint(1, 0));
        window.Move(at);
        state.ResumeTiming();
    }
    if (placed != static_cast<int>(state.iterations())) state.SkipWithError("a click placed no note");
    state.counters["notes"] = static_cast<double>(before);
}
BENCHMARK(BM_PlaceNoteToPageRepainted)->Unit(benchmark::kMillisecond)->Iterations(30);

// The first notes of the song selected, 1,000 of them, the first on the page
// pressed and dragged four staff steps up and back in turn: the press, four
// moves of the drag image, the drop and the page painted again.
void BM_DragSelectionToPageRepainted(benchmark::State& state)
{
    WritingWindow window;
    auto& context = window.big.context;
    context.Ports().SetCurrentTool(qs::IMusicTool::kPointer);
    const auto song = window.big.song;
    std::shared_ptr<qs::IMusicObjectView> pressed;
    int selected = 0;
    for (const auto& [key, object] : song->GetNoteList()) {
        auto note = std::dynamic_pointer_cast<qs::IMusicObjectView>(object);
        if (!note || !note->IsNote()) continue;
        if (!pressed && note->GetStave() == window.big.staves.front() && note->GetTick() > 0) pressed = note;
        song->GetSelectList().AddObject(std::dynamic_pointer_cast<qs::ISelectable>(object));
        if (++selected == kSelected) break;
    }
    window.Paint();
    if (!pressed) {
        state.SkipWithError("no note to press");
        return;
    }
    int step = 4;
    for (auto _ : state) {
        const QPoint from = window.PixelOfNote(pressed->GetTick(), pressed->GetPitch(), 0);
        const QPoint to = window.PixelOfNote(pressed->GetTick(), pressed->GetPitch() + step, 0);
        window.Press(from);
        for (int i = 1; i <= 4; ++i) window.Move(from + (to - from) * i / 4, Qt::LeftButton);
        window.Release(to);
        window.Paint();
        step = -step;
    }
    state.counters["selected"] = song->GetSelectList().GetCount();
}
BENCHMARK(BM_DragSelectionToPageRepainted)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    qs::bench::UseOffscreenUnlessSet();
    QApplication application(argc, argv);
    return qs::bench::RunWithMusicFonts(argc, argv, "bench_placeanddrag");
}
