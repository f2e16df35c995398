/*
 * Makes up a whole MIDI file from a seed and converts its note-ons to another tick scale. Division
 * and bar length are drawn first, since the conductor events, the gestures and the chunks are all
 * timed by them. Music adds events to a track writer and logs each note-on in the file's multiset
 * on the way, so the bytes and the expected notes come from the same calls. Every choice comes
 * from one generator, so adding, dropping or moving a draw changes what each seed makes from there
 * on.
 */
#include "testsupport/playedmidifile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "testsupport/smftrackwriter.h"

namespace qs::test {

namespace {

constexpr std::array kDivisions{96, 120, 192, 256, 384, 480, 960};
constexpr int kBars = 6;

// At one time note-offs come first, as most programs write them.
enum PlayedRank : std::uint8_t { kPlayedOffRank, kPlayedOnRank };

// Serves one file: a second Make on the same maker would go on from where the generator stopped
// and give other music.
class PlayedMidiMaker {
public:
    PlayedMidiMaker(unsigned seed, const PlayedMidiShape& shape) : m_random(seed), m_shape(shape) {}

    PlayedMidiFile Make()
    {
        PlayedMidiFile file;
        file.division = kDivisions[Pick(kDivisions.size())];
        m_division = file.division;
        // Three or four crotchets: at division 480 a bar is 1440 or 1920 ticks.
        m_bar = (Chance(2) ? 3 : 4) * m_division;
        // With onePart the test stops before Chance, so no number is drawn for it and the file is
        // format 1.
        const bool formatZero = !m_shape.onePart && Chance(3);
        SmfTrackWriter conductor = ConductorEvents();
        std::vector<SmfTrackWriter> tracks;
        const int trackCount = m_shape.onePart ? 1 : 1 + static_cast<int>(Pick(3));
        for (int t = 0; t < trackCount; ++t) {
            // The channels are drawn independently, so a track may hold the same one twice.
            std::vector<int> channels{static_cast<int>(Pick(16))};
            const std::size_t extra = m_shape.onePart ? 0 : Pick(3);
            for (std::size_t c = 0; c < extra; ++c) channels.push_back(static_cast<int>(Pick(16)));
            tracks.push_back(Music(channels, file.noteOns));
        }
        std::vector<std::string> chunks;
        if (formatZero) {
            // Format 0 has a single track, so the music joins the conductor's events there; format
            // 1 keeps them in a first chunk of their own.
            for (const auto& track : tracks) conductor.Absorb(track);
            chunks.push_back(Chunk(conductor));
        } else {
            chunks.push_back(Chunk(conductor));
            for (const auto& track : tracks) chunks.push_back(Chunk(track));
        }
        file.bytes = SmfFileBytes(formatZero ? 0 : 1, m_division, chunks);
        return file;
    }

private:
    // From 0 to n - 1; n must be at least 1, as 0 - 1 would wrap to the largest size.
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random); }
    // Both ends are included, and low must not exceed high.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Chance(int oneIn) { return Pick(static_cast<std::size_t>(oneIn)) == 0; }

    // The length goes into one byte, which holds for data under 128 bytes; longer data would need
    // a length of several bytes. The callers pass 2 or 4 bytes in braces, so a zero among them is
    // kept as data.
    static std::string Meta(int type, std::string data)
    {
        return std::string(1, '\xFF') + static_cast<char>(type) + static_cast<char>(data.size()) + data;
    }

    // Needs m_bar and m_division set: their quotient, 3 or 4, is the numerator of the time
    // signature.
    SmfTrackWriter ConductorEvents()
    {
        SmfTrackWriter events;
        events.Add(0, kPlayedOffRank, Meta(0x58, {static_cast<char>(m_bar / m_division), 2, 24, 8}));
        events.Add(0, kPlayedOffRank, Meta(0x59, {static_cast<char>(Between(-6, 6)), static_cast<char>(Pick(2))}));
        if (Chance(2)) {
            // The key changes on a bar line, 2 to 4 bars in, so there is room for music on both
            // sides of it.
            const std::int64_t at = static_cast<std::int64_t>(Between(2, kBars - 2)) * m_bar;
            events.Add(at, kPlayedOffRank, Meta(0x59, {static_cast<char>(Between(-6, 6)), 0}));
        }
        return events;
    }

    // Somewhere a player plays near: shortly before a bar line, on it, or anywhere in the bar.
    std::int64_t Start()
    {
        const std::int64_t line = static_cast<std::int64_t>(Between(1, kBars - 1)) * m_bar;
        switch (Pick(3)) {
        case 0:
            return line - Between(1, std::max(1, m_division / 6));
        case 1:
            // At division 480 this is 0, 5 or 10 ticks late; at 120 the integer division leaves
            // steps of 1.
            return line + Between(0, 2) * (m_division / 96);
        default:
            return line - Between(1, m_bar);
        }
    }

    // Where a note started at `start` is let go: before, on or after the next bar line, or anywhere.
    std::int64_t End(std::int64_t start)
    {
        // Strictly after the start: with bars of 1920, a note started at 1920 gets the line at
        // 3840.
        const std::int64_t line = (start / m_bar + 1) * m_bar;
        std::int64_t end = 0;
        switch (Pick(4)) {
        case 0:
            end = line - Between(1, std::max(1, m_division / 8));
            break;
        case 1:
            end = line;
            break;
        case 2:
            end = line + Between(1, m_division);
            break;
        default:
            end = start + Between(1, 2 * m_division);
            break;
        }
        // A release before the line can fall before a late start: started at 1910 with the line at
        // 1920, an end of 1870 becomes 1911. Every note thus lasts at least one tick.
        return std::max(end, start + 1);
    }

