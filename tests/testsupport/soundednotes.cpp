#include "testsupport/soundednotes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <iterator>
#include <map>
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
        if (status == 0xFF) {
            event.type = cursor.Byte();
            event.data = cursor.Take(cursor.Number());
            running = 0;
            if (event.type == 0x2F) {
                events.push_back(std::move(event));
                break;
            }
        } else if (status == 0xF0 || status == 0xF7) {
            event.data = cursor.Take(cursor.Number());
            running = 0;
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
    for (SoundedNote& note : file.notes) {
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

SoundedFile Parse(const std::string& bytes)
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
    std::ranges::stable_sort(events, {}, [](const RawEvent& e) { return std::tuple(e.tick, e.chunk, e.place); });

    using Kind = SettingChange::Kind;
    std::vector<Sounding> sounding(trackEnds.size());
    for (const RawEvent& event : events) {
        const int kind = event.status & 0xF0;
        const int channel = event.status & 0x0F;
        const auto change = [&](Kind what, int value) {
            file.changes.push_back({event.tick, event.chunk, what, channel, value, event.place});
        };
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
        } else if (kind == 0x90 && event.data[1] != 0) {
            // A key struck again while it sounds ends its note at the strike,
            // as a synthesiser ends it; struck again at its own tick, it
            // sounds once, from the later strike.
            auto& starts = sounding[static_cast<std::size_t>(event.chunk)][{channel, event.data[0]}];
            if (!starts.empty()) {
                const Start& ended = starts.back();
                if (ended.tick < event.tick) {
                    file.notes.push_back({.start = ended.tick,
                                          .length = event.tick - ended.tick,
                                          .key = event.data[0],
                                          .channel = channel,
                                          .chunk = event.chunk,
                                          .place = ended.place,
                                          .struckAgain = true});
                }
                starts.clear();
            }
            starts.push_back({event.tick, event.data[1], event.place});
        } else if (kind == 0x80 || kind == 0x90) {
            auto& starts = sounding[static_cast<std::size_t>(event.chunk)][{channel, event.data[0]}];
            if (starts.empty()) continue;
            const Start& ended = starts.back();
            file.notes.push_back({.start = ended.tick,
                                  .length = event.tick - ended.tick,
                                  .key = event.data[0],
                                  .channel = channel,
                                  .chunk = event.chunk,
                                  .place = ended.place});
            starts.clear();
        }
    }
    for (std::size_t chunk = 0; chunk < sounding.size(); ++chunk) {
        EndTrack(sounding[chunk], static_cast<int>(chunk), trackEnds[chunk], file.notes);
    }
    FindSettings(file);
    return file;
}

std::string Describe(const SoundedNote& note)
{
    std::ostringstream text;
    text << "key " << note.key << " channel " << note.channel + 1 << " program " << note.program << " volume "
         << note.volume << " tempo " << note.tempo << " key signature " << note.sharps << (note.minor ? "m" : "")
         << " from " << note.start << " for " << note.length << " (track chunk " << note.chunk << ")";
    return text.str();
}

bool Matches(const SoundedNote& a, const SoundedNote& b, std::int64_t tolerance)
{
    return a.key == b.key && a.channel == b.channel && a.program == b.program && a.volume == b.volume &&
           a.tempo == b.tempo && a.sharps == b.sharps && a.minor == b.minor &&
           std::abs(a.start - b.start) <= tolerance && std::abs(a.length - b.length) <= tolerance;
}

} // namespace

std::expected<SoundedFile, std::string> ParseSoundedNotes(const std::string& bytes)
{
    try {
        return Parse(bytes);
    } catch (const std::string& why) {
        return std::unexpected(why);
    }
}

std::expected<SoundedFile, std::string> ParseSoundedNotesFile(const std::filesystem::path& path)
{
    return ParseSoundedNotes(ReadFileBytes(path));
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
    // A note that a strike of its key ends at what becomes its own tick on
    // this scale leaves no note, as on the file's own scale.
    std::map<std::tuple<std::int64_t, int, int, int>, int> strikes;
    for (const SoundedNote& note : scaled.notes) ++strikes[{note.start, note.chunk, note.channel, note.key}];
    std::vector<SoundedNote> kept;
    kept.reserve(scaled.notes.size());
    for (std::size_t i = 0; i < scaled.notes.size(); ++i) {
        const SoundedNote& note = scaled.notes[i];
        if (note.length == 0 && note.struckAgain) {
            int& count = strikes[{note.start, note.chunk, note.channel, note.key}];
            if (count > 1) {
                --count;
                continue;
            }
        }
        kept.push_back(note);
    }
    scaled.notes = std::move(kept);
    for (SettingChange& change : scaled.changes) change.tick = at(change.tick);
    FindSettings(scaled);
    return scaled;
}

std::string SoundDifferences(const SoundedFile& expected, const SoundedFile& actual, std::int64_t tolerance)
{
    // Each expected note takes the first unmatched note that sounds as it does.
    std::map<std::pair<int, int>, std::vector<std::pair<const SoundedNote*, bool>>> byKey;
    for (const SoundedNote& note : actual.notes) byKey[{note.channel, note.key}].emplace_back(&note, false);
    std::vector<const SoundedNote*> missing;
    for (const SoundedNote& note : expected.notes) {
        auto& candidates = byKey[{note.channel, note.key}];
        const auto found = std::ranges::find_if(
            candidates, [&](const auto& c) { return !c.second && Matches(note, *c.first, tolerance); });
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
    for (std::size_t i = 0; i < missing.size() && i < kShown; ++i) text << "\n  lost: " << Describe(*missing[i]);
    for (std::size_t i = 0; i < extra.size() && i < kShown; ++i) text << "\n  new:  " << Describe(*extra[i]);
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
