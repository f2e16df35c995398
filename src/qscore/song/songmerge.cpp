#include "qscore/song/songmerge.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/actiontype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/cleftype.h"
#include "qscore/base/entriesforticks.h"
#include "qscore/base/listkey.h"
#include "qscore/layout/clefspacing.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/stavelist.h"
#include "qscore/markings/markingfactory.h"
#include "qscore/markings/regionimpl.h"
#include "qscore/markings/text.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/objects/objectid.h"
#include "qscore/objects/scoreobjectbehind.h"
#include "qscore/song/isong.h"
#include "qscore/song/songbars.h"
#include "qscore/song/songbuilder.h"
#include "qscore/song/songqueries.h"
#include "qscore/song/track.h"
#include "qscore/song/undorecordingpause.h"
#include "qscore/song/undorecords.h"

namespace qs {

namespace {

class Merger {
public:
    Merger(const std::shared_ptr<ISong>& destination, std::int64_t offset, INotifier& notifier,
           IUndoManager& undoManager)
        : m_destination(*destination),
          m_weakDestination(destination),
          m_offset(offset),
          m_notifier(notifier),
          m_undoManager(undoManager)
    {}

    // The source's tracks and staves that its objects stand on and the
    // destination has no namesake of join the destination, in the source's
    // order, each under a name no other of its kind has; the merge's step
    // records each, so Undo takes them away with the music.
    void AddMissing(ISong& source, MergeAdds adds)
    {
        if (!adds.tracks && !adds.staves) return;
        std::unordered_set<const void*> used;
        ForEachSourceObject(source, [&used](const MusicObjectImpl& object) {
            used.insert(object.GetStave().get());
            used.insert(object.GetTrack().get());
        });
        if (adds.tracks) {
            for (const auto& track : TrackVector(source.GetTracks())) {
                if (track && used.contains(track.get()) && !FindByName(m_destination.GetTracks(), track->GetName()))
                    AddTrack(track);
            }
        }
        if (adds.staves) {
            for (const auto& stave : StaveVector(source.GetStaves())) {
                if (stave && used.contains(stave.get()) &&
                    !StaveList::FindByName(m_destination.GetStaves(), stave->GetName()))
                    AddStave(stave);
            }
        }
    }

    void MoveList(const ObjectList& from, ObjectList& to)
    {
        for (const auto& object : ScoreObjects(from)) MoveOne(object, to);
    }

    // Song-level marks, clefs and key signatures: a stave holds one of a
    // type at a tick. A destination mark of the same type where a source one
    // lands goes, through the song's own detach so that its removal can be
    // undone; one this merge brought already stays, and a later source mark
    // that would stand beside it (from another source stave that falls back
    // to the same stave) is left out. The signs of staves that find a stave
    // of their name go first, so that a stave's own part decides its signs.
    void ReplaceAndMoveList(const ObjectList& from, ObjectList& to)
    {
        auto objects = ScoreObjects(from);
        std::ranges::stable_partition(objects, [this](const auto& object) { return !FallsBack(*object); });
        for (const auto& object : objects) {
            if (auto match = FindLandingMatch(*object, to)) {
                if (m_brought.contains(match.get())) continue;
                m_destination.DetachFromList(match, ShouldDelete::Yes);
            }
            MoveOne(object, to);
            m_brought.insert(object.get());
        }
    }

    // Texts keep their tick and stave; one bound to a page goes to the given one.
    // A text is announced and joins the merge's undo step as the other objects
    // do: left out, Undo of a paste would take its notes back and leave its
    // texts on the page. Recorded as filed new, its binding to the page saves
    // no copy of its own.
    void MoveTexts(const TextList& from, TextList& to, int page)
    {
        for (const auto& text : from) {
            if (!text) {
                continue;
            }
            text->SetId(NewObjectId());
            text->MoveIntoSong(m_weakDestination, text->GetTick(), text->GetStave(),
                               DestinationTrack(text->GetTrack()));
            m_notifier.Notify(ActionType::Added, static_cast<const IPersistable*>(text.get()));
            RegisterFiledNew(m_undoManager, text);
            if (auto* bound = dynamic_cast<Text*>(text.get()); bound && bound->GetOnPages() > 0) {
                bound->SetOnPages(page);
            }
            to.push_back(text);
        }
    }

private:
    void MoveOne(const std::shared_ptr<MusicObjectImpl>& object, ObjectList& to)
    {
        Move(*object);
        File(object, to);
    }

    // Announced and recorded in the merge's step, as every object it brings.
    void File(const std::shared_ptr<MusicObjectImpl>& object, ObjectList& to)
    {
        m_notifier.Notify(ActionType::Added, static_cast<const IPersistable*>(object.get()));
        RegisterAddedIfNeeded(m_undoManager, object);
        to.insert(object->GetKey(), object);
    }

