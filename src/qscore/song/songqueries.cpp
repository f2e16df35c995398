/*
 * Answers read-only questions about a song's contents, such as how many objects of a type it
 * holds, where it starts and ends and how high a track reaches, and also remaps the patches of
 * notes. The counts pick the lists a type is kept in and run them through one shared filter by
 * stave and track. The end queries combine note ends with marks or play markers and use -1 for a
 * missing mark, so that taking the maximum ignores it. Results are worked out from the lists on
 * each call and nothing is cached.
 */
#include <algorithm>
#include <limits>

#include "qscore/base/kindcast.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/keysigutils.h"
#include "qscore/markings/ornament.h"
#include "qscore/markings/regionimpl.h"
#include "qscore/markings/text.h"
#include "qscore/objects/keyinforce.h"
#include "qscore/objects/note.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/song.h"
#include "qscore/song/songmarkers.h"
#include "qscore/song/songqueries.h"
#include "qscore/song/track.h"

namespace qs {

namespace {

// A null stave or track means no filter, not "objects without one", so with both null every object
// passes. The counting functions rely on this to share one path.
bool PassesFilters(const MusicObjectImpl& object, const std::shared_ptr<Stave>& stave,
                   const std::shared_ptr<Track>& track)
{
    return (!stave || object.GetStave() == stave) && (!track || object.GetTrack() == track);
}

// Counts the score objects of a list that pass the filters and the test.
template <typename Test>
int CountMatching(const ObjectList& list, const std::shared_ptr<Stave>& stave, const std::shared_ptr<Track>& track,
                  Test&& test)
{
    int count = 0;
    for (const auto& [key, entry] : list) {
        const auto* object = dynamic_cast<const MusicObjectImpl*>(entry.get());
        if (object != nullptr && PassesFilters(*object, stave, track)) {
            // The test returns an amount and not just yes or no, so one object can add more than 1
            // to the count.
            count += test(*object);
        }
    }
    return count;
}

// Rests and other ornaments share the Ornament class, and only IsRest tells them apart. Anything
// that is not an ornament counts 0 either way.
int CountOrnaments(const MusicObjectImpl& object, bool rests)
{
    const auto* ornament = dynamic_cast<const Ornament*>(&object);
    return ornament != nullptr && ornament->IsRest() == rests ? 1 : 0;
}

// The lowest tick among objects that the test admits; none for no such object.
template <typename Test>
std::optional<Tick> LeastTick(const ObjectList& list, Test&& test)
{
    // Kept optional so that a list without a matching object differs from one whose first match
    // stands at tick 0.
    std::optional<Tick> least;
    for (const auto& [key, entry] : list) {
        const auto* object = dynamic_cast<const MusicObjectImpl*>(entry.get());
        if (object != nullptr && test(*object) && (!least || object->GetTick() < *least)) {
            least = object->GetTick();
        }
    }
    return least;
}

} // namespace

int CountInList(const ObjectList& list, ObjectType type, const std::shared_ptr<Stave>& stave,
                const std::shared_ptr<Track>& track)
{
    switch (type) {
    // Aftertouches are held inside their notes and are not entries of the list, so each note adds
    // as many as it holds: notes with 3, 0 and 2 make 5.
    case ObjectType::AfterTouch:
        return CountMatching(list, stave, track, [](const MusicObjectImpl& object) {
            const auto* note = dynamic_cast<const Note*>(&object);
            return note != nullptr ? static_cast<int>(note->GetAfterTouches().size()) : 0;
        });
    case ObjectType::Rest:
        return CountMatching(list, stave, track,
                             [](const MusicObjectImpl& object) { return CountOrnaments(object, true); });
    case ObjectType::OrnamentAlt:
        return CountMatching(list, stave, track,
                             [](const MusicObjectImpl& object) { return CountOrnaments(object, false); });
    default:
        return CountMatching(list, stave, track,
                             [type](const MusicObjectImpl& object) { return object.GetObjectType() == type ? 1 : 0; });
    }
}

// A null stave lifts the filter, so the result is then the number of score objects in the whole
// list.
int CountOnStaveInList(const ObjectList& list, const std::shared_ptr<Stave>& stave)
{
    return CountMatching(list, stave, nullptr, [](const MusicObjectImpl&) { return 1; });
}

int CountOnTrackInList(const ObjectList& list, const std::shared_ptr<Track>& track)
{
    return CountMatching(list, nullptr, track, [](const MusicObjectImpl&) { return 1; });
}

// Each note is looked up once by the patch it had before the call, so entries do not chain: a
// table that sends 1 to 2 and 2 to 3 turns patch 1 into 2, not 3.
void TranslatePatchesOfNotes(const RecordPatchMap& table, const ObjectList& noteList)
{
    for (const auto& [key, entry] : noteList) {
        auto* note = dynamic_cast<Note*>(entry.get());
        if (note == nullptr) {
            continue;
        }
        // A note without a patch of its own or with one outside the table keeps it.
        const int patch = note->GetPatch();
        if (patch == Note::kNoPatch || patch >= static_cast<int>(table.size())) {
            continue;
        }
        // Only the low 16 bits of a table entry reach the note, so an entry of 0x10005 would store
        // 5.
        note->SetPatch(static_cast<std::uint16_t>(table.at(static_cast<std::size_t>(patch)) & 0xFFFF));
    }
}

// Each type is looked for only in the lists named for it here, so a type that moves to another
// list must move in this switch too. The counts of staves, tracks and texts are plain list sizes
// and ignore both filters.
int Song::CountObjectsOfType(ObjectType type, const std::shared_ptr<Stave>& stave,
                             const std::shared_ptr<Track>& track) const
{
    switch (type) {
    case ObjectType::Stave:
        return static_cast<int>(m_staves.size());
    case ObjectType::Track:
        return static_cast<int>(m_tracks.size());
    case ObjectType::Text:
        return static_cast<int>(m_textList.size());
    case ObjectType::KeySig:
    case ObjectType::Clef:
        return CountInList(m_keySigList, type, stave, track);
    case ObjectType::TimeSig:
    case ObjectType::Tempo:
    case ObjectType::Pad:
    case ObjectType::ScaleRegion:
        return CountInList(m_globalList, type, stave, track);
    default:
        // Types without a case of their own may stand among the extras or the notes, so both lists
        // are added up.
        return CountInList(m_extrasList, type, stave, track) + CountInList(m_noteList, type, stave, track);
    }
}

int Song::CountObjectsOfType(ObjectType type, const std::shared_ptr<Track>& track) const
{
    return CountObjectsOfType(type, nullptr, track);
}

int Song::CountObjectsOfType(ObjectType type, const std::shared_ptr<Stave>& stave) const
{
    return CountObjectsOfType(type, stave, nullptr);
}

// Goes to the three-argument form because a single nullptr would fit both two-argument overloads
// and be ambiguous.
int Song::CountObjectsOfType(ObjectType type) const { return CountObjectsOfType(type, nullptr, nullptr); }

// Clefs and key signatures live in a separate list and are not counted, so a result of 0 does not
// mean that nothing refers to the stave.
int Song::CountObjectsOnStave(const std::shared_ptr<Stave>& stave) const
{
    return CountOnStaveInList(m_noteList, stave) + CountOnStaveInList(m_extrasList, stave);
}

int Song::CountObjectsOnTrack(const std::shared_ptr<Track>& track) const
{
    return CountOnTrackInList(m_noteList, track) + CountOnTrackInList(m_extrasList, track);
}

namespace {

constexpr ObjectType kPlayableTypes[] = {ObjectType::Note,       ObjectType::Event,      ObjectType::ChannelPressure,
                                         ObjectType::PitchWheel, ObjectType::AfterTouch, ObjectType::SysEx};

// Walks the list once per type and adds the results. An object of type Note that holds two
// aftertouches therefore adds 3, one for itself and two for them. Rests and other ornaments are
// left out.
int CountPlayable(const ObjectList& noteList, const std::shared_ptr<Stave>& stave, const std::shared_ptr<Track>& track)
{
    int count = 0;
    for (ObjectType type : kPlayableTypes) {
        count += CountInList(noteList, type, stave, track);
    }
    return count;
}

} // namespace

int Song::CountPlayableOnStave(const std::shared_ptr<Stave>& stave) const
{
    return CountPlayable(m_noteList, stave, nullptr);
}

int Song::CountPlayableOnTrack(const std::shared_ptr<Track>& track) const
{
    return CountPlayable(m_noteList, nullptr, track);
}

int Song::SelectListSize() const { return m_selectList->GetCount(); }

// The whole list has to be read, since the note that starts last need not end last: one from 0 to
// 960 outlasts one from 480 to 600. A song without notes ends at 0.
Tick Song::GetNotesEnd() const
{
    Tick end = 0;
    bool any = false;
    // Every note is read: the type question is asked once per class.
    KindCast<MusicObjectImpl, IPersistable> asScoreObject;
    for (const auto& [key, entry] : m_noteList) {
        const auto* object = asScoreObject(entry.get());
        if (object != nullptr && (!any || object->GetEndTick() > end)) {
            end = object->GetEndTick();
            any = true;
        }
    }
    return end;
}

// An end mark can lengthen the song but not cut it short: with notes ending at 1920, a mark at
// 3840 gives 3840 and a mark at 960 still gives 1920.
Tick Song::GetSongEnd() const { return std::max(GetNotesEnd(), FindEndOfSongTick(m_globalList)); }

// Takes in the four record and play markers but, unlike GetSongEnd, not the end-of-song mark.
Tick Song::GetSongEndWithMarkers() const
{
    return std::max({GetNotesEnd(), m_markers->GetPlacedTick(PlayMarkerKind::RecordFrom),
                     m_markers->GetPlacedTick(PlayMarkerKind::RecordTo),
                     m_markers->GetPlacedTick(PlayMarkerKind::PlayFrom),
                     m_markers->GetPlacedTick(PlayMarkerKind::PlayTo)});
}

// Looks at the notes, the global list and the key signature list; extras and texts do not count. A
// key signature at tick 0 does count, although a clef there is passed over. Empty when none of the
// three lists offers a candidate.
std::optional<Tick> Song::GetFirstTick() const
{
    auto any = [](const MusicObjectImpl&) { return true; };
    // Clefs at or before the start are always there and say nothing about
    // where the music begins.
    auto notOpeningClef = [](const MusicObjectImpl& object) {
        return object.GetObjectType() != ObjectType::Clef || object.GetTick() > 0;
    };
    std::optional<Tick> first;
    for (auto candidate :
         {LeastTick(m_noteList, any), LeastTick(m_globalList, any), LeastTick(m_keySigList, notOpeningClef)}) {
        if (candidate && (!first || *candidate < *first)) {
            first = candidate;
        }
    }
    return first;
}

// An empty selection also gives 0, so the caller cannot tell it from a selection that starts at
// tick 0.
Tick Song::GetSelectionStartTick() const
{
    auto first = m_selectList->GetFirstObject();
    return first ? first->GetTick() : 0;
}

// A null track is compared like any other here and matches the notes that have no track, whereas
// in the counting functions it means every track.
TrackPitchRange Song::GetTrackPitchRange(const std::shared_ptr<Track>& track) const
{
    TrackPitchRange range;
    for (const auto& [key, entry] : m_noteList) {
        const auto* note = dynamic_cast<const Note*>(entry.get());
        if (note == nullptr || note->GetTrack() != track) {
            continue;
        }
        // The key signature in force at the note takes part in the conversion, so the same written
        // pitch can give a different MIDI pitch after a key change.
        MidiPitch pitch =
            NotePitchToMidiPitch(KeyInForce(m_keySigList, *note), {note->GetPitch(), note->GetAccidental()});
        // The track's offset shifts both ends alike: pitches 60 to 72 with an offset of -12 give a
        // range of 48 to 60.
        if (track) {
            pitch += track->GetPitchOffset();
        }
        // The first note sets both ends, so the range's initial values never enter the comparison.
        // Without a matching note hasValue stays as it was constructed.
        if (!range.hasValue) {
            range = {true, pitch, pitch};
        } else {
            range.highest = std::max(range.highest, pitch);
            range.lowest = std::min(range.lowest, pitch);
        }
    }
    return range;
}

} // namespace qs

