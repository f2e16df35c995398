/*
 * Draws a whole Standard MIDI File from a seed. MakeForeignMidiFile first settles the division,
 * metre, bars, keys and channels, then has PartWriter and the track helpers add timed events to
 * PlannedTracks, and last turns these into chunks, or merges them into one for format 0. Every
 * choice comes from one Dice in the order of the calls, so a draw added, removed or switched on by
 * an option changes what the same seed gives afterwards. PartWriter also remembers its notes,
 * which lets later steps avoid keys that still sound. The description grows beside the events.
 */
#include "testsupport/foreignmidi.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <tuple>
#include <vector>

#include "testsupport/smftrackwriter.h"

namespace qs::test {

namespace {

// Plain modulo keeps the files the same with every standard library.
class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}
    // Both ends are included: Between(-6, 6) takes the roll modulo 13 and gives -6 to 6. low must
    // not be above high; one above it would make the divisor 0.
    int Between(int low, int high)
    {
        return low + static_cast<int>(m_engine() % static_cast<unsigned>(high - low + 1));
    }
    // True for rolls of 0 to percent - 1, so Chance(30) holds for 30 of the 100 values. It takes
    // one roll whatever the answer.
    bool Chance(int percent) { return Between(0, 99) < percent; }
    template <typename T>
    const T& Of(const std::vector<T>& values)
    {
        // The list must not be empty, or Between would divide by 0. The result refers into the
        // list, so callers that pass a temporary list copy the value within the same statement.
        return values[static_cast<std::size_t>(Between(0, static_cast<int>(values.size()) - 1))];
    }

private:
    std::mt19937 m_engine;
};

// At one tick: signs, then controllers and programs, then note-offs, then
// note-ons, then what a sequencer recorded just after them.
enum Rank : std::uint8_t { kSignRank, kControlRank, kOffRank, kOnRank, kAfterOnRank };

