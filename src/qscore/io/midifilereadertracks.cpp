// The tracks and staves that receive a track chunk's events, the pass over
// the channel tracks of a format-0 file, and the clean-up after the load.
#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/objecttype.h"
#include "qscore/base/kindcast.h"
#include "qscore/base/midinumbers.h"
#include "qscore/context/dialogargs/addstaveargs.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/iqscontext.h"
#include "qscore/io/midifilereader.h"
#include "qscore/io/ownedobjects.h"
#include "qscore/io/songobjectcounts.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/stavelist.h"
#include "qscore/layout/staveoperations.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysig.h"
#include "qscore/objects/basenoteimpl.h"
#include "qscore/objects/filingplace.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/note.h"
#include "qscore/objects/scoreobjectptr.h"
#include "qscore/song/namesinuse.h"
#include "qscore/song/scoreobjectvisit.h"
#include "qscore/song/songbuilder.h"
#include "qscore/song/track.h"

namespace qs {

namespace {

constexpr int kTrackVelocity = 127;
// An import leaves a track or stave with fewer objects than this as empty,
// unless one of them is a note: a stave starts with its clef and key
// signature, and a track of a few events is the set-up of a part that plays
// nothing, but a short tune or two drum hits are music.
constexpr int kEmptyBelow = 4;
constexpr NotePitch kMiddleC = 35;

ObjectList& KeyedList(ISong& song, OwnedObjects::List list)
{
    switch (list) {
    case OwnedObjects::List::Notes:
        return song.GetNoteList();
    case OwnedObjects::List::Extras:
        return song.GetExtrasList();
    case OwnedObjects::List::KeySigs:
        return song.GetKeySigList();
    default:
        return song.GetGlobalList();
    }
}

// Each list is walked once for all the objects leaving it, not once for each.
void RemoveFromLists(ISong& song, const std::vector<OwnedObjects::Owned>& leaving)
{
    std::unordered_map<OwnedObjects::List, std::vector<const IPersistable*>> keyed;
    std::unordered_set<const MusicObjectImpl*> texts;
    for (const auto& [list, object] : leaving) {
        if (list == OwnedObjects::List::Texts) {
            texts.insert(object.get());
        } else {
            keyed[list].push_back(object.get());
        }
    }
    for (const auto& [list, objects] : keyed) KeyedList(song, list).EraseObjects(objects);
    if (!texts.empty()) std::erase_if(song.GetTextList(), [&](const auto& text) { return texts.contains(text.get()); });
}

// Removes every owner (track or stave) that holds nothing that keeps it and,
// where the count keeps it (tracks), fewer than kEmptyBelow objects, and the
// objects it has, keeping the others in their order. The counts follow: a
// stave loses the objects of the tracks removed before it. The objects
// removed go to leaving.
template <typename Owner, typename OwnedOf, typename OwnerOf>
std::unordered_set<const Owner*> RemoveNearlyEmpty(ISong& song, std::vector<std::shared_ptr<Owner>>& owners,
                                                   OwnedObjects& owned, OwnedOf ownedOf, OwnerOf ownerOf,
                                                   bool countKeeps, const std::function<OwnedObjects()>& recount,
                                                   std::vector<std::shared_ptr<MusicObjectImpl>>& left)
{
    std::unordered_set<const Owner*> going;
    std::vector<OwnedObjects::Owned> leaving;
    bool known = true;
    for (const auto& owner : owners) {
        const OwnedObjects::Owner& objects = ownedOf(owned, owner.get());
        if (objects.keepers > 0 || (countKeeps && objects.count >= kEmptyBelow)) continue;
        going.insert(owner.get());
        known = known && objects.IsWhole();
        leaving.insert(leaving.end(), objects.first.begin(), objects.first.end());
    }
    if (going.empty()) {
        return going;
    }
    if (known) {
        RemoveFromLists(song, leaving);
        for (const auto& object : leaving) {
            owned.Forget(*object.object);
            left.push_back(object.object);
        }
    } else {
        // Only after earlier removals can an owner's few objects lie beyond
        // those kept, or a stave hold many signs: then the song is walked and
        // counted again.
        FilterObjects(song, [&](const std::shared_ptr<MusicObjectImpl>& object) {
            const bool goes = going.contains(ownerOf(*object));
            if (goes) left.push_back(object);
            return goes;
        });
        owned = recount();
    }
    std::erase_if(owners, [&](const auto& owner) { return going.contains(owner.get()); });
    return going;
}

// A controller, pressure or pitch-wheel event: what a channel plays with.
bool IsChannelEvent(ObjectType type)
{
    return type == ObjectType::Event || type == ObjectType::ChannelPressure || type == ObjectType::PitchWheel;
}

// The count of the load report that an object of the type adds to; none for a sign.
const char* CountKeyOf(ObjectType type)
{
    switch (type) {
    case ObjectType::Note:
        return "Note";
    case ObjectType::Event:
        return "ControlChange";
    case ObjectType::ChannelPressure:
        return "ChannelPressure";
    case ObjectType::PitchWheel:
        return "PitchWheel";
    case ObjectType::SysEx:
        return "SysEx";
    case ObjectType::Lyric:
        return "Text";
    default:
        return nullptr;
    }
}

} // namespace

MidiFileReader::TrackLists MidiFileReader::CreateTracksAndStaves(const MidiFileReaderFlags& flags, int fileTrack,
                                                                 unsigned count)
{
    TrackLists lists;
    std::vector<std::shared_ptr<KeySig>> conductorKeys;
    const auto keys = StaveKeys(fileTrack);
    if (flags.createStavePerTrack) {
        for (unsigned i = 0; i < count; ++i) {
            MakeImportStave(lists, fmt::format("stave_{}_{}", fileTrack, i), keys, conductorKeys);
        }
    } else {
        MakeImportStave(lists, "stave 0", keys, conductorKeys);
    }
    for (unsigned i = 0; i < count; ++i) {
        // The name stays empty until the file names the track; unnamed channel
        // tracks are named by FinishChannelTracks.
        lists.tracks.push_back(MakeTrack(m_services, "", BaseNoteImpl::kTrackChannel, 0, "", 0, 0, kTrackVelocity,
                                         SharpOrFlat::None, true, true, true, 0));
    }
    QueueTracksAndStaves(lists, conductorKeys);
    if (!flags.createStavePerTrack) {
        lists.keySigs.resize(count, lists.keySigs.front());
        lists.clefs.resize(count, lists.clefs.front());
        lists.staves.resize(count, lists.staves.front());
    }
    return lists;
}

std::vector<std::pair<Tick, KeySigDetails>> MidiFileReader::StaveKeys(int fileTrack) const
{
    std::vector<std::pair<Tick, KeySigDetails>> keys = m_conductorKeys;
    const auto later = std::ranges::upper_bound(m_laterChunkKeys, static_cast<std::size_t>(std::max(fileTrack, 0)), {},
                                                [](const auto& chunkKeys) { return chunkKeys.first; });
    for (auto chunk = later; chunk != m_laterChunkKeys.end(); ++chunk) {
        keys.insert(keys.end(), chunk->second.begin(), chunk->second.end());
    }
    return keys;
}

void MidiFileReader::MakeImportStave(TrackLists& lists, const std::string& name,
                                     std::span<const std::pair<Tick, KeySigDetails>> keys,
                                     std::vector<std::shared_ptr<KeySig>>& conductorKeys)
{
    StaveDescription description;
    if (const data::AddStaveArgs* args = m_context->DialogMemory().GetAddStaveArgs()) {
        description.spaceAbove = args->spaceAbove;
        description.spaceBelow = args->spaceBelow;
    }
    description.name = name;
    description.joinToLast = true;
    description.braceType = BraceType::Square;
    const StaveOperations operations(m_services);
    // The conductor track's keys hold for every stave, also those made after
    // it, and so do those of a set-up track of signs, also on the staves of
    // the tracks before it.
    NewStave made = operations.CreateStave(ClefType::Treble, description, keys);
    // Numbered after those made before it, so that the staves keep the order
    // of the file. They stand sorted by number (StartReading), and the song
    // files each one made after the others: the last has the highest number.
    made.stave->SetStaveNumber(m_staves.empty() ? 0 : m_staves.back()->GetNumber() + 1);
    m_staves.push_back(made.stave);
    m_chunk.staveNames.push_back(made.stave->GetName());
    lists.staves.push_back(made.stave);
    lists.clefs.push_back(made.clef);
    lists.keySigs.push_back(made.keySig);
    std::ranges::move(made.laterKeySigs, std::back_inserter(conductorKeys));
}

void MidiFileReader::QueueTracksAndStaves(const TrackLists& lists,
                                          const std::vector<std::shared_ptr<KeySig>>& conductorKeys)
{
    for (const auto& track : lists.tracks) {
        Queue(track, Filing::Way::Track);
        m_tracks.push_back(track);
    }
    auto keys = conductorKeys.begin();
    for (std::size_t i = 0; i < lists.staves.size(); ++i) {
        Queue(lists.staves[i], Filing::Way::Stave);
        Queue(lists.clefs[i], Filing::Way::Replacing);
        Queue(lists.keySigs[i], Filing::Way::Replacing);
        m_keys->Keep(*lists.keySigs[i]);
        for (; keys != conductorKeys.end() && (*keys)->GetStave() == lists.staves[i]; ++keys) {
            Queue(*keys, Filing::Way::Replacing);
            m_keys->Keep(**keys);
        }
    }
}

void MidiFileReader::FinishChannelTracks(const MidiFileReaderFlags& flags, const TrackLists& lists)
{
    const SongObjectCounts playable = SongObjectCounts::Playable(*m_song);
    const auto inUse =
        std::ranges::count_if(lists.tracks, [&](const auto& t) { return playable.OnTrack(t.get()) > 0; });
    for (std::size_t i = 0; i < lists.tracks.size(); ++i) {
        lists.tracks[i]->SetColour(inUse <= 1 ? 0 : static_cast<int>(i));
    }
    int visited = 0;
    for (const auto& track : lists.tracks) {
        if (!track->GetName().empty()) {
            continue;
        }
        track->SetName(fmt::format("Track 0C{}", visited));
        if (static_cast<std::size_t>(visited) < lists.staves.size()) {
            lists.staves[static_cast<std::size_t>(visited)]->SetName(fmt::format("Stave 0C{}", visited));
        }
        ++visited;
    }
    for (std::size_t i = 0; i < lists.tracks.size(); ++i) {
        if (lists.tracks[i]->GetChannel() == BaseNoteImpl::kTrackChannel) {
            lists.tracks[i]->SetChannel(static_cast<int>(i));
        }
    }
    m_counts["Track"] += midi::kChannels;
    m_counts["Stave"] += midi::kChannels;

    if (!flags.createStavePerTrack || !flags.changeClefIfBassInTrackName) {
        return;
    }
    const SongObjectCounts all = SongObjectCounts::All(*m_song);
    for (std::size_t i = 0; i < lists.tracks.size() && i < lists.clefs.size(); ++i) {
        const auto& track = lists.tracks[i];
        if (flags.deleteEmptyTracks && all.OnTrack(track.get()) <= 1) {
            continue;
        }
        std::string name = track->GetName();
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name.find("bass") != std::string::npos) {
            lists.clefs[i]->SetClefType(ClefType::Bass);
        }
    }
}

