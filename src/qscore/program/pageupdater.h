#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "common/actiontype.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "common/tickrange.h"
#include "qscleancore/keptconnections.h"
#include "qscore/program/pendingdisplaychanges.h"

namespace platform {
class Dc;
} // namespace platform

namespace qs {

class INotifier;
class IPersistable;
class IQSContext;

// Brings the page that the context's display list holds up to date with the
// song, the one way every edit reaches the screen, the printer or a file. The
// changes the song announces are gathered as they come; when the edit's undo
// step ends each changed object's parts are made again, once however often it
// was announced; a page that must be laid out again is laid out and built
// once, before anything of it is drawn. The display list tells its surface
// where its parts changed, and the window only repaints there.
class PageUpdater {
public:
    // Gathers what the notifier announces from now on; both outlive the updater.
    PageUpdater(IQSContext& context, INotifier& notifier);

    // Told when the first change comes in after the last ApplyChanges, so that
    // the window runs FinishEdit once its event loop comes back: one edit
    // announces many objects, and all are done together. Not told while a
    // caller holds the request.
    void SetOnPending(std::function<void()> onPending) { m_onPending = std::move(onPending); }
    // A caller that finishes an edit itself as soon as it returns (the page
    // window around a tool's handling of the mouse) holds that request while
    // the edit runs. The outermost release answers whether the edit left
    // changes to apply, which the caller then does with FinishEdit.
    void HoldFinishRequest() { ++m_finishHolds; }
    [[nodiscard]] bool ReleaseFinishRequest();
    // While set, nothing announced is gathered: whoever sets it has the whole
    // page built afterwards (a file read, an undo replay, an automatic layout).
    void SetSuppressed(bool suppressed) { m_suppressed = suppressed; }
    [[nodiscard]] bool IsSuppressed() const { return m_suppressed; }
    [[nodiscard]] bool HasPendingChanges() const { return !m_pending.IsEmpty(); }

    // Makes the parts of every object changed since the last call again;
    // nothing when the page is to be built whole anyway.
    void ApplyChanges();
    // The command that made the changes has returned: its undo step ends,
    // which applies them, and changes made outside any step are applied too.
    void FinishEdit();
    // Lays out and builds the current page when the display list asks for it,
    // measuring on the device context; true when it did.
    bool UpdatePage(platform::Dc& measure);
    // Lays out the current page for the device context's kind of device (or
    // the one given) and builds its parts, measuring texts on it.
    void BuildPage(platform::Dc& dc);
    void BuildPage(platform::Dc& dc, OutputDeviceType device);

private:
    void OnObjectChange(ActionType action, const IPersistable* object);
    // Keeps the change for ApplyChanges, or asks for the page to be built
    // again once there are too many; true when it is the first one pending.
    [[nodiscard]] bool Gather(ActionType action, const IPersistable& object);
    void OnStepEnded(const TickRange& range);
    void OnEditRebuild();
    // An object changed brings the objects drawn by it along: a note its
    // beam and curves, a beam its notes' stems and the curves on them.
    void AddReadersOfChanged();
    [[nodiscard]] bool InStep() const;
    // The ticks of a step that ended without a notice of its own; once.
    [[nodiscard]] std::optional<TickRange> TakeUntoldStep() const;
    // Where the coming build may start laying out: none for the whole page.
    [[nodiscard]] std::optional<Tick> ChangedFrom() const;
    void BuildPage(platform::Dc& dc, OutputDeviceType device, std::optional<Tick> changedFrom);

    IQSContext& m_context;
    INotifier& m_notifier;
    PendingDisplayChanges m_pending;
    std::function<void()> m_onPending;
    int m_finishHolds{0};
    bool m_suppressed{false};
    // What the edits since the page was last built tell of where they
    // changed it: the first tick the ended steps recorded, how many of the
    // display list's requests for a build those steps cover, and whether a
    // change came outside any step, whose ticks nobody knows.
    std::optional<Tick> m_changedFrom;
    std::uint64_t m_coveredRebuilds{0};
    bool m_outsideStep{false};
    bool m_wholePage{false};
    // An End of Song mark was filed, moved or removed since the changes were
    // last applied; the page's build itself moves none that counts.
    bool m_songEndChanged{false};
    bool m_building{false};
    // A build of the page was asked for in place of the changes gathered:
    // later ones are not gathered until it is built or the changes are applied.
    bool m_pageAsked{false};
    // Below this many changes the page is never built again for their number.
    static constexpr std::size_t kFewChanges = 2048;
    KeptConnections m_connections;
};

} // namespace qs