    template <class Visit>
    static void ForEachSourceObject(const ISong& source, const Visit& visit)
    {
        for (const ObjectList* list :
             {&source.GetNoteList(), &source.GetExtrasList(), &source.GetGlobalList(), &source.GetKeySigList()}) {
            for (const auto& [key, entry] : *list) {
                if (const auto* object = dynamic_cast<const MusicObjectImpl*>(entry.get())) visit(*object);
            }
        }
        for (const auto& text : source.GetTextList()) {
            if (text) visit(*text);
        }
    }

    // Named before it is filed, with nothing recorded, as a stave is: a
    // rename recorded first would be the track's only record in the step, and
    // Undo would give it back its empty name and leave it in the song.
    void AddTrack(const std::shared_ptr<Track>& track)
    {
        track->SetId(NewObjectId());
        track->MoveIntoSong(m_weakDestination);
        if (track->GetName().empty()) {
            const UndoRecordingPause pause(&m_undoManager);
            RenameTrack(*track, MakeTrackName(m_destination.GetTracks(), "", 1));
        }
        m_destination.AddToList(track);
    }

    // Numbered after the destination's staves and renamed before it is filed,
    // with nothing recorded: the step records the stave as added, and Undo
    // takes it away whatever it was called in the file it came from.
    void AddStave(const std::shared_ptr<Stave>& stave)
    {
        auto& staves = m_destination.GetStaves();
        {
            const UndoRecordingPause pause(&m_undoManager);
            stave->SetStaveNumber(static_cast<int>(staves.size()));
            if (stave->GetName().empty()) stave->SetName(StaveList::MakeUntitledName(staves));
        }
        stave->SetId(NewObjectId());
        stave->MoveIntoSong(m_weakDestination, stave->GetTick(), nullptr, nullptr);
        m_destination.AddToList(stave);
        m_addedStaves.push_back(stave);
    }

public:
    // Every stave reads its first notes in a clef at the song's start. A
    // stave this merge added brings its clef to where its music lands, past
    // the start when it is pasted or merged at a later bar: such a stave gets
    // a clef of the same kind at the start too, in the merge's own step.
    void OpenAddedStavesWithAClef()
    {
        auto& keySigs = m_destination.GetKeySigList();
        for (const auto& stave : m_addedStaves) {
            const MusicObjectImpl* first = nullptr;
            for (const auto& [key, entry] : keySigs) {
                const auto* object = dynamic_cast<const MusicObjectImpl*>(entry.get());
                if (object != nullptr && object->GetObjectType() == ObjectType::Clef && object->GetStave() == stave) {
                    first = object;
                    break;
                }
            }
            if (first != nullptr && first->GetTick() == 0) continue;
            const auto* kind = dynamic_cast<const ClefSpacing*>(first);
            auto clef = markingfactory::MakeClef(stave->Services(), kind ? kind->GetClefType() : ClefType::Treble,
                                                 kind ? kind->GetScalePercent() : 100);
            clef->SetId(NewObjectId());
            clef->MoveIntoSong(m_weakDestination, 0, stave, nullptr);
            File(clef, keySigs);
        }
    }

private:
    static std::vector<std::shared_ptr<MusicObjectImpl>> ScoreObjects(const ObjectList& list)
    {
        std::vector<std::shared_ptr<MusicObjectImpl>> objects;
        objects.reserve(list.size());
        for (const auto& [key, entry] : list) {
            if (auto object = std::dynamic_pointer_cast<MusicObjectImpl>(entry)) {
                objects.push_back(std::move(object));
            }
        }
        return objects;
    }

    std::shared_ptr<MusicObjectImpl> FindLandingMatch(const MusicObjectImpl& object, const ObjectList& list) const
    {
        const Tick landing = Landing(object.GetTick());
        // Matched on the stave it lands on: on its source stave, which no
        // destination object stands on, a clef or key signature would be
        // filed beside the destination's own, a second one that Redo could
        // not file again, since filing one replaces its kind at its place.
        const auto stave = DestinationStave(object.GetStave());
        const auto [first, last] = EntriesForTicks(list, landing, landing);
        for (auto entry = first; entry != last; ++entry) {
            auto candidate = std::dynamic_pointer_cast<MusicObjectImpl>(entry->second);
            if (candidate && candidate->GetObjectType() == object.GetObjectType() && candidate->GetTick() == landing &&
                candidate->GetStave() == stave) {
                return candidate;
            }
        }
        return nullptr;
    }

    void Move(MusicObjectImpl& object)
    {
        object.SetId(NewObjectId());
        const Tick tick = object.GetTick() == -1 ? -1 : Landing(object.GetTick());
        object.MoveIntoSong(m_weakDestination, tick, DestinationStave(object.GetStave()),
                            DestinationTrack(object.GetTrack()));
        // A region keeps its length, so that a pasted hairpin ends where it
        // ended in the copy.
        if (auto* region = dynamic_cast<RegionImpl*>(&object)) {
            region->MoveEndIntoSong(Landing(region->GetRegionEndTick()));
        }
    }

