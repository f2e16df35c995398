#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "common/actiontype.h"
#include "common/logger.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/listwalk.h"
#include "qscore/base/objectkinds.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/stavelist.h"
#include "qscore/markings/playmarker.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/objects/scoreobjectbehind.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/listutils.h"
#include "qscore/song/selectionplaces.h"
#include "qscore/song/song.h"
#include "qscore/song/songbuilder.h"
#include "qscore/song/songmarkers.h"
#include "qscore/song/songstaterecord.h"
#include "qscore/song/track.h"
#include "qscore/song/undorecords.h"

namespace qs {

namespace {

// The page texts stand in the order they were filed, which is the order they
// are saved and drawn in. As in a tick-keyed list, a text's place is told by
// the text after it (its id; ISong::kLastOfItsKey for the last), so that
// Undo, which files a text taken out at the end, puts it back there.
int PlaceOfPageText(const TextList& texts, const IPersistable& text)
{
    const auto found = std::ranges::find_if(texts, [&text](const auto& each) { return each.get() == &text; });
    if (found == texts.end()) return ISong::kNoPlace;
    const auto next = std::next(found);
    return next == texts.end() || !*next ? ISong::kLastOfItsKey : (*next)->GetId();
}

// A follower no longer among the texts leaves the text where filing put it.
void MovePageTextToPlace(TextList& texts, const IPersistable& text, int place)
{
    const auto from = std::ranges::find_if(texts, [&text](const auto& each) { return each.get() == &text; });
    if (from == texts.end() || place == ISong::kNoPlace) return;
    auto to = texts.end();
    if (place != ISong::kLastOfItsKey) {
        to = std::ranges::find_if(texts, [place](const auto& each) { return each && each->GetId() == place; });
        if (to == texts.end()) return;
    }
    if (to == from || to == std::next(from)) return;
    if (from < to) {
        std::rotate(from, std::next(from), to);
    } else {
        std::rotate(to, from, std::next(from));
    }
}

// The song's lists share their objects with their callers, who pass them as const.
std::shared_ptr<IPersistable> Mutable(const std::shared_ptr<const IPersistable>& object)
{
    return std::const_pointer_cast<IPersistable>(object);
}

// Bar arithmetic divides by a time signature's denominator and playback by a
// tempo: a signature or tempo that cannot be used must never reach the lists,
// whoever made it (a reader, a paste, a palette prototype left unfilled). The
// kind's record holds its rule. A refusal is logged.
bool IsFileable(const IPersistable& object)
{
    const auto* scoreObject = ScoreObjectBehind(&object);
    if (scoreObject == nullptr) return true;
    const ObjectKind* kind = ObjectKinds::ByClassNumber(scoreObject->GetClassNumber());
    if (kind == nullptr || kind->isFileable == nullptr || kind->isFileable(*scoreObject)) return true;
    QS_LOG(error) << "refused to file " << object.GetTypeName() << ": its values cannot be used";
    return false;
}

} // namespace

ObjectList* Song::KeyedList(int listType)
{
    switch (listType) {
    case kNoteList:
        return &m_noteList;
    case kExtrasList:
        return &m_extrasList;
    case kKeySigList:
        return &m_keySigList;
    case kGlobalList:
        return &m_globalList;
    default:
        return nullptr;
    }
}

const ObjectList* Song::KeyedList(int listType) const { return const_cast<Song*>(this)->KeyedList(listType); }

void Song::AddToList(const std::shared_ptr<const IPersistable>& object)
{
    if (!object) {
        return;
    }
    if (auto* list = KeyedList(object->GetListType())) {
        (void)FileInKeyedList(*list, object, bl::FilingNotice::Now);
        return;
    }
    AddToList(object, ShouldDelete::No);
}

std::shared_ptr<const IPersistable>
Song::FileInKeyedList(ObjectList& list, const std::shared_ptr<const IPersistable>& object, bl::FilingNotice notice)
{
    const int listType = object->GetListType();
    if (listType == kNoteList || listType == kExtrasList) {
        bl::ListUtils::Insert(list, *m_notifier, *m_undoManager, Mutable(object), notice);
        return object;
    }
    // Clefs, signatures and the global marks replace one of their kind at the
    // same tick and stave rather than stacking up.
    if (!IsFileable(*object)) return nullptr;
    return bl::ListUtils::Add(list, *m_notifier, *m_undoManager, Mutable(object), ShouldDelete::Yes, notice);
}

void Song::FileAsStep(const std::shared_ptr<const IPersistable>& object, const std::string& caption)
{
    if (!object) {
        return;
    }
    StartNewOperation(caption, kOpenOperation);
    IUndo& undo = m_undoManager->GetUndo();
    auto* list = KeyedList(object->GetListType());
    // A sign clicked onto its twin would stand twice, changing nothing the
    // user sees, plays or saves: it is not filed.
    const bool twin = list != nullptr && bl::ListUtils::FindTwin(*list, *object) != list->end();
    const auto filed = list != nullptr && !twin ? FileInKeyedList(*list, object, bl::FilingNotice::ByCaller) : nullptr;
    // Only an object filed as itself is announced with the step: one that
    // gave its data to another of its kind, or was refused, is not in the
    // list, and an object of another list announces itself as it is filed.
    if (list == nullptr) AddToList(object);
    if (filed != object) {
        // Refused, a twin, or its data given to one of its kind that held it
        // already: a step that recorded nothing would undo nothing.
        if (!m_undoManager->DropEmptyOperation()) undo.EndStep();
        return;
    }
    undo.EndStepUntold();
    m_notifier->Notify(ActionType::Added, object.get());
}

void Song::AddToList(const std::shared_ptr<const IPersistable>& object, ShouldDelete shouldDelete)
{
    if (!object) {
        return;
    }
    if (!IsFileable(*object)) {
        return;
    }
    const int listType = object->GetListType();
    if (auto* list = KeyedList(listType)) {
        bl::ListUtils::Add(*list, *m_notifier, *m_undoManager, Mutable(object), shouldDelete);
        return;
    }
    switch (listType) {
    case kTextList:
        AddToTextList(Mutable(object));
        break;
    case kStaveList:
        AddStave(Mutable(object));
        break;
    case kTrackList:
        if (auto track = std::dynamic_pointer_cast<Track>(Mutable(object))) {
            AddTrackWithId(m_tracks, track, *m_notifier, *m_undoManager);
        }
        break;
    case kMarkerList:
        PlaceMarker(Mutable(object), true);
        break;
    default:
        break;
    }
}

void Song::AddToTextList(const std::shared_ptr<IPersistable>& object)
{
    auto text = std::dynamic_pointer_cast<MusicObjectImpl>(object);
    if (!text) {
        QS_LOG(error) << "attempted to add invalid object type " << object->GetTypeName() << " to text list";
        return;
    }
    GiveObjectId(*text);
    m_textList.push_back(text);
    m_notifier->Notify(ActionType::Added, object.get());
    RegisterAddedIfNeeded(*m_undoManager, object);
}

void Song::AddStave(const std::shared_ptr<IPersistable>& object)
{
    auto stave = std::dynamic_pointer_cast<Stave>(object);
    if (!stave) {
        return;
    }
    StaveList::AddStave(m_staves, m_staveIndex, stave, m_notifier);
    RegisterAddedIfNeeded(*m_undoManager, object);
}

void Song::StaveRenamed(const Stave& stave, const std::string& before)
{
    m_staveIndex.Renamed(m_staves, stave, before);
}

void Song::StaveRenumbered(const Stave& stave, int before) { m_staveIndex.Renumbered(m_staves, stave, before); }

void Song::PlaceMarker(const std::shared_ptr<IPersistable>& object, bool placed)
{
    auto marker = m_markers->GetMarkerById(object->GetId());
    if (!marker) {
        return;
    }
    m_markers->SetPlaced(marker->GetMarkerKind(), placed);
    m_notifier->Notify(placed ? ActionType::Added : ActionType::Deleted, marker.get());
}

// Deleting a marker takes it off the line as a drop beside the line does:
// its tick goes to -1 through its undoable setter, so the open step can put
// it back where it stood, and no other marker changes.
void Song::RemoveMarker(const std::shared_ptr<IPersistable>& object)
{
    auto marker = m_markers->GetMarkerById(object->GetId());
    if (!marker || !m_markers->IsPlaced(marker->GetMarkerKind())) {
        return;
    }
    marker->MoveSongMarker(*this, -1);
    m_notifier->Notify(ActionType::Deleted, marker.get());
}

void Song::DetachFromList(const std::shared_ptr<const IPersistable>& object, ShouldDelete shouldDelete)
{
    if (!object) {
        return;
    }
    const int listType = object->GetListType();
    if (auto* list = KeyedList(listType)) {
        bl::ListUtils::Detach(*list, *m_notifier, *m_undoManager, Mutable(object), shouldDelete);
        return;
    }
    switch (listType) {
    case kTextList:
        DetachFromTextList(Mutable(object));
        break;
    case kStaveList:
        DetachStave(Mutable(object));
        break;
    case kTrackList:
        if (auto track = std::dynamic_pointer_cast<Track>(Mutable(object))) {
            // Recorded before the track's removal, so that Undo makes the
            // track current again once it has put it back.
            if (m_currentTrack.lock() == track && IsInSong(track))
                RecordSongState(shared_from_this(), m_notifier, *m_undoManager, SongStatePart::CurrentTrack);
            RemoveTrack(m_tracks, *this, *m_notifier, *m_undoManager, track);
            RebuildWholePage();
        }
        break;
    case kMarkerList:
        if (shouldDelete == ShouldDelete::Yes) {
            RemoveMarker(Mutable(object));
        } else {
            PlaceMarker(Mutable(object), false);
        }
        break;
    default:
        break;
    }
}

bool Song::TakeOutToRefile(const std::shared_ptr<const IPersistable>& object)
{
    if (!object) {
        return false;
    }
    auto* list = KeyedList(object->GetListType());
    if (list == nullptr) {
        if (!IsInSong(object)) {
            return false;
        }
        DetachFromList(object, ShouldDelete::No);
        return true;
    }
    const auto entry = list->FindObject(object.get());
    if (entry == list->end()) {
        return false;
    }
    // Told as detaching tells it, still filed: the selection lets it go.
    if (!m_refilingQuietly) m_notifier->Notify(ActionType::Deleted, object.get());
    if (m_refiling) {
        m_refiling->push_back({list, entry});
    } else if (!m_heldOut) {
        // Left where it stands until FileAgain moves its entry: a new entry
        // for it would cost a big list more.
        m_heldOut = TakenOut{list, entry};
    } else {
        list->erase(entry);
    }
    return true;
}

void Song::FileAgain(const std::shared_ptr<const IPersistable>& object)
{
    if (!object) {
        return;
    }
    if (m_heldOut && m_heldOut->entry->second == object) {
        FileHeldOutAgain(object);
        return;
    }
    const bool takenOut = m_refiling && !m_refiling->empty() && m_refiling->back().entry->second == object;
    if (!takenOut) {
        AddToList(object, ShouldDelete::No);
        return;
    }
    // As AddToList files it, its entry left where it is until the shift ends.
    if (!IsFileable(*object) || ScoreObjectBehind(object.get()) == nullptr) {
        m_refiling->back().list->erase(m_refiling->back().entry);
        m_refiling->pop_back();
        return;
    }
    (void)GiveObjectId(*Mutable(object));
    if (!m_refilingQuietly) m_notifier->Notify(ActionType::Added, object.get());
    RegisterAddedIfNeeded(*m_undoManager, Mutable(object));
}

// As AddToList files an object taken out: under its new key, after every
// entry of it, and announced.
void Song::FileHeldOutAgain(const std::shared_ptr<const IPersistable>& object)
{
    const TakenOut heldOut = *std::exchange(m_heldOut, std::nullopt);
    if (!IsFileable(*object) || ScoreObjectBehind(object.get()) == nullptr) {
        heldOut.list->erase(heldOut.entry);
        return;
    }
    (void)GiveObjectId(*Mutable(object));
    heldOut.list->Refile(heldOut.entry, object->GetKey());
    if (!m_refilingQuietly) m_notifier->Notify(ActionType::Added, object.get());
    RegisterAddedIfNeeded(*m_undoManager, Mutable(object));
}

std::vector<std::shared_ptr<MusicObjectImpl>> Song::TakenOutObjects() const
{
    std::vector<std::shared_ptr<MusicObjectImpl>> objects;
    if (!m_refiling) return objects;
    // Keyed by the object, as a selection finds its objects, each one's last taking out.
    SelectionPlaces last;
    last.Reserve(m_refiling->size());
    const std::vector<TakenOut>& takenOut = *m_refiling;
    // The entries, their objects and the table lie apart in memory: each is
    // read into the cache a few entries before the walk needs it, the entry
    // first, then its object, then the object's place in the table.
    const auto readAhead = [&takenOut, &last](std::size_t i) {
        if (i + 2 * kReadAhead < takenOut.size()) __builtin_prefetch(&*takenOut[i + 2 * kReadAhead].entry);
        if (i + kReadAhead < takenOut.size()) ReadObjectAhead(takenOut[i + kReadAhead].entry->second.get());
        if (i + kReadAhead / 2 < takenOut.size()) {
            if (const auto* score = ScoreObjectBehind(takenOut[i + kReadAhead / 2].entry->second.get()))
                last.Prefetch(score);
        }
    };
    for (std::size_t i = 0; i < takenOut.size(); ++i) {
        readAhead(i);
        if (auto* score = ScoreObjectBehind(takenOut[i].entry->second.get()))
            last.Insert(score).latest = static_cast<std::uint32_t>(i);
    }
    objects.reserve(last.Size());
    for (std::size_t i = 0; i < takenOut.size(); ++i) {
        readAhead(i);
        const auto& object = takenOut[i].entry->second;
        auto* score = ScoreObjectBehind(object.get());
        if (score != nullptr && last.Find(score)->latest == i) objects.emplace_back(object, score);
    }
    return objects;
}

void Song::FileTakenOutAgain()
{
    const auto takenOut = std::exchange(m_refiling, nullptr);
    if (!takenOut) {
        return;
    }
    for (ObjectList* list : {&m_noteList, &m_extrasList, &m_keySigList, &m_globalList}) {
        std::vector<ObjectList::iterator> entries;
        for (const auto& [from, entry] : *takenOut) {
            if (from == list) entries.push_back(entry);
        }
        if (!entries.empty()) list->Rekey(entries);
    }
}

void Song::DetachFromTextList(const std::shared_ptr<IPersistable>& object)
{
    if (!std::dynamic_pointer_cast<MusicObjectImpl>(object)) {
        QS_LOG(error) << "attempted to remove invalid object type " << object->GetTypeName() << " from text list";
        return;
    }
    const int id = object->GetId();
    auto found = std::ranges::find_if(m_textList, [id](const auto& text) { return text && text->GetId() == id; });
    if (found == m_textList.end()) {
        return;
    }
    std::shared_ptr<IPersistable> text = *found;
    m_notifier->Notify(ActionType::Deleted, text.get());
    RegisterRemoved(*m_undoManager, text);
    m_textList.erase(found);
}

void Song::DetachStave(const std::shared_ptr<IPersistable>& object)
{
    auto stave = std::dynamic_pointer_cast<Stave>(object);
    if (!stave) {
        return;
    }
    // A stave that is not ours leaves no record: undoing would file it.
    if (std::erase(m_staves, stave) == 0) {
        return;
    }
    if (m_undoManager->IsEnabled()) {
        RegisterRemoved(*m_undoManager, object);
    }
    m_notifier->Notify(SignalType::Repaint);
    RebuildWholePage();
}

void Song::RebuildWholePage()
{
    // The plain redraw signal marks the display list, so that the page
    // window's repaint lays the page out afresh.
    m_notifier->Notify(SignalType::Repaint);
}

// The list's index finds the entry by the object whatever its key has become.
// The other keyed lists file a sign in place of one of its kind at the same
// tick and stave: they go through DetachFromList and AddToList.
bool Song::Refile(const std::shared_ptr<const IPersistable>& object)
{
    if (!object) {
        return false;
    }
    const int listType = object->GetListType();
    if (listType != kNoteList && listType != kExtrasList) {
        return false;
    }
    ObjectList& list = *KeyedList(listType);
    const auto entry = list.FindObject(object.get());
    if (entry == list.end()) {
        return false;
    }
    if (entry->first != object->GetKey()) {
        list.erase(entry);
        list.insert(object->GetKey(), Mutable(object));
    }
    return true;
}

// A place is told by the entry that follows: undo replays a step's records
// newest first, so when an object goes back its follower stands where it
// stood then, and both are found through the list's index however many
// entries share their key.
int Song::PlaceInList(const IPersistable& object) const
{
    if (object.GetListType() == kTrackList) return PlaceOfTrack(m_tracks, object);
    if (object.GetListType() == kTextList) return PlaceOfPageText(m_textList, object);
    const auto* list = KeyedList(object.GetListType());
    if (list == nullptr) return kNoPlace;
    const auto entry = list->FindObject(&object);
    if (entry == list->end()) return kNoPlace;
    const auto next = std::next(entry);
    return next != list->end() && next->first == entry->first ? next->second->GetId() : kLastOfItsKey;
}

void Song::MoveToPlace(const IPersistable& object, int place)
{
    if (object.GetListType() == kTrackList) {
        MoveTrackToPlace(m_tracks, object, place);
        return;
    }
    if (object.GetListType() == kTextList) {
        MovePageTextToPlace(m_textList, object, place);
        return;
    }
    auto* list = KeyedList(object.GetListType());
    if (list == nullptr || place == kNoPlace) return;
    const auto entry = list->FindObject(&object);
    if (entry == list->end()) return;
    const auto next = std::next(entry);
    const bool lastOfItsKey = next == list->end() || next->first != entry->first;
    if (place == kLastOfItsKey) {
        if (lastOfItsKey) return;
        list->Refile(entry, entry->first);
        return;
    }
    // A follower gone or filed under another key since leaves the object
    // where filing put it, after the others of its key.
    const auto follower = list->FindById(place);
    if (follower == list->end() || follower == entry || follower == next || follower->first != entry->first) return;
    list->MoveBefore(entry, follower);
}

bool Song::IsInSong(const std::shared_ptr<const IPersistable>& object) const
{
    if (!object) {
        return false;
    }
    const int listType = object->GetListType();
    if (const auto* list = KeyedList(listType)) {
        // This very object: another one under the same key is not it.
        return list->FindObject(object.get()) != list->end();
    }
    switch (listType) {
    case kTextList: {
        const int id = object->GetId();
        return std::ranges::any_of(m_textList, [id](const auto& text) { return text && text->GetId() == id; });
    }
    case kStaveList:
        // By identity: another song's stave, or an undo copy, may share the name.
        return std::ranges::any_of(m_staves, [&](const auto& stave) { return stave.get() == object.get(); });
    case kTrackList:
        return std::ranges::any_of(m_tracks, [&](const auto& track) { return track.get() == object.get(); });
    case kMarkerList: {
        const auto* marker = dynamic_cast<const PlayMarker*>(object.get());
        return marker != nullptr && m_markers->IsPlaced(marker->GetMarkerKind());
    }
    default:
        return false;
    }
}

std::shared_ptr<const IPersistable> Song::GetObjectById(int id) const
{
    QS_LOG(debug) << "looking for object with id " << id;
    for (const ObjectList* list : {&m_noteList, &m_extrasList, &m_keySigList, &m_globalList}) {
        auto found = list->FindById(id);
        if (found != list->end()) {
            return found->second;
        }
    }
    // Staves, tracks, texts and markers are few: a walk is cheap.
    auto hasId = [id](const auto& object) { return object && object->GetId() == id; };
    if (auto stave = std::ranges::find_if(m_staves, hasId); stave != m_staves.end()) {
        return *stave;
    }
    if (auto track = std::ranges::find_if(m_tracks, hasId); track != m_tracks.end()) {
        return *track;
    }
    if (auto text = std::ranges::find_if(m_textList, hasId); text != m_textList.end()) {
        return *text;
    }
    if (auto marker = m_markers->GetMarkerById(id)) {
        return marker;
    }
    QS_LOG(debug) << "object not found";
    return nullptr;
}

void Song::SetCurrentTrack(const std::shared_ptr<Track>& track)
{
    if (track == m_currentTrack.lock()) {
        return;
    }
    m_currentTrack = track;
    m_notifier->Notify(std::string("CurrentTrack"), track ? track->GetName() : std::string());
}

} // namespace qs
