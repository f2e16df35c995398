#pragma once

#include "qscore/context/idialogmemory.h"
#include "qscore/context/idisplayrequests.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/isongtexts.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"

namespace qs {

// The one object through which every part of the program reaches the settings,
// the services and the current state. It is made of one interface per role, so
// that a part which needs only one role can take just that one:
// - IProgramServices: the song, the notifier, the undo manager, the configuration,
//   filters, control flags, the display list, the player's state and the folders;
// - IWindowPorts: the main and page windows, the current tool, the state factory;
// - ISongTexts: the song's texts and file name;
// - IEditSettings: snap, divisions, triplets, drag flags, edit mode, note lengths;
// - IViewSettings: zoom, colours, the page shown, redrawing and printing;
// - IPageGeometry: line gap, widths, stave font, page size and details, layout,
//   stave-title options, units;
// - IDialogMemory: the values and records dialogs keep between uses, the
//   chosen fonts, symbol and guitar tab;
// - ISupportLists: drum, patch and control lists, note names, texts, symbols
//   and guitar tabs;
// - IDisplayRequests: what the core asks of the display list and the current
//   tool (rebuild or empty the page's parts, whether the pointer drags).
class IQSContext : public IProgramServices,
                   public IWindowPorts,
                   public ISongTexts,
                   public IEditSettings,
                   public IViewSettings,
                   public IPageGeometry,
                   public IDialogMemory,
                   public ISupportLists,
                   public IDisplayRequests {
public:
    ~IQSContext() override = default;
};

} // namespace qs