void MidiFileReader::ChannelsPlayed::Mark(const Note& note, const Track* track)
{
    int channel = note.GetChannel();
    if (channel == BaseNoteImpl::kTrackChannel && track != nullptr) channel = track->GetChannel();
    if (channel >= 0 && channel < midi::kChannels) {
        m_marked[static_cast<std::size_t>(channel)] = true;
    } else if (channel <= midi::kHighestChannel) {
        m_others.insert(channel);
    }
}

std::set<int> MidiFileReader::ChannelsPlayed::Set() const
{
    std::set<int> played = m_others;
    for (int channel = 0; channel < midi::kChannels; ++channel) {
        if (m_marked[static_cast<std::size_t>(channel)]) played.insert(channel);
    }
    return played;
}

std::set<int> MidiFileReader::PlayedChannels() const
{
    if (m_playedChannels) return *m_playedChannels;
    // A note is told by its type tag, which only the note class sets, and
    // its channel marked in a row: a cast and a set insertion for each note
    // of a big song were a good share of the import.
    ChannelsPlayed played;
    for (const auto& [key, object] : m_song->GetNoteList()) {
        if (!object || object->GetObjectType() != ObjectType::Note) continue;
        const auto* note = static_cast<const Note*>(object.get());
        played.Mark(*note, note->GetTrack().get());
    }
    return played.Set();
}

