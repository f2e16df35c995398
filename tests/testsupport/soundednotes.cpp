#include "testsupport/soundednotes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

#include "testsupport/filebytes.h"

namespace qs::test {

namespace {

struct RawEvent {
    std::int64_t tick{0};
    int chunk{0};
    int place{0};
    std::uint8_t status{0};
    // The meta event's type, for status 0xFF.
    std::uint8_t type{0};
    std::vector<std::uint8_t> data;
};

class ByteCursor {
public:
    ByteCursor(const std::string& bytes, std::size_t from, std::size_t end) : m_bytes(bytes), m_at(from), m_end(end) {}

    [[nodiscard]] bool AtEnd() const { return m_at >= m_end; }
    std::uint8_t Byte()
    {
        if (AtEnd()) throw std::string("a track runs past its end");
        return static_cast<std::uint8_t>(m_bytes[m_at++]);
    }
    [[nodiscard]] std::uint8_t Peek() const { return AtEnd() ? 0 : static_cast<std::uint8_t>(m_bytes[m_at]); }
    std::uint32_t Number()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t byte = Byte();
            value = (value << 7) | (byte & 0x7F);
            if ((byte & 0x80) == 0) return value;
        }
        throw std::string("a variable-length number of more than four bytes");
    }
    std::vector<std::uint8_t> Take(std::size_t count)
    {
        std::vector<std::uint8_t> data;
        for (std::size_t i = 0; i < count; ++i) data.push_back(Byte());
        return data;
    }

private:
    const std::string& m_bytes;
    std::size_t m_at;
    std::size_t m_end;
};

