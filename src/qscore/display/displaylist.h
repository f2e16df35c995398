#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/displayobjecttype.h"
#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "common/musictypes.h"
#include "platform/dc.h"
#include "qscleancore/keptconnections.h"
#include "qscore/display/lineparts.h"
#include "qscore/display/pagesettings.h"
#include "qscore/display/partbands.h"

namespace qs::win {
class BaseDeviceContext;
}

namespace qs {

class IDisplayable;
class IPartOwner;
class IDrawable;
class INotifier;
class IPageSurface;
class IPartsMaker;
class IQSContext;
struct CursorPos;

// The display objects of the page the page window shows. It keeps them in
// the order they came in (a refreshed object goes to the end, so it draws on
// top), draws them on any device, finds the part under the mouse and selects
// by rectangle.
class DisplayList {
public:
    using Objects = std::vector<std::shared_ptr<IDisplayable>>;
    using Action = std::function<void(const std::shared_ptr<IDisplayable>&)>;
    using Predicate = std::function<bool(const std::shared_ptr<IDisplayable>&)>;
    using HitCallback = std::function<void(const std::shared_ptr<IDisplayable>&, DisplayObjectType)>;

    // Both may be null (a list that only holds objects). The notifier's
    // song, track and division changes mark the page for rebuilding.
    DisplayList(IQSContext* context, INotifier* notifier);

    // The parts in drawing order. A removed part of a long list leaves an
    // empty entry until the list is closed up: readers skip empty entries.
    const Objects& GetObjects() const;
    // The page build appends the whole page here.
    Objects& GetObjects();
    int GetCount() const;

    // When set, the next paint lays the page out and rebuilds every display object.
    bool GetRebuild() const { return m_rebuild != Rebuild::None; }
    void SetRebuild(bool rebuild) { m_rebuild = rebuild ? Rebuild::Whole : Rebuild::None; }
    // Whether only the song's edits asked for the coming build, which may
    // then keep the lines above the first one they changed; and how many
    // times they asked, so that a request after their ticks were known is told.
    [[nodiscard]] bool IsRebuildForEdits() const { return m_rebuild == Rebuild::ForEdits; }
    [[nodiscard]] std::uint64_t EditRebuilds() const { return m_editRebuilds; }

    // Line by line, as the page's last build made them.
    [[nodiscard]] const std::vector<LineParts>& GetLineParts() const { return m_lineParts; }

    // Where a build of the whole page puts what it makes: the parts in
    // drawing order, and those of each line.
    struct PageBuild {
        Objects& parts;
        std::vector<LineParts>& lines;
    };
    // Empties the list as flush does and takes the request for a build as
    // answered, before the build makes anything: the old page's parts are
    // let go of first, and a request made while the build runs asks for the
    // next one. The build appends its parts and lines to what is handed back.
    [[nodiscard]] PageBuild StartPageBuild();

    // The page window that changes are invalidated on; null when none shows the page.
    void SetSurface(IPageSurface* surface) { m_surface = surface; }
    // What makes an object's parts again when it changes; without one a
    // changed object shows no parts until the page is built again.
    void SetPartsMaker(const IPartsMaker* maker) { m_partsMaker = maker; }

    // Drops every display object and marks the page for rebuilding.
    void flush();

    // A change to the object with the id. Its parts are found by the object
    // itself where the caller still has it (its id may have changed since the
    // parts were made), else by the id they were filed under; never by
    // looking through the page.
    void RefreshObject(int id, const std::shared_ptr<const IPartOwner>& object = nullptr);
    void AddObjectToDisplay(int id, const std::shared_ptr<const IPartOwner>& object = nullptr);
    void ClearObjectFromDisplay(int id, const std::shared_ptr<const IPartOwner>& object = nullptr);
    void ClearObjectFromDisplay(const std::shared_ptr<const IPartOwner>& object);
    void ShowObjectOnDisplay(const std::shared_ptr<IPartOwner>& object);

    // The whole page (printing, export, a page as a picture).
    void ShowObjects(platform::Dc& dc);
    // What meets the rectangle (logical units): the page window's repaint.
    void ShowObjects(platform::Dc& dc, const geom::Rect<int>& rect);