OwnedObjects MidiFileReader::CountOwnedObjects() const
{
    // A track is kept for a text (a lyric, marker or cue point), a System
    // Exclusive message, or a channel event on a channel that a part plays;
    // a stave for any of those or a channel event, whatever signs it has.
    // A channel event's channel is one of sixteen: looked up in a row, not a set.
    std::array<bool, midi::kChannels> played{};
    for (const int channel : PlayedChannels()) {
        if (channel >= 0 && channel < midi::kChannels) played[static_cast<std::size_t>(channel)] = true;
    }
    const auto keepsTrack = [played](const MusicObjectImpl& object) {
        const ObjectType type = ViewOf(object).GetObjectType();
        if (type == ObjectType::Lyric || type == ObjectType::SysEx) return true;
        if (!IsChannelEvent(type)) return false;
        // The question of its class is asked once for each class, not for each event.
        const auto* event = CastByKind<const BaseNoteImpl, const MusicObjectImpl>(&object);
        return event != nullptr && played[static_cast<std::size_t>(event->GetChannel() & 0x0F)];
    };
    // A stave goes without a note or a channel event, whatever else it
    // holds; its texts and System Exclusive messages move to a stave that stays.
    const auto keepsStave = [](const MusicObjectImpl& object) {
        return IsChannelEvent(ViewOf(object).GetObjectType());
    };
    return OwnedObjects(*m_song, kEmptyBelow - 1, keepsTrack, keepsStave);
}