// Meta and channel events of one track, written through the kit's track writer.
class PlannedTrack {
public:
    void Meta(std::int64_t tick, std::uint8_t type, const std::string& text)
    {
        MetaBytes(tick, type, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    void MetaBytes(std::int64_t tick, std::uint8_t type, std::vector<std::uint8_t> data)
    {
        // The length is written as one byte. MIDI file lengths use the top bit to say that more
        // bytes follow, so data must stay within 127 bytes.
        std::vector<std::uint8_t> bytes{0xFF, type, static_cast<std::uint8_t>(data.size())};
        bytes.insert(bytes.end(), data.begin(), data.end());
        m_writer.Add(tick, kSignRank, bytes);
    }
    void Channel(std::int64_t tick, Rank rank, const std::vector<std::uint8_t>& bytes)
    {
        m_writer.Add(tick, rank, bytes);
    }
    void SysEx(std::int64_t tick, const std::vector<std::uint8_t>& data)
    {
        // The data leaves out the opening 0xF0 but must bring its closing 0xF7, which the length
        // counts. As with meta events, at most 127 bytes fit the single length byte.
        std::vector<std::uint8_t> bytes{0xF0, static_cast<std::uint8_t>(data.size())};
        bytes.insert(bytes.end(), data.begin(), data.end());
        m_writer.Add(tick, kControlRank, bytes);
    }
    void Absorb(const PlannedTrack& other) { m_writer.Absorb(other.m_writer); }

    // The chunk, ending with its end-of-track event at end or at its last event.
    [[nodiscard]] std::string Chunk(bool runningStatus, std::int64_t end) const
    {
        // The writer asks for running status through a callback; this one gives the same answer
        // each time, so a track uses it throughout or not at all.
        return m_writer.Chunk(end, [runningStatus] { return runningStatus; });
    }

private:
    SmfTrackWriter m_writer;
};

// How a track lets its notes go.
enum class OffStyle : std::uint8_t { NoteOff64, NoteOff0, ZeroVelocity, Mixed };

// The time grid and keys shared by all tracks, in ticks. With a division of 480 in 4/4 a bar is
// 1920 ticks, and six bars end at 11520. sharps needs one entry for each bar, since InScale looks
// the key up by bar number; negative entries count flats.
struct Song {
    int division{480};
    std::int64_t bar{1920};
    int bars{6};
    // Sharps of the key in force from each bar.
    std::vector<int> sharps;
    [[nodiscard]] std::int64_t End() const { return bar * bars; }
};

// The plan of one part's track. Channels count from 0 and there must be at least one. The two keys
// bound the roll, not the result: Key and Chromatic may step a little above highestKey.
struct Part {
    std::vector<int> channels;
    bool ownProgram{true};
    bool ownVolume{true};
    OffStyle offs{OffStyle::NoteOff64};
    int lowestKey{48};
    int highestKey{84};
};

// Writes one part into one track. It keeps references to the track, plan, song, dice and options,
// so all of them must outlive it, and Write is meant to run once for each writer.
class PartWriter {
public:
    PartWriter(PlannedTrack& track, const Part& part, const Song& song, Dice& dice, const ForeignMidiOptions& options)
        : m_track(track),
          m_part(part),
          m_song(song),
          m_dice(dice),
          m_options(options)
    {}

    // Set-up events go to tick 0 and the bars follow in rising order. That order matters: Sounding
    // knows only the notes recorded so far, so a bar is checked against itself and those before
    // it.
    void Write()
    {
        for (const int channel : m_part.channels) {
            if (m_part.ownProgram) Program(0, channel);
            if (m_part.ownVolume) Volume(0, channel);
            // Just after the start, so that the notes of the first beat come after them.
            if (m_options.controlsBeforeNotes && m_dice.Chance(60)) {
                Volume(1, channel);
                m_track.Channel(
                    1, kControlRank,
                    {static_cast<std::uint8_t>(0xB0 | channel), 10, static_cast<std::uint8_t>(m_dice.Between(0, 127))});
            }
        }
        for (int bar = 0; bar < m_song.bars; ++bar) WriteBar(bar);
    }

private:
    void Program(std::int64_t tick, int channel, Rank rank = kControlRank)
    {
        m_track.Channel(tick, rank,
                        {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(m_dice.Between(0, 127))});
    }
    void Volume(std::int64_t tick, int channel)
    {
        m_track.Channel(
            tick, kControlRank,
            {static_cast<std::uint8_t>(0xB0 | channel), 7, static_cast<std::uint8_t>(m_dice.Between(20, 127))});
    }

    void WriteBar(int bar)
    {
        const std::int64_t start = m_song.bar * bar;
        const std::int64_t end = start + m_song.bar;
        const int d = m_song.division;
        if (bar > 0) {
            for (const int channel : m_part.channels) {
                // Before the notes of the bar's first tick, as sequencers put them.
                if (m_part.ownProgram && m_dice.Chance(25)) Program(start, channel);
                if (m_dice.Chance(8)) Volume(start + d / 2, channel);
            }
        }
        const int strikes = m_dice.Between(2, 6);
        for (int i = 0; i < strikes; ++i) {
            // Strikes fall on quarters of a beat. At division 480 a 4/4 bar has 1920 * 4 / 480 =
            // 16 places, and place 5 lies 600 ticks in.
            std::int64_t at =
                start + static_cast<std::int64_t>(m_dice.Between(0, static_cast<int>(m_song.bar * 4 / d) - 1)) * d / 4;
            // Up to three ticks early or late, as if played by hand. The floor of 0 matters at the
            // very start, where an early strike would get a negative tick.
            if (m_dice.Chance(30)) at = std::max<std::int64_t>(0, at + m_dice.Between(-3, 3));
            const int channel = m_dice.Of(m_part.channels);
            const int chord = m_dice.Chance(25) ? m_dice.Between(2, 3) : 1;
            std::vector<int> keys;
            for (int k = 0; k < chord; ++k) {
                const int key = Key(bar);
                // A key rolled twice is dropped, so a chord may come out smaller than planned, but
                // at least one key remains for keys.front() below.
                if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
            }
            const std::int64_t length = Length();
            for (const int key : keys) {
                // Now and then a key is left to its next strike or the track's end.
                const bool lettingRing = m_dice.Chance(8);
                Note(at, channel, key, lettingRing ? -1 : length);
            }
            if (m_options.doubleStrikes && m_dice.Chance(5)) {
                // The second strike of the same key at the same tick gets a different length in
                // most cases: 240 ticks give 121. The added 1 keeps it above 0.
                Note(at, channel, keys.front(), length / 2 + 1);
            }
        }
        // A sharp or flat near the bar's end, let go before, on or after the
        // bar line, and struck again in the next bar.
        if (m_dice.Chance(60) && bar + 1 < m_song.bars) {
            const int channel = m_dice.Of(m_part.channels);
            const int key = Chromatic(bar);
            const std::int64_t on = end - d / (m_dice.Chance(50) ? 1 : 2);
            const int when = m_dice.Between(0, 2);
            // At division 480 in the first 4/4 bar the line is at 1920: the note starts at 1440 or
            // 1680 and ends from 1860 to 1919, at 1920, or from 1921 to 2160. The latest start is
            // half a beat before the line and the earliest end an eighth, so the length stays
            // positive.
            const std::int64_t off = when == 0   ? end - m_dice.Between(1, d / 8)
                                     : when == 1 ? end
                                                 : end + m_dice.Between(1, d / 2);
            Note(on, channel, key, off - on);
            // The new strike takes one of the four quarter places of the next bar's first beat,
            // but waits for the release if that comes later, so the two notes never overlap.
            Note(std::max(off, end + static_cast<std::int64_t>(m_dice.Between(0, 3)) * d / 4), channel, key, Length());
            // And its neighbour a semitone off, which the accidental held through the bar spells.
            if (m_dice.Chance(50)) Note(end + d * 2, channel, key + (m_dice.Chance(50) ? 1 : -1), d / 2);
        }
        if (m_options.unisonsOnTwoChannels && m_part.channels.size() > 1 && m_dice.Chance(40)) {
            const std::int64_t at = start + d;
            const int key = Chromatic(bar);
            // The lengths differ on purpose of the case: a reader that pairs note-offs by key and
            // ignores the channel would end the first note after half a beat instead of a whole
            // one.
            Note(at, m_part.channels[0], key, d);
            Note(at, m_part.channels[1], key, d / 2);
        }
        if (m_options.strayNoteOffs && m_dice.Chance(25)) {
            const int channel = m_dice.Of(m_part.channels);
            const int key = Chromatic(bar);
            const std::int64_t at = start + d / 4;
            // Without this check the note-off could end a real note and would not be stray. The
            // strike that follows a quarter beat later shows whether the stray one is wrongly kept
            // for it.
            if (!Sounding(channel, key, at)) {
                m_track.Channel(at, kOffRank, Off(channel, key));
                // And the key struck in the same bar.
                Note(at + d / 4, channel, key, d / 4);
            }
        }
        // Keys 0 to 14 all lie below kLowestKeptKey.
        if (m_options.lowKeys && m_dice.Chance(6)) Note(start + d, m_part.channels[0], m_dice.Between(0, 14), d);
        // A change of sound right after a key is struck: the note keeps the
        // program before it, and the channel's later strikes take the new one.
        if (m_options.programsAfterNoteOns && m_part.ownProgram && m_dice.Chance(70)) {
            const int channel = m_dice.Of(m_part.channels);
            const std::int64_t at = start + static_cast<std::int64_t>(m_dice.Between(0, 3)) * d / 2;
            Note(at, channel, Key(bar), d / 2);
            Program(at, channel, kAfterOnRank);
        }
        if (m_options.restrikesWithOneNoteOff && m_dice.Chance(50)) Restrike(bar);
        if (m_options.twoProgramsAtOneTick && m_part.ownProgram && m_dice.Chance(30)) TwoPrograms(bar);
        if (m_dice.Chance(15)) {
            // All Notes Off at the bar line. Its rank puts it ahead of the note-ons at that tick,
            // so it does not cut the first notes of the next bar.
            m_track.Channel(end, kControlRank, {static_cast<std::uint8_t>(0xB0 | m_part.channels[0]), 0x7B, 0});
        }
    }

    // A key struck, struck again while it sounds, and let go once: a strummed
    // or plectrum part's repeated note.
    void Restrike(int bar)
    {
        const int d = m_song.division;
        const int channel = m_dice.Of(m_part.channels);
        const int key = Key(bar);
        const std::int64_t at = m_song.bar * bar + static_cast<std::int64_t>(m_dice.Between(0, 3)) * d / 2;
        // The key must be free at the first strike and at the release, otherwise the one note-off
        // would have an older note to end as well. At division 480 a restrike from tick 0 strikes
        // at 0 and 240 and lets go at 480.
        if (Sounding(channel, key, at) || Sounding(channel, key, at + d)) return;
        Note(at, channel, key, -1);
        Note(at + d / 2, channel, key, -1);
        m_track.Channel(at + d, kOffRank, Off(channel, key));
        m_notes.emplace_back(channel, key, at, at + d);
    }

    // At one tick: a program, a note, another program, another note.
    void TwoPrograms(int bar)
    {
        const int d = m_song.division;
        const int channel = m_dice.Of(m_part.channels);
        const std::int64_t at = m_song.bar * bar + d;
        // The programs take the note-ons' rank here. With kControlRank both would move ahead of
        // both notes, and the first note would lose its own program. The four calls count on
        // events of equal tick and rank staying in the order they were added.
        Program(at, channel, kOnRank);
        Note(at, channel, Key(bar), d / 2);
        Program(at, channel, kOnRank);
        Note(at, channel, Key(bar), d / 2);
    }

    // A key of the part's range, in the key in force or not.
    int Key(int bar)
    {
        // Seven times in ten the key is moved up to the scale, which takes one step at most: in C
        // major 61 becomes 62. The top of the range can be passed this way, as when 88 becomes 89
        // in B flat major.
        int key = m_dice.Between(m_part.lowestKey, m_part.highestKey);
        if (m_dice.Chance(70)) {
            while (!InScale(key, bar)) ++key;
        }
        return key;
    }
    int Chromatic(int bar)
    {
        // The opposite of Key: steps up until the key needs an accidental. No more than two scale
        // keys lie side by side, so two steps suffice: in C major 64 goes past 65 to 66.
        int key = m_dice.Between(m_part.lowestKey, m_part.highestKey);
        while (InScale(key, bar)) ++key;
        return key;
    }
    bool InScale(int key, int bar) const
    {
        // Each sharp raises the tonic a fifth, 7 semitones, and each flat lowers it: 1 gives 7
        // (G), -2 gives -14 and so 10 (B flat). The added 12 is needed because % keeps the sign of
        // a negative number. The steps tested are those of the major scale; the minor key of the
        // same signature has the same notes, so the minor flag plays no part.
        const int tonic = ((m_song.sharps[static_cast<std::size_t>(bar)] * 7) % 12 + 12) % 12;
        const int step = ((key - tonic) % 12 + 12) % 12;
        return step == 0 || step == 2 || step == 4 || step == 5 || step == 7 || step == 9 || step == 11;
    }
    std::int64_t Length()
    {
        const int d = m_song.division;
        const std::int64_t base = m_dice.Of(std::vector<std::int64_t>{d / 8, d / 4, d / 2, d, d * 3 / 2, d * 2});
        // The shift of up to 5 ticks leaves the shortest note at division 96 with 12 - 5 = 7
        // ticks. The floor of 1 comes into play only with divisions below 48.
        return std::max<std::int64_t>(1, base + (m_dice.Chance(30) ? m_dice.Between(-5, 5) : 0));
    }
    bool Sounding(int channel, int key, std::int64_t at) const
    {
        // Both ends count, so a note let go exactly at this tick is still sounding. A negative end
        // stands for a note that was never let go and sounds at every tick from its start.
        return std::ranges::any_of(m_notes, [&](const auto& n) {
            return std::get<0>(n) == channel && std::get<1>(n) == key && std::get<2>(n) <= at &&
                   (std::get<3>(n) < 0 || std::get<3>(n) >= at);
        });
    }

    std::vector<std::uint8_t> Off(int channel, int key)
    {
        OffStyle style = m_part.offs;
        // Relies on the order of OffStyle: 0 and 1 are the two 0x8n kinds and 2 is the note-on of
        // velocity 0, which the limit of 1 keeps out when the option is off. A mixed part rolls
        // afresh for each note-off.
        if (style == OffStyle::Mixed)
            style = static_cast<OffStyle>(m_dice.Between(0, m_options.zeroVelocityNoteOffs ? 2 : 1));
        if (style == OffStyle::ZeroVelocity)
            return {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(key), 0};
        return {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(key),
                static_cast<std::uint8_t>(style == OffStyle::NoteOff64 ? 64 : 0)};
    }

    // A note; a length below 0 writes no note-off.
    void Note(std::int64_t at, int channel, int key, std::int64_t length)
    {
        // Starts at 1, since a note-on of velocity 0 would be read as a note-off. A roll of 64
        // becomes 65, so no strike of a part has velocity 64.
        int velocity = m_dice.Between(1, 126);
        if (velocity == 64) velocity = 65;
        m_track.Channel(at, kOnRank,
                        {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(key),
                         static_cast<std::uint8_t>(velocity)});
        if (length >= 0) m_track.Channel(at + length, kOffRank, Off(channel, key));
        // Pressed harder while it sounds.
        if (m_options.keyPressure && length > 2 && m_dice.Chance(20)) {
            m_track.Channel(at + length / 2, kControlRank,
                            {static_cast<std::uint8_t>(0xA0 | channel), static_cast<std::uint8_t>(key),
                             static_cast<std::uint8_t>(m_dice.Between(1, 127))});
        }
        m_notes.emplace_back(channel, key, at, length < 0 ? -1 : at + length);
    }

    PlannedTrack& m_track;
    const Part& m_part;
    const Song& m_song;
    Dice& m_dice;
    const ForeignMidiOptions& m_options;
    // Channel, key, start tick and end tick of the notes written to this track, with -1 as the end
    // where Note wrote no note-off. Notes of other tracks on the same channel are not in it.
    std::vector<std::tuple<int, int, std::int64_t, std::int64_t>> m_notes;
};

// Goes through the song by half beats and writes strikes on status 0x99, the General MIDI drum
// channel, with no note-offs at all. The two hits at one tick are rolled apart and may be the same
// key.
void DrumTrack(PlannedTrack& track, const Song& song, Dice& dice, const ForeignMidiOptions& options)
{
    const std::vector<int> kit{35, 36, 37, 38, 39, 42, 44, 46, 49, 51};
    const int step = song.division / 2;
    for (std::int64_t at = 0; at < song.End(); at += step) {
        // A side stick and a snare, on one staff position in a flat key.
        if (options.drumsStruckTogether && at % song.division == 0) {
            track.Channel(at, kOnRank, {0x99, 37, 100});
            track.Channel(at, kOnRank, {0x99, 38, static_cast<std::uint8_t>(dice.Between(60, 120))});
        }
        if (!dice.Chance(70)) continue;
        const int hits = dice.Between(1, 2);
        for (int i = 0; i < hits; ++i) {
            const int key = dice.Of(kit);
            track.Channel(at, kOnRank,
                          {0x99, static_cast<std::uint8_t>(key), static_cast<std::uint8_t>(dice.Between(30, 120))});
            if (options.doubleStrikes && dice.Chance(5)) {
                track.Channel(at, kOnRank, {0x99, static_cast<std::uint8_t>(key), 0x30});
            }
        }
    }
}

// Microseconds to a quarter note as three bytes, the highest first: 500,000 is 0x07A120 and gives
// 07 A1 20. The value must stay below 2^24, as higher bits are lost.
std::vector<std::uint8_t> TempoBytes(int microseconds)
{
    return {static_cast<std::uint8_t>(microseconds >> 16), static_cast<std::uint8_t>(microseconds >> 8),
            static_cast<std::uint8_t>(microseconds)};
}

const char* OffStyleName(OffStyle style)
{
    switch (style) {
    case OffStyle::NoteOff64:
        return "8n 40";
    case OffStyle::NoteOff0:
        return "8n 00";
    case OffStyle::ZeroVelocity:
        return "9n 00";
    default:
        return "mixed";
    }
}

// The track's name, or, as many sequencers write, none or an empty one.
void NameTrack(PlannedTrack& track, const std::string& name, Dice& dice, const ForeignMidiOptions& options,
               std::ostringstream& text)
{
    // With the option on, a track is named 40 times in 100, and has no name or an empty one 30
    // times each. With it off no roll is taken.
    if (!options.unnamedTracks || !dice.Chance(60)) {
        track.Meta(0, 0x03, name);
    } else if (dice.Chance(50)) {
        text << "; unnamed track";
    } else {
        track.Meta(0, 0x03, "");
        text << "; track of an empty name";
    }
}

// One to three events and no notes: a sign for the player, the General MIDI
// reset, or a part's channel set up.
PlannedTrack SmallSetupTrack(const std::vector<Part>& parts, const Song& song, Dice& dice, std::ostringstream& text)
{
    PlannedTrack track;
    const int events = dice.Between(1, 3);
    text << "; set-up track of";
    for (int i = 0; i < events; ++i) {
        // Rolled for every event, even for a marker or the reset, which use no channel. Taking it
        // from the plans makes volume, pan and reverb act on a channel that a part really plays.
        const auto channel = static_cast<std::uint8_t>(dice.Of(dice.Of(parts).channels));
        switch (dice.Between(0, 5)) {
        case 0:
            track.Meta(song.bar * dice.Between(0, song.bars - 1), 0x06, "Intro " + std::to_string(i));
            text << " a marker";
            break;
        case 1:
            track.Meta(song.bar * dice.Between(0, song.bars - 1), 0x07, "Cue " + std::to_string(i));
            text << " a cue point";
            break;
        case 2:
            track.SysEx(0, {0x7E, 0x7F, 0x09, 0x01, 0xF7});
            text << " the General MIDI reset";
            break;
        case 3:
            track.Channel(
                0, kControlRank,
                {static_cast<std::uint8_t>(0xB0 | channel), 7, static_cast<std::uint8_t>(dice.Between(20, 127))});
            text << " volume";
            break;
        case 4:
            track.Channel(
                0, kControlRank,
                {static_cast<std::uint8_t>(0xB0 | channel), 10, static_cast<std::uint8_t>(dice.Between(0, 127))});
            text << " pan";
            break;
        default:
            track.Channel(
                0, kControlRank,
                {static_cast<std::uint8_t>(0xB0 | channel), 91, static_cast<std::uint8_t>(dice.Between(0, 127))});
            text << " reverb";
            break;
        }
    }
    return track;
}

// A syllable on some beats.
void LyricTrack(PlannedTrack& track, const Song& song, Dice& dice)
{
    const std::vector<std::string> syllables{"la ", "lo", "-ve ", "me ", "do", "-wn "};
    // Steps by quarter notes whatever the metre is, stopping before the song's end.
    for (std::int64_t at = 0; at < song.End(); at += song.division) {
        if (dice.Chance(60)) track.Meta(at, 0x05, dice.Of(syllables));
    }
}

} // namespace

// Only turns choices on in its own copy. Whatever else the caller set, such as format or flatKeys,
// is kept, so both kinds of choice can be combined.
ForeignMidiOptions AsRealFilesDo(ForeignMidiOptions options)
{
    options.unnamedTracks = true;
    options.smallSetupTracks = true;
    options.restrikesWithOneNoteOff = true;
    options.controlsBeforeNotes = true;
    options.twoProgramsAtOneTick = true;
    options.lyricTracks = true;
    options.keyPressure = true;
    options.manyKeyChanges = true;
    return options;
}

ForeignMidiFile MakeForeignMidiFile(unsigned seed, const ForeignMidiOptions& options)
{
    Dice dice(seed);
    std::ostringstream text;
    // Rolled even when the caller fixes the format, so that the division, metre, bars and first
    // keys of a seed stay the same with either format. Any option value but 0 and 1 leaves the
    // roll in force.
    int format = dice.Chance(30) ? 0 : 1;
    if (options.format == 0 || options.format == 1) format = options.format;
    Song song;
    song.division = dice.Of(std::vector<int>{96, 120, 192, 256, 384, 480, 960});
    const std::vector<std::pair<int, int>> metres{{4, 2}, {3, 2}, {6, 3}, {2, 2}};
    const auto [numerator, power] = dice.Of(metres);
    // The metre's second number is a power of two, as the time signature event stores it: 6 and 3
    // mean 6/8, and at division 480 give 480 * 4 * 6 / 8 = 1440 ticks.
    song.bar = static_cast<std::int64_t>(song.division) * 4 * numerator / (1 << power);
    song.bars = dice.Between(3, 7);
    // Folds any key into one to six flats: 0 gives -1, 3 gives -4, and 6 wraps round to -1. It
    // takes no roll of its own.
    const auto flatIfAsked = [&options](int sharps) { return options.flatKeys ? -1 - std::abs(sharps) % 6 : sharps; };
    const int firstKey = flatIfAsked(dice.Between(-6, 6));
    const int minor = dice.Chance(30) ? 1 : 0;
    // song.bars stands for no change, since no bar has that number. Bar 0 is left out because the
    // first key is set there.
    const int keyChangeBar = dice.Chance(40) ? dice.Between(1, song.bars - 1) : song.bars;
    const int laterKey = flatIfAsked(dice.Between(-6, 6));
    for (int bar = 0; bar < song.bars; ++bar) song.sharps.push_back(bar < keyChangeBar ? firstKey : laterKey);
    // Many keys: each bar but the first may change it.
    std::vector<int> barKeys;
    if (options.manyKeyChanges) {
        for (int bar = 1; bar < song.bars; ++bar) {
            if (!dice.Chance(75)) continue;
            song.sharps[static_cast<std::size_t>(bar)] = flatIfAsked(dice.Between(-7, 7));
            // A new key holds to the end until a later bar overwrites it. In six bars, 3 at bar 1
            // and -2 at bar 4 leave the first key, 3, 3, 3, -2, -2. Key and Chromatic read this
            // list, so it must be complete before any part is written.
            for (int later = bar + 1; later < song.bars; ++later) {
                song.sharps[static_cast<std::size_t>(later)] = song.sharps[static_cast<std::size_t>(bar)];
            }
            barKeys.push_back(bar);
        }
    }
    const bool setupTrack = format == 1 && (dice.Chance(40) || options.metresInTheSetupTrack);
    const bool runningStatus = dice.Chance(60) || options.mixedNoteOffsInRunningStatus;
    text << "seed " << seed << ": format " << format << ", division " << song.division << ", " << numerator << "/"
         << (1 << power) << ", " << song.bars << " bars, key " << firstKey << (minor ? "m" : "");
    if (keyChangeBar < song.bars) text << " then " << laterKey << " from bar " << keyChangeBar + 1;
    text << (setupTrack ? (options.setupTrackLast ? ", key in a set-up track last" : ", key in a set-up track") : "")
         << (setupTrack && options.metresInTheSetupTrack ? ", with the metre" : "")
         << (runningStatus ? ", running status" : "");

    PlannedTrack conductor;
    conductor.Meta(0, 0x03, "Song " + std::to_string(seed));
    // Most of these are whole numbers of beats a minute rounded to microseconds, so they do not
    // divide evenly: 60,000,000 / 508,474 is just over 118.
    conductor.MetaBytes(0, 0x51,
                        TempoBytes(dice.Of(std::vector<int>{1'224'490, 508'474, 500'000, 666'667, 612'245, 789'474})));
    if (dice.Chance(30))
        conductor.MetaBytes(song.bar * (song.bars / 2), 0x51, TempoBytes(dice.Between(300'000, 1'300'000)));
    PlannedTrack setup;
    // Without a set-up track, which includes format 0, both references name the conductor, so the
    // signs below are written in one way for every layout.
    PlannedTrack& signs = setupTrack ? setup : conductor;
    // A set-up track last holds the key alone, unless asked: the metre comes first.
    PlannedTrack& metreSigns = options.metresInTheSetupTrack ? signs : (options.setupTrackLast ? conductor : signs);
    metreSigns.MetaBytes(0, 0x58, {static_cast<std::uint8_t>(numerator), static_cast<std::uint8_t>(power), 24, 8});
    if (options.metresInTheSetupTrack && dice.Chance(60)) {
        const int metreChangeBar = dice.Between(1, song.bars - 1);
        // Any metre but the first.
        const auto first = std::ranges::find(metres, std::pair{numerator, power}) - metres.begin();
        // Moving on by one to three places in the list of four, wrapping at its end, can't come
        // back to the first metre: from place 2, a roll of 3 gives 5 % 4 = 1.
        const auto later =
            (first + dice.Between(1, static_cast<int>(metres.size()) - 1)) % static_cast<std::ptrdiff_t>(metres.size());
        const auto [laterNumerator, laterPower] = metres[static_cast<std::size_t>(later)];
        metreSigns.MetaBytes(song.bar * metreChangeBar, 0x58,
                             {static_cast<std::uint8_t>(laterNumerator), static_cast<std::uint8_t>(laterPower), 24, 8});
        text << ", " << laterNumerator << "/" << (1 << laterPower) << " from bar " << metreChangeBar + 1;
    }
    // Flats are stored as a signed byte, so -3 is written as 0xFD.
    signs.MetaBytes(0, 0x59,
                    {static_cast<std::uint8_t>(static_cast<std::int8_t>(firstKey)), static_cast<std::uint8_t>(minor)});
    const auto keySignature = [&](int bar) {
        const int sharps = song.sharps[static_cast<std::size_t>(bar)];
        // Later signatures go to the conductor even where the first one stands in the set-up
        // track.
        conductor.MetaBytes(
            song.bar * bar, 0x59,
            {static_cast<std::uint8_t>(static_cast<std::int8_t>(sharps)), static_cast<std::uint8_t>(minor)});
    };
    // Where the planned change falls on one of barKeys, the loop below writes it; writing it here
    // too would put two signatures at one tick.
    if (keyChangeBar < song.bars && std::ranges::find(barKeys, keyChangeBar) == barKeys.end()) {
        keySignature(keyChangeBar);
    }
    for (const int bar : barKeys) keySignature(bar);
    if (!barKeys.empty()) text << ", " << barKeys.size() << " more key changes";
    if (dice.Chance(40)) conductor.Meta(song.bar, 0x06, "Verse");
    if (dice.Chance(30)) conductor.Meta(song.bar * 2, 0x07, "Cue");
    if (dice.Chance(30)) conductor.SysEx(0, {0x7E, 0x7F, 0x09, 0x01, 0xF7});
    setup.Meta(0, 0x03, "Setup");

    std::vector<PlannedTrack> parts;
    // Channel 9 is missing because the drums play on it. takeChannel removes what it hands out, so
    // these parts never share a channel; three parts of three channels need 9 of the 15.
    std::vector<int> freeChannels{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15};
    const auto takeChannel = [&] {
        const auto at = static_cast<std::size_t>(dice.Between(0, static_cast<int>(freeChannels.size()) - 1));
        const int channel = freeChannels[at];
        freeChannels.erase(freeChannels.begin() + static_cast<std::ptrdiff_t>(at));
        return channel;
    };
    const int partCount = dice.Between(1, 3);
    std::vector<Part> plans;
    for (int i = 0; i < partCount; ++i) {
        Part part;
        int channels = dice.Chance(35) ? dice.Between(2, 3) : 1;
        if (i == 0 && options.severalChannels) channels = std::max(channels, 2);
        for (int c = 0; c < channels; ++c) part.channels.push_back(takeChannel());
        part.ownProgram = dice.Chance(85);
        part.ownVolume = dice.Chance(60);
        part.offs = static_cast<OffStyle>(dice.Between(0, options.zeroVelocityNoteOffs ? 3 : 1));
        // Mixed is forced even when zeroVelocityNoteOffs is off; Off then still chooses between
        // the two 0x8n kinds only.
        if (options.mixedNoteOffsInRunningStatus) part.offs = OffStyle::Mixed;
        part.lowestKey = i == 0 ? 55 : 36;
        part.highestKey = i == 0 ? 88 : 67;
        plans.push_back(part);
    }
    // The organist's left hand: no program or volume of its own, on the channel of the first part.
    if (dice.Chance(50)) {
        Part hand;
        hand.channels = {plans.front().channels.front()};
        hand.ownProgram = false;
        hand.ownVolume = false;
        hand.offs = static_cast<OffStyle>(dice.Between(0, options.zeroVelocityNoteOffs ? 3 : 1));
        if (options.mixedNoteOffsInRunningStatus) hand.offs = OffStyle::Mixed;
        hand.lowestKey = 36;
        hand.highestKey = 60;
        plans.push_back(hand);
    }
    for (const Part& plan : plans) {
        // References to parts.back() are used only within this turn, because the next emplace_back
        // may move the tracks in memory.
        parts.emplace_back();
        NameTrack(parts.back(), "Part " + std::to_string(parts.size()), dice, options, text);
        PartWriter(parts.back(), plan, song, dice, options).Write();
        text << "; part on";
        for (const int channel : plan.channels) text << " " << channel + 1;
        text << (plan.ownProgram ? "" : " with no program") << (plan.ownVolume ? "" : " with no volume") << ", offs "
             << OffStyleName(plan.offs);
    }
    if (dice.Chance(50) || options.drumsStruckTogether) {
        parts.emplace_back();
        NameTrack(parts.back(), "Drums", dice, options, text);
        DrumTrack(parts.back(), song, dice, options);
        text << "; drums of note-ons only";
    }

    std::vector<PlannedTrack> before;
    std::vector<PlannedTrack> after;
    if (options.smallSetupTracks) {
        for (auto* group : {&before, &after}) {
            for (int n = dice.Between(0, 2); n > 0; --n) group->push_back(SmallSetupTrack(plans, song, dice, text));
        }
    }
    if (options.lyricTracks && dice.Chance(60)) {
        after.emplace_back();
        NameTrack(after.back(), "Words", dice, options, text);
        LyricTrack(after.back(), song, dice);
        text << "; lyrics with no channel";
    }

    std::vector<std::string> chunks;
    if (format == 0) {
        for (const auto* group : {&before, &parts, &after}) {
            // Format 0 allows a single track, so the conductor takes in all the others and its
            // chunk runs to the song's end.
            for (const auto& track : *group) conductor.Absorb(track);
        }
        chunks.push_back(conductor.Chunk(runningStatus, song.End()));
    } else {
        // The conductor goes first, where format 1 readers expect the tempo map. An end of 0 lets
        // a track without notes close at its own last event, while the parts are given the song's
        // end.
        chunks.push_back(conductor.Chunk(runningStatus, 0));
        if (setupTrack && !options.setupTrackLast) chunks.push_back(setup.Chunk(runningStatus, 0));
        for (const auto& track : before) chunks.push_back(track.Chunk(runningStatus, 0));
        for (const auto& part : parts) chunks.push_back(part.Chunk(runningStatus, song.End()));
        for (const auto& track : after) chunks.push_back(track.Chunk(runningStatus, 0));
        if (setupTrack && options.setupTrackLast) chunks.push_back(setup.Chunk(runningStatus, 0));
    }
    return {text.str(), SmfFileBytes(format, song.division, chunks)};
}

} // namespace qs::test
