// The commands that move material in time: shifting the selection, deleting
// and inserting a region at the cursor, and compressing the selection.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/actiontype.h"
#include "common/objecttype.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/entriesforticks.h"
#include "qscore/base/listkey.h"
#include "qscore/base/listwalk.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/controlflagsstore.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/layout/stavesignlookups.h"
#include "qscore/markings/compressor.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/objects/refreshesheld.h"
#include "qscore/objects/scoreobjectbehind.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/selectionplaces.h"
#include "qscore/song/shiftedobjects.h"
#include "qscore/song/shifttargets.h"
#include "qscore/song/simpleselectlist.h"
#include "qscore/song/song.h"
#include "qscore/song/songbars.h"
#include "qscore/song/songqueries.h"

namespace qs {

namespace {

// Where a region from the start ends: its length added part by part to the
// start's bar, beat and tick, as the bars stand before anything moves. A
// length past any bar a song can number ends it past every tick.
Tick RegionEnd(const SongBars& bars, Tick start, const BarBeatTick& length)
{
    BarBeatTick end = bars.ToBarBeatTick(start);
    const std::int64_t bar = std::int64_t{end.bar} + length.bar;
    const std::int64_t beat = std::int64_t{end.beat} + length.beat;
    const std::int64_t tick = std::int64_t{end.tick} + length.tick;
    if (!std::in_range<int>(bar) || !std::in_range<int>(beat) || !std::in_range<int>(tick)) {
        return std::numeric_limits<Tick>::max();
    }
    end = {static_cast<int>(bar), static_cast<int>(beat), static_cast<int>(tick), false, end.numbering};
    return std::max(bars.ToTick(end), start);
}

// Every pitch of a stave is read in its clef at the start: the gap opened
// there is written in it too.
bool IsOpeningClef(const MusicObjectImpl& object)
{
    return object.GetObjectType() == ObjectType::Clef && object.GetTick() == 0;
}

// What the music from the cursor on is written and counted in: the key and
// time signatures and the tempo standing exactly there, and at the song's
// start each stave's first clef. A gap opened there is written in them and
// measured in them; moved past it, the gap would count in the bars before,
// and the signature would stand in the middle of a bar.
bool StaysAtRegionStart(const MusicObjectImpl& object, Tick start)
{
    if (object.GetTick() != start) return false;
    switch (object.GetObjectType()) {
    case ObjectType::Clef:
        return start == 0;
    case ObjectType::KeySig:
    case ObjectType::TimeSig:
    case ObjectType::Tempo:
        return true;
    default:
        return false;
    }
}

// A signature holds from its tick until the next of its kind: a key
// signature on its own stave, a time signature or tempo on all of them.
std::optional<std::pair<ObjectType, const Stave*>> SignatureKind(const MusicObjectImpl& object)
{
    switch (object.GetObjectType()) {
    case ObjectType::KeySig:
        return std::pair{ObjectType::KeySig, object.GetStave().get()};
    case ObjectType::TimeSig:
    case ObjectType::Tempo:
        return std::pair{object.GetObjectType(), static_cast<const Stave*>(nullptr)};
    default:
        return std::nullopt;
    }
}

// Takes out of the region's objects the signatures still in force where it
// ends: the last of each kind, unless another of its kind starts right there.
std::vector<std::shared_ptr<MusicObjectImpl>> TakeSignaturesInForce(ISelectList::Objects& region, Tick end,
                                                                    const ISelectList::Objects& later)
{
    std::map<std::pair<ObjectType, const Stave*>, std::size_t> last;
    for (std::size_t i = 0; i < region.size(); ++i) {
        const auto* object = dynamic_cast<const MusicObjectImpl*>(region[i].get());
        const auto kind = object ? SignatureKind(*object) : std::nullopt;
        if (!kind) continue;
        const auto known = last.find(*kind);
        if (known == last.end() ||
            dynamic_cast<const MusicObjectImpl&>(*region[known->second]).GetTick() <= object->GetTick()) {
            last[*kind] = i;
        }
    }
    for (const auto& entry : later) {
        const auto* object = ScoreObjectBehind(entry.get());
        if (object == nullptr || object->GetTick() != end) continue;
        if (const auto kind = SignatureKind(*object)) last.erase(*kind);
    }
    std::vector<std::shared_ptr<MusicObjectImpl>> kept;
    std::unordered_set<const ISelectable*> taken;
    for (const auto& [kind, index] : last) {
        kept.push_back(std::dynamic_pointer_cast<MusicObjectImpl>(region[index]));
        taken.insert(region[index].get());
    }
    std::erase_if(region, [&taken](const auto& entry) { return taken.contains(entry.get()); });
    return kept;
}

// The first clefs of the region's staves that a clef moving to the region's
// start from its end replaces: a stave reads its music in one clef at a time,
// and the one coming in is in force where the region ended.
std::vector<std::shared_ptr<MusicObjectImpl>> OpeningClefsReplaced(const ISelectList::Objects& region, Tick end,
                                                                   const ISelectList::Objects& later)
{
    std::unordered_set<const Stave*> arriving;
    for (const auto& entry : later) {
        const auto* object = ScoreObjectBehind(entry.get());
        // A clef on a locked track stays where it is and replaces nothing.
        if (object != nullptr && object->GetObjectType() == ObjectType::Clef && object->GetTick() == end &&
            object->IsOnEditableTrack())
            arriving.insert(object->GetStave().get());
    }
    std::vector<std::shared_ptr<MusicObjectImpl>> replaced;
    if (arriving.empty()) return replaced;
    for (const auto& entry : region) {
        auto object = std::dynamic_pointer_cast<MusicObjectImpl>(entry);
        if (object && IsOpeningClef(*object) && arriving.contains(object->GetStave().get()))
            replaced.push_back(std::move(object));
    }
    return replaced;
}

} // namespace

// A stave's first clef stays, selected or not: the stave's first notes are
// read in it.
std::vector<std::shared_ptr<MusicObjectImpl>> Song::SelectionToMove() const
{
    auto moving = SelectedScoreObjects();
    std::erase_if(moving, [](const auto& object) { return object->GetTick() < 0 || IsOpeningClef(*object); });
    return moving;
}

// Undo copies first, as the region commands make them, so that Undo files
// back objects that shared a tick in the order they had.
void Song::MoveObjects(const std::vector<std::shared_ptr<MusicObjectImpl>>& moving, const std::vector<Tick>& targets)
{
    for (const auto& object : moving) object->BuildUndoObject();
    for (std::size_t i = 0; i < moving.size(); ++i) moving[i]->ShiftTo(targets[i]);
}

void Song::Shift(int bars, int beats)
{
    const BarBeatTick move{bars, beats, 0, true};
    if ((bars == 0 && beats == 0) || WhySelectionStays(move)) return;
    StartNewOperation("Shift", ISong::kOpenOperation);
    const auto moving = SelectionToMove();
    MoveObjects(moving, ShiftTargets(SongBars(*this, *ControlFlagsOf(m_controlFlags)), moving, move));
}

std::optional<std::string> Song::WhySelectionStays(const BarBeatTick& position) const
{
    return WhyShiftRefused(SongBars(*this, *ControlFlagsOf(m_controlFlags)), SelectionToPosition(), position);
}

ISelectList::Objects Song::ObjectsInRegion(Tick from, std::optional<Tick> to, const std::shared_ptr<Stave>& stave) const
{
    ISelectList::Objects objects;
    for (const ObjectList* list : {&m_noteList, &m_keySigList, &m_globalList}) {
        for (auto entry = FirstEntryFrom(*list, from); entry != list->end(); ++entry) {
            auto* object = ScoreObjectBehind(entry->second.get());
            if (object == nullptr) continue;
            const Tick tick = object->GetTick();
            if (tick < from || (to && tick >= *to) || (stave && object->GetStave() != stave)) continue;
            objects.emplace_back(entry->second, object);
        }
    }
    return objects;
}

// Each undo copy keeps the entry that followed the object at its tick, and
// Undo files the objects back newest copy first, each before its follower.
// Made first to last, a follower that moved is back before the object needs
// it, and one that stayed (another stave's, with Current Stave) never left:
// the objects that shared a tick share it again in the order they had.
void Song::ShiftObjects(const ISelectList::Objects& objects, std::int64_t ticks)
{
    if (ShiftAsOneChange(objects, ticks)) return;
    for (const auto& entry : objects) {
        auto* object = ScoreObjectBehind(entry.get());
        if (object && object->GetTick() >= 0) object->BuildUndoObject();
    }
    // Each moved object is filed again once all have moved, in one walk
    // along its list, rather than taken out and searched for a place each.
    m_refiling = std::make_unique<std::vector<TakenOut>>();
    m_refiling->reserve(objects.size());
    const auto fileAgain = gsl::finally([this] { FileTakenOutAgain(); });
    for (const auto& entry : objects) {
        auto* object = ScoreObjectBehind(entry.get());
        if (object && object->GetTick() >= 0) object->ShiftByTicks(ticks);
    }
}

// A region command moves every object after a point by the same ticks:
// filed again under their old keys in list order, they stand as they stood,
// when no object that stays shares a key with one that moves. Then one
// record of the ticks they stood at undoes the move, where a copy of each
// object cost more than the move.
bool Song::ShiftAsOneChange(const ISelectList::Objects& objects, std::int64_t ticks)
{
    auto moving = std::make_shared<ShiftedObjects::Objects>();
    std::vector<Tick> targets;
    moving->reserve(objects.size());
    targets.reserve(objects.size());
    for (const auto& entry : objects) {
        auto* object = ScoreObjectBehind(entry.get());
        if (object == nullptr || object->GetTick() < 0) continue;
        if (!object->MovesByTickAlone()) return false;
        const Tick target = object->TickShiftedBy(ticks);
        if (target == object->GetTick()) continue;
        moving->emplace_back(entry, object);
        targets.push_back(target);
    }
    if (!KeysHoldOnlyMoving(*moving)) return false;
    if (m_undoManager->IsEnabled()) {
        const auto record = std::make_shared<ShiftedObjects>(weak_from_this(), moving);
        m_undoManager->GetUndo().Register(record, record->CloneForUndo(), "");
    }
    MoveFiledInTime(*moving, targets);
    return true;
}

bool Song::KeysHoldOnlyMoving(const std::vector<std::shared_ptr<MusicObjectImpl>>& moving) const
{
    std::size_t next = 0;
    while (next < moving.size()) {
        const ObjectList* list = KeyedList(moving[next]->GetListType());
        if (list == nullptr) return false;
        const auto movesNext = [&](const ObjectList::const_iterator& entry) {
            return next < moving.size() && entry->second.get() == static_cast<const IPersistable*>(moving[next].get());
        };
        const auto moreInList = [&] { return next < moving.size() && KeyedList(moving[next]->GetListType()) == list; };
        auto entry = list->lower_bound(moving[next]->GetKey());
        auto key = entry != list->end() ? entry->first : 0;
        bool keyMoves = false;
        bool keyStays = false;
        for (; entry != list->end(); ++entry) {
            if (entry->first != key) {
                if (keyMoves && keyStays) return false;
                if (!moreInList()) break;
                key = entry->first;
                keyMoves = keyStays = false;
            }
            if (movesNext(entry)) {
                keyMoves = true;
                ++next;
            } else {
                keyStays = true;
            }
        }
        if ((keyMoves && keyStays) || moreInList()) return false;
    }
    return true;
}

void Song::MoveFiledInTime(const std::vector<std::shared_ptr<MusicObjectImpl>>& objects, const std::vector<Tick>& ticks)
{
    auto filing = std::make_unique<std::vector<TakenOut>>();
    filing->reserve(objects.size());
    std::vector<std::size_t> moved;
    moved.reserve(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        MusicObjectImpl& object = *objects[i];
        ObjectList* list = KeyedList(object.GetListType());
        if (object.GetTick() == ticks[i] || list == nullptr) continue;
        const auto entry = list->FindObject(&object);
        if (entry == list->end()) continue;
        object.PutAtTick(ticks[i]);
        filing->push_back({list, entry});
        moved.push_back(i);
    }
    m_refiling = std::move(filing);
    FileTakenOutAgain();
    if (moved.empty()) return;
    // As when each was taken out and filed again: a selected one leaves the
    // selection and comes back at its end.
    if (!m_selectList->GetObjects().empty()) {
        for (const std::size_t i : moved) {
            const std::shared_ptr<ISelectable> selectable(objects[i], static_cast<ISelectable*>(objects[i].get()));
            if (!m_selectList->IsSelected(selectable.get())) continue;
            m_selectList->RemoveObject(selectable.get());
            m_selectList->AddObject(selectable);
        }
    }
    // One notice starts the page's update and the page is built again from
    // the first tick the step moved, as for any edit of more objects than the
    // page shows; the song's end, which decides the page's lines, is told
    // by its own mark.
    m_notifier->Notify(ActionType::Refresh, static_cast<const IPersistable*>(objects[moved.front()].get()));
    for (const std::size_t i : moved) {
        if (objects[i]->GetObjectType() == ObjectType::EndOfSong)
            m_notifier->Notify(ActionType::Refresh, static_cast<const IPersistable*>(objects[i].get()));
    }
    m_notifier->Notify(SignalType::RebuildPage);
}

// The gap closes by the ticks the region spanned before anything went, and
// the signatures in force at its end stay in force after it.
void Song::DeleteRegion(Tick start, const BarBeatTick& length, const std::shared_ptr<Stave>& stave)
{
    if (length.IsZero()) return;
    StartNewOperation("Delete Region", ISong::kOpenOperation);
    const Tick end = RegionEnd(SongBars(*this, *ControlFlagsOf(m_controlFlags)), start, length);
    auto region = ObjectsInRegion(start, end, stave);
    const auto later = ObjectsInRegion(end, std::nullopt, stave);
    const auto signatures = TakeSignaturesInForce(region, end, later);
    const auto replacedClefs = OpeningClefsReplaced(region, end, later);
    // Removed last to first, each object's record names as its follower one
    // that stays, which Undo finds in place when it files the object back.
    std::ranges::reverse(region);
    SimpleSelectList doomed(weak_from_this(), m_undoManager, std::move(region));
    doomed.ClearObjects();
    doomed.Reset();
    for (const auto& clef : replacedClefs) DetachFromList(clef, ShouldDelete::Yes);
    ShiftObjects(later, std::int64_t{start} - end);
    for (const auto& signature : signatures) signature->SetTick(start);
}

// Every object moves by the ticks the region spans where it opens, measured
// before any signature has moved; the signatures the region opens with stay.
bool Song::InsertRegion(Tick start, const BarBeatTick& length, const std::shared_ptr<Stave>& stave)
{
    if (length.IsZero()) return true;
    const std::int64_t ticks =
        std::int64_t{RegionEnd(SongBars(*this, *ControlFlagsOf(m_controlFlags)), start, length)} - start;
    auto moving = ObjectsInRegion(start, std::nullopt, stave);
    std::erase_if(moving, [start](const auto& entry) {
        const auto* object = ScoreObjectBehind(entry.get());
        return object != nullptr && StaysAtRegionStart(*object, start);
    });
    const bool fits = std::ranges::all_of(moving, [ticks](const auto& entry) {
        const auto* object = ScoreObjectBehind(entry.get());
        return object == nullptr || LastTickOf(*object) + ticks <= kLastKeyedTick;
    });
    if (!fits) return false;
    StartNewOperation("Insert Region", ISong::kOpenOperation);
    ShiftObjects(moving, ticks);
    return true;
}

// The selection stands as if each refiled object had left it and come back
// at its end in turn, told once: an object told for each would cost the page
// more than the edit.
void Song::KeepSelectedLast(const std::vector<std::shared_ptr<MusicObjectImpl>>& objects)
{
    const ISelectList::Objects& selected = m_selectList->GetObjects();
    if (selected.empty() || objects.empty()) return;
    SelectionPlaces last;
    last.Reserve(objects.size());
    // Both tables are read a few objects ahead: a whole song's objects lie
    // apart in them, and each look-up waited for its own.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i + kReadAhead < objects.size()) {
            m_selectList->ReadAheadOf(objects[i + kReadAhead].get());
            last.Prefetch(objects[i + kReadAhead].get());
        }
        if (m_selectList->IsSelected(objects[i].get())) last.Insert(objects[i].get()).count = 1;
    }
    if (last.Size() == 0) return;
    ISelectList::Objects order;
    order.reserve(selected.size());
    for (std::size_t i = 0; i < selected.size(); ++i) {
        if (i + kReadAhead < selected.size()) last.Prefetch(selected[i + kReadAhead].get());
        if (selected[i] && last.Find(selected[i].get()) == nullptr) order.push_back(selected[i]);
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i + kReadAhead < objects.size()) last.Prefetch(objects[i + kReadAhead].get());
        const auto& object = objects[i];
        if (last.Find(object.get()) != nullptr) order.emplace_back(object, static_cast<ISelectable*>(object.get()));
    }
    m_selectList->SetObjects(order);
}

