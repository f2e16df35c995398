#include "qscore/song/songmerge.h"

#include <vector>

#include "common/actiontype.h"
#include "qscleancore/inotifier.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/stavelist.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/objects/objectid.h"
#include "qscore/song/isong.h"
#include "qscore/song/songbuilder.h"
#include "qscore/song/track.h"
#include "qscore/song/undorecords.h"

namespace qs {

namespace {

class Merger {
public:
    Merger(const std::shared_ptr<ISong>& destination, Tick offset, INotifier& notifier, IUndoManager& undoManager)
        : m_destination(*destination),
          m_weakDestination(destination),
          m_offset(offset),
          m_notifier(notifier),
          m_undoManager(undoManager)
    {}

    void MoveList(const ObjectList& from, ObjectList& to)
    {
        for (const auto& object : ScoreObjects(from)) {
            Move(*object);
            m_notifier.Notify(ActionType::Added, static_cast<const IPersistable*>(object.get()));
            RegisterAddedIfNeeded(m_undoManager, object);
            to.insert(object->GetKey(), object);
        }
    }

    // Song-level marks: a destination mark of the same type at the landing tick
    // goes, through the song's own detach so that its removal can be undone.
    void ReplaceAndMoveList(const ObjectList& from, ObjectList& to)
    {
        for (const auto& object : ScoreObjects(from)) {
            if (auto match = FindLandingMatch(*object, to)) {
                m_destination.DetachFromList(match, ShouldDelete::Yes);
            }
        }
        MoveList(from, to);
    }

    void MoveTexts(const TextList& from, TextList& to)
    {
        for (const auto& text : from) {
            if (!text) {
                continue;
            }
            text->SetId(NewObjectId());
            text->MoveIntoSong(m_weakDestination, text->GetTick(), text->GetStave(),
                               DestinationTrack(text->GetTrack()));
            to.push_back(text);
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
        const Tick landing = object.GetTick() + m_offset;
        for (const auto& [key, entry] : list) {
            auto candidate = std::dynamic_pointer_cast<MusicObjectImpl>(entry);
            if (candidate && candidate->GetObjectType() == object.GetObjectType() && candidate->GetTick() == landing &&
                candidate->GetStave() == object.GetStave()) {
                return candidate;
            }
        }
        return nullptr;
    }

    void Move(MusicObjectImpl& object)
    {
        object.SetId(NewObjectId());
        const Tick tick = object.GetTick() == -1 ? -1 : object.GetTick() + m_offset;
        object.MoveIntoSong(m_weakDestination, tick, DestinationStave(object.GetStave()),
                            DestinationTrack(object.GetTrack()));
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
    Tick m_offset;
    INotifier& m_notifier;
    IUndoManager& m_undoManager;
};

} // namespace

std::shared_ptr<ISong> MergeSong(ISong* source, const std::shared_ptr<ISong>& destination, Tick tick, int /*page*/,
                                 IQSContext* /*context*/, INotifier* notifier, IUndoManager* undoManager)
{
    if (!destination || source == nullptr) {
        return destination;
    }
    const Tick offset = tick - source->GetFirstTick().value_or(0);
    Merger merger(destination, offset, *notifier, *undoManager);
    merger.MoveList(source->GetNoteList(), destination->GetNoteList());
    merger.MoveList(source->GetExtrasList(), destination->GetExtrasList());
    merger.ReplaceAndMoveList(source->GetGlobalList(), destination->GetGlobalList());
    merger.ReplaceAndMoveList(source->GetKeySigList(), destination->GetKeySigList());
    merger.MoveTexts(source->GetTextList(), destination->GetTextList());
    return destination;
}

} // namespace qs