bool MidiFileReader::HoldsMusic(const OwnedObjects& owned) const
{
    return std::ranges::any_of(m_song->GetTracks(), [&](const auto& track) {
        const OwnedObjects::Owner& objects = owned.OfTrack(track.get());
        return objects.notes > 0 || objects.count >= kEmptyBelow;
    });
}

void MidiFileReader::DeleteEmptyTracks(OwnedObjects& owned)
{
    std::vector<std::shared_ptr<MusicObjectImpl>> left;
    const auto going = RemoveNearlyEmpty<Track>(
        *m_song, m_song->GetTracks(), owned,
        [](const OwnedObjects& all, const Track* track) -> const OwnedObjects::Owner& { return all.OfTrack(track); },
        [](const MusicObjectImpl& object) { return object.GetTrack().get(); }, true,
        [this] { return CountOwnedObjects(); }, left);
    const auto current = m_song->GetCurrentTrack().lock();
    if (!current || going.contains(current.get())) {
        m_song->SetCurrentTrack(m_song->GetTracks().empty() ? nullptr : m_song->GetTracks().front());
    }
    CountLeftOut(left);
}

void MidiFileReader::DeleteEmptyStaves(OwnedObjects& owned)
{
    if (MoveTextsOffStavesThatGo(owned)) owned = CountOwnedObjects();
    std::vector<std::shared_ptr<MusicObjectImpl>> left;
    RemoveNearlyEmpty<Stave>(
        *m_song, m_song->GetStaves(), owned,
        [](const OwnedObjects& all, const Stave* stave) -> const OwnedObjects::Owner& { return all.OfStave(stave); },
        [](const MusicObjectImpl& object) { return object.GetStave().get(); }, false,
        [this] { return CountOwnedObjects(); }, left);
    CountLeftOut(left);
}

bool MidiFileReader::MoveTextsOffStavesThatGo(const OwnedObjects& owned)
{
    // The first stave that stays takes the markers, cue points, lyrics and
    // System Exclusive messages of a stave of set-up: the page shows them
    // above the music rather than on a stave of no notes, and their tracks
    // keep them where they stood in the file.
    // Without a text or message read there is nothing to move, and the
    // song's lists, its notes among them, need not be walked.
    const auto counted = [this](const char* key) {
        const auto found = m_counts.find(key);
        return found != m_counts.end() && found->second > 0;
    };
    if (!counted("Text") && !counted("SysEx")) return false;
    std::unordered_set<const Stave*> going;
    std::shared_ptr<Stave> staying;
    for (const auto& stave : m_song->GetStaves()) {
        if (owned.OfStave(stave.get()).keepers > 0) {
            if (!staying) staying = stave;
        } else {
            going.insert(stave.get());
        }
    }
    if (!staying || going.empty()) return false;
    bool moved = false;
    const auto move = [&](const std::shared_ptr<MusicObjectImpl>& object) {
        const ObjectType type = ViewOf(*object).GetObjectType();
        if ((type != ObjectType::Lyric && type != ObjectType::SysEx) || !going.contains(object->GetStave().get())) {
            return;
        }
        SetUnannounced(*object, [&staying](MusicObjectImpl& onto) { onto.SetStave(staying); });
        moved = true;
    };
    VisitScoreObjects(m_song->GetExtrasList(), "extraslist", move);
    VisitScoreObjects(m_song->GetNoteList(), "notelist", move);
    VisitScoreObjects(m_song->GetTextList(), "textlist", move);
    return moved;
}

void MidiFileReader::CountLeftOut(const std::vector<std::shared_ptr<MusicObjectImpl>>& left)
{
    for (const auto& object : left) {
        const char* key = CountKeyOf(ViewOf(*object).GetObjectType());
        if (key == nullptr) continue;
        auto& count = m_counts[key];
        if (count > 0) --count;
        ++m_leftOut[key];
    }
}