void Song::ChangeInBulk(const std::function<void()>& change)
{
    const RefreshesHeld held;
    std::vector<std::shared_ptr<MusicObjectImpl>> refiled;
    {
        m_refiling = std::make_unique<std::vector<TakenOut>>();
        m_refilingQuietly = true;
        const auto fileAgain = gsl::finally([this, &refiled] {
            m_refilingQuietly = false;
            refiled = TakenOutObjects();
            FileTakenOutAgain();
        });
        change();
    }
    KeepSelectedLast(refiled);
    // As for an edit of more objects than the page shows: one notice starts
    // the page's update, and the page is built again from the first tick the
    // step changed.
    if (!held.First()) return;
    m_notifier->Notify(ActionType::Refresh, held.First().get());
    m_notifier->Notify(SignalType::RebuildPage);
}

void Song::Compress(const data::CompressArgs& args, DoubleDotted doubleDotted)
{
    // Compress moves notes and ornaments, never a clef or key signature: each
    // stave's are gathered once, and every note's key is found among its own
    // stave's by tick rather than by a walk over every key signature of the song.
    const bl::StaveSignLookups::ClefScope signs(m_keySigList);
    const ScoreServices services{weak_from_this(), m_notifier, m_undoManager, m_controlFlags, m_scoreSettings};
    const auto compressor =
        std::make_shared<Compressor>(services, args, doubleDotted, ControlFlagsOf(services)->defaultKeySig);
    ChangeInBulk([&compressor] { compressor->Execute(); });
}

} // namespace qs
