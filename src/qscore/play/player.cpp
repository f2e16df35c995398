/*
 * Prepares a run and turns song events and metronome clicks into one block of timed messages. Each
 * start method fills the run's fields, then makes the time base and the factory where needed, and
 * lets WriteBlock pull objects through NextObject and store them as entries. Stop sends the
 * releases still outstanding and frees the player for the next start.
 */
#include "qscore/play/player.h"

#include <algorithm>
#include <limits>

#include "platform/midimessage.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/playtick.h"
#include "qscore/play/eventproxyfactory.h"
#include "qscore/play/imidieventplayer.h"
#include "qscore/play/metronome.h"
#include "qscore/play/playblock.h"
#include "qscore/play/playmutexes.h"
#include "qscore/play/timebeatconverter.h"
#include "qscore/play/tracklisteventgrabber.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

constexpr long long kUpdateScale = 32767;

// A short message packed as the output takes it. Every proxy that is not
// system exclusive is four bytes; a shorter one is read as if padded.
std::uint32_t Pack(const std::vector<std::uint8_t>& bytes)
{
    const auto byte = [&bytes](std::size_t i) { return i < bytes.size() ? bytes[i] : std::uint8_t{0}; };
    return platform::PackShortMessage(byte(0), byte(1), byte(2));
}

} // namespace

Player::Player(std::shared_ptr<IMidiEventPlayer> eventPlayer) : m_eventPlayer(std::move(eventPlayer)) {}

Player::~Player() = default;

void Player::Start(IQSContext* context, std::shared_ptr<TrackListEventGrabber> source, Device playDevice,
                   Device metronomeDevice, int interval, Tick startTick, Tick endTick, const Filter* filter,
                   bool playSong, bool recording, play::Metronome* metronome)
{
    if (m_context != nullptr) {
        return;
    }
    // The fields come first because the calls below read them: the bounds need the context, the
    // time base the start tick, and WriteBlock the source, devices and metronome.
    m_source = std::move(source);
    m_recording = recording;
    m_playSong = playSong;
    m_startTick = startTick;
    m_endTick = endTick;
    m_context = context;
    m_started = true;
    m_stopRequested = false;
    m_tickCount = 0;
    ReadUpdateBounds();
    m_recordingStarted = false;
    m_recordingStopped = false;
    m_playDevice = std::move(playDevice);
    m_metronomeDevice = std::move(metronomeDevice);
    m_interval = interval;
    m_time = 0;
    m_block = std::make_unique<PlayBlock>();
    NewTimeBase();
    m_metronome = metronome;
    NewFactory(m_startTick, m_endTick);
    WriteBlock(filter);
}

// Sets up recording with nothing to play. Without a block, and with m_playSong false, a tick moves
// the clock and makes its reports but sends no messages.
void Player::Prepare(IQSContext* context)
{
    if (m_context != nullptr) {
        return;
    }
    m_context = context;
    m_block.reset();
    m_started = false;
    m_stopRequested = false;
    m_tickCount = 0;
    m_playSong = false;
    m_recording = true;
    m_startTick = 0;
    m_endTick = 0;
    m_metronome = nullptr;
    NewFactory(0, 0);
}

// Starts again with the source, devices, end tick, interval and play flags kept from before. Stop
// has cleared the metronome, so the new block gets no clicks.
void Player::StartAt(IQSContext* context, Tick startTick)
{
    if (m_context != nullptr) {
        return;
    }
    m_context = context;
    m_stopRequested = false;
    m_tickCount = 0;
    m_startTick = startTick;
    m_recordingStarted = false;
    m_recordingStopped = false;
    m_time = 0;
    m_block = std::make_unique<PlayBlock>();
    NewTimeBase();
    NewFactory(m_startTick, m_endTick);
    WriteBlock(nullptr);
}

void Player::ReadUpdateBounds()
{
    const auto config = m_context->Services().GetConfig();
    // The maxima are the settings scaled up, in 64 bits so no setting overflows.
    m_minUpdateTime = config->GetInt("Play.MinUpdateTime", 0);
    // A setting of 100000 gives 3276700000, which a 32-bit int cannot hold.
    m_maxUpdateTime = config->GetInt("Play.MaxUpdateTime", 32767) * kUpdateScale;
    m_minUpdateBeat = config->GetInt("Play.MinUpdateBeat", 0);
    m_maxUpdateBeat = config->GetInt("Play.MaxUpdateBeat", 32767) * kUpdateScale;
}

void Player::NewTimeBase()
{
    m_converter = std::make_unique<TimeBeatConverter>(m_context, &SongOf(*m_context)->GetGlobalList(), 0);
    m_startTime = m_converter->GetTime(m_startTick);
}