namespace qs {

// The list runs in tick order, so the first mark found from the back is the last one.
Tick FindEndOfSongTick(const ObjectList& globalList)
{
    for (auto entry = globalList.rbegin(); entry != globalList.rend(); ++entry) {
        const auto* mark = dynamic_cast<const EndOfSong*>(entry->second.get());
        // A mark that is not to be treated as the end is passed over, and the search goes on
        // towards the start of the song.
        if (mark != nullptr && mark->GetTreatAsEnd()) {
            return mark->GetTick();
        }
    }
    return -1;
}

// Reads only the last entry, which relies on the list being in tick order. The result is where
// that object starts, not where it ends, and -1 stands for an empty list or a last entry that is
// no score object.
Tick LastTickOf(const ObjectList& list)
{
    if (list.empty()) return -1;
    const auto* object = dynamic_cast<const MusicObjectImpl*>(list.rbegin()->second.get());
    return object != nullptr ? object->GetTick() : -1;
}

// A region reaches to its end tick, so one from 480 to 1920 gives 1920. The maximum keeps the
// result from falling before the object's own tick.
Tick LastTickOf(const MusicObjectImpl& object)
{
    const auto* region = dynamic_cast<const RegionImpl*>(&object);
    return region ? std::max(object.GetTick(), region->GetRegionEndTick()) : object.GetTick();
}

int HighestTextPage(const TextList& texts)
{
    // Starting from 0 means that a page value of 0 or less never raises the result, and that 0
    // comes back when no text names a page.
    int highest = 0;
    for (const auto& object : texts) {
        // Texts on every page, or on odd or even ones, name no page.
        if (const auto* text = dynamic_cast<const Text*>(object.get())) highest = std::max(highest, text->GetOnPages());
    }
    return highest;
}

} // namespace qs