    // Worked out in 64 bits; a caller that did not ask MergeFitsInSong first
    // still finds nothing past the last tick a list key holds.
    [[nodiscard]] Tick Landing(Tick tick) const { return KeyableTick(tick + m_offset); }

    // On a stave of the source that finds none of its name in the destination.
    bool FallsBack(const MusicObjectImpl& object) const
    {
        const auto stave = object.GetStave();
        return stave && !StaveList::FindByName(m_destination.GetStaves(), stave->GetName());
    }

    std::shared_ptr<Stave> DestinationStave(const std::shared_ptr<Stave>& stave) const
    {
        if (!stave) {
            return nullptr;
        }
        const auto& staves = m_destination.GetStaves();
        if (auto byName = StaveList::FindByName(staves, stave->GetName())) {
            return byName;
        }
        return StaveList::FindByNumber(staves, 0);
    }

    std::shared_ptr<Track> DestinationTrack(const std::shared_ptr<Track>& track) const
    {
        if (!track) {
            return nullptr;
        }
        const auto& tracks = m_destination.GetTracks();
        if (auto byName = FindByName(tracks, track->GetName())) {
            return byName;
        }
        return GetFirst(tracks);
    }

    ISong& m_destination;
    std::weak_ptr<ISong> m_weakDestination;
    std::int64_t m_offset;
    INotifier& m_notifier;
    IUndoManager& m_undoManager;
    // The marks this merge filed, which no later source mark replaces.
    std::unordered_set<const MusicObjectImpl*> m_brought;
    std::vector<std::shared_ptr<Stave>> m_addedStaves;
};

// The merged file's reader made its own first track current, and said so;
// the song's current track is one of the song's, and the panes show it.
void ShowCurrentTrack(ISong& song, INotifier& notifier)
{
    const auto current = song.GetCurrentTrack().lock();
    if (!current || std::ranges::find(song.GetTracks(), current) == song.GetTracks().end()) {
        song.SetCurrentTrack(nullptr);
        song.SetCurrentTrack(GetFirst(song.GetTracks()));
        return;
    }
    notifier.Notify(std::string("CurrentTrack"), current->GetName());
}

// How far the source's objects move so that its earliest lands at the tick.
std::int64_t MergeOffset(const ISong& source, Tick tick)
{
    return std::int64_t{tick} - source.GetFirstTick().value_or(0);
}

} // namespace

std::optional<Tick> FirstTimeSigTick(const ISong& source)
{
    for (const auto& [key, entry] : source.GetGlobalList()) {
        if (entry && entry->GetObjectType() == ObjectType::TimeSig) {
            if (const auto* object = ScoreObjectBehind(entry.get())) return object->GetTick();
        }
    }
    return std::nullopt;
}

std::int64_t LandingOnBarLine(const ISong& source, std::int64_t landing, const SongBars& destination)
{
    const auto timeSig = FirstTimeSigTick(source);
    if (!timeSig) return landing;
    const std::int64_t lands = landing + *timeSig - source.GetFirstTick().value_or(0);
    if (lands <= 0 || lands > kLastKeyedTick) return landing;
    const Bar bar = destination.TickToBar(static_cast<Tick>(lands));
    if (destination.BarToTick(bar) == lands) return landing;
    return landing + (std::int64_t{destination.BarToTick(bar + 1)} - lands);
}

bool MergeFitsInSong(const ISong& source, Tick tick)
{
    if (tick < 0) {
        return false;
    }
    std::int64_t last = 0;
    for (const ObjectList* list :
         {&source.GetNoteList(), &source.GetExtrasList(), &source.GetGlobalList(), &source.GetKeySigList()}) {
        for (const auto& [key, entry] : *list) {
            if (const auto* object = dynamic_cast<const MusicObjectImpl*>(entry.get())) {
                last = std::max<std::int64_t>(last, LastTickOf(*object));
            }
        }
    }
    return last + MergeOffset(source, tick) <= kLastKeyedTick;
}

std::shared_ptr<ISong> MergeSong(ISong* source, const std::shared_ptr<ISong>& destination, Tick tick, int page,
                                 INotifier* notifier, IUndoManager* undoManager, MergeAdds adds)
{
    if (!destination || source == nullptr) {
        return destination;
    }
    const std::int64_t offset = MergeOffset(*source, tick);
    Merger merger(destination, offset, *notifier, *undoManager);
    merger.AddMissing(*source, adds);
    merger.MoveList(source->GetNoteList(), destination->GetNoteList());
    merger.MoveList(source->GetExtrasList(), destination->GetExtrasList());
    merger.ReplaceAndMoveList(source->GetGlobalList(), destination->GetGlobalList());
    merger.ReplaceAndMoveList(source->GetKeySigList(), destination->GetKeySigList());
    merger.OpenAddedStavesWithAClef();
    merger.MoveTexts(source->GetTextList(), destination->GetTextList(), page);
    ShowCurrentTrack(*destination, *notifier);
    return destination;
}

} // namespace qs
