#include <QTimer>

#include <string>

#include "qscleancore/inotifier.h"
#include "qscore/panes/ornamentpalette.h"
#include "qscore/panes/palette.h"
#include "qscore/windows/palettetable.h"
#include "qscore/windows/qsframewindow.h"
#include "qscore/windows/workwindow.h"

namespace qs {

namespace {

// The palette commands the single-letter keys give: F flips the stem of the
// next note, O steps to the next ornament.
constexpr int kFlipStemKey = 32780;
constexpr int kNextOrnamentKey = 32793;
constexpr int kFlipStemCommand = 2112;

} // namespace

void QSFrameWindow::SetCurrentPalette(Palette* palette)
{
    if (palette == m_currentPalette) return;
    m_currentPalette = palette;
    m_notifier.Notify("QSBaseWnd.CurrentPalette", palette != nullptr ? palette->GetTitle() : std::string());
}

Palette* QSFrameWindow::GetCurrentPalette() const { return m_currentPalette; }

void QSFrameWindow::PostCommand(int id)
{
    // After the click that asked for it has finished, as a posted message
    // would; the window as the timer's context drops it if the window goes.
    QTimer::singleShot(0, this, [this, id] { DispatchCommand(id); });
}

void QSFrameWindow::AddPaletteCommands()
{
    m_commands.Add(410, {"&Cascade Palettes", "", [this] { m_workWindow->CascadePalettes(); }});
    // A toggle whose palette is not there is greyed; its check mark shows
    // whether the palette is shown.
    for (const auto& entry : PaletteTable()) {
        const std::string title = entry.title;
        const auto exists = [this, title] { return m_workWindow->FindPalette(title) != nullptr; };
        const auto shown = [this, title] {
            const auto* palette = m_workWindow->FindPalette(title);
            return palette != nullptr && !palette->isHidden();
        };
        const auto toggle = [this, title] {
            if (m_workWindow->TogglePalette(title)) m_notifier.Notify("Config.ImportantChange", "");
        };
        m_commands.Add(entry.toggleCommand, {entry.menuText, "", toggle, exists, false, shown});
    }
    // F reaches the note palette at once; O waits until the key press is over.
    m_commands.Add(kFlipStemKey, {"", "", [this] { m_workWindow->FindPalette("Notes")->RunCommand(kFlipStemCommand); },
                                  [this] { return m_workWindow->FindPalette("Notes") != nullptr; }});
    m_commands.Add(kNextOrnamentKey, {"", "", [this] { PostCommand(OrnamentPalette::kNextOrnamentCommand); },
                                      [this] { return m_workWindow->FindPalette("Ornaments") != nullptr; }});
}

} // namespace qs