void MidiFileReader::ReportWhatWasKept(const std::filesystem::path& path)
{
    // The report counts what the song keeps: tracks and staves left empty are not among them.
    m_counts["Track"] = static_cast<unsigned>(m_song->GetTracks().size());
    m_counts["Stave"] = static_cast<unsigned>(m_song->GetStaves().size());
    std::erase_if(m_counts, [](const auto& entry) { return entry.second == 0; });
    const std::map<std::string, const char*> words = {{"ChannelPressure", "channel pressure events"},
                                                      {"ControlChange", "controller events"},
                                                      {"PitchWheel", "pitch-wheel events"}};
    for (const auto& [key, count] : m_leftOut) {
        const auto word = words.find(key);
        ReportDamage(path, fmt::format("{} {} of tracks that play nothing, on channels no part plays, were left out",
                                       count, word != words.end() ? word->second : key.c_str()));
    }
    if (m_marksTrimmed > 0) {
        ReportDamage(path, fmt::format("{} {} lost control characters or blanks at {} ends (a line break, say), "
                                       "which the page does not show",
                                       m_marksTrimmed,
                                       m_marksTrimmed == 1 ? "marker or cue point text" : "marker or cue point texts",
                                       m_marksTrimmed == 1 ? "its" : "their"));
    }
    if (m_notesCutByOtherTracks > 0) {
        ReportRemark(path, fmt::format("{} {} of a track {} cut short in the file by another track's note of {} key "
                                       "on {} channel, which a synthesiser sounds as one: the song keeps each track's "
                                       "notes whole, and plays them as the file does",
                                       m_notesCutByOtherTracks, m_notesCutByOtherTracks == 1 ? "note" : "notes",
                                       m_notesCutByOtherTracks == 1 ? "is" : "are",
                                       m_notesCutByOtherTracks == 1 ? "its" : "their",
                                       m_notesCutByOtherTracks == 1 ? "its" : "their"));
    }
    if (m_notesEndedByOtherTracks > 0) {
        const bool one = m_notesEndedByOtherTracks == 1;
        ReportRemark(path, fmt::format("{} {} of a track {} ended in the file by another track's note-off or strike "
                                       "of {} key on {} channel before {} own track ends {}: the song ends {} there "
                                       "too, as a synthesiser does",
                                       m_notesEndedByOtherTracks, one ? "note" : "notes", one ? "is" : "are",
                                       one ? "its" : "their", one ? "its" : "their", one ? "its" : "their",
                                       one ? "it" : "them", one ? "it" : "them"));
    }
    if (m_notesOfNoLength > 0) {
        ReportDamage(path, m_notesOfNoLength == 1
                               ? std::string("1 note struck and let go, or struck again, at one tick, with no time to "
                                             "sound, was left out")
                               : fmt::format("{} notes struck and let go, or struck again, at one tick, with no time "
                                             "to sound, were left out",
                                             m_notesOfNoLength));
    }
    if (m_unendedNotes > 0) {
        ReportDamage(path, m_unendedNotes == 1
                               ? std::string("1 note struck as its track ends, with no time to sound, was left out")
                               : fmt::format("{} notes struck as their track ends, with no time to sound, were "
                                             "left out",
                                             m_unendedNotes));
    }
}

void MidiFileReader::MakeImportedNamesUnique()
{
    NamesInUse trackNames;
    for (const auto& track : m_song->GetTracks()) {
        if (auto name = trackNames.Claim(track->GetName()); name != track->GetName()) RenameTrack(*track, name);
    }
    NamesInUse staveNames;
    for (const auto& stave : m_song->GetStaves()) {
        if (auto name = staveNames.Claim(stave->GetName()); name != stave->GetName()) stave->SetName(name);
    }
}

void MidiFileReader::ChangeStavesToBassIfAveBelowMiddleC()
{
    struct PitchSum {
        long long sum{1};
        long long count{0};
    };
    std::unordered_map<const Stave*, PitchSum> sums;
    for (const auto& [key, entry] : m_song->GetNoteList()) {
        if (const auto* note = dynamic_cast<const Note*>(entry.get())) {
            PitchSum& sum = sums[note->GetStave().get()];
            sum.sum += note->GetPitch();
            ++sum.count;
        }
    }
    for (const auto& stave : m_song->GetStaves()) {
        const PitchSum sum = sums.contains(stave.get()) ? sums[stave.get()] : PitchSum{};
        // A stave without notes (the conductor track's, first in most files)
        // has no average and no say over the staves after it.
        if (sum.count == 0) {
            continue;
        }
        if (sum.sum / sum.count >= kMiddleC) {
            continue;
        }
        const auto clef = FindClefOnStave(m_song->GetKeySigList(), *stave);
        if (!clef || clef->GetTick() != 0) {
            QS_LOG(error) << "did not find expected clef for stave " << stave->GetName() << " at tick 0";
            continue;
        }
        clef->SetClefType(ClefType::Bass);
    }
}

} // namespace qs
