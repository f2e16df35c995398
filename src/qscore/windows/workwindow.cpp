#include "qscore/windows/workwindow.h"

#include <QVBoxLayout>

#include "qscleancore/inotifier.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iqscontext.h"
#include "qscore/page/pagewindow.h"
#include "qscore/panes/guitartabpalette.h"
#include "qscore/panes/palette.h"
#include "qscore/panes/playwindow.h"
#include "qscore/panes/stavepalette.h"
#include "qscore/panes/symbolpalette.h"
#include "qscore/panes/trackpalette.h"

namespace qs {

WorkWindow::WorkWindow(IQSContext& context, INotifier& notifier, IPaletteHost& host, QWidget* parent)
    : QWidget(parent),
      m_playWindow(new PlayWindow(context, notifier, this)),
      m_pageWindow(new PageWindow(context, notifier, this))
{
    setObjectName("WorkWindow");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_playWindow);
    layout->addWidget(m_pageWindow);
    m_playWindow->setVisible(context.GetConfig()->GetInt("Layout.Player", 1) != 0);
    // Every palette hears which palette is current and which tool is, the
    // palette that caused the change included.
    m_connections.emplace_back(notifier.ConnectKey("QSBaseWnd.CurrentPalette", false, [this](const std::string& name) {
        for (auto* palette : m_palettes) palette->OnSetCurrentPalette(name);
    }));
    m_connections.emplace_back(notifier.ConnectKey("Context.MusicTool", false, [this](const std::string& tool) {
        for (auto* palette : m_palettes) palette->OnMusicToolChanged(tool);
    }));

    // The palettes, in the order they hear the relayed notifications; each
    // stays hidden until the user shows it.
    AdoptPalette(new StavePalette(this, context, notifier, host));
    AdoptPalette(new TrackPalette(this, context, notifier, host));
    AdoptPalette(new SymbolPalette(this, context, notifier, host));
    AdoptPalette(new GuitarTabPalette(this, context, notifier, host));
    for (auto* palette : m_palettes) palette->hide();
}

void WorkWindow::AdoptPalette(Palette* palette)
{
    m_palettes.push_back(palette);
    // The palette floats over the page, outside the layout.
    palette->raise();
}

} // namespace qs