void Player::NewFactory(Tick startTick, Tick endTick)
{
    const auto song = SongOf(*m_context);
    m_factory = std::make_unique<EventProxyFactory>(m_context, song, static_cast<unsigned>(song->GetStaves().size()),
                                                    startTick, endTick);
}

void Player::WriteBlock(const Filter* filter)
{
    // The opening messages are appended before the events. Append order is send order, and the
    // tick stops at the first entry not yet due.
    auto proxies = m_factory->WriteOpeningMessages(filter);
    // The negated start time makes entry times count from the start of the run: if the start tick
    // lies at 5000 ms, an event at 7000 ms is due at 2000.
    auto events = m_factory->WriteBlock(m_converter.get(), -m_startTime,
                                        [this](const auto& previous) { return NextObject(previous); });
    m_block->Reserve(proxies.size() + events.size());
    for (const auto* list : {&proxies, &events}) {
        for (const auto& proxy : *list) {
            m_block->Append(ToEntry(proxy));
        }
    }
    m_block->Rewind();
}

PlayEntry Player::ToEntry(const EventProxy& proxy) const
{
    PlayEntry entry;
    // The entry holds a plain pointer; the player's own shared pointers keep both devices alive
    // for it.
    entry.device = (proxy.m_deviceFlag ? m_metronomeDevice : m_playDevice).get();
    entry.time = proxy.m_time;
    if (!proxy.m_bytes.empty() && proxy.m_bytes.front() == 0xF0) {
        entry.buffer = std::make_shared<const MidiSysExType>(MidiSysExType{proxy.m_bytes});
    } else {
        // The bytes 0x90, 0x3C, 0x64 become 0x643C90, with the status lowest.
        entry.message = Pack(proxy.m_bytes);
    }
    return entry;
}

std::shared_ptr<const IMusicObjectView> Player::NextObject(const std::shared_ptr<const IMusicObjectView>& previous)
{
    // The sources take a mutable previous object but never look at it.
    const std::shared_ptr<IMusicObjectView> last = std::const_pointer_cast<IMusicObjectView>(previous);
    // Both sources are only peeked at here. The winner alone is then taken with GetNext, so the
    // other one is offered again on the next call.
    const auto click = m_metronome != nullptr ? m_metronome->Peek(m_startTick, ClickEnd()) : nullptr;
    const auto event = m_playSong && m_source ? m_source->Peek(last, m_startTick, m_endTick) : nullptr;
    // With a click and a song event both at 480, the event goes now and the click on the next
    // call, ahead of an event at 500.
    if (click && (!event || PlayTickOf(*click) < PlayTickOf(*event))) {
        return m_metronome->GetNext(m_startTick, ClickEnd());
    }
    if (event) {
        return m_source->GetNext(last, m_startTick, m_endTick);
    }
    // Both sources have run out, which ends the block.
    return nullptr;
}

Tick Player::ClickEnd() const
{
    // A run without an end clicks to the song's end, unless its music ends
    // before: a selection played on its own. The click at its end would be
    // the next beat's.
    const auto musicEnd = m_source && m_playSong ? m_source->GetMusicEnd() : std::nullopt;
    // An end tick at or before the start tick means a run without an end.
    if (m_endTick > m_startTick || !musicEnd) {
        return m_endTick;
    }
    // Music from 0 to 1920 gives 1919, which leaves out the click at 1920. The lower limit keeps
    // the result past the start, so it cannot be taken for a run without an end.
    return std::max(*musicEnd - 1, m_startTick + 1);
}

// Sends the releases from this index on at once, with time 0, whatever time they were due. The
// caller must have checked that there is a block.
void Player::SendNoteOffs(std::size_t from, const char* note)
{
    const auto& entries = m_block->GetEntries();
    for (std::size_t i = from; i < entries.size(); ++i) {
        if (entries[i].IsNoteOff()) {
            m_eventPlayer->SendShortMessage(0, entries[i].device, entries[i].message, note);
        }
    }
}

bool Player::Stop()
{
    std::lock_guard lock(play::StopMutex());
    // A null context means no run is set up, so a repeated Stop does nothing and still succeeds.
    if (m_context == nullptr) {
        return true;
    }
    if (m_block) {
        // Releases before the cursor have been handed over already. This must come before the
        // block is dropped below.
        SendNoteOffs(m_block->GetCursor(), "");
    }
    if (m_started) {
        m_converter.reset();
        m_block.reset();
    }
    // This lets the next Start, Prepare or StartAt through.
    m_context = nullptr;
    m_metronome = nullptr;
    m_factory.reset();
    return true;
}

// Sends every release in the block again, also those already played, and leaves the block, its
// cursor and the context alone. The player therefore still counts as running until Stop.
bool Player::StopBuffers()
{
    if (m_block) {
        SendNoteOffs(0, "stopping buf 1");
    }
    m_factory.reset();
    return true;
}

} // namespace qs