std::uint32_t BigEndian(const std::string& bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

int DataCount(std::uint8_t status) { return (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2; }

// The events of one track chunk, and the tick of its last.
std::int64_t ReadChunk(ByteCursor cursor, int chunk, std::vector<RawEvent>& events)
{
    std::int64_t tick = 0;
    std::uint8_t running = 0;
    int place = 0;
    while (!cursor.AtEnd()) {
        tick += cursor.Number();
        RawEvent event{.tick = tick, .chunk = chunk, .place = place++};
        std::uint8_t status = cursor.Peek();
        if (status >= 0x80) {
            cursor.Byte();
        } else if (running != 0) {
            status = running;
        } else {
            throw std::string("data with no status");
        }
        event.status = status;
        // A meta event or System Exclusive message ends the running status,
        // yet a sequencer that writes data straight after one means the
        // status before it, and players read it so.
        if (status == 0xFF) {
            event.type = cursor.Byte();
            event.data = cursor.Take(cursor.Number());
            if (event.type == 0x2F) {
                events.push_back(std::move(event));
                break;
            }
        } else if (status == 0xF0 || status == 0xF7) {
            event.data = cursor.Take(cursor.Number());
        } else {
            running = status;
            event.data = cursor.Take(static_cast<std::size_t>(DataCount(status)));
        }
        events.push_back(std::move(event));
    }
    return tick;
}

// A value that changes at ticks, read at a tick: what it was last set to at or before it.
class Timeline {
public:
    explicit Timeline(int start) : m_start(start) {}
    void Set(std::int64_t tick, int value) { m_changes.emplace_back(tick, value); }
    [[nodiscard]] int At(std::int64_t tick) const
    {
        // Set in the order of the merged file, so by tick.
        const auto after = std::ranges::upper_bound(m_changes, tick, {}, &std::pair<std::int64_t, int>::first);
        return after == m_changes.begin() ? m_start : std::prev(after)->second;
    }

private:
    int m_start;
    std::vector<std::pair<std::int64_t, int>> m_changes;
};

struct Start {
    std::int64_t tick{0};
    int velocity{0};
    int place{0};
};

// Sounding notes of one track, by channel and key, oldest first.
using Sounding = std::map<std::pair<int, int>, std::deque<Start>>;

void EndTrack(Sounding& sounding, int chunk, std::int64_t end, std::vector<SoundedNote>& notes)
{
    for (auto& [channelKey, starts] : sounding) {
        for (std::size_t i = 0; i < starts.size(); ++i) {
            if (starts[i].tick >= end) continue;
            const std::int64_t to = i + 1 < starts.size() ? std::min(starts[i + 1].tick, end) : end;
            notes.push_back({.start = starts[i].tick,
                             .length = to - starts[i].tick,
                             .key = channelKey.second,
                             .channel = channelKey.first,
                             .chunk = chunk,
                             .place = starts[i].place});
        }
    }
    sounding.clear();
}

int RoundedTempo(int microseconds) { return microseconds <= 0 ? 0 : (60'000'000 + microseconds / 2) / microseconds; }

// A channel's programs in the order of the merged file: by tick, then chunk,
// then place in the chunk.
class ProgramTimeline {
public:
    using Place = std::tuple<std::int64_t, int, int>;
    void Set(const Place& at, int program) { m_changes.emplace_back(at, program); }
    // Once every change is set: on a new scale ticks apart may have become one.
    void Sort() { std::ranges::stable_sort(m_changes, {}, &std::pair<Place, int>::first); }
    // The program of the last change before a note-on at the place, else 0.
    [[nodiscard]] int Before(const Place& noteOn) const
    {
        const auto after = std::ranges::lower_bound(m_changes, noteOn, {}, &std::pair<Place, int>::first);
        return after == m_changes.begin() ? 0 : std::prev(after)->second;
    }

private:
    std::vector<std::pair<Place, int>> m_changes;
};

// Microseconds from the start at a tick, by the tempi set at ticks.
class TempoMap {
public:
    TempoMap(const std::vector<SettingChange>& changes, int division) : m_division(division)
    {
        m_segments.push_back({0, 0, 500'000});
        for (const SettingChange& change : changes) {
            if (change.kind != SettingChange::Kind::Tempo) continue;
            m_segments.push_back({change.tick, MicrosAt(change.tick), change.value});
        }
    }
    // Set in the order of the merged file, so by tick.
    [[nodiscard]] std::int64_t MicrosAt(std::int64_t tick) const
    {
        const auto after = std::ranges::upper_bound(m_segments, tick, {}, &Segment::tick);
        const Segment& in = *std::prev(after);
        return in.micros + (tick - in.tick) * in.perCrotchet / m_division;
    }

private:
    struct Segment {
        std::int64_t tick{0};
        std::int64_t micros{0};
        std::int64_t perCrotchet{0};
    };
    int m_division;
    std::vector<Segment> m_segments;
};

// What each note plays under: the volume, tempo and key signature set at
// or before its start, and the program of a change before it in the merged
// file (at its own tick, from a track before its own, or from its own before
// its note-on).
void FindSettings(SoundedFile& file)
{
    using Kind = SettingChange::Kind;
    std::array<ProgramTimeline, 16> programs;
    std::array<Timeline, 16> volumes{Timeline(100), Timeline(100), Timeline(100), Timeline(100),
                                     Timeline(100), Timeline(100), Timeline(100), Timeline(100),
                                     Timeline(100), Timeline(100), Timeline(100), Timeline(100),
                                     Timeline(100), Timeline(100), Timeline(100), Timeline(100)};
    Timeline tempo(500'000);
    Timeline keys(0);
    for (const SettingChange& change : file.changes) {
        const auto channel = static_cast<std::size_t>(change.channel);
        switch (change.kind) {
        case Kind::Program:
            programs[channel].Set({change.tick, change.chunk, change.place}, change.value);
            break;
        case Kind::Volume:
            volumes[channel].Set(change.tick, change.value);
            break;
        case Kind::Tempo:
            tempo.Set(change.tick, change.value);
            break;
        case Kind::Key:
            keys.Set(change.tick, change.value);
            break;
        }
    }
    for (auto& timeline : programs) timeline.Sort();
    const TempoMap times(file.changes, std::max(1, file.division));
    for (SoundedNote& note : file.notes) {
        note.startMicros = times.MicrosAt(note.start);
        note.lengthMicros = times.MicrosAt(note.start + note.length) - note.startMicros;
        const auto channel = static_cast<std::size_t>(note.channel);
        note.program = programs[channel].Before({note.start, note.chunk, note.place});
        note.volume = volumes[channel].At(note.start);
        note.tempo = RoundedTempo(tempo.At(note.start));
        const int key = keys.At(note.start);
        note.sharps = key >= 0 ? key / 2 : -((-key + 1) / 2);
        note.minor = key - note.sharps * 2;
    }
    std::ranges::sort(file.notes, {}, &SoundedNote::Order);
}

// The notes the merged file's note messages sound as the program's own files
// are read: within a track, note-offs paired by velocity.
class TrackHearing {
public:
    explicit TrackHearing(std::size_t chunks) : m_sounding(chunks) {}

    void Hear(const RawEvent& event, std::vector<SoundedNote>& notes)
    {
        const int kind = event.status & 0xF0;
        const int channel = event.status & 0x0F;
        auto& starts = m_sounding[static_cast<std::size_t>(event.chunk)][{channel, event.data[0]}];
        if (kind == 0x90 && event.data[1] != 0) {
            starts.push_back({event.tick, event.data[1], event.place});
            return;
        }
        if (starts.empty()) return;
        // The note-off's velocity picks the note that carries it, as
        // the program's writer writes them; else the oldest.
        const int velocity = kind == 0x80 ? event.data[1] : 0;
        auto ended = std::ranges::find_if(starts, [velocity](const Start& s) { return s.velocity == velocity; });
        if (ended == starts.end()) ended = starts.begin();
        notes.push_back({.start = ended->tick,
                         .length = event.tick - ended->tick,
                         .key = event.data[0],
                         .channel = channel,
                         .chunk = event.chunk,
                         .place = ended->place});
        starts.erase(ended);
    }

    void End(const std::vector<std::int64_t>& trackEnds, std::vector<SoundedNote>& notes)
    {
        for (std::size_t chunk = 0; chunk < m_sounding.size(); ++chunk) {
            EndTrack(m_sounding[chunk], static_cast<int>(chunk), trackEnds[chunk], notes);
        }
    }

private:
    std::vector<Sounding> m_sounding;
};

// The notes a synthesiser sounds: one of a key on a channel at a time, ended
// by a note-off or by the key struck again, from whatever track.
class SynthesiserHearing {
public:
    // Per track: each track's notes heard apart, as the import reads them.
    explicit SynthesiserHearing(bool perTrack = false) : m_perTrack(perTrack) {}

    void Hear(const RawEvent& event, std::vector<SoundedNote>& notes)
    {
        const int channel = event.status & 0x0F;
        const ChannelKey channelKey{m_perTrack ? event.chunk : 0, channel, static_cast<int>(event.data[0])};
        const bool strike = (event.status & 0xF0) == 0x90 && event.data[1] != 0;
        if (!strike && TakenByTheStrike(channelKey, event.tick)) return;
        if (const auto sounding = m_sounding.find(channelKey); sounding != m_sounding.end()) {
            Ended(channelKey, sounding->second, event.tick, notes);
            if (strike && sounding->second.tick < event.tick) m_cutAt[channelKey] = event.tick;
            m_sounding.erase(sounding);
        }
        if (strike) m_sounding[channelKey] = {.tick = event.tick, .chunk = event.chunk, .place = event.place};
    }

    // Ends the note a track sounds of the key at the tick, where another track ends it.
    void EndOf(int chunk, int channel, int key, std::int64_t tick, std::vector<SoundedNote>& notes)
    {
        const ChannelKey channelKey{chunk, channel, key};
        const auto sounding = m_sounding.find(channelKey);
        if (sounding == m_sounding.end()) return;
        Ended(channelKey, sounding->second, tick, notes);
        m_sounding.erase(sounding);
    }

    // A note still sounding at its track's end ends there.
    void End(const std::vector<std::int64_t>& trackEnds, std::vector<SoundedNote>& notes)
    {
        for (const auto& [channelKey, struck] : m_sounding) {
            Ended(channelKey, struck, trackEnds[static_cast<std::size_t>(struck.chunk)], notes);
        }
        m_sounding.clear();
    }

private:
    struct Struck {
        std::int64_t tick{0};
        int chunk{0};
        int place{0};
    };
    // The track (0 when heard across tracks), channel and key.
    using ChannelKey = std::tuple<int, int, int>;

    // A note-off at the tick of a strike that ended a note struck before it
    // is that note's, written after the strike as sequencers write a key
    // struck again: it does not silence the new strike.
    bool TakenByTheStrike(const ChannelKey& channelKey, std::int64_t tick)
    {
        const auto cut = m_cutAt.find(channelKey);
        if (cut == m_cutAt.end()) return false;
        const bool taken = cut->second == tick;
        m_cutAt.erase(cut);
        return taken;
    }

    static void Ended(const ChannelKey& channelKey, const Struck& struck, std::int64_t tick,
                      std::vector<SoundedNote>& notes)
    {
        if (tick <= struck.tick) return;
        notes.push_back({.start = struck.tick,
                         .length = tick - struck.tick,
                         .key = std::get<2>(channelKey),
                         .channel = std::get<1>(channelKey),
                         .chunk = struck.chunk,
                         .place = struck.place});
    }

    bool m_perTrack{false};
    std::map<ChannelKey, Struck> m_sounding;
    // Where a strike ended a note struck before it, by channel and key.
    std::map<ChannelKey, std::int64_t> m_cutAt;
};

// Each track heard alone, as the import reads it, but for two ends a
// synthesiser hears from another track on the channel: a note-off that ends
// nothing of its own track, heard alone, ends the other track's note of its
// key that sounds; and a note that its own track never ends again ends at
// the next strike or note-off of its key by any track, before its track's
// end.
class ImportHearing {
public:
    ImportHearing(const std::vector<RawEvent>& events, const std::vector<std::int64_t>& trackEnds)
        : m_trackEnds(trackEnds)
    {
        for (const RawEvent& event : events) {
            const int kind = event.status & 0xF0;
            if (event.status < 0xF0 && (kind == 0x80 || kind == 0x90)) m_lastPlaces[OwnKey(event)] = event.place;
        }
    }

    void Hear(const RawEvent& event, std::vector<SoundedNote>& notes)
    {
        const bool strike = (event.status & 0xF0) == 0x90 && event.data[1] != 0;
        const bool stray = !Ends(m_own[OwnKey(event)], event, strike) && !strike;
        const auto ended = Ends(m_heard[{event.status & 0x0F, event.data[0]}], event, strike);
        m_alone.Hear(event, notes);
        if (!ended || ended->chunk == event.chunk) return;
        const OwnChannelKey owner{ended->chunk, event.status & 0x0F, event.data[0]};
        if (!stray && m_lastPlaces[owner] != ended->place) return;
        if (event.tick >= m_trackEnds[static_cast<std::size_t>(ended->chunk)]) return;
        m_own[owner].sounding.reset();
        m_alone.EndOf(ended->chunk, event.status & 0x0F, event.data[0], event.tick, notes);
    }

    void End(std::vector<SoundedNote>& notes) { m_alone.End(m_trackEnds, notes); }

private:
    struct Struck {
        std::int64_t tick{0};
        int chunk{0};
        int place{0};
    };
    struct Heard {
        std::optional<Struck> sounding;
        // Where a strike ended the note struck before it.
        std::optional<std::int64_t> cutAt;
    };
    using OwnChannelKey = std::tuple<int, int, int>;

    static OwnChannelKey OwnKey(const RawEvent& event)
    {
        return {event.chunk, event.status & 0x0F, static_cast<int>(event.data[0])};
    }

    // The note the message ends; a note-off at the tick of a strike that
    // ended a note struck before is that note's, and ends none.
    static std::optional<Struck> Ends(Heard& heard, const RawEvent& event, bool strike)
    {
        std::optional<Struck> ended;
        if (strike) {
            if (heard.sounding && heard.sounding->tick < event.tick) heard.cutAt = event.tick;
            ended = heard.sounding;
            heard.sounding = Struck{event.tick, event.chunk, event.place};
            return ended;
        }
        const bool taken = heard.cutAt == event.tick;
        heard.cutAt.reset();
        if (taken) return std::nullopt;
        ended = heard.sounding;
        heard.sounding.reset();
        return ended;
    }

    std::vector<std::int64_t> m_trackEnds;
    // The notes each track sounds alone, and the ends other tracks give them.
    SynthesiserHearing m_alone{true};
    // By channel and key across the tracks, and by track, channel and key.
    std::map<std::pair<int, int>, Heard> m_heard;
    std::map<OwnChannelKey, Heard> m_own;
    // The place of each track's last message of a key on a channel.
    std::map<OwnChannelKey, int> m_lastPlaces;
};

std::optional<FileSign> SignOf(const RawEvent& event)
{
    const std::string bytes(event.data.begin(), event.data.end());
    if (event.status == 0xF0) return FileSign{.tick = event.tick, .kind = FileSign::Kind::SysEx, .bytes = bytes};
    if ((event.status & 0xF0) == 0xA0) {
        std::string message(1, static_cast<char>(event.status));
        return FileSign{.tick = event.tick, .kind = FileSign::Kind::KeyPressure, .bytes = message + bytes};
    }
    if (event.status != 0xFF) return std::nullopt;
    if (event.type == 0x06) return FileSign{.tick = event.tick, .kind = FileSign::Kind::Marker, .bytes = bytes};
    if (event.type == 0x07) return FileSign{.tick = event.tick, .kind = FileSign::Kind::CuePoint, .bytes = bytes};
    return std::nullopt;
}

// What the events of a file's chunks sound, once merged by tick, chunk and place.
SoundedFile Hear(SoundedFile file, std::vector<RawEvent> events, const std::vector<std::int64_t>& trackEnds,
                 Hearing hearing)
{
    std::ranges::stable_sort(events, {}, [](const RawEvent& e) { return std::tuple(e.tick, e.chunk, e.place); });

    using Kind = SettingChange::Kind;
    TrackHearing byTrack(trackEnds.size());
    SynthesiserHearing synthesiser(hearing == Hearing::TrackAsSynthesiser);
    std::optional<ImportHearing> asImported;
    if (hearing == Hearing::TrackAsImported) asImported.emplace(events, trackEnds);
    for (const RawEvent& event : events) {
        const int kind = event.status & 0xF0;
        const int channel = event.status & 0x0F;
        const auto change = [&](Kind what, int value) {
            file.changes.push_back({event.tick, event.chunk, what, channel, value, event.place});
        };
        if (auto sign = SignOf(event)) file.signs.push_back(std::move(*sign));
        if (event.status == 0xFF) {
            if (event.type == 0x51 && event.data.size() >= 3) {
                change(Kind::Tempo, static_cast<int>((event.data[0] << 16) | (event.data[1] << 8) | event.data[2]));
            } else if (event.type == 0x59 && event.data.size() >= 2) {
                change(Kind::Key, static_cast<std::int8_t>(event.data[0]) * 2 + (event.data[1] == 1 ? 1 : 0));
            }
        } else if (event.status >= 0xF0) {
            continue;
        } else if (kind == 0xC0) {
            change(Kind::Program, event.data[0]);
        } else if (kind == 0xB0 && event.data[0] == 7) {
            change(Kind::Volume, event.data[1]);
        } else if (kind == 0x80 || kind == 0x90) {
            if (hearing == Hearing::TrackAsImported) {
                asImported->Hear(event, file.notes);
            } else if (hearing != Hearing::TrackByVelocity) {
                synthesiser.Hear(event, file.notes);
            } else {
                byTrack.Hear(event, file.notes);
            }
        }
    }
    byTrack.End(trackEnds, file.notes);
    synthesiser.End(trackEnds, file.notes);
    if (asImported) asImported->End(file.notes);
    FindSettings(file);
    return file;
}

SoundedFile Parse(const std::string& bytes, Hearing hearing)
{
    if (bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0) throw std::string("no MThd header");
    const std::size_t headerLength = BigEndian(bytes, 4, 4);
    SoundedFile file;
    file.format = static_cast<int>(BigEndian(bytes, 8, 2));
    file.division = static_cast<int>(BigEndian(bytes, 12, 2));
    if (file.division <= 0 || file.division >= 0x8000) throw std::string("a division the tests do not read");
    std::vector<RawEvent> events;
    std::vector<std::int64_t> trackEnds;
    for (std::size_t at = 8 + headerLength; at + 8 <= bytes.size();) {
        const std::size_t length = BigEndian(bytes, at + 4, 4);
        if (at + 8 + length > bytes.size()) throw std::string("a chunk runs past the file's end");
        if (bytes.compare(at, 4, "MTrk") == 0) {
            trackEnds.push_back(
                ReadChunk(ByteCursor(bytes, at + 8, at + 8 + length), static_cast<int>(trackEnds.size()), events));
        }
        at += 8 + length;
    }
    return Hear(std::move(file), std::move(events), trackEnds, hearing);
}

std::string Describe(const SoundedNote& note, const SoundComparison& comparison)
{
    std::ostringstream text;
    text << "key " << note.key << " channel " << note.channel + 1;
    if (!comparison.onlyTimes) text << " program " << note.program << " volume " << note.volume;
    if (!comparison.inTime && !comparison.onlyTimes) text << " tempo " << note.tempo;
    if (!comparison.inTime && !comparison.onlyTimes && comparison.keySignatures) {
        text << " key signature " << note.sharps << (note.minor ? "m" : "");
    }
    if (comparison.inTime) {
        text << " from " << note.startMicros / 1000 << " ms for " << note.lengthMicros / 1000 << " ms (tick "
             << note.start << ")";
    } else {
        text << " from " << note.start << " for " << note.length;
    }
    text << " (track chunk " << note.chunk << ")";
    return text.str();
}

bool Matches(const SoundedNote& a, const SoundedNote& b, const SoundComparison& comparison)
{
    const bool place = a.channel == b.channel && (comparison.onlyTimes || a.key == b.key);
    const bool sound = comparison.onlyTimes || (a.program == b.program && a.volume == b.volume);
    const bool signs =
        comparison.inTime || comparison.onlyTimes ||
        (a.tempo == b.tempo && (!comparison.keySignatures || (a.sharps == b.sharps && a.minor == b.minor)));
    const auto near = [&comparison](std::int64_t x, std::int64_t y) { return std::abs(x - y) <= comparison.tolerance; };
    const bool time = comparison.inTime ? near(a.startMicros, b.startMicros) && near(a.lengthMicros, b.lengthMicros)
                                        : near(a.start, b.start) && near(a.length, b.length);
    return place && sound && signs && time;
}

} // namespace

std::expected<SoundedFile, std::string> ParseSoundedNotes(const std::string& bytes, Hearing hearing)
{
    try {
        return Parse(bytes, hearing);
    } catch (const std::string& why) {
        return std::unexpected(why);
    }
}

std::expected<SoundedFile, std::string> ParseSoundedNotesFile(const std::filesystem::path& path, Hearing hearing)
{
    return ParseSoundedNotes(ReadFileBytes(path), hearing);
}

SoundedFile HeardMessages(const std::vector<TimedMidiMessage>& messages)
{
    std::vector<RawEvent> events;
    std::int64_t last = 0;
    for (const TimedMidiMessage& message : messages) {
        if (message.bytes.empty()) continue;
        RawEvent event{.tick = message.timeMs, .chunk = 0, .place = static_cast<int>(events.size())};
        event.status = message.bytes.front();
        event.data.assign(message.bytes.begin() + 1, message.bytes.end());
        // A short message always has its data bytes.
        if (event.status < 0xF0) event.data.resize(static_cast<std::size_t>(DataCount(event.status)));
        last = std::max(last, event.tick);
        events.push_back(std::move(event));
    }
    return Hear(SoundedFile{.format = 0, .division = 500}, std::move(events), {last}, Hearing::Synthesiser);
}

SoundedFile WithWholeTempi(const SoundedFile& file)
{
    SoundedFile whole = file;
    for (SettingChange& change : whole.changes) {
        if (change.kind == SettingChange::Kind::Tempo && RoundedTempo(change.value) > 0) {
            change.value = 60'000'000 / RoundedTempo(change.value);
        }
    }
    FindSettings(whole);
    return whole;
}

SoundedFile Rescaled(const SoundedFile& file, int division)
{
    SoundedFile scaled = file;
    scaled.division = division;
    const double scale = static_cast<double>(division) / file.division;
    const auto at = [scale](std::int64_t tick) {
        return static_cast<std::int64_t>(std::round(static_cast<double>(tick) * scale));
    };
    for (SoundedNote& note : scaled.notes) {
        const std::int64_t end = at(note.start + note.length);
        note.start = at(note.start);
        note.length = end - note.start;
    }
    for (SettingChange& change : scaled.changes) change.tick = at(change.tick);
    for (FileSign& sign : scaled.signs) sign.tick = at(sign.tick);
    FindSettings(scaled);
    return scaled;
}

SoundedFile HeldOnTicks(SoundedFile scaled, std::size_t* leftOut)
{
    // Of the notes of a track, channel and key at one tick, the longest is
    // the last struck: one track's notes of a key follow one another.
    std::map<std::tuple<int, int, int, std::int64_t>, std::int64_t> longest;
    for (const SoundedNote& n : scaled.notes) {
        auto& length = longest.try_emplace({n.chunk, n.channel, n.key, n.start}, n.length).first->second;
        length = std::max(length, n.length);
    }
    const auto gaveWay = std::erase_if(scaled.notes, [&longest](const SoundedNote& n) {
        const auto found = longest.find({n.chunk, n.channel, n.key, n.start});
        if (found == longest.end() || found->second != n.length) return true;
        // The one kept stands for the tick from here.
        longest.erase(found);
        return false;
    });
    if (leftOut != nullptr) *leftOut = static_cast<std::size_t>(gaveWay);
    for (SoundedNote& note : scaled.notes) note.length = std::max<std::int64_t>(note.length, 1);
    return scaled;
}

std::string SoundDifferences(const SoundedFile& expected, const SoundedFile& actual, std::int64_t tolerance)
{
    return SoundDifferences(expected, actual, SoundComparison{.tolerance = tolerance});
}

std::string SoundDifferences(const SoundedFile& expected, const SoundedFile& actual, const SoundComparison& comparison)
{
    // Each expected note takes the first unmatched note that sounds as it
    // does, of its channel and key, or of its channel and start.
    const auto group = [&comparison](const SoundedNote& note) {
        return std::pair(note.channel, comparison.onlyTimes ? note.start : note.key);
    };
    std::map<std::pair<int, std::int64_t>, std::vector<std::pair<const SoundedNote*, bool>>> byKey;
    for (const SoundedNote& note : actual.notes) byKey[group(note)].emplace_back(&note, false);
    std::vector<const SoundedNote*> missing;
    for (const SoundedNote& note : expected.notes) {
        auto& candidates = byKey[group(note)];
        const auto found = std::ranges::find_if(
            candidates, [&](const auto& c) { return !c.second && Matches(note, *c.first, comparison); });
        if (found == candidates.end()) {
            missing.push_back(&note);
        } else {
            found->second = true;
        }
    }
    std::vector<const SoundedNote*> extra;
    for (const auto& [key, candidates] : byKey) {
        for (const auto& [note, used] : candidates) {
            if (!used) extra.push_back(note);
        }
    }
    if (missing.empty() && extra.empty()) return {};
    std::ranges::sort(extra, {}, [](const SoundedNote* n) { return n->Order(); });
    std::ostringstream text;
    text << missing.size() << " of " << expected.notes.size() << " notes do not sound as they did, " << extra.size()
         << " of " << actual.notes.size() << " sound that did not";
    constexpr std::size_t kShown = 6;
    for (std::size_t i = 0; i < missing.size() && i < kShown; ++i)
        text << "\n  lost: " << Describe(*missing[i], comparison);
    for (std::size_t i = 0; i < extra.size() && i < kShown; ++i)
        text << "\n  new:  " << Describe(*extra[i], comparison);
    return text.str();
}

std::string SignDifferences(const SoundedFile& expected, const SoundedFile& actual)
{
    const auto sorted = [](std::vector<FileSign> signs) {
        std::ranges::sort(signs, {}, &FileSign::Order);
        return signs;
    };
    const auto less = [](const FileSign& a, const FileSign& b) { return a.Order() < b.Order(); };
    const auto from = sorted(expected.signs);
    const auto to = sorted(actual.signs);
    std::vector<FileSign> lost;
    std::vector<FileSign> added;
    std::ranges::set_difference(from, to, std::back_inserter(lost), less);
    std::ranges::set_difference(to, from, std::back_inserter(added), less);
    if (lost.empty() && added.empty()) return {};
    const auto describe = [](const FileSign& sign) {
        std::ostringstream text;
        switch (sign.kind) {
        case FileSign::Kind::Marker:
            text << "marker \"" << sign.bytes << "\"";
            break;
        case FileSign::Kind::CuePoint:
            text << "cue point \"" << sign.bytes << "\"";
            break;
        case FileSign::Kind::SysEx:
            text << "System Exclusive of " << sign.bytes.size() << " bytes";
            break;
        case FileSign::Kind::KeyPressure:
            text << "key pressure on channel " << (sign.bytes[0] & 0x0F) + 1 << ", key " << int{sign.bytes[1]};
            break;
        }
        text << " at " << sign.tick;
        return text.str();
    };
    std::ostringstream text;
    text << lost.size() << " of " << from.size() << " markers, cue points, System Exclusive and key pressure lost, "
         << added.size() << " of " << to.size() << " new";
    constexpr std::size_t kShown = 4;
    for (std::size_t i = 0; i < lost.size() && i < kShown; ++i) text << "\n  lost: " << describe(lost[i]);
    for (std::size_t i = 0; i < added.size() && i < kShown; ++i) text << "\n  new:  " << describe(added[i]);
    return text.str();
}

std::multiset<std::pair<std::int64_t, int>> SoundingNoteOns(const std::filesystem::path& path, int crotchet)
{
    std::multiset<std::pair<std::int64_t, int>> ons;
    const auto file = ParseSoundedNotesFile(path);
    if (!file) return ons;
    for (const SoundedNote& note : Rescaled(*file, crotchet).notes) ons.emplace(note.start, note.key);
    return ons;
}

} // namespace qs::test