    int Key() { return Between(m_shape.lowestKey, m_shape.highestKey); }

    // The velocity starts at 1, because a note-on of velocity 0 means a note-off and must not be
    // logged as sounding. The multiset keeps two equal strikes as two entries.
    void On(SmfTrackWriter& events, std::int64_t time, int channel, int key,
            std::multiset<std::pair<std::int64_t, int>>& ons)
    {
        events.Add(
            time, kPlayedOnRank,
            std::string{static_cast<char>(0x90 | channel), static_cast<char>(key), static_cast<char>(Between(1, 127))});
        ons.emplace(time, key);
    }

    // As 0x8n with a velocity, or as a note-on of velocity 0.
    void Off(SmfTrackWriter& events, std::int64_t time, int channel, int key)
    {
        const bool asNoteOn = Chance(2);
        events.Add(time, kPlayedOffRank,
                   std::string{static_cast<char>((asNoteOn ? 0x90 : 0x80) | channel), static_cast<char>(key),
                               static_cast<char>(asNoteOn ? 0 : Between(0, 127))});
    }

    void Note(SmfTrackWriter& events, std::int64_t start, int channel, int key,
              std::multiset<std::pair<std::int64_t, int>>& ons)
    {
        On(events, start, channel, key, ons);
        Off(events, End(start), channel, key);
    }

    // Gestures start at random places, so events are added out of time order and notes of
    // different gestures may overlap.
    SmfTrackWriter Music(const std::vector<int>& channels, std::multiset<std::pair<std::int64_t, int>>& ons)
    {
        SmfTrackWriter events;
        const int gestures = Between(20, 60);
        for (int g = 0; g < gestures; ++g) {
            const std::int64_t start = Start();
            const int channel = channels[Pick(channels.size())];
            // May be the same channel as the first, which makes the unison below a key struck
            // twice on one channel.
            const int other = channels[Pick(channels.size())];
            const int key = Key();
            // One part draws only from the first two cases.
            switch (Pick(m_shape.onePart ? 2 : 6)) {
            case 0:
                Note(events, start, channel, key, ons);
                break;
            // Each note draws its own key and its own end, so keys may repeat and the chord is
            // seldom let go together.
            case 1:
                // A chord.
                for (int n = Between(2, 3); n > 0; --n) Note(events, start, channel, Key(), ons);
                break;
            case 2: {
                // A unison on two channels, the later one let go first.
                const std::int64_t end = End(start);
                On(events, start, channel, key, ons);
                On(events, start, other, key, ons);
                // With a start of 1000 and an end of 1400 the offs fall at 1201 and 1401. Even for
                // a length of 1 they stay in this order, one tick apart.
                Off(events, start + (end - start) / 2 + 1, other, key);
                Off(events, end + 1, channel, key);
                break;
            }
            case 3:
                // Struck twice at one tick.
                On(events, start, channel, key, ons);
                On(events, start, channel, key, ons);
                Off(events, End(start), channel, key);
                Off(events, End(start), channel, key);
                break;
            case 4: {
                // Let go after the bar line and struck again in the next bar, or before its note-off.
                const std::int64_t line = (start / m_bar + 1) * m_bar;
                On(events, start, channel, key, ons);
                const std::int64_t off = line + Between(0, m_division / 2);
                Off(events, off, channel, key);
                // When struck again exactly at the release, the rank puts the note-off first.
                // Otherwise the new strike may come before that note-off, and the two notes
                // overlap.
                Note(events, Chance(2) ? off : line + Between(0, m_division), channel, key, ons);
                break;
            }
            // Nothing is logged for it, but it may fall inside another gesture's note of the same
            // key and channel.
            default:
                // A note-off with nothing of its own to end.
                Off(events, start, channel, key);
                break;
            }
        }
        return events;
    }

    // The chunk with its events in time order, in running status where the
    // program chose it; it ends a bar after its last event, so that every
    // note has time to sound.
    std::string Chunk(const SmfTrackWriter& events)
    {
        // The callback draws from the same generator as the music, so the order in which chunks
        // are written counts too.
        return events.Chunk(events.LastTick() + m_bar, [this] { return Chance(3) != 0; });
    }

    std::mt19937 m_random;
    PlayedMidiShape m_shape;
    // Both are replaced in Make before they are used.
    int m_division{480};
    int m_bar{1920};
};

} // namespace

// A new maker for each call makes the result depend on the seed and shape alone, not on earlier
// calls.
PlayedMidiFile MakePlayedMidiFile(unsigned seed, const PlayedMidiShape& shape)
{
    return PlayedMidiMaker(seed, shape).Make();
}

// At division 96 and 480 ticks a crotchet, time 100 becomes tick 500. Scaling down can bring two
// times to one tick; the multiset keeps both notes.
std::multiset<std::pair<std::int64_t, int>> AtTicks(const std::multiset<std::pair<std::int64_t, int>>& ons,
                                                    int division, int crotchet)
{
    // Divided as doubles: in integers 480 / 960 would be 0. std::round takes halves away from
    // zero, so time 481 at that scale becomes 241.
    const double scale = static_cast<double>(crotchet) / division;
    std::multiset<std::pair<std::int64_t, int>> ticks;
    for (const auto& [time, key] : ons) {
        ticks.emplace(static_cast<std::int64_t>(std::round(static_cast<double>(time) * scale)), key);
    }
    return ticks;
}

} // namespace qs::test
