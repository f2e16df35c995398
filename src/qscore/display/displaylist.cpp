#include "qscore/display/displaylist.h"

#include <algorithm>
#include <cstddef>

#include <boost/signals2/connection.hpp>

#include "common/logger.h"
#include "platform/drawingbatch.h"
#include "platform/outputdevicetypeof.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/classnumbers.h"
#include "qscore/base/ipartowner.h"
#include "qscore/base/ipersistable.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/pagefonts.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/idrawable.h"
#include "qscore/display/ipagesurface.h"
#include "qscore/display/ipartsmaker.h"
#include "qscore/display/partcolours.h"
#include "qscore/display/pickarea.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qswindows/basedevicecontext.h"

namespace qs {

namespace {

int ClassOf(const IDisplayable& part)
{
    return static_cast<int>(ValidateDisplayObjectType(static_cast<int>(part.GetType())));
}

bool IsWholeObject(const IDisplayable& part) { return ClassOf(part) < 1000; }
bool IsDecoration(const IDisplayable& part) { return ClassOf(part) >= 2000; }

// A page holds many thousands of parts: these look at each without taking a
// share of its object.
bool BelongsTo(const std::shared_ptr<IDisplayable>& part, const IPartOwner* object)
{
    return part && part->GetOwner() == object;
}

// Handles of hidden objects are not highlighted; decorations never are.
bool IsHighlighted(const std::shared_ptr<IDisplayable>& part)
{
    if (IsWholeObject(*part)) return true;
    if (IsDecoration(*part)) return false;
    const auto* object = part->GetOwner();
    return object == nullptr || object->IsVisible();
}

} // namespace

DisplayList::DisplayList(IQSContext* context, INotifier* notifier) : m_context(context), m_notifier(notifier)
{
    if (m_notifier == nullptr) return;
    m_connections.Keep(m_notifier->ConnectSignal(SignalType::Repaint, [this] { MarkForRebuild(); }));
    m_connections.Keep(m_notifier->ConnectSignal(SignalType::TracksChanged, [this] { MarkForRebuild(); }));
    m_connections.Keep(m_notifier->ConnectSignal(SignalType::RebuildPage, [this] { MarkForEdits(); }));
    m_connections.Keep(m_notifier->ConnectSignal(SignalType::FlushDisplayList, [this] { flush(); }));
    for (const char* key : {"Context.TicksPerDivision", "Context.DivisionFactor"}) {
        m_connections.Keep(m_notifier->ConnectKey(key, true, [this](const std::string&) { MarkForRebuild(); }));
    }
}

void DisplayList::MarkForRebuild() { m_rebuild = Rebuild::Whole; }

void DisplayList::MarkForEdits()
{
    if (m_rebuild != Rebuild::Whole) m_rebuild = Rebuild::ForEdits;
    ++m_editRebuilds;
}

void DisplayList::flush()
{
    QS_LOG(debug) << "flushing display list";
    ++m_generation;
    m_rebuild = Rebuild::Whole;
    m_lineParts.clear();
    m_displayObjects.clear();
    m_rects.clear();
    m_remadeFrom = kNoneRemade;
    m_holes = 0;
    m_spans.clear();
    m_owners.clear();
    m_indexed = 0;
}

DisplayList::PageBuild DisplayList::StartPageBuild()
{
    flush();
    m_rebuild = Rebuild::None;
    return {m_displayObjects, m_lineParts};
}

int DisplayList::ShowObjectExtentsFlags() const
{
    if (m_context == nullptr) return 0;
    const auto flags = m_context->Services().GetControlFlags();
    return flags ? flags->showObjectExtents : 0;
}

const DisplayList::Objects& DisplayList::GetObjects() const { return m_displayObjects; }

// Whoever holds the list may change it in any way: what was learnt about
// its parts is learnt again.
DisplayList::Objects& DisplayList::GetObjects()
{
    ++m_generation;
    CloseHoles();
    m_rects.clear();
    m_spans.clear();
    m_owners.clear();
    m_indexed = 0;
    return m_displayObjects;
}

int DisplayList::GetCount() const { return static_cast<int>(m_displayObjects.size() - m_holes); }

void DisplayList::IndexNewParts() const
{
    for (std::size_t i = m_indexed; i < m_displayObjects.size(); ++i) {
        const auto& part = m_displayObjects[i];
        const IPartOwner* owner = part ? part->GetOwner() : nullptr;
        if (owner == nullptr) continue;
        const auto [span, added] = m_spans.try_emplace(owner, Span{i, i, owner->GetId()});
        if (added) {
            m_owners.emplace(span->second.filedId, owner);
        } else {
            span->second.last = i;
        }
    }
    m_indexed = m_displayObjects.size();
}

std::vector<std::size_t> DisplayList::PlacesOf(const IPartOwner* owner) const
{
    std::vector<std::size_t> places;
    IndexNewParts();
    const auto span = m_spans.find(owner);
    if (span == m_spans.end()) return places;
    for (std::size_t i = span->second.first; i <= span->second.last; ++i) {
        if (BelongsTo(m_displayObjects[i], owner)) places.push_back(i);
    }
    return places;
}

std::shared_ptr<IPartOwner> DisplayList::OwnerOfSpan(const IPartOwner* owner) const
{
    const auto span = m_spans.find(owner);
    if (span == m_spans.end()) return nullptr;
    const auto& part = m_displayObjects[span->second.first];
    return BelongsTo(part, owner) ? part->GetMusicObject() : nullptr;
}

std::shared_ptr<IPartOwner> DisplayList::FindOwner(int id, const IPartOwner* object) const
{
    IndexNewParts();
    if (object != nullptr) {
        if (auto owner = OwnerOfSpan(object)) return owner;
    }
    return OwnerWithId(id);
}

// An object filed under the id whose id is still that: one whose id changed
// since is found only by itself.
std::shared_ptr<IPartOwner> DisplayList::OwnerWithId(int id) const
{
    IndexNewParts();
    const auto [first, last] = m_owners.equal_range(id);
    for (auto known = first; known != last; ++known) {
        auto owner = OwnerOfSpan(known->second);
        if (owner && owner->GetId() == id) return owner;
    }
    return nullptr;
}

// A refreshed object erases its box when it is not selected (it will be drawn
// again elsewhere); a removed one when it is (the box would stay behind). A
// refreshed selected object erases its boxes too: its new parts draw theirs
// again, and one that moved would leave the old ones behind. The parts leave
// holes, closed when the holes come to outweigh the parts or the whole list
// is read.
void DisplayList::RemoveParts(const std::shared_ptr<const IPartOwner>& object, bool eraseWhenSelected)
{
    const IPartOwner* owner = object.get();
    const bool selected = SongOf(m_context) && object->IsSelected();
    for (const std::size_t i : PlacesOf(owner)) {
        auto& part = m_displayObjects[i];
        if (m_surface != nullptr) {
            if (selected == eraseWhenSelected || (selected && IsHighlighted(part)))
                m_surface->UnHighlightHandle(part->GetPosition());
            m_surface->InvalidateLogicalRect(part->GetDrawnBox());
        }
        part.reset();
        ++m_holes;
        ++m_generation;
    }
    if (const auto span = m_spans.find(owner); span != m_spans.end()) {
        const auto [first, last] = m_owners.equal_range(span->second.filedId);
        const auto known = std::find_if(first, last, [owner](const auto& entry) { return entry.second == owner; });
        if (known != last) m_owners.erase(known);
        m_spans.erase(span);
    }
    // A short list is closed up at once; a long one once the holes outweigh
    // the parts, so that an edit never moves the whole page's parts.
    constexpr std::size_t kShortList = 4096;
    if (m_displayObjects.size() <= kShortList || 2 * m_holes > m_displayObjects.size()) CloseHoles();
}

void DisplayList::CloseHoles() const
{
    if (m_holes == 0) return;
    std::size_t kept = 0;
    std::size_t keptBuilt = 0;
    const bool withRects = m_rects.size() == m_displayObjects.size();
    for (std::size_t i = 0; i < m_displayObjects.size(); ++i) {
        if (!m_displayObjects[i]) continue;
        if (kept != i) {
            m_displayObjects[kept] = std::move(m_displayObjects[i]);
            if (withRects) m_rects[kept] = m_rects[i];
        }
        ++kept;
        if (i < m_remadeFrom) keptBuilt = kept;
    }
    m_displayObjects.resize(kept);
    if (m_remadeFrom != kNoneRemade) m_remadeFrom = keptBuilt;
    ++m_generation;
    m_rects.resize(withRects ? kept : 0);
    m_holes = 0;
    m_spans.clear();
    m_owners.clear();
    m_indexed = 0;
}

void DisplayList::RefreshObject(int id, const std::shared_ptr<const IPartOwner>& given)
{
    QS_LOG(debug) << "id " << id;
    if (GetCount() == 0) {
        QS_LOG(debug) << "list is empty";
        return;
    }
    const auto object = FindOwner(id, given.get());
    if (!object) {
        QS_LOG(warning) << "object id " << id << " not found in display list";
        AddObjectToDisplay(id, given);
        return;
    }
    // A stave's own change (shown, hidden, renamed, renumbered) comes with a
    // whole build of the page, which draws it; its parts are not made one by one.
    if (object->GetObjectType() == ObjectType{0}) {
        QS_LOG(debug) << "object id " << id << " type stave cannot be refreshed";
        return;
    }
    if (object->IsStaveAttribute()) {
        MarkLinesForRebuild();
        return;
    }
    RemoveParts(object, false);
    AppendParts(object);
}

// The new parts go to the end of the list, so only they are looked at to
// repaint where they are.
void DisplayList::AppendParts(const std::shared_ptr<IPartOwner>& object)
{
    const std::size_t from = m_displayObjects.size();
    m_remadeFrom = std::min(m_remadeFrom, from);
    ++m_generation;
    if (m_partsMaker != nullptr) {
        std::ranges::copy(m_partsMaker->MakeParts(object, OutputDeviceType::Screen),
                          std::back_inserter(m_displayObjects));
    }
    std::vector<std::size_t> places;
    for (std::size_t i = from; i < m_displayObjects.size(); ++i) {
        if (BelongsTo(m_displayObjects[i], object.get())) places.push_back(i);
    }
    ShowParts(object, places);
}

void DisplayList::AddObjectToDisplay(int id, const std::shared_ptr<const IPartOwner>& given)
{
    QS_LOG(debug) << "with id " << id;
    if (FindOwner(id, given.get())) {
        QS_LOG(warning) << "object with id " << id << " already in list";
        return;
    }
    const auto song = SongOf(m_context);
    const auto found = song ? song->GetObjectById(id) : nullptr;
    if (!found) {
        QS_LOG(warning) << "unable to find object with id " << id;
        return;
    }
    const auto object = std::const_pointer_cast<IPartOwner>(std::dynamic_pointer_cast<const IPartOwner>(found));
    if (!object) {
        QS_LOG(error) << "unable to cast object " << id << " to MusicObjectImpl";
        return;
    }
    QS_LOG(debug) << "tick " << object->GetTick();
    AppendParts(object);
}

void DisplayList::ClearObjectFromDisplay(int id, const std::shared_ptr<const IPartOwner>& given)
{
    QS_LOG(debug) << "with id " << id;
    bool signGone = given && given->IsStaveAttribute();
    // Every object known by the id goes, as a copy may stand beside the original.
    while (const auto object = FindOwner(id, given.get())) {
        signGone = signGone || object->IsStaveAttribute();
        RemoveParts(object, true);
    }
    if (signGone) MarkLinesForRebuild();
}

void DisplayList::ClearObjectFromDisplay(const std::shared_ptr<const IPartOwner>& object)
{
    if (!object) return;
    QS_LOG(debug) << "with object id " << object->GetId();
    if (object->IsStaveAttribute()) MarkLinesForRebuild();
    RemoveParts(object, true);
}

// A clef, key or time signature that goes takes its copies at the starts of
// later lines and the room it held on its own line with it: the lines from
// its tick on are laid out again, as they are for one that changes.
void DisplayList::MarkLinesForRebuild()
{
    MarkForEdits();
    if (m_surface != nullptr) m_surface->InvalidateAll();
}

void DisplayList::ShowObjectOnDisplay(const std::shared_ptr<IPartOwner>& object)
{
    if (!object) return;
    ShowParts(object, PlacesOf(object.get()));
}

void DisplayList::ShowParts(const std::shared_ptr<IPartOwner>& object, const std::vector<std::size_t>& places)
{
    QS_LOG(debug) << "id " << object->GetId();
    if (!object->IsVisible()) {
        QS_LOG(debug) << "object is hidden";
        return;
    }
    const bool selected = SongOf(m_context) && object->IsSelected();
    for (const std::size_t i : places) {
        const auto& part = m_displayObjects[i];
        const auto rect = part->GetDrawnBox();
        QS_LOG(debug) << "invalidating id " << object->GetId() << " at tick " << object->GetTick() << " loc "
                      << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
        if (object->IsStaveAttribute()) {
            MarkLinesForRebuild();
        } else if (m_surface != nullptr) {
            m_surface->InvalidateLogicalRect(rect);
            // A handle reaches past a small part: a tie's or a hairpin's end is a point.
            if (selected && IsHighlighted(part))
                m_surface->InvalidateLogicalRect(m_surface->HandleBox(part->GetPosition()));
        }
    }
    if (places.empty()) MarkLinesForRebuild();
}

void DisplayList::HighlightSelection(platform::Dc& dc, const geom::Rect<int>* region)
{
    if (m_surface == nullptr || m_context == nullptr) return;
    const auto song = SongOf(*m_context);
    // Nothing selected, nothing to mark: no look over the page's parts.
    if (!song || song->GetSelectList().IsEmpty()) return;
    const Colour colour = m_context->ViewSettings().GetHighlightColour();
    const auto& rects = PartRects();
    // A handle drawn over the region is drawn again, though its part lie outside.
    const geom::Rect<int> handle = m_surface->HandleBox({0, 0});
    std::vector<std::size_t> collected;
    for (std::size_t i = 0; i < m_displayObjects.size(); ++i) {
        const auto& part = m_displayObjects[i];
        if (!part) continue;
        const auto* object = part->GetOwner();
        if (object == nullptr || !object->IsSelected() || !IsHighlighted(part)) continue;
        const auto at = part->GetPosition();
        if (region == nullptr || rects[i].Intersects(*region) || handle.Offset(at.x, at.y).Intersects(*region))
            collected.push_back(i);
    }
    InBuildOrder(collected);
    for (const std::size_t i : collected) m_surface->DrawHandle(dc, m_displayObjects[i]->GetPosition(), colour);
}

std::vector<std::size_t> DisplayList::DrawSequence(const geom::Rect<int>* region) const
{
    const auto& rects = PartRects();
    std::vector<std::size_t> sequence;
    for (std::size_t i = 0; i < m_displayObjects.size(); ++i) {
        if (m_displayObjects[i] && (region == nullptr || rects[i].Intersects(*region))) sequence.push_back(i);
    }
    InBuildOrder(sequence);
    return sequence;
}

// The build's own parts keep their order; each object made again since goes,
// its parts together and in the order made, where the build would draw it.
// Only the places of the objects made again are asked for their order, and
// the build's parts at the steps of a search among them.
void DisplayList::InBuildOrder(std::vector<std::size_t>& places) const
{
    const auto remade = std::ranges::lower_bound(places, m_remadeFrom);
    if (remade == places.end() || m_partsMaker == nullptr) return;
    struct Remade {
        DrawOrder order;
        std::size_t first;
        std::size_t last;
    };
    std::vector<Remade> objects;
    for (auto at = remade; at != places.end();) {
        const IPartOwner* owner = m_displayObjects[*at]->GetOwner();
        const auto end =
            std::find_if(at, places.end(), [&](std::size_t i) { return m_displayObjects[i]->GetOwner() != owner; });
        objects.push_back({m_partsMaker->DrawOrderOf(*m_displayObjects[*at]),
                           static_cast<std::size_t>(at - places.begin()),
                           static_cast<std::size_t>(end - places.begin())});
        at = end;
    }
    std::ranges::stable_sort(objects, {}, &Remade::order);
    const auto orderOf = [this](std::size_t i) { return m_partsMaker->DrawOrderOf(*m_displayObjects[i]); };
    std::vector<std::size_t> ordered;
    ordered.reserve(places.size());
    auto built = places.begin();
    for (const Remade& object : objects) {
        const auto before = std::upper_bound(built, remade, object.order,
                                             [&](const DrawOrder& order, std::size_t i) { return order < orderOf(i); });
        ordered.insert(ordered.end(), built, before);
        ordered.insert(ordered.end(), places.begin() + static_cast<std::ptrdiff_t>(object.first),
                       places.begin() + static_cast<std::ptrdiff_t>(object.last));
        built = before;
    }
    ordered.insert(ordered.end(), built, remade);
    places = std::move(ordered);
}

void DisplayList::ForEachInDrawOrder(const Action& action) const
{
    for (const std::size_t i : DrawSequence(nullptr)) action(m_displayObjects[i]);
}

const std::vector<geom::Rect<int>>& DisplayList::PartRects() const
{
    for (std::size_t i = m_rects.size(); i < m_displayObjects.size(); ++i) {
        const auto& part = m_displayObjects[i];
        m_rects.push_back(part ? part->GetDrawnBox().Normalized() : geom::Rect<int>{});
    }
    return m_rects;
}

// Handlers are never run in the middle: a message handled while a page is
// printed or exported could change the song under the half-drawn page.
// Parts draw their signs in the font selected here, on a transparent
// background at the baseline.
win::BaseDeviceContext DisplayList::MusicScope(platform::Dc& dc) const
{
    if (m_context == nullptr) return win::BaseDeviceContext(&dc);
    return win::make_basedevicecontext(&dc, PageFonts::Music(*m_context), platform::OutputDeviceTypeOf(dc));
}

std::optional<PageSettings> DisplayList::ReadPageSettings() const
{
    if (m_context == nullptr) return std::nullopt;
    return PageSettings::Read(*m_context);
}

void DisplayList::ShowObjects(platform::Dc& dc)
{
    const platform::DrawingBatch batch(dc);
    const int save = dc.SaveDc();
    const win::BaseDeviceContext music = MusicScope(dc);
    const int extents = ShowObjectExtentsFlags();
    const std::optional<PageSettings> settings = ReadPageSettings();
    PartColours colours(dc, settings ? &*settings : nullptr);
    for (const std::size_t i : DrawSequence(nullptr)) {
        auto* drawable = m_displayObjects[i]->Drawable();
        if (drawable == nullptr) continue;
        drawable->DrawOnPage(dc, colours);
        if ((extents & 2) != 0) drawable->DrawExtents(dc, extents);
    }
    colours.UseBase();
    HighlightSelection(dc, nullptr);
    dc.RestoreDc(save);
}

void DisplayList::ShowObjects(platform::Dc& dc, const geom::Rect<int>& rect)
{
    const geom::Rect<int> region = rect.Normalized();
    const platform::DrawingBatch batch(dc);
    const int save = dc.SaveDc();
    const win::BaseDeviceContext music = MusicScope(dc);
    // A repaint of a small area looks at the parts' boxes, kept side by side
    // and brought up to date here, and touches only the parts that meet it.
    DrawPartsMeeting(dc, DrawSequence(&region), region, ReadPageSettings(), ShowObjectExtentsFlags(), nullptr, 0);
    DrawOverParts(dc, region);
    dc.RestoreDc(save);
    if (m_context != nullptr) m_context->ViewSettings().SetIsRedrawing(false);
}

void DisplayList::DrawPartsMeeting(platform::Dc& dc, const std::vector<std::size_t>& sequence,
                                   const geom::Rect<int>& region, const std::optional<PageSettings>& settings,
                                   int extents, const PartBands* bands, std::size_t band) const
{
    const bool printer = dc.GetTechnology() == platform::Technology::RasterPrinter;
    // A band's share lies inside the region: meeting it is meeting both.
    const geom::Rect<int>& area = bands != nullptr ? bands->bands[band] : region;
    PartColours colours(dc, settings ? &*settings : nullptr);
    for (const std::size_t i : sequence) {
        if (printer && m_context != nullptr && m_context->ViewSettings().GetAbortPrint()) break;
        const auto& part = m_displayObjects[i];
        if (!m_rects[i].Intersects(area)) continue;
        auto* drawable = part->Drawable();
        if (drawable == nullptr) continue;
        // A part that other bands draw too is drawn by one at a time: drawing
        // keeps the band's colours on the part for the while.
        std::unique_lock<std::mutex> oneBand;
        if (bands != nullptr && bands->Shared(m_rects[i], band)) oneBand = LockSharedPart(*part);
        drawable->DrawOnPage(dc, colours);
        if ((extents & 7) != 0) drawable->DrawExtents(dc, extents);
    }
    colours.UseBase();
}

void DisplayList::DrawOverParts(platform::Dc& dc, const geom::Rect<int>& region)
{
    if (m_surface != nullptr && m_context != nullptr && m_context->EditSettings().GetShowHandles())
        m_surface->ShowHandles(dc);
    HighlightSelection(dc, &region);
}

void DisplayList::DrawObjects(const Action& action, const Predicate& predicate)
{
    const auto song = SongOf(m_context);
    if (!song) return;
    Objects collected;
    for (const auto& part : m_displayObjects) {
        const auto* object = part ? part->GetOwner() : nullptr;
        if (object != nullptr && object->IsSelected() && predicate(part)) collected.push_back(part);
    }
    for (const auto& part : collected) action(part);
}

std::shared_ptr<IDisplayable> DisplayList::WholePartOf(const IPartOwner* owner) const
{
    if (owner == nullptr) return nullptr;
    for (const std::size_t i : PlacesOf(owner)) {
        if (IsWholeObject(*m_displayObjects[i])) return m_displayObjects[i];
    }
    return nullptr;
}

void DisplayList::ApplyToHandles(const IPartOwner* object, const Action& action)
{
    if (object == nullptr) return;
    const auto owner = FindOwner(object->GetId(), object);
    if (!owner) return;
    for (const std::size_t i : PlacesOf(owner.get())) {
        if (IsHighlighted(m_displayObjects[i])) action(m_displayObjects[i]);
    }
}

void DisplayList::ForEachIf(const Action& action, const Predicate& predicate)
{
    for (const auto& part : m_displayObjects) {
        if (part && predicate(part)) action(part);
    }
}

std::shared_ptr<IDisplayable> DisplayList::FindHit(const geom::Rect<int>& pickArea, const HitCallback& callback) const
{
    const auto hit = HitTest(pickArea);
    if (hit && callback) callback(hit, hit->GetType());
    return hit;
}

// A part hit at its anchor comes first: a sign that answers anywhere on what
// it draws may cover a note's head or another sign's anchor, which a click
// there must still take. A part's drawn box is what the page repaints, and
// may reach well past its ink onto empty paper: a part hit there is taken
// only where the click meets what the user sees of it.
std::shared_ptr<IDisplayable> DisplayList::HitTest(const geom::Rect<int>& pickArea) const
{
    const auto atAnchor = std::ranges::find_if(m_displayObjects, [&pickArea](const auto& part) {
        return part && PickAreaEncloses(pickArea, part->GetPosition()) && part->HitTest(pickArea);
    });
    if (atAnchor != m_displayObjects.end()) return *atAnchor;
    const auto hit = std::ranges::find_if(m_displayObjects, [this, &pickArea](const auto& part) {
        return part && part->HitTest(pickArea) && InkMeets(*part, pickArea);
    });
    return hit != m_displayObjects.end() ? *hit : nullptr;
}

// Drawn as a page draws it, in the music font at the baseline, so that the
// ink is the ink the user sees.
bool DisplayList::InkMeets(IDisplayable& part, const geom::Rect<int>& pickArea) const
{
    IDrawable* drawable = part.Drawable();
    if (m_surface == nullptr || drawable == nullptr) return true;
    const auto ink = m_surface->InkBox(part.GetDrawnBox().Normalized(), [this, drawable](platform::Dc& dc) {
        const win::BaseDeviceContext music = MusicScope(dc);
        drawable->DrawObject(dc);
    });
    if (!ink) return true;
    return !ink->IsEmpty() && ink->Normalized().Intersects(pickArea);
}

// The staff's lines are what the user sees of a stave, so a double click on
// them opens it. Only a double click: a press on the lines away from every
// sign must stay free to place the insertion marker or start a rubber band,
// where taking the staff would start moving the stave.
std::shared_ptr<IDisplayable> DisplayList::DoubleClickHit(const geom::Rect<int>& pickArea) const
{
    if (auto hit = HitTest(pickArea)) return hit;
    const auto staff = std::ranges::find_if(m_displayObjects, [&pickArea](const auto& part) {
        if (!part || part->GetType() != DisplayObjectType::Stave) return false;
        const IPartOwner* owner = part->GetOwner();
        return owner != nullptr && owner->IsOnEditableTrack() && part->GetRect().Normalized().Intersects(pickArea);
    });
    return staff != m_displayObjects.end() ? *staff : nullptr;
}

void DisplayList::SelectObjectsInRect(geom::Rect<int>& rect)
{
    if (rect.right < rect.left) std::swap(rect.left, rect.right);
    if (rect.bottom < rect.top) std::swap(rect.top, rect.bottom);
    const auto song = SongOf(m_context);
    if (!song) return;
    for (const auto& part : m_displayObjects) {
        if (!part || !IsWholeObject(*part)) continue;
        const auto p = part->GetPosition();
        if (!(rect.left < p.x && p.x < rect.right && rect.top < p.y && p.y < rect.bottom)) continue;
        const auto object = part->GetMusicObject();
        if (!object || object->GetClassNumber() == classnumber::kStave || !object->IsOnEditableTrack()) continue;
        object->AddToSelection();
    }
}

} // namespace qs
