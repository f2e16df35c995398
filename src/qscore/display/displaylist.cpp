#include "qscore/display/displaylist.h"

#include <algorithm>

#include "common/logger.h"
#include "platform/outputdevicetypeof.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/ipersistable.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/idisplayowner.h"
#include "qscore/display/idrawable.h"
#include "qscore/display/ipagesurface.h"
#include "qscore/display/pagefonts.h"
#include "qscore/song/isong.h"
#include "qswindows/basedevicecontext.h"

namespace qs {

namespace {

constexpr int kStaveClassNumber = 329;

int ClassOf(const IDisplayable& part)
{
    return static_cast<int>(ValidateDisplayObjectType(static_cast<int>(part.GetType())));
}

bool IsWholeObject(const IDisplayable& part) { return ClassOf(part) < 1000; }
bool IsDecoration(const IDisplayable& part) { return ClassOf(part) >= 2000; }

bool BelongsTo(const std::shared_ptr<IDisplayable>& part, int id)
{
    if (!part) return false;
    const auto object = part->GetMusicObject();
    return object && object->GetId() == id;
}

bool BelongsTo(const std::shared_ptr<IDisplayable>& part, const IDisplayOwner* object)
{
    return part && part->GetMusicObject().get() == object;
}

// Handles of hidden objects are not highlighted; decorations never are.
bool IsHighlighted(const std::shared_ptr<IDisplayable>& part)
{
    if (IsWholeObject(*part)) return true;
    if (IsDecoration(*part)) return false;
    const auto object = part->GetMusicObject();
    return !object || object->IsVisible();
}

} // namespace

DisplayList::DisplayList(IQSContext* context, INotifier* notifier) : m_context(context), m_notifier(notifier)
{
    if (m_notifier == nullptr) return;
    m_connections.emplace_back(m_notifier->ConnectSignal(SignalType::Repaint, [this] { MarkForRebuild(); }));
    m_connections.emplace_back(m_notifier->ConnectSignal(SignalType::TracksChanged, [this] { MarkForRebuild(); }));
    for (const char* key : {"Context.TicksPerDivision", "Context.DivisionFactor"}) {
        m_connections.emplace_back(m_notifier->ConnectKey(key, true, [this](const std::string&) { MarkForRebuild(); }));
    }
}

void DisplayList::MarkForRebuild() { m_needsRebuild = true; }

void DisplayList::flush()
{
    QS_LOG(debug) << "flushing display list";
    m_needsRebuild = true;
    m_displayObjects.clear();
}

bool DisplayList::IsSelected(const std::shared_ptr<IDisplayOwner>& object) const
{
    if (m_context == nullptr || !object) return false;
    return m_context->GetSong() && object->IsSelected();
}

int DisplayList::ShowObjectExtentsFlags() const
{
    if (m_context == nullptr) return 0;
    const auto flags = m_context->GetControlFlags();
    return flags ? flags->showObjectExtents : 0;
}

// A refreshed object erases its box when it is not selected (it will be drawn
// again elsewhere); a removed one when it is (the box would stay behind).
void DisplayList::InvalidateParts(const Predicate& belongs, bool eraseWhenSelected)
{
    for (const auto& part : m_displayObjects) {
        if (!part) {
            QS_LOG(error) << "object is empty";
            continue;
        }
        if (!belongs(part) || m_surface == nullptr) continue;
        if (IsSelected(part->GetMusicObject()) == eraseWhenSelected) {
            m_surface->UnHighlightHandle(part->GetPosition());
        }
        m_surface->InvalidateLogicalRect(part->GetRect());
    }
}

void DisplayList::RefreshObject(int id)
{
    QS_LOG(trace) << "id " << id;
    if (m_displayObjects.empty()) {
        QS_LOG(debug) << "list is empty";
        return;
    }
    const auto first = std::find_if(m_displayObjects.begin(), m_displayObjects.end(),
                                    [id](const auto& part) { return BelongsTo(part, id); });
    if (first == m_displayObjects.end()) {
        QS_LOG(warning) << "object id " << id << " not found in display list";
        AddObjectToDisplay(id);
        return;
    }
    const auto object = (*first)->GetMusicObject();
    if (object->GetObjectType() == ObjectType{0}) {
        QS_LOG(warning) << "object id " << id << " type stave cannot be refreshed";
        return;
    }
    if (object->IsStaveAttribute()) {
        m_needsRebuild = true;
        if (m_surface != nullptr) m_surface->InvalidateAll();
        return;
    }
    const auto belongs = [id](const auto& part) { return BelongsTo(part, id); };
    InvalidateParts(belongs, false);
    std::erase_if(m_displayObjects, belongs);
    std::ranges::copy(object->CreateDisplayObjects(OutputDeviceType::Screen), std::back_inserter(m_displayObjects));
    ShowObjectOnDisplay(object);
}

void DisplayList::AddObjectToDisplay(int id)
{
    QS_LOG(trace) << "with id " << id;
    if (std::ranges::any_of(m_displayObjects, [id](const auto& part) { return BelongsTo(part, id); })) {
        QS_LOG(warning) << "object with id " << id << " already in list";
        return;
    }
    const auto song = m_context != nullptr ? m_context->GetSong() : nullptr;
    const auto found = song ? song->GetObjectById(id) : nullptr;
    if (!found) {
        QS_LOG(warning) << "unable to find object with id " << id;
        return;
    }
    const auto object = std::const_pointer_cast<IDisplayOwner>(std::dynamic_pointer_cast<const IDisplayOwner>(found));
    if (!object) {
        QS_LOG(error) << "unable to cast object " << id << " to MusicObjectImpl";
        return;
    }
    QS_LOG(trace) << "tick " << object->GetTick();
    std::ranges::copy(object->CreateDisplayObjects(OutputDeviceType::Screen), std::back_inserter(m_displayObjects));
    ShowObjectOnDisplay(object);
}

void DisplayList::ClearObjectFromDisplay(int id)
{
    QS_LOG(trace) << "with id " << id;
    const auto belongs = [id](const auto& part) { return BelongsTo(part, id); };
    InvalidateParts(belongs, true);
    std::erase_if(m_displayObjects, belongs);
}

void DisplayList::ClearObjectFromDisplay(const std::shared_ptr<const IDisplayOwner>& object)
{
    if (!object) return;
    QS_LOG(trace) << "with object id " << object->GetId();
    const auto belongs = [target = object.get()](const auto& part) { return BelongsTo(part, target); };
    InvalidateParts(belongs, true);
    std::erase_if(m_displayObjects, belongs);
}

void DisplayList::ShowObjectOnDisplay(const std::shared_ptr<IDisplayOwner>& object)
{
    if (!object) return;
    QS_LOG(trace) << "id " << object->GetId();
    if (!object->IsVisible()) {
        QS_LOG(trace) << "object is hidden";
        return;
    }
    bool any = false;
    for (const auto& part : m_displayObjects) {
        if (!BelongsTo(part, object.get())) continue;
        any = true;
        const auto rect = part->GetRect();
        QS_LOG(trace) << "invalidating id " << object->GetId() << " at tick " << object->GetTick() << " loc "
                      << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
        if (object->IsStaveAttribute()) {
            m_needsRebuild = true;
            if (m_surface != nullptr) m_surface->InvalidateAll();
        } else if (m_surface != nullptr) {
            m_surface->InvalidateLogicalRect(rect);
        }
    }
    if (!any) {
        m_needsRebuild = true;
        if (m_surface != nullptr) m_surface->InvalidateAll();
    }
}

void DisplayList::HighlightSelection(platform::Dc& dc, const Predicate& clip)
{
    if (m_surface == nullptr || m_context == nullptr) return;
    const Colour colour = m_context->GetHighlightColour();
    DrawObjects([this, &dc, colour](const auto& part) { m_surface->DrawHandle(dc, part->GetPosition(), colour); },
                [&clip](const auto& part) { return IsHighlighted(part) && clip(part); });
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

void DisplayList::ShowObjects(platform::Dc& dc)
{
    const int save = dc.SaveDc();
    const win::BaseDeviceContext music = MusicScope(dc);
    const int extents = ShowObjectExtentsFlags();
    for (const auto& part : m_displayObjects) {
        auto* drawable = dynamic_cast<IDrawable*>(part.get());
        if (drawable == nullptr) continue;
        drawable->DrawObject(dc);
        if ((extents & 2) != 0) drawable->DrawExtents(dc, extents);
    }
    HighlightSelection(dc, [](const auto&) { return true; });
    dc.RestoreDc(save);
}

void DisplayList::ShowObjects(platform::Dc& dc, const geom::Rect<int>& rect)
{
    const geom::Rect<int> region = rect.Normalized();
    const auto meetsRegion = [&region](const auto& part) { return part->GetRect().Normalized().Intersects(region); };
    const int save = dc.SaveDc();
    const win::BaseDeviceContext music = MusicScope(dc);
    const int extents = ShowObjectExtentsFlags();
    const bool printer = dc.GetTechnology() == platform::Technology::RasterPrinter;
    for (const auto& part : m_displayObjects) {
        if (printer && m_context != nullptr && m_context->GetAbortPrint()) break;
        auto* drawable = dynamic_cast<IDrawable*>(part.get());
        if (drawable == nullptr || !meetsRegion(part)) continue;
        drawable->DrawObject(dc);
        if ((extents & 7) != 0) drawable->DrawExtents(dc, extents);
    }
    if (m_surface != nullptr && m_context != nullptr && m_context->GetShowHandles()) m_surface->ShowHandles(dc);
    HighlightSelection(dc, meetsRegion);
    dc.RestoreDc(save);
    if (m_context != nullptr) m_context->SetIsRedrawing(false);
}

void DisplayList::DrawObjects(const Action& action, const Predicate& predicate)
{
    const auto song = m_context != nullptr ? m_context->GetSong() : nullptr;
    if (!song) return;
    Objects collected;
    for (const auto& part : m_displayObjects) {
        const auto object = part ? part->GetMusicObject() : nullptr;
        if (object && object->IsSelected() && predicate(part)) collected.push_back(part);
    }
    for (const auto& part : collected) action(part);
}

void DisplayList::ApplyToFirst(const std::shared_ptr<IDisplayOwner>& object, const Action& action)
{
    if (!object) return;
    const int id = object->GetId();
    const auto first = std::ranges::find_if(
        m_displayObjects, [id](const auto& part) { return BelongsTo(part, id) && IsWholeObject(*part); });
    if (first != m_displayObjects.end()) action(*first);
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

std::shared_ptr<IDisplayable> DisplayList::HitTest(const geom::Rect<int>& pickArea) const
{
    const auto hit = std::ranges::find_if(m_displayObjects,
                                          [&pickArea](const auto& part) { return part && part->HitTest(pickArea); });
    return hit != m_displayObjects.end() ? *hit : nullptr;
}

std::shared_ptr<IDisplayable> DisplayList::LButtonDown(const geom::Rect<int>& pickArea, geom::Point<int> point) const
{
    return FindHit(pickArea, [point](const auto& part, DisplayObjectType type) {
        if (const auto object = part->GetMusicObject()) object->LButtonDown(point, type);
    });
}

std::shared_ptr<IDisplayable> DisplayList::LButtonDblClk(const geom::Rect<int>& pickArea, geom::Point<int> point) const
{
    return FindHit(pickArea, [point](const auto& part, DisplayObjectType type) {
        if (const auto object = part->GetMusicObject()) object->LButtonDblClk(point, type);
    });
}

void DisplayList::SelectObjectsInRect(geom::Rect<int>& rect)
{
    if (rect.right < rect.left) std::swap(rect.left, rect.right);
    if (rect.bottom < rect.top) std::swap(rect.top, rect.bottom);
    const auto song = m_context != nullptr ? m_context->GetSong() : nullptr;
    if (!song) return;
    for (const auto& part : m_displayObjects) {
        if (!part || !IsWholeObject(*part)) continue;
        const auto p = part->GetPosition();
        if (!(rect.left < p.x && p.x < rect.right && rect.top < p.y && p.y < rect.bottom)) continue;
        const auto object = part->GetMusicObject();
        if (!object || object->GetClassNumber() == kStaveClassNumber || !object->IsOnEditableTrack()) continue;
        object->AddToSelection();
    }
}

} // namespace qs
