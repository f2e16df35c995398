#include "qscore/io/foreignnoteends.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <tuple>

namespace qs {

namespace {

constexpr std::size_t kMidiKeys = 128;

std::uint64_t ChunkKeyOf(std::size_t chunk, int channel, int key)
{
    return (static_cast<std::uint64_t>(chunk) << 12U) | (static_cast<std::uint64_t>(channel & 0x0F) << 8U) |
           static_cast<std::uint64_t>(key & 0xFF);
}

} // namespace

void ForeignNoteEnds::AddMessage(std::int64_t time, std::size_t chunk, int place, int channel, int key, bool strike)
{
    const auto packed = static_cast<std::uint16_t>(((channel & 0x0F) << 8) | ((key & 0x7F) << 1) | (strike ? 1 : 0));
    m_messages.push_back({time, place, static_cast<std::uint16_t>(chunk), packed});
}

void ForeignNoteEnds::EndTrack(std::size_t chunk, std::int64_t time)
{
    if (m_trackEnds.size() <= chunk) m_trackEnds.resize(chunk + 1, 0);
    m_trackEnds[chunk] = time;
}

std::bitset<ForeignNoteEnds::kChannels> ForeignNoteEnds::FindSharedChannels() const
{
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::array<std::size_t, kChannels> owner{};
    owner.fill(kNone);
    std::bitset<kChannels> shared;
    for (const Message& message : m_messages) {
        auto& chunk = owner[static_cast<std::size_t>(message.Channel())];
        if (chunk == kNone) chunk = message.chunk;
        if (chunk != message.chunk) shared.set(static_cast<std::size_t>(message.Channel()));
    }
    return shared;
}

void ForeignNoteEnds::Hear()
{
    // Tracks that share no channel end only their own notes: most files.
    // Where some do, a note ends at another track's message only on a
    // channel they share, and the messages of the others are not heard.
    m_sharedChannels = FindSharedChannels();
    std::erase_if(m_messages,
                  [this](const Message& m) { return !m_sharedChannels.test(static_cast<std::size_t>(m.Channel())); });
    if (m_messages.empty()) {
        m_messages = {};
        return;
    }
    m_ends.resize(m_trackEnds.size());
    for (const Message& message : m_messages) {
        m_lastPlaces[ChunkKeyOf(message.chunk, message.Channel(), message.Key())] = message.place;
    }
    std::ranges::stable_sort(m_messages, {}, [](const Message& m) { return std::tuple(m.time, m.chunk, m.place); });
    std::array<KeyHeard, kChannels * kMidiKeys> keys{};
    for (const Message& message : m_messages) {
        KeyHeard& key =
            keys[static_cast<std::size_t>(message.Channel()) * kMidiKeys + static_cast<std::size_t>(message.Key())];
        // The track's own note of the key, heard alone, as the import reads it.
        KeyHeard& own = m_alone[ChunkKeyOf(message.chunk, message.Channel(), message.Key())];
        const bool stray = !Hear(own, message) && !message.Strike();
        const auto ended = Hear(key, message);
        if (!ended || ended->chunk == message.chunk) continue;
        // A note its own track ends later keeps that end, as the song's own
        // files need: its track's note-off is written, and cuts as the file does.
        const bool unended = m_lastPlaces[ChunkKeyOf(ended->chunk, message.Channel(), message.Key())] == ended->place;
        if (stray || unended) EndBy(*ended, message);
    }
    m_messages = {};
    m_lastPlaces = {};
    m_alone = {};
}

std::optional<ForeignNoteEnds::Struck> ForeignNoteEnds::Hear(KeyHeard& heard, const Message& message)
{
    std::optional<Struck> ended;
    if (message.Strike()) {
        if (heard.sounding && heard.sounding->time < message.time) heard.cutAt = message.time;
        ended = heard.sounding;
        heard.sounding = Struck{message.time, message.chunk, message.place};
        return ended;
    }
    // A note-off at the instant of a strike that ended a note struck before
    // is that note's, and leaves the new strike sounding.
    const bool taken = heard.cutAt == message.time;
    heard.cutAt.reset();
    if (taken) return std::nullopt;
    ended = heard.sounding;
    heard.sounding.reset();
    return ended;
}

void ForeignNoteEnds::EndBy(const Struck& struck, const Message& by)
{
    if (by.time >= m_trackEnds[struck.chunk]) return;
    // Ended so, its own track's later note-off ends nothing of its own.
    m_alone[ChunkKeyOf(struck.chunk, by.Channel(), by.Key())].sounding.reset();
    m_ends[struck.chunk].push_back({by.time, by.chunk, by.Channel(), by.Key()});
}

const std::vector<ForeignNoteEnds::End>& ForeignNoteEnds::EndsOf(std::size_t chunk) const
{
    static const std::vector<End> kNone;
    return chunk < m_ends.size() ? m_ends[chunk] : kNone;
}

} // namespace qs