    // A large repaint of the rectangle (logical units) in horizontal bands
    // painted at once on several threads: each band's rows in logical units,
    // top to bottom, and how far each reaches into its neighbours. Made on
    // the list's own thread, which then lends the list and the song to the
    // bands and waits for them: each band surveys its parts, and once every
    // survey is taken (PartBands::TakeSurveys) each draws them. A repaint
    // whose parts include one that changes the program's state while it
    // draws (a grace note halves the context's measures) is not drawn in
    // bands.
    [[nodiscard]] PartBands PrepareBands(const geom::Rect<int>& rect, const std::vector<geom::Rect<int>>& bands,
                                         int overlap) const;
    // Runs on any thread while the list's own thread waits; writes only the band's survey.
    void SurveyBand(PartBands& bands, std::size_t band) const;
    // One band's parts, each drawn as ShowObjects draws it; runs on any
    // thread while the list's own thread waits, and changes nothing of the list.
    void ShowBand(platform::Dc& dc, const PartBands& bands, std::size_t band) const;
    // What ShowObjects draws over the parts (handles, the selection), on the
    // list's own thread once the bands are done.
    void ShowOverlays(platform::Dc& dc, const geom::Rect<int>& rect);

    void DrawObjects(const Action& action, const Predicate& predicate);
    // Every part of the object that the page marks with a handle when the
    // object is selected, where the page's paint draws them: a spanning
    // object's start and end, a tie's curve and both its ends. None for an
    // object without parts here.
    void ApplyToHandles(const IPartOwner* object, const Action& action);
    // Found through the index, never by walking the page.
    [[nodiscard]] std::shared_ptr<IDisplayable> WholePartOf(const IPartOwner* owner) const;
    void ForEachIf(const Action& action, const Predicate& predicate);
    // Every part, in the order the page draws them.
    void ForEachInDrawOrder(const Action& action) const;

    // The first display object hit by the pick rectangle at its anchor, in
    // list order; failing that, the first whose ink the rectangle meets.
    std::shared_ptr<IDisplayable> FindHit(const geom::Rect<int>& pickArea, const HitCallback& callback) const;
    std::shared_ptr<IDisplayable> HitTest(const geom::Rect<int>& pickArea) const;
    // What a double click takes: the part hit, or else the staff whose lines
    // the pick rectangle meets.
    std::shared_ptr<IDisplayable> DoubleClickHit(const geom::Rect<int>& pickArea) const;
    // The light images of the selected objects that go along with the dragged
    // part: each moved by the cursor's tick offset and, over the dragged
    // object's own stave, by the pitch offset in staff steps. Changes nothing.
    // The parts and their places on the staff are gathered at a drag's first
    // image and kept while the same drag goes on over an unchanged page.
    void DragSelectedObjects(platform::Dc& dc, const CursorPos& cursor, DeltaPitch delta,
                             const std::shared_ptr<IDisplayable>& dragged) const;
    // A new press starts a new drag, and a drop ends one, whatever the
    // selection became meanwhile.
    void ForgetDragImages() const { m_dragImages.reset(); }

    // Normalises the rectangle in place and adds every whole object strictly
    // inside it to the song's selection.
    void SelectObjectsInRect(geom::Rect<int>& rect);

private:
    // Where the parts of one object lie in the list, the first and the last,
    // and the id the object had when they were indexed.
    struct Span {
        std::size_t first;
        std::size_t last;
        int filedId;
    };

    // A selected part whose image follows a drag, with its place on the staff
    // under the clef in force where it stands.
    struct DragImagePart {
        std::shared_ptr<IDisplayable> part;
        IDrawable* drawable;
        std::shared_ptr<IPartOwner> object;
        DisplayPitch staffPosition;
        bool keepsPitch;
    };
    struct DragImages {
        const IDisplayable* dragged{nullptr};
        geom::Point<int> mouseDown;
        std::uint64_t generation{0};
        int selected{0};
        std::vector<DragImagePart> parts;
    };

    enum class Rebuild { None, ForEdits, Whole };

