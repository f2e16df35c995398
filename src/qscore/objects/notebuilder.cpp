#include "qscore/objects/notebuilder.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "common/logger.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/controlflagsstore.h"
#include "qscore/context/currenttoolproperties.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/objects/notelengthtable.h"
#include "qscore/objects/notepitchlimits.h"
#include "qscore/song/track.h"

namespace qs {

namespace {

constexpr std::uint8_t kNoteOff = 0x80;
constexpr std::uint8_t kChannelBits = 0x0F;
constexpr int kUnitsPerCrotchet = 64;

std::int64_t InstantOf(const INoteBuilder::NoteMessage& message)
{
    return message.instant >= 0 ? message.instant : message.tick;
}

// The length of the note tool's value in ticks; 0 when it has none.
Tick ToolDuration(const CurrentToolProperties& tool, Tick crotchet)
{
    for (const auto& row : NoteLengthTable::Rows(DoubleDotted::Yes)) {
        if (row.type == tool.noteType && row.dot == tool.dot) {
            return static_cast<Tick>(static_cast<long long>(row.units) * crotchet / kUnitsPerCrotchet);
        }
    }
    return 0;
}

} // namespace

std::unique_ptr<INoteBuilder> NoteBuilder::Create(const ScoreServices& services, const IEditSettings* editSettings,
                                                  const TrackVector* tracks, const StaveVector* staves,
                                                  StepPlace stepPlace)
{
    auto song = services.song.lock();
    if (!song || tracks == nullptr || staves == nullptr) return nullptr;
    return std::make_unique<NoteBuilder>(services, editSettings, std::move(song), tracks, staves,
                                         NotePitchLimits::Lowest(), NotePitchLimits::Highest(), std::move(stepPlace));
}

NoteBuilder::NoteBuilder(const ScoreServices& services, const IEditSettings* editSettings, std::shared_ptr<ISong> song,
                         const TrackVector* tracks, const StaveVector* staves, NotePitch lowestPitch,
                         NotePitch highestPitch, StepPlace stepPlace)
    : m_services(services),
      m_editSettings(editSettings),
      m_song(std::move(song)),
      m_tracks(tracks),
      m_staves(staves),
      m_lowestPitch(lowestPitch),
      m_highestPitch(highestPitch),
      m_stepPlace(std::move(stepPlace))
{}

std::tuple<std::shared_ptr<Note>, INoteBuilder::Result> NoteBuilder::AddNoteEvent(const NoteMessage& message,
                                                                                  unsigned& noteCount, DoubleDotted,
                                                                                  NoteEntryMode mode, NoteSource source)
{
    if (!IsInRange(message.pitch)) return {nullptr, Result::OutOfRange};
    if (!IsKnownIndex(message.index)) {
        QS_LOG(error) << "note for track " << message.index << " of " << m_tracks->size() << " ignored";
        return {nullptr, Result::OutOfRange};
    }
    // A note-on of velocity 0 is a note-off; without a waiting start it is
    // an end too, not the start of a silent note that nothing would end.
    m_source = source;
    if (message.command == kNoteOff || message.velocity == 0) return AddNoteEnd(message, noteCount, mode, source);
    if (source == NoteSource::MidiFile) SettleShortNote(message.channel, message.midiPitch, message.tick, noteCount);
    return {nullptr, AddNoteStart(message)};
}

INoteBuilder::Result NoteBuilder::AddNoteStart(const NoteMessage& message)
{
    if (!IsKnownIndex(message.index)) return Result::OutOfRange;
    const auto& track = (*m_tracks)[message.index];
    PendingStart start;
    start.tick = message.tick;
    start.pitch = message.pitch;
    start.midiPitch = message.midiPitch;
    start.velocity = message.velocity;
    start.patch = track && track->GetPatch() == message.patch ? Note::kNoPatch : message.patch;
    start.channel = message.channel;
    start.accidental = message.accidental;
    start.index = message.index;
    start.instant = InstantOf(message);
    KeyState& key = m_pending[KeyOf(message.channel, message.midiPitch)];
    ++m_pendingCount;
    if (m_source == NoteSource::MidiFile && (key.restruck || !key.waiting.empty())) {
        AddRestruckStart(key, std::move(start));
    } else {
        key.waiting.push_back(std::move(start));
    }
    return Result::Done;
}

void NoteBuilder::AddRestruckStart(KeyState& key, PendingStart start)
{
    if (!key.restruck) {
        // The key sounds still: from here its starts and ends are kept until none waits.
        Restruck& group = key.restruck.emplace();
        for (auto& waiting : key.waiting) {
            group.open.push_back(group.starts.size());
            group.steps.push_back({.start = group.starts.size()});
            group.starts.push_back(std::move(waiting));
        }
        key.waiting.clear();
    }
    Restruck& group = *key.restruck;
    group.open.push_back(group.starts.size());
    group.steps.push_back({.start = group.starts.size()});
    group.starts.push_back(std::move(start));
}

std::tuple<std::shared_ptr<Note>, INoteBuilder::Result>
NoteBuilder::AddNoteEnd(const NoteMessage& message, unsigned& noteCount, NoteEntryMode mode, NoteSource source)
{
    const auto found = m_pending.find(KeyOf(message.channel, message.midiPitch));
    if (found != m_pending.end() && found->second.restruck && IsKnownIndex(message.index)) {
        AddRestruckEnd(found->second, message, noteCount);
        return {nullptr, Result::Done};
    }
    Queue* queue = QueueFor(message.channel, message.midiPitch);
    if (queue == nullptr || !IsKnownIndex(message.index)) {
        QS_LOG(error) << "start note not found for end note";
        return {nullptr, Result::NoStart};
    }
    const auto start = FindStart(*queue, message.velocity);
    std::shared_ptr<Note> note;
    if (source == NoteSource::MidiFile) {
        note = FileNote(*start, message, InstantOf(message), noteCount);
    } else {
        if (message.tick == start->tick) QS_LOG(error) << "adding zero length note";
        note = MakeNote(*start, message, NoteChannel(message, mode, source), mode);
    }
    if (note) ++noteCount;
    queue->erase(start);
    --m_pendingCount;
    return {note, Result::Done};
}

void NoteBuilder::AddRestruckEnd(KeyState& key, const NoteMessage& message, unsigned& noteCount)
{
    Restruck& group = *key.restruck;
    const auto ofVelocity = [&](std::size_t start) { return group.starts[start].velocity == message.velocity; };
    auto paired = std::ranges::find_if(group.open, ofVelocity);
    // The velocity tells the end's start only when one waiting start has it.
    if (paired == group.open.end() || std::ranges::count_if(group.open, ofVelocity) > 1) group.exact = false;
    if (paired == group.open.end()) paired = group.open.begin();
    // The program's writer writes the end of a note before a strike at the
    // end's tick, so an end after such a strike that its velocity gives to an
    // older start is not its: the strike ended that note.
    if (*paired + 1 != group.starts.size() && group.starts.back().instant == InstantOf(message)) group.exact = false;
    group.steps.push_back({.start = *paired, .isEnd = true, .end = message});
    group.open.erase(paired);
    --m_pendingCount;
    if (!group.open.empty()) return;
    if (group.exact) {
        // Every end found the start of its velocity: paired as written.
        for (const auto& step : group.steps) {
            if (!step.isEnd) continue;
            MakeFileNote(group.starts[step.start], step.end.tick, InstantOf(step.end), &step.end, noteCount);
        }
    } else {
        SoundRestruck(group, std::nullopt, noteCount, nullptr);
    }
    key.restruck.reset();
}

void NoteBuilder::SoundRestruck(const Restruck& group, std::optional<Tick> endTick, unsigned& noteCount,
                                std::size_t* unended)
{
    const PendingStart* sounding = nullptr;
    // Where a strike ended the note struck before it, in the file's own time.
    std::optional<std::int64_t> cutAt;
    for (const auto& step : group.steps) {
        if (step.isEnd) {
            // A note-off at the tick of a strike that ended a note struck
            // before is that note's, written after the strike as sequencers
            // write a key struck again: it leaves the new strike sounding.
            const bool taken = cutAt == InstantOf(step.end) && !step.end.fromOtherTrack;
            cutAt.reset();
            if (taken) continue;
            // An end with nothing sounding ends nothing.
            if (sounding != nullptr) MakeFileNote(*sounding, step.end.tick, InstantOf(step.end), &step.end, noteCount);
            sounding = nullptr;
            continue;
        }
        const PendingStart& start = group.starts[step.start];
        SettleShortNote(start.channel, start.midiPitch, start.tick, noteCount);
        if (sounding != nullptr) {
            // Struck again at its own tick, the key sounds once, from the later strike.
            if (sounding->tick < start.tick) {
                MakeFileNote(*sounding, start.tick, start.instant, nullptr, noteCount);
                if (sounding->instant < start.instant) cutAt = start.instant;
            } else {
                LeaveOut(*sounding);
            }
        }
        sounding = &start;
    }
    if (sounding == nullptr || !endTick) return;
    if (sounding->tick < *endTick) {
        MakeFileNote(*sounding, *endTick, std::numeric_limits<std::int64_t>::max(), nullptr, noteCount);
    } else if (unended != nullptr) {
        ++*unended;
    }
}

void NoteBuilder::MakeFileNote(const PendingStart& start, Tick endTick, std::int64_t endInstant, const NoteMessage* end,
                               unsigned& noteCount)
{
    NoteMessage message = end != nullptr ? *end
                                         : NoteMessage{.tick = endTick,
                                                       .midiPitch = start.midiPitch,
                                                       .pitch = start.pitch,
                                                       .velocity = static_cast<std::uint16_t>(start.velocity),
                                                       .patch = static_cast<std::uint16_t>(start.patch),
                                                       .channel = static_cast<std::uint8_t>(start.channel),
                                                       .command = kNoteOff,
                                                       .index = start.index,
                                                       .accidental = start.accidental};
    message.tick = endTick;
    auto note = FileNote(start, message, endInstant, noteCount);
    if (!note) return;
    m_made.push_back({std::move(note), message});
    ++noteCount;
}

std::shared_ptr<Note> NoteBuilder::FileNote(const PendingStart& start, NoteMessage end, std::int64_t endInstant,
                                            unsigned& noteCount)
{
    // Ended where it starts in the file, a note sounds for no time.
    if (endInstant <= start.instant) {
        LeaveOut(start);
        return nullptr;
    }
    // Shorter than a tick of the song, it would be kept of no length and
    // sound as nothing: it waits for its key's next strike to be held one.
    if (end.tick <= start.tick) {
        // One the key held back already is settled by this one's strike.
        SettleShortNote(start.channel, start.midiPitch, start.tick, noteCount);
        m_shortNotes.insert_or_assign(KeyOf(start.channel, start.midiPitch), ShortNote{start, end});
        return nullptr;
    }
    return MakeNote(start, end, NoteChannel(end, NoteEntryMode::Played, NoteSource::MidiFile), NoteEntryMode::Played);
}

void NoteBuilder::SettleShortNote(std::uint32_t channel, MidiPitch midiPitch, Tick strike, unsigned& noteCount)
{
    const auto found = m_shortNotes.find(KeyOf(channel, midiPitch));
    if (found == m_shortNotes.end()) return;
    const ShortNote shortNote = std::move(found->second);
    m_shortNotes.erase(found);
    // Struck again on its own tick, the key sounds once, from the later strike.
    if (strike <= shortNote.start.tick) {
        LeaveOut(shortNote.start);
        return;
    }
    MakeShortNote(shortNote.start, shortNote.end, noteCount);
}

void NoteBuilder::MakeShortNote(const PendingStart& start, NoteMessage end, unsigned& noteCount)
{
    end.tick = start.tick + 1;
    m_made.push_back(
        {MakeNote(start, end, NoteChannel(end, NoteEntryMode::Played, NoteSource::MidiFile), NoteEntryMode::Played),
         end});
    ++noteCount;
}

void NoteBuilder::LeaveOut(const PendingStart& start)
{
    m_notesOfNoLength.push_back({.tick = start.tick,
                                 .midiPitch = start.midiPitch,
                                 .pitch = start.pitch,
                                 .index = start.index,
                                 .accidental = start.accidental});
}

std::vector<INoteBuilder::NoteMessage> NoteBuilder::TakeNotesOfNoLength()
{
    return std::exchange(m_notesOfNoLength, {});
}

std::vector<INoteBuilder::MadeNote> NoteBuilder::EndPending(Tick tick, unsigned& noteCount, std::size_t& unended)
{
    // Key by key in the order of channel and key, so that the notes are made
    // in one order however the keys are kept.
    std::vector<int> keys;
    for (const auto& [key, state] : m_pending) {
        if (state.restruck || !state.waiting.empty()) keys.push_back(key);
    }
    std::ranges::sort(keys);
    for (const int key : keys) {
        KeyState& state = m_pending[key];
        if (!state.restruck) {
            // Waiting starts of a key never struck again while it sounded:
            // each lasts to the next, the last to the tick.
            Restruck group;
            for (std::size_t i = 0; i < state.waiting.size(); ++i) group.steps.push_back({.start = i});
            group.starts = std::move(state.waiting);
            SoundRestruck(group, tick, noteCount, &unended);
        } else {
            SoundRestruck(*state.restruck, tick, noteCount, &unended);
        }
    }
    m_pending.clear();
    m_pendingCount = 0;
    // The short notes whose key was not struck again: each sounds its tick.
    std::vector<int> shortKeys;
    for (const auto& [key, shortNote] : m_shortNotes) shortKeys.push_back(key);
    std::ranges::sort(shortKeys);
    for (const int key : shortKeys) MakeShortNote(m_shortNotes[key].start, m_shortNotes[key].end, noteCount);
    m_shortNotes.clear();
    return TakeNotesMade();
}

std::vector<INoteBuilder::MadeNote> NoteBuilder::TakeNotesMade() { return std::exchange(m_made, {}); }

bool NoteBuilder::AddAfterTouch(Tick tick, MidiPitch midiPitch, NotePitch pitch, std::uint8_t channel,
                                std::uint8_t pressure)
{
    if (!IsInRange(pitch)) return true;
    PendingStart* start = SoundingStart(channel, midiPitch);
    if (start == nullptr) return true;
    start->afterTouch.emplace_back(tick - start->tick, pressure);
    return true;
}

NoteBuilder::PendingStart* NoteBuilder::SoundingStart(std::uint32_t channel, MidiPitch midiPitch)
{
    const auto found = m_pending.find(KeyOf(channel, midiPitch));
    if (found == m_pending.end()) return nullptr;
    KeyState& key = found->second;
    // Of a key struck again, the last strike sounds.
    if (key.restruck) return key.restruck->open.empty() ? nullptr : &key.restruck->starts.back();
    return key.waiting.empty() ? nullptr : &key.waiting.front();
}

bool NoteBuilder::IsKnownIndex(std::size_t index) const { return index < m_tracks->size() && index < m_staves->size(); }

int NoteBuilder::KeyOf(std::uint32_t channel, MidiPitch midiPitch)
{
    return static_cast<int>(channel & kChannelBits) * 256 + (midiPitch & 0xFF);
}

NoteBuilder::Queue* NoteBuilder::QueueFor(std::uint32_t channel, MidiPitch midiPitch)
{
    const auto found = m_pending.find(KeyOf(channel, midiPitch));
    if (found == m_pending.end() || found->second.waiting.empty()) return nullptr;
    return &found->second.waiting;
}

NoteBuilder::Queue::iterator NoteBuilder::FindStart(Queue& queue, std::uint32_t velocity)
{
    const auto same = std::ranges::find_if(queue, [velocity](const PendingStart& s) { return s.velocity == velocity; });
    return same != queue.end() ? same : queue.begin();
}

std::uint8_t NoteBuilder::NoteChannel(const NoteMessage& end, NoteEntryMode mode, NoteSource source) const
{
    const auto flags = ControlFlagsOf(m_services);
    const bool preset = flags && flags->usePresetChannel;
    const bool recording = source == NoteSource::Recording;
    const bool useTrack = mode == NoteEntryMode::Step ? preset && recording : preset || recording;
    if (useTrack) return BaseNoteImpl::kTrackChannel;
    // A file's note keeps the channel it was played on: the track's channel
    // is only known once the track is read, and the reader gives the notes
    // of that channel back to the track.
    if (source == NoteSource::MidiFile) return end.channel;
    const auto& track = (*m_tracks)[end.index];
    return !track || track->GetChannel() == 0 ? BaseNoteImpl::kTrackChannel : end.channel;
}

std::shared_ptr<Note> NoteBuilder::MakeNote(const PendingStart& start, const NoteMessage& end, std::uint8_t channel,
                                            NoteEntryMode mode) const
{
    // A played note takes the caller's track and stave as they stand: no
    // copy of either is shared for each note of a big file.
    const std::shared_ptr<Track>* track = &(*m_tracks)[end.index];
    const std::shared_ptr<Stave>* stave = &(*m_staves)[end.index];
    std::shared_ptr<Track> stepTrack;
    std::shared_ptr<Stave> stepStave;
    Tick tick = start.tick;
    Tick duration = std::max<Tick>(0, end.tick - start.tick);
    Note::Appearance appearance;
    if (mode == NoteEntryMode::Step) {
        // Held apart before the step's place is asked for, which may add to the caller's lists.
        stepTrack = *track;
        stepStave = *stave;
        track = &stepTrack;
        stave = &stepStave;
        if (auto current = m_song->GetCurrentTrack().lock()) stepTrack = std::move(current);
        if (const auto cursor = m_stepPlace ? m_stepPlace() : std::nullopt) {
            if (auto cursorStave = cursor->stave.lock()) stepStave = std::move(cursorStave);
            tick = cursor->tick == -1 ? 0 : cursor->tick;
        }
        const CurrentToolProperties* tool = m_editSettings ? m_editSettings->GetCurrentToolProperties() : nullptr;
        if (tool != nullptr) {
            duration = ToolDuration(*tool, m_editSettings->GetCrotchetDuration());
            appearance.orientation = tool->orientation;
            appearance.accent = tool->accent;
            appearance.headType = tool->headType;
        }
    }
    return std::make_shared<Note>(m_services, *track, *stave, tick, start.pitch, duration,
                                  static_cast<std::uint16_t>(start.velocity), static_cast<std::uint16_t>(start.patch),
                                  channel, Note::Connectors{}, 0, nullptr, appearance, start.afterTouch, 0, 0, 0, 0, 0,
                                  false, start.accidental, MusicObjectFlags{});
}

} // namespace qs
