/*
 * Turns incoming MIDI messages into changes to a song. Start fixes the target track and stave, the
 * filter and the undo handling. Take passes each message through the clock, the filter and the
 * program table, then either files it at once or keeps it in m_kept. Land files what was kept, in
 * the order it came. Both routes meet in LandMessage, where notes and key pressure go to the note
 * builder, while other kinds become events or a track setting. BeginChange holds a real-time
 * recording together as one undo step.
 */
#include "qscore/play/recorder.h"

#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/listkey.h"
#include "qscore/base/midinumbers.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/displayini.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/context/viewstateof.h"
#include "qscore/objects/channelpressure.h"
#include "qscore/objects/event.h"
#include "qscore/objects/notebuilder.h"
#include "qscore/objects/pitchwheel.h"
#include "qscore/play/timebeatconverter.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/track.h"

namespace qs {

namespace {

// Message kinds are the high four bits of a status byte; the low four carry the channel. 0x93, for
// example, is a note-on for channel value 3.
constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;
constexpr int kKeyPressure = 0xA0;
constexpr int kControlChange = 0xB0;
constexpr int kProgramChange = 0xC0;
constexpr int kChannelPressure = 0xD0;
constexpr int kPitchWheel = 0xE0;
constexpr int kSystem = 0xF0;
// The controller whose value is the track's volume.

bool CarriesTwoDataBytes(int kind) { return kind != kProgramChange && kind != kChannelPressure; }

DoubleDotted AllowsDoubleDots(const IQSContext& context)
{
    // Missing display settings count as not allowing double dots.
    const DisplayIni* display = context.ViewSettings().GetDisplayIni();
    return display != nullptr && display->allowDoubleDottedNotes == 1 ? DoubleDotted::Yes : DoubleDotted::No;
}

} // namespace

// A missing current stave falls back to the song's first one, but a missing current track has no
// fallback, so the result is then empty.
std::optional<Recorder::Target> Recorder::FindTarget(IQSContext& context, const ISong& song)
{
    Target target;
    target.track = song.GetCurrentTrack().lock();
    if (const auto* state = ViewStateOf(&context)) target.stave = state->current.stave.lock();
    if (!target.stave && !song.GetStaves().empty()) target.stave = song.GetStaves().front();
    if (!target.track || !target.stave) return std::nullopt;
    return target;
}

Recorder::Recorder() = default;

// Messages still kept are discarded here, not filed; only Land puts them into the song.
Recorder::~Recorder() { GiveUndoBack(); }

std::expected<void, std::string> Recorder::Start(IQSContext& context, std::shared_ptr<ISong> song, const Target& target,
                                                 Tick recordFrom, Mode mode)
{
    // A recording still running must land before the members below are replaced, or its kept
    // messages would go into the new song.
    if (m_active) Land();
    if (!song || !target.track || !target.stave) return std::unexpected("Error attempting to start recording");
    // Only a plain pointer is kept, so the context must outlive the recording, including the
    // destructor's call to GiveUndoBack.
    m_context = &context;
    m_song = std::move(song);
    m_tracks = {target.track};
    m_staves = {target.stave};
    m_mode = mode;
    m_kept.clear();
    m_noteCounter = 0;
    m_lastTick = 0;
    m_changeBegun = false;
    m_pastLastTick = false;
    const auto flags = context.Services().GetControlFlags();
    // Step recordings leave this false although they also file at once; TakeOne tests the mode
    // separately.
    m_filesAsPlayed = mode == Mode::RealTime && flags && flags->showNotesWhileRecording && !flags->speedRecord;
    m_converter = std::make_unique<TimeBeatConverter>(&context, &m_song->GetGlobalList(), recordFrom);
    // A step-entered note goes to the page's marker.
    m_noteBuilder = NoteBuilder::Create(
        ScoreServices{m_song, context.Services().GetNotifier(), UndoManagerOf(context),
                      &context.Services().GetControlFlagsStore(), context.Services().GetScoreSettings()},
        &context.EditSettings(), &m_tracks, &m_staves, [&context]() -> std::optional<ScoreCoord> {
            // The marker is read each time the builder asks, so step entry follows the edit
            // position as it moves.
            const auto* state = ViewStateOf(&context);
            return state != nullptr ? std::optional<ScoreCoord>(state->marker) : std::nullopt;
        });
    // This test comes before undo is switched off and before m_active is set, so a failed start
    // leaves undo untouched and Take and Land do nothing.
    if (!m_noteBuilder) return std::unexpected("Error attempting to start recording");
    // The settings may change while the recording runs; it keeps the filter it started with.
    const auto& filters = context.Services().GetFilters();
    const auto found = filters.find(FilterList::Record);
    m_filter = found == filters.end() ? std::nullopt : std::optional<Filter>(found->second);
    if (mode == Mode::Step) {
        m_song->StartNewOperation("step record", ISong::kOpenOperation);
    } else if (auto* undo = UndoManagerOf(context); undo != nullptr && !m_filesAsPlayed) {
        // Nothing of the recording can be undone before it has landed whole.
        undo->Enable(false);
        // Remembers that this recorder switched undo off, so that GiveUndoBack doesn't enable it
        // in cases where it was left alone.
        m_undoOff = true;
    }
    m_active = true;
    return {};
}

bool Recorder::Take(const std::vector<platform::MidiInputEvent>& events)
{
    if (!m_active) return false;
    const bool wasPast = m_pastLastTick;
    for (const auto& event : events) TakeOne(event);
    // True just for the batch in which the flag changes from false to true. Start clears the flag,
    // so a later recording can report it again.
    return m_pastLastTick && !wasPast;
}

Tick Recorder::TickOfTime(std::uint32_t timeMs)
{
    // The wide tick is compared with the limit before KeyableTick brings it into range; afterwards
    // the overrun could no longer be seen.
    const std::int64_t tick = m_converter->GetLongTick(timeMs);
    if (tick > kLastKeyedTick) m_pastLastTick = true;
    return KeyableTick(tick);
}

void Recorder::TakeOne(const platform::MidiInputEvent& event)
{
    if (event.bytes.empty()) return;
    const int status = event.bytes[0];
    const int kind = status & 0xF0;
    // Data bytes without a status and system messages leave here, before the clock is read, so
    // they can't move m_lastTick or set the past-the-end flag.
    if (kind < kNoteOff || kind >= kSystem) return;
    const int data1 = event.bytes.size() > 1 ? event.bytes[1] & 0x7F : 0;
    // A missing data byte reads as 0, and a third byte after a program change or channel pressure
    // is ignored.
    const int data2 = CarriesTwoDataBytes(kind) && event.bytes.size() > 2 ? event.bytes[2] & 0x7F : 0;
    // The time is taken before the filter, so even a message that is filtered out moves m_lastTick
    // and can report the end of the range.
    m_lastTick = TickOfTime(event.timeMs);
    if (!Admits(kind, data1)) return;
    if (kind == kProgramChange) {
        // A program change is never stored as a message. It alters the patch copied into the notes
        // that follow, so its place in the input order matters.
        m_patch = PatchForProgram(data1);
        return;
    }
    RecordedMessage message;
    message.status = static_cast<std::uint8_t>(status);
    message.value = static_cast<std::uint8_t>(data2);
    // Notes carry their input time even in step mode, where the builder has the marker to go by;
    // other kinds take the marker's tick themselves.
    message.tick = kind == kNoteOff || kind == kNoteOn ? m_lastTick : EventTick();
    message.midiPitch = data1;
    if (kind == kNoteOff || kind == kNoteOn || kind == kKeyPressure) {
        const auto [pitch, accidental] = MidiPitchToNotePitch(m_keySignature, data1);
        message.pitch = pitch;
        message.accidental = kind == kKeyPressure ? SharpOrFlat::None : accidental;
    }
    if (kind == kNoteOff || kind == kNoteOn) {
        message.patch = m_patch;
        message.counter = m_noteCounter;
    } else if (kind == kChannelPressure) {
        // Channel pressure has a single data byte, which arrives as data1 and is moved to where
        // LandEvent looks for it: 0xD2 0x40 gives the value 64.
        message.value = static_cast<std::uint8_t>(data1);
    }
    if (m_mode == Mode::Step || m_filesAsPlayed) {
        LandMessage(message);
    } else {
        m_kept.push_back(message);
    }
}

bool Recorder::Admits(int kind, int data1) const
{
    if (!m_filter) return true;
    switch (kind) {
    case kNoteOff:
    case kNoteOn:
        return m_filter->PassesChannelEvent(Filter::NoteOnOff);
    case kKeyPressure:
        // Key pressure belongs to a note, so it needs the note setting as well as its own.
        return m_filter->PassesChannelEvent(Filter::NoteOnOff) && m_filter->Has(Filter::AfterTouch);
    case kControlChange:
        return m_filter->IsControlChangeEnabled(data1);
    case kProgramChange:
        return m_filter->PassesChannelEvent(Filter::Patch);
    case kChannelPressure:
        return m_filter->PassesChannelEvent(Filter::ChannelPressure);
    case kPitchWheel:
        return m_filter->PassesChannelEvent(Filter::PitchBend);
    default:
        return false;
    }
}

Tick Recorder::EventTick() const
{
    if (m_mode != Mode::Step) return m_lastTick;
    const auto* state = ViewStateOf(m_context);
    // A missing view state is given -1 so that it shares the path of a negative marker: both yield
    // tick 0.
    const Tick edit = state != nullptr ? state->marker.tick : -1;
    return edit < 0 ? 0 : edit;
}

std::uint16_t Recorder::PatchForProgram(int program) const
{
    // The table comes from a list the user can edit: a number it does not
    // cover, or an entry that is no patch, keeps the program's own number.
    const RecordPatchMap table = m_context->SupportLists().GetRecordPatchList();
    if (program < 0 || static_cast<std::size_t>(program) >= table.size()) return static_cast<std::uint16_t>(program);
    const int patch = table[static_cast<std::size_t>(program)];
    // With 40 in entry 5, program 5 gives patch 40; with 200 or -1 there, it stays 5.
    return patch < 0 || patch > 0x7F ? static_cast<std::uint16_t>(program) : static_cast<std::uint16_t>(patch);
}

void Recorder::Land()
{
    if (!m_active) return;
    // Cleared first, so a second call to Land returns at once and Take accepts nothing more.
    m_active = false;
    // Undo comes back before the kept messages are filed, because the operation BeginChange opens
    // has to be one that can be undone.
    GiveUndoBack();
    for (const auto& message : m_kept) LandMessage(message);
    // Notes still held when the recording ended have no end: they are dropped.
    m_kept.clear();
    m_kept.shrink_to_fit();
    // The builder holds pointers to m_tracks and m_staves and is used by the loop above, so it
    // goes only after the last message has landed.
    m_noteBuilder.reset();
    m_converter.reset();
    if (INotifier* notifier = m_context->Services().GetNotifier()) notifier->Notify(SignalType::RebuildPage);
}

void Recorder::GiveUndoBack()
{
    // Makes the call repeatable: after Land has given undo back, the destructor's call does
    // nothing.
    if (!m_undoOff) return;
    m_undoOff = false;
    if (m_context != nullptr) {
        if (auto* undo = UndoManagerOf(*m_context)) undo->Enable(true);
    }
}

void Recorder::BeginChange()
{
    // Step recordings open their operations in Start and LandNote instead. In real time the first
    // change opens the only one, so a recording that changes nothing adds no undo step.
    if (m_mode == Mode::Step || m_changeBegun) return;
    m_changeBegun = true;
    m_song->StartNewOperation("Record", ISong::kOpenOperation);
}

void Recorder::LandMessage(const RecordedMessage& message)
{
    switch (message.status & 0xF0) {
    case kNoteOff:
    case kNoteOn:
        LandNote(message);
        break;
    case kKeyPressure:
        // The builder gets both the raw key and the converted pitch; no event is made and no undo
        // step is opened here.
        m_noteBuilder->AddAfterTouch(message.tick, message.midiPitch, message.pitch,
                                     static_cast<std::uint8_t>(message.status & 0x0F), message.value);
        break;
    case kControlChange:
        LandController(message);
        break;
    // Channel pressure and pitch wheel arrive here; program changes were used up in TakeOne.
    default:
        LandEvent(message);
        break;
    }
}

void Recorder::LandNote(const RecordedMessage& message)
{
    const INoteBuilder::NoteMessage note{message.tick,
                                         message.midiPitch,
                                         message.pitch,
                                         message.value,
                                         message.patch,
                                         static_cast<std::uint8_t>(message.status & 0x0F),
                                         static_cast<std::uint8_t>(message.status & 0xF0),
                                         0,
                                         message.accidental};
    const auto mode = m_mode == Mode::Step ? INoteBuilder::NoteEntryMode::Step : INoteBuilder::NoteEntryMode::Played;
    const auto [made, result] = m_noteBuilder->AddNoteEvent(note, m_noteCounter, AllowsDoubleDots(*m_context), mode,
                                                            INoteBuilder::NoteSource::Recording);
    // A message that yields no finished note leaves the song alone and opens no undo step.
    if (result != INoteBuilder::Result::Done || !made) return;
    // Each finished step note gets its own operation; BeginChange below then does nothing in this
    // mode.
    if (m_mode == Mode::Step) m_song->StartNewOperation("add note", ISong::kOpenOperation);
    BeginChange();
    m_song->AddToList(made);
    ApplyChannelFix(made->GetChannel());
}

void Recorder::ApplyChannelFix(int channel)
{
    const auto flags = m_context->Services().GetControlFlags();
    // A note marked as following its track's channel carries no channel of its own to hand over.
    if (!flags || !flags->useDodgyChannelFix || channel == BaseNoteImpl::kTrackChannel) return;
    // The track that receives the recording plays on the channel it was played on.
    m_tracks.front()->SetChannel(channel);
}

void Recorder::LandController(const RecordedMessage& message)
{
    if (message.midiPitch == midi::kVolumeController) {
        // Volume changes the track itself and leaves no event at its tick, so the last value
        // received wins. In step mode it joins whichever operation was opened last.
        BeginChange();
        m_tracks.front()->SetVelocity(message.value);
        return;
    }
    LandEvent(message);
}

void Recorder::LandEvent(const RecordedMessage& message)
{
    auto* notifier = m_context->Services().GetNotifier();
    auto* undo = UndoManagerOf(*m_context);
    if (notifier == nullptr || undo == nullptr) return;
    const int kind = message.status & 0xF0;
    const auto channel = static_cast<std::uint8_t>(message.status & 0x0F);
    const auto command = static_cast<std::uint8_t>(kind);
    const auto& track = m_tracks.front();
    const auto& stave = m_staves.front();
    std::shared_ptr<EventImpl> event;
    if (kind == kControlChange) {
        const EventImpl::Data data{static_cast<std::uint8_t>(message.midiPitch), message.value};
        event =
            std::make_shared<Event>(ScoreServices{m_song, notifier, undo, &m_context->Services().GetControlFlagsStore(),
                                                  m_context->Services().GetScoreSettings()},
                                    track, stave, message.tick, channel, command, data);
    } else if (kind == kChannelPressure) {
        const EventImpl::Data data{message.value};
        event = std::make_shared<ChannelPressure>(ScoreServices{m_song, notifier, undo,
                                                                &m_context->Services().GetControlFlagsStore(),
                                                                m_context->Services().GetScoreSettings()},
                                                  track, stave, message.tick, channel, command, data);
    } else if (kind == kPitchWheel) {
        // Low part first, then high: 0xE0 0x00 0x40 gives 0 and 64, or 64 * 128 + 0 = 8192, the
        // wheel's centre.
        const EventImpl::Data data{static_cast<std::uint8_t>(message.midiPitch), message.value};
        event = std::make_shared<PitchWheel>(ScoreServices{m_song, notifier, undo,
                                                           &m_context->Services().GetControlFlagsStore(),
                                                           m_context->Services().GetScoreSettings()},
                                             track, stave, message.tick, channel, command, data);
    }
    // Checked before BeginChange, so that a kind without an event can't open an empty undo step.
    if (!event) return;
    BeginChange();
    m_song->AddToList(event);
}

} // namespace qs