    void MarkForRebuild();
    void MarkForEdits();
    // The lines from the edit's ticks on are laid out again and the window painted anew.
    void MarkLinesForRebuild();
    void AppendParts(const std::shared_ptr<IPartOwner>& object);
    // Repaints where the object's parts at those places in the list lie.
    void ShowParts(const std::shared_ptr<IPartOwner>& object, const std::vector<std::size_t>& places);
    void RemoveParts(const std::shared_ptr<const IPartOwner>& object, bool eraseWhenSelected);
    // Parts appended since the last look join the index.
    void IndexNewParts() const;
    [[nodiscard]] std::vector<std::size_t> PlacesOf(const IPartOwner* owner) const;
    // The object whose parts are on the page: the one given, else one filed under the id.
    [[nodiscard]] std::shared_ptr<IPartOwner> FindOwner(int id, const IPartOwner* object) const;
    [[nodiscard]] std::shared_ptr<IPartOwner> OwnerWithId(int id) const;
    [[nodiscard]] std::shared_ptr<IPartOwner> OwnerOfSpan(const IPartOwner* owner) const;
    void CloseHoles() const;
    // Every selected part's handle, or those whose box or handle meets the region.
    void HighlightSelection(platform::Dc& dc, const geom::Rect<int>* region);
    // The places of the parts whose box meets the region (every part
    // without one), in the order a build of the whole page draws them.
    [[nodiscard]] std::vector<std::size_t> DrawSequence(const geom::Rect<int>* region) const;
    // Puts the places, given in the list's order, in the order a build of
    // the whole page draws their parts.
    void InBuildOrder(std::vector<std::size_t>& places) const;
    // The parts at the places of the sequence whose box meets the region, in
    // that order; with bands, those meeting the band, and a part that other
    // bands draw too under its lock.
    void DrawPartsMeeting(platform::Dc& dc, const std::vector<std::size_t>& sequence, const geom::Rect<int>& region,
                          const std::optional<PageSettings>& settings, int extents, const PartBands* bands,
                          std::size_t band) const;
    void DrawOverParts(platform::Dc& dc, const geom::Rect<int>& region);
    // The lock under which a band draws a part that other bands draw too.
    [[nodiscard]] std::unique_lock<std::mutex> LockSharedPart(const IDisplayable& part) const;
    // The parts' boxes, normalised, in the list's order; brought up to date
    // with the parts appended since.
    const std::vector<geom::Rect<int>>& PartRects() const;
    int ShowObjectExtentsFlags() const;
    // Read once for all the parts of a paint; none without a context.
    [[nodiscard]] std::optional<PageSettings> ReadPageSettings() const;
    win::BaseDeviceContext MusicScope(platform::Dc& dc) const;
    // Whether the pick rectangle meets the box of what the part shows on
    // the page window; the part's drawn box stands for it where no window
    // can draw it.
    [[nodiscard]] bool InkMeets(IDisplayable& part, const geom::Rect<int>& pickArea) const;

    IQSContext* m_context;
    INotifier* m_notifier;
    IPageSurface* m_surface{nullptr};
    const IPartsMaker* m_partsMaker{nullptr};
    Rebuild m_rebuild{Rebuild::Whole};
    std::uint64_t m_editRebuilds{0};
    std::vector<LineParts> m_lineParts;
    // An edit finds its object's parts through the index, not by walking the
    // page's many thousands; removed parts leave holes (null) until closed.
    mutable Objects m_displayObjects;
    mutable std::size_t m_holes{0};
    mutable std::unordered_map<const IPartOwner*, Span> m_spans;
    // By the id each object had when its parts were indexed; a copy may
    // stand beside its original under the same id.
    mutable std::unordered_multimap<int, const IPartOwner*> m_owners;
    mutable std::size_t m_indexed{0};
    mutable std::vector<geom::Rect<int>> m_rects;
    // Where the parts made again since the page's build begin: those before
    // stand in the order the build drew them, those from here on in the
    // order they were made again, each object's together.
    static constexpr std::size_t kNoneRemade = static_cast<std::size_t>(-1);
    mutable std::size_t m_remadeFrom{kNoneRemade};
    // Counts the changes to the list of parts, so that what was gathered from it is known to be current.
    mutable std::uint64_t m_generation{0};
    mutable std::optional<DragImages> m_dragImages;
    // Parts share them by their address: bands seldom draw the same part at once.
    mutable std::array<std::mutex, 64> m_sharedPartLocks;
    // Dropped with the list, so a notifier that outlives it never calls into it.
    KeptConnections m_connections;
};

} // namespace qs
