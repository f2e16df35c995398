/*
 * Turns the objects of a run into MIDI bytes by pulling them one at a time and choosing a maker by
 * object type. The makers' bytes are timed by the converter, stamped with the place of the current
 * track and gathered in one block, which is sorted once at the end. WriteOpeningMessages needs no
 * converter and belongs before WriteBlock, because the volumes it notes per channel are what the
 * start of the song is settled against. Channel volumes, stave keys and the current track are
 * shared state, so the order in which objects are made matters.
 */
#include "qscore/play/eventproxyfactory.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <limits>
#include <set>

#include "common/logger.h"
#include "common/objecttype.h"
#include "qscore/base/ieventdata.h"
#include "qscore/base/midinumbers.h"
#include "qscore/base/playablekind.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/filter.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/keysig.h"
#include "qscore/objects/basenoteimpl.h"
#include "qscore/objects/note.h"
#include "qscore/play/timebeatconverter.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"

namespace qs {

namespace {

// Marks a run without an end. PlayTick and MessageTime clamp to one below it, so no tick they work
// with ever equals it.
constexpr Tick kNoEnd = std::numeric_limits<Tick>::max();

long long MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// A channel that is none of the sixteen falls back to the first.
int RealChannel(int channel) { return channel >= 0 && channel <= BaseNoteImpl::kHighestChannel ? channel : 0; }

// The tracks that hold a note or MIDI event, in one walk of the song.
std::set<const Track*> TracksWithNotesOrEvents(const ISong& song)
{
    // Tracks are held by address and compared by identity only. One walk here spares
    // WriteOpeningMessages a search of the whole note list for every track.
    std::set<const Track*> tracks;
    for (const auto& [key, persistable] : song.GetNoteList()) {
        const auto* object = dynamic_cast<const MusicObjectImpl*>(persistable.get());
        if (object != nullptr && IsPlayableKind(object->GetObjectType())) {
            if (const auto track = object->GetTrack()) {
                tracks.insert(track.get());
            }
        }
    }
    return tracks;
}

} // namespace

// The context is kept as a plain pointer and must outlive the factory. The control flags are
// fetched once, here.
EventProxyFactory::EventProxyFactory(IQSContext* context, std::shared_ptr<ISong> song, unsigned staveCount, Tick from,
                                     Tick to)
    : m_context(context),
      m_song(std::move(song)),
      m_flags(context->Services().GetControlFlags()),
      m_from(from),
      m_to(to == 0 ? kNoEnd : to),
      m_staveKeys(staveCount)
{
    // -1 lies below every track's place, so the comparison in RetakeStartVolumes fails for a
    // channel the opening gave no volume.
    m_openingVolumeTrack.fill(-1);
}

std::vector<EventProxy> EventProxyFactory::WriteBlock(TimeBeatConverter* converter, int offset, const NextObject& next)
{
    auto start = std::chrono::steady_clock::now();
    // The converter is borrowed for this call only. It must be set before the first object is
    // made, because MessageTime dereferences it.
    m_converter = converter;
    m_offset = offset;
    m_block.clear();
    auto object = next(nullptr);
    // Only a run from the very start has opening volumes and tick 0 events to reconcile; any other
    // goes straight to the loop.
    if (m_from == 0) {
        object = MakeStartMessages(std::move(object), next);
    }
    for (; object; object = next(object)) {
        MakeMessages(static_cast<const MusicObjectImpl&>(*object));
    }
    QS_LOG(info) << "get data elapsed time " << MillisecondsSince(start) << "ms";
    start = std::chrono::steady_clock::now();
    // The sort is stable, so messages of equal time and rank keep the order they were made in.
    // That is why the making order above matters.
    SortForPlay(m_block);
    QS_LOG(info) << "sort elapsed time " << MillisecondsSince(start) << "ms";
    m_converter = nullptr;
    return std::exchange(m_block, {});
}

std::shared_ptr<const IMusicObjectView>
EventProxyFactory::MakeStartMessages(std::shared_ptr<const IMusicObjectView> object, const NextObject& next)
{
    // A click comes after the song's objects of its tick and is one of two
    // notes moved on from beat to beat: it ends the start, so that it is made
    // before the next click moves it.
    const auto atStart = [](const IMusicObjectView& view) {
        const auto& made = static_cast<const MusicObjectImpl&>(view);
        return made.GetTick() == 0 && made.GetTrack();
    };
    std::vector<std::shared_ptr<const IMusicObjectView>> first;
    // Stops at the first object that is later than tick 0 or has no track. That object is not made
    // here but returned, and WriteBlock goes on from it.
    for (; object && atStart(*object); object = next(object)) {
        first.push_back(object);
    }
    // An event with a positive play offset is heard after the start, so it stays among the notes.
    // Offset 5 plays at tick 5, while offset -5 is clamped to 0 and counts as a start event.
    const auto isEvent = [](const std::shared_ptr<const IMusicObjectView>& view) {
        const auto& made = static_cast<const MusicObjectImpl&>(*view);
        return made.GetObjectType() != ObjectType::Note && made.GetPlayTickOffset() <= 0;
    };
    // The returned range is the second group, so the start events lie before events.begin() and
    // the notes and delayed events from there on. Both groups keep their order.
    const auto events = std::ranges::stable_partition(first, isEvent);
    std::ranges::stable_sort(first.begin(), events.begin(), {}, [this](const auto& view) {
        return TrackOrder(static_cast<const MusicObjectImpl&>(*view).GetTrack().get());
    });
    for (auto it = first.begin(); it != events.begin(); ++it) {
        MakeMessages(static_cast<const MusicObjectImpl&>(**it));
    }
    // Must stand between the two loops: the events have by now set their volumes, and the notes
    // still to be made have to find the final one.
    RetakeStartVolumes();
    for (auto it = events.begin(); it != first.end(); ++it) {
        MakeMessages(static_cast<const MusicObjectImpl&>(**it));
    }
    return object;
}

void EventProxyFactory::RetakeStartVolumes()
{
    for (std::size_t index = 0; index < m_channelVolume.size(); ++index) {
        // Say the opening gave channel 0 volume 100 for track 0 and 80 for track 2, and an event
        // of track 1 then set 50. Place 2 is greater than 1, so 80 is sent again. Had the event
        // been track 2's own, 2 > 2 fails and its volume stands.
        if (m_volumeFromSong[index] && m_openingVolumeTrack[index] > m_volumeTrack[index]) {
            const int channel = static_cast<int>(index);
            // Push stamps messages with this place, so it has to name the track whose volume is
            // sent. MakeMessages sets it anew for the next object.
            m_makingTrack = m_openingVolumeTrack[index];
            RememberVolume(channel, m_openingVolume[index], false);
            // Made after the events' volumes and of the same rank, so the stable sort keeps it
            // behind them at time 0 and it takes effect last.
            Add(0, false, {0xB0 | channel, midi::kVolumeController, m_openingVolume[index], 0});
        }
    }
}

std::vector<EventProxy> EventProxyFactory::WriteOpeningMessages(const Filter* filter)
{
    std::vector<EventProxy> messages;
    const auto withContent = TracksWithNotesOrEvents(*m_song);
    for (const auto& track : m_song->GetTracks()) {
        // A hidden track is skipped in any case, an empty one unless the flags ask for empty
        // tracks to be played.
        if (!track || !track->IsVisible() || (!withContent.contains(track.get()) && !m_flags->playEmptyTracks)) {
            continue;
        }
        const int channel = RealChannel(track->GetChannel());
        if (filter == nullptr || filter->PassesChannelEvent(Filter::Patch)) {
            messages.push_back({.m_bytes = {static_cast<std::uint8_t>(0xC0 | channel), 0, 0, 0}});
            // Recorded only when the program change is really sent, so that the noted program
            // matches what was put on the channel.
            m_channelPatch[static_cast<std::size_t>(channel)] = 0;
        }
        if (filter == nullptr || filter->IsControlChangeEnabled(midi::kVolumeController)) {
            // Limits the volume to a seven-bit data byte: 200 becomes 127 and -3 becomes 0.
            const auto volume = static_cast<std::uint8_t>(std::clamp(track->GetVelocity(), 0, 127));
            messages.push_back(
                {.m_bytes = {static_cast<std::uint8_t>(0xB0 | channel), midi::kVolumeController, volume, 0}});
            RememberVolume(channel, volume, false);
            // Tracks are walked in list order, so where several share a channel the last one's
            // place and volume remain.
            m_openingVolumeTrack[static_cast<std::size_t>(channel)] = TrackOrder(track.get());
            m_openingVolume[static_cast<std::size_t>(channel)] = volume;
        }
        // Only a track that is editable and out of date is touched, and its undo object is built
        // before the value changes.
        if (track->IsEditable() && track->GetVelocity() != track->GetVelocityToPlay()) {
            track->BuildUndoObject();
            track->SetVelocityToPlay(track->GetVelocity());
        }
    }
    return messages;
}

void EventProxyFactory::MakeMessages(const MusicObjectImpl& object)
{
    // Set before any maker runs, since every message pushed for this object takes its place from
    // here.
    m_makingTrack = TrackOrder(object.GetTrack().get());
    switch (object.GetObjectType()) {
    case ObjectType::Event:
    case ObjectType::ChannelPressure:
    case ObjectType::PitchWheel:
        if (const auto* event = dynamic_cast<const BaseNoteImpl*>(&object)) {
            MakeEventMessages(*event);
        }
        break;
    case ObjectType::SysEx:
        if (const auto* event = dynamic_cast<const BaseNoteImpl*>(&object)) {
            MakeSysExMessages(*event);
        }
        break;
    case ObjectType::Note:
        if (const auto* note = dynamic_cast<const Note*>(&object)) {
            MakeNoteMessages(*note);
        }
        break;
    default:
        break;
    }
}

void EventProxyFactory::MakeEventMessages(const BaseNoteImpl& event)
{
    const Tick playTick = PlayTick(event);
    const int channel = ChannelOf(event);
    // Done before the data is looked at, so that an event that sends nothing still brings its
    // stave's key up to date.
    UpdateStaveKey(event, playTick);
    const auto* source = dynamic_cast<const IEventData*>(&event);
    if (source == nullptr) {
        return;
    }
    const auto& data = source->GetData();
    // Missing data bytes count as 0; MIDI data bytes are seven bits.
    const auto byte = [&data](std::size_t i) { return i < data.size() ? std::min<int>(data[i], 127) : 0; };
    const bool deviceFlag = !event.GetTrack();
    // Only the kind of message is taken from the stored status; the channel comes from ChannelOf.
    // A stored 0xB3 resolved to channel 5 goes out as 0xB5.
    switch (event.GetStatus() & 0xF0) {
    case 0xB0:
        Add(playTick, deviceFlag, {0xB0 | channel, byte(0), byte(1), 0});
        if (byte(0) == midi::kVolumeController) {
            RememberVolume(channel, byte(1), true);
        }
        break;
    case 0xD0:
        Add(playTick, deviceFlag, {0xD0 | channel, byte(0), 0, 0});
        break;
    case 0xE0:
        // A pitch wheel always carries its two data bytes, so that the entry
        // packs into one short message like every other.
        Add(playTick, deviceFlag, {0xE0 | channel, byte(0), byte(1), 0});
        break;
    default:
        break;
    }
}

void EventProxyFactory::MakeSysExMessages(const BaseNoteImpl& event)
{
    const auto* source = dynamic_cast<const IEventData*>(&event);
    if (source == nullptr || source->GetData().empty()) {
        return;
    }
    // The stored data has no leading 0xF0, so it is put in front. Nothing is added at the end: a
    // terminator has to be in the data. Empty data sends nothing rather than a lone status byte.
    std::vector<std::uint8_t> bytes{0xF0};
    bytes.insert(bytes.end(), source->GetData().begin(), source->GetData().end());
    AddBytes(PlayTick(event), !event.GetTrack(), std::move(bytes));
}

Tick EventProxyFactory::PlayTick(const MusicObjectImpl& object) const
{
    // Added in 64 bits so that a large tick plus its offset cannot overflow before the clamp. Tick
    // 5 with offset -20 plays at 0.
    const std::int64_t tick = static_cast<std::int64_t>(object.GetTick()) + object.GetPlayTickOffset();
    return static_cast<Tick>(std::clamp<std::int64_t>(tick, 0, kNoEnd - 1));
}

int EventProxyFactory::MessageTime(std::int64_t tick) const
{
    // The converter knows ticks below the end of its map only.
    const auto clamped = static_cast<Tick>(std::clamp<std::int64_t>(tick, 0, kNoEnd - 1));
    // The offset is added after conversion, in milliseconds: a converter time of 5000 with offset
    // -4000 gives 1000. A sum below 0 is sent at 0.
    const std::int64_t time = static_cast<std::int64_t>(m_converter->GetTime(clamped)) + m_offset;
    return static_cast<int>(std::clamp<std::int64_t>(time, 0, std::numeric_limits<int>::max()));
}

int EventProxyFactory::ChannelOf(const BaseNoteImpl& object) const
{
    // A flag of -1 leaves each object its own channel; any other value replaces it for all. The
    // result may still defer to the track, and an object without a track then gets channel 0.
    const int channel = m_flags->channel == -1 ? object.GetChannel() : m_flags->channel;
    if (channel == BaseNoteImpl::kTrackChannel) {
        const auto track = object.GetTrack();
        return RealChannel(track ? track->GetChannel() : 0);
    }
    return RealChannel(channel);
}

int EventProxyFactory::TrackChannel(const Track& track) const
{
    return m_flags->channel == -1 ? RealChannel(track.GetChannel()) : RealChannel(m_flags->channel);
}

Bar EventProxyFactory::BarOf(Tick tick) const
{
    return TickToBar(m_song->GetGlobalList(), tick, m_context->EditSettings().GetCrotchetDuration(),
                     m_flags->defaultNumerator, m_flags->defaultDenominator);
}

void EventProxyFactory::UpdateStaveKey(const MusicObjectImpl& object, Tick playTick)
{
    // A click of the metronome stands on no stave: its key is its pitch.
    const auto stave = object.GetStave();
    if (!stave || stave->GetNumber() < 0) {
        return;
    }
    const auto index = static_cast<std::size_t>(stave->GetNumber());
    // The stave count given at construction is only a starting size; a higher stave number grows
    // the list.
    if (index >= m_staveKeys.size()) {
        m_staveKeys.resize(index + 1);
    }
    // The last key signature at or before the tick; the stave's key before its first.
    const auto& keySigs = KeySigsOf(*stave);
    // With signatures at ticks 0 and 960, tick 500 finds the one at 0, and tick 960 already finds
    // the one at 960. The search is made afresh from the tick, so it also holds when play ticks
    // step back.
    const auto after = std::upper_bound(keySigs.begin(), keySigs.end(), playTick,
                                        [](Tick tick, const auto& entry) { return tick < entry.first; });
    m_staveKeys[index] = after == keySigs.begin() ? KeySigDetails{} : std::prev(after)->second;
}

const std::vector<std::pair<Tick, KeySigDetails>>& EventProxyFactory::KeySigsOf(const Stave& stave)
{
    // An empty list is stored too, so a stave without key signatures is walked for only once. The
    // returned reference stays valid when other staves are added, as rehashing does not move the
    // map's elements.
    const auto [found, added] = m_keySigsByStave.try_emplace(&stave);
    if (added) {
        // Looking the key up afresh for every note walked the whole list each time.
        for (const auto& [key, persistable] : m_song->GetKeySigList()) {
            const auto* keySig = dynamic_cast<const KeySig*>(persistable.get());
            if (keySig != nullptr && keySig->GetObjectType() == ObjectType::KeySig &&
                keySig->GetStave().get() == &stave) {
                // Entries keep the order of the song's list, which must run by tick for the binary
                // search in UpdateStaveKey.
                found->second.emplace_back(keySig->GetTick(),
                                           KeySigDetails{keySig->GetKeySigType(), keySig->GetKeySigMode()});
            }
        }
    }
    return found->second;
}

KeySigDetails EventProxyFactory::StaveKey(const MusicObjectImpl& object) const
{
    const auto stave = object.GetStave();
    // Reading never grows the list: an object without a stave, or on one not yet recorded, gets
    // the default key.
    if (!stave || stave->GetNumber() < 0 || static_cast<std::size_t>(stave->GetNumber()) >= m_staveKeys.size()) {
        return {};
    }
    return m_staveKeys[static_cast<std::size_t>(stave->GetNumber())];
}

bool EventProxyFactory::HasSounded(int id) const
{
    // An object outside the song (a click) has id 0 and sounds every time.
    return id != 0 && m_playedNotes.contains(id);
}

void EventProxyFactory::MarkSounded(int id)
{
    // Id 0 is shared by all objects outside the song, so it is never stored.
    if (id != 0) {
        m_playedNotes.insert(id);
    }
}

void EventProxyFactory::Add(std::int64_t tick, bool deviceFlag, Bytes bytes)
{
    std::vector<std::uint8_t> packed;
    packed.reserve(bytes.size());
    for (const int byte : bytes) {
        // Callers pass ints so that a status and a channel can be combined without casts; each
        // value must already fit in a byte.
        packed.push_back(static_cast<std::uint8_t>(byte));
    }
    AddBytes(tick, deviceFlag, std::move(packed));
}

void EventProxyFactory::AddBytes(std::int64_t tick, bool deviceFlag, std::vector<std::uint8_t> bytes)
{
    Push({.m_time = MessageTime(tick), .m_deviceFlag = deviceFlag, .m_bytes = std::move(bytes)});
}

void EventProxyFactory::Push(EventProxy proxy)
{
    // The cast loses nothing, because TrackOrder gives no place above kNoTrack, which fits sixteen
    // bits.
    proxy.m_track = static_cast<std::uint16_t>(m_makingTrack);
    m_block.push_back(std::move(proxy));
}

int EventProxyFactory::TrackOrder(const Track* track)
{
    if (track == nullptr) {
        return EventProxy::kNoTrack;
    }
    // Filled on first use and kept for the run, so a track added to the song later would count as
    // none.
    if (m_trackOrder.empty()) {
        // Songs of more tracks than a place can tell apart share the last.
        const auto& tracks = m_song->GetTracks();
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            // The cap keeps kNoTrack free for messages of no track: index 70000 gets 65534, not
            // 65535.
            m_trackOrder.try_emplace(tracks[i].get(),
                                     static_cast<int>(std::min<std::size_t>(i, EventProxy::kNoTrack - 1)));
        }
    }
    const auto found = m_trackOrder.find(track);
    return found == m_trackOrder.end() ? EventProxy::kNoTrack : found->second;
}

} // namespace qs
