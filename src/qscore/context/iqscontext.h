#pragma once

namespace qs {

class IDialogMemory;
class IDisplayRequests;
class IEditSettings;
class IPageGeometry;
class IProgramServices;
class ISongTexts;
class ISupportLists;
class IViewSettings;
class IWindowPorts;

// The one object through which every part of the program reaches the settings,
// the services and the current state. It hands out one interface per role, and
// a caller names the role it uses and includes only that role's header:
// - Services(): the notifier, the configuration, filters, control flags, the
//   player's state and the folders;
// - Ports(): the main and page windows, the current tool, the state factory;
// - SongTexts(): the song's texts and file name;
// - EditSettings(): snap, divisions, triplets, drag flags, edit mode, note lengths;
// - ViewSettings(): zoom, colours, the page shown, redrawing and printing;
// - PageGeometry(): line gap, widths, stave font, page size, stave-title
//   options, units;
// - DialogMemory(): the values and records dialogs keep between uses, the
//   chosen fonts, symbol and guitar tab;
// - SupportLists(): drum, patch and control lists, note names, texts, symbols
//   and guitar tabs;
// - DisplayRequests(): what the core asks of the display list and the current
//   tool (rebuild or empty the page's parts, whether the pointer drags).
// The current song, the page's layout and its display list are roles of the
// areas that declare them (song/icurrentsong.h, layout/ipagelayout.h,
// display/ipageparts.h), found with FindRole.
class IQSContext {
public:
    virtual ~IQSContext() = default;

    [[nodiscard]] virtual IProgramServices& Services() = 0;
    [[nodiscard]] virtual const IProgramServices& Services() const = 0;
    [[nodiscard]] virtual IWindowPorts& Ports() = 0;
    [[nodiscard]] virtual const IWindowPorts& Ports() const = 0;
    [[nodiscard]] virtual ISongTexts& SongTexts() = 0;
    [[nodiscard]] virtual const ISongTexts& SongTexts() const = 0;
    [[nodiscard]] virtual IEditSettings& EditSettings() = 0;
    [[nodiscard]] virtual const IEditSettings& EditSettings() const = 0;
    [[nodiscard]] virtual IViewSettings& ViewSettings() = 0;
    [[nodiscard]] virtual const IViewSettings& ViewSettings() const = 0;
    [[nodiscard]] virtual IPageGeometry& PageGeometry() = 0;
    [[nodiscard]] virtual const IPageGeometry& PageGeometry() const = 0;
    [[nodiscard]] virtual IDialogMemory& DialogMemory() = 0;
    [[nodiscard]] virtual const IDialogMemory& DialogMemory() const = 0;
    [[nodiscard]] virtual ISupportLists& SupportLists() = 0;
    [[nodiscard]] virtual const ISupportLists& SupportLists() const = 0;
    [[nodiscard]] virtual IDisplayRequests& DisplayRequests() = 0;
    [[nodiscard]] virtual const IDisplayRequests& DisplayRequests() const = 0;
};

} // namespace qs
