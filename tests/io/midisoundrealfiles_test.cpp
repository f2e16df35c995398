// Real MIDI files of other programs (scripts/fetchrealmidi.sh) imported, saved
// as a song, opened again and written as MIDI: every note keeps its key,
// channel, start and length as a synthesiser hears them, and every marker,
// cue point and System Exclusive message is written again. What the song
// cannot keep, the load says. What the files sound is read here, from the
// MIDI standard: per channel, in time across every track, a note-off or a
// new strike of its key ends the note its key sounds (a note-off at the very
// instant of a strike that ended the note before is that note's).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "qscore/context/config.h"
#include "qscore/io/midifilereader.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/objects/note.h"
#include "qscore/song/isong.h"
#include "qscore/song/song.h"
#include "qscore/song/songbuilder.h"
#include "qscore/song/undorecordingpause.h"
#include "testsupport/filebytes.h"
#include "testsupport/midilayoutrun.h"
#include "testsupport/realmidifiles.h"
#include "testsupport/tempfolder.h"
#include "testsupport/testcontext.h"

namespace qs::realsound {
namespace {

// A note as heard: its channel, key, start and length.
using Heard = std::tuple<int, int, std::int64_t, std::int64_t>;

struct HeardFile {
    int division{0};
    std::vector<Heard> notes;
    // Of them, those ended by another track's strike or note-off of their
    // key on their channel: a song keeps each track's notes apart, so these
    // are the tracks' own notes once written again.
    std::multiset<Heard> crossed;
    // Markers, cue points and System Exclusive messages: their bytes.
    std::multiset<std::string> kept;
    // The fastest tempo, in beats a minute.
    int fastest{0};
};

struct Event {
    std::int64_t tick{0};
    int chunk{0};
    int order{0};
    int status{0};
    int key{0};
    int value{0};
};

std::optional<std::uint32_t> Number(const std::string& bytes, std::size_t& at, std::size_t end)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4 && at < end; ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[at++]);
        value = (value << 7) | (byte & 0x7F);
        if ((byte & 0x80) == 0) return value;
    }
    return std::nullopt;
}

// The notes a synthesiser sounds from a Standard MIDI File, on a scale of
// `division` ticks a crotchet (halves rounded away from zero, as the import
// rounds); none when the file cannot be read.
std::optional<HeardFile> Hear(const std::string& bytes, int division)
{
    if (bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0) return std::nullopt;
    const auto u16 = [&](std::size_t at) {
        return (static_cast<std::uint8_t>(bytes[at]) << 8) | static_cast<std::uint8_t>(bytes[at + 1]);
    };
    HeardFile file;
    file.division = u16(12);
    if (file.division == 0 || (file.division & 0x8000) != 0) return std::nullopt;
    std::vector<Event> events;
    std::vector<std::int64_t> trackEnds;
    std::size_t at = 8 + ((static_cast<std::uint8_t>(bytes[6]) << 8) | static_cast<std::uint8_t>(bytes[7]));
    int chunk = 0;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t length = (static_cast<std::uint32_t>(u16(at + 4)) << 16) | u16(at + 6);
        const bool track = bytes.compare(at, 4, "MTrk") == 0;
        std::size_t p = at + 8;
        const std::size_t end = std::min<std::size_t>(bytes.size(), p + length);
        at = p + length;
        if (!track) continue;
        std::int64_t tick = 0;
        int running = 0;
        int order = 0;
        while (p < end) {
            const auto delta = Number(bytes, p, end);
            if (!delta || p >= end) break;
            tick += *delta;
            int status = static_cast<std::uint8_t>(bytes[p]);
            if (status == 0xFF) {
                if (p + 2 > end) break;
                const int type = static_cast<std::uint8_t>(bytes[p + 1]);
                p += 2;
                const auto size = Number(bytes, p, end);
                if (!size || p + *size > end) break;
                const std::string data = bytes.substr(p, *size);
                p += *size;
                if (type == 0x06 || type == 0x07) {
                    // A marker's or cue point's name: control bytes and blanks at its ends are no part of it.
                    std::string name = data;
                    std::erase_if(name, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
                    const auto first = name.find_first_not_of(' ');
                    name = first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(' ') - first + 1);
                    file.kept.insert(std::string(1, static_cast<char>(type)) + name);
                }
                if (type == 0x51 && data.size() == 3) {
                    const int us = (static_cast<std::uint8_t>(data[0]) << 16) |
                                   (static_cast<std::uint8_t>(data[1]) << 8) | static_cast<std::uint8_t>(data[2]);
                    if (us > 0) file.fastest = std::max(file.fastest, (60'000'000 + us / 2) / us);
                }
                if (type == 0x2F) break;
                continue;
            }
            if (status == 0xF0 || status == 0xF7) {
                ++p;
                const auto size = Number(bytes, p, end);
                if (!size || p + *size > end) break;
                // The message as sent: F0 and its bytes.
                file.kept.insert(std::string(1, '\xF0') + bytes.substr(p, *size));
                p += *size;
                continue;
            }
            if (status >= 0x80) {
                if (status >= 0xF0) break;
                running = status;
                ++p;
            } else if (running == 0) {
                break;
            }
            status = running;
            const int count = (status & 0xE0) == 0xC0 ? 1 : 2;
            if (p + count > end) break;
            const int first = static_cast<std::uint8_t>(bytes[p]);
            const int second = count > 1 ? static_cast<std::uint8_t>(bytes[p + 1]) : 0;
            if (first >= 0x80 || second >= 0x80) break;
            p += count;
            events.push_back({tick, chunk, order++, status, first, second});
        }
        trackEnds.push_back(tick);
        ++chunk;
    }
    std::ranges::stable_sort(events, {}, [](const Event& e) { return std::tuple(e.tick, e.chunk, e.order); });
    const double scale = static_cast<double>(division) / file.division;
    const auto at_ = [scale](std::int64_t tick) {
        return static_cast<std::int64_t>(std::round(static_cast<double>(tick) * scale));
    };
    struct Sounding {
        std::int64_t tick{0};
        int chunk{0};
    };
    std::map<std::pair<int, int>, Sounding> sounding;
    const auto end = [&](const std::pair<int, int>& key, std::int64_t tick, bool byStrike, int chunk) {
        const auto found = sounding.find(key);
        if (found == sounding.end()) return;
        const std::int64_t start = at_(found->second.tick);
        const std::int64_t stop = at_(tick);
        // Struck again at what is its own tick on the scale, a key sounds once.
        if (!(byStrike && stop == start)) {
            file.notes.emplace_back(key.first, key.second, start, stop - start);
            if (chunk != found->second.chunk) file.crossed.insert(file.notes.back());
        }
        sounding.erase(found);
    };
    // Where a strike ended the note struck before it: a note-off at that
    // instant is the earlier note's, written after the strike as sequencers
    // write a key struck again, and leaves the new strike sounding.
    std::map<std::pair<int, int>, std::int64_t> cutAt;
    for (const Event& e : events) {
        const int kind = e.status & 0xF0;
        const std::pair<int, int> key{e.status & 0x0F, e.key};
        if (kind == 0x90 && e.value != 0) {
            const auto found = sounding.find(key);
            if (found != sounding.end() && found->second.tick < e.tick) cutAt[key] = e.tick;
            end(key, e.tick, true, e.chunk);
            sounding[key] = {e.tick, e.chunk};
        } else if (kind == 0x80 || kind == 0x90) {
            const auto cut = cutAt.find(key);
            const bool taken = cut != cutAt.end() && cut->second == e.tick;
            if (cut != cutAt.end()) cutAt.erase(cut);
            if (!taken) end(key, e.tick, false, e.chunk);
        }
    }
    // A note nothing ended lasts to its track's end; one struck there has no time to sound.
    for (const auto& [key, start] : std::map(sounding)) {
        const std::int64_t last = trackEnds[static_cast<std::size_t>(start.chunk)];
        if (at_(last) > at_(start.tick)) end(key, last, false, start.chunk);
    }
    std::ranges::sort(file.notes);
    return file;
}

class MidiSoundRealFiles : public ::testing::Test {
protected:
    MidiSoundRealFiles() { env.context.ReadSettings(); }

    std::shared_ptr<ISong> MakeNewSong()
    {
        return MakeSong(&env.notifier, UndoManagerOf(env.context), *env.config,
                        env.context.EditSettings().GetCrotchetDuration());
    }

    test::TestContext env;
    test::TempFolder folder;
    test::MidiLayoutRun run{env.context, env.notifier, *env.config};
};

// Notes out of the song's range and the last strike of a track are left out
// and told; every other note comes back as it sounds.
TEST_F(MidiSoundRealFiles, ImportedSavedOpenedAndWrittenTheyPlayAsTheFile)
{
    const auto files = test::RealMidiFiles();
    if (files.empty()) GTEST_SKIP() << test::NoRealMidiFilesReason();
    const int crotchet = env.context.EditSettings().GetCrotchetDuration();
    std::size_t notes = 0;
    std::size_t lost = 0;
    std::size_t crossedLost = 0;
    std::size_t tracksJoined = 0;
    std::size_t silentStaves = 0;
    std::size_t changed = 0;
    std::size_t kept = 0;
    std::size_t keptLost = 0;
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        const std::string bytes = test::ReadFileBytes(path);
        const auto heard = Hear(bytes, crotchet);
        ASSERT_TRUE(heard);
        MidiFileReader reader(&env.context, "test");
        const UndoRecordingPause pause(UndoManagerOf(env.context));
        const auto read = reader.LoadFile(
            path, [this] { return MakeNewSong(); }, 0, 0, false, nullptr);
        ASSERT_TRUE(read.ok) << reader.GetFailure();
        const auto image = io::QS2FileWriter(&env.context, "test").SaveImage(read.song.get(), 0, 77, true, nullptr);
        ASSERT_TRUE(image);
        io::QS2FileReader songReader(&env.context, "test");
        const auto opened = songReader.LoadImage(
            *image, [this] { return MakeNewSong(); }, 0, 0, false, nullptr);
        ASSERT_TRUE(opened.ok);
        // Save and Open keeps every track, and the page no stave of signs alone.
        EXPECT_EQ(opened.song->GetTracks().size(), read.song->GetTracks().size());
        tracksJoined +=
            read.song->GetTracks().size() - std::min(read.song->GetTracks().size(), opened.song->GetTracks().size());
        std::set<const void*> playing;
        for (const auto& [key, object] : opened.song->GetNoteList()) {
            if (const auto* note = dynamic_cast<const Note*>(object.get())) playing.insert(note->GetStave().get());
        }
        for (const auto& stave : opened.song->GetStaves()) silentStaves += playing.contains(stave.get()) ? 0 : 1;
        ASSERT_TRUE(run.Export(*opened.song, folder / "out.mid"));
        const auto back = Hear(test::ReadFileBytes(folder / "out.mid"), crotchet);
        ASSERT_TRUE(back);

        // Each note of the file takes a note of the written file of its channel, key, start and length.
        std::multiset<Heard> written(back->notes.begin(), back->notes.end());
        std::size_t missing = 0;
        std::size_t crossedMissing = 0;
        std::string spelt;
        const auto spell = [&spelt](const char* what, const Heard& note) {
            if (spelt.size() < 600) {
                const auto& [channel, key, start, length] = note;
                spelt += fmt::format("\n  {} channel {} key {} from {} for {}", what, channel + 1, key, start, length);
            }
        };
        for (const Heard& note : heard->notes) {
            const auto found = written.find(note);
            if (found == written.end() && heard->crossed.contains(note)) {
                ++crossedMissing;
            } else if (found == written.end()) {
                ++missing;
                spell("lost", note);
            } else {
                written.erase(found);
            }
        }
        // Keys the song cannot hold, and strikes as their track ends, are told.
        std::size_t told = 0;
        for (const std::string& damage : read.damage) {
            std::size_t digits = 0;
            while (digits < damage.size() && std::isdigit(static_cast<unsigned char>(damage[digits])) != 0) ++digits;
            if (digits > 0 && damage.compare(digits, 5, " note") == 0) told += std::stoul(damage.substr(0, digits));
        }
        std::size_t keptMissing = 0;
        std::multiset<std::string> keptBack = back->kept;
        for (const std::string& sign : heard->kept) {
            const auto found = keptBack.find(sign);
            if (found == keptBack.end()) {
                ++keptMissing;
                spelt += "\n  lost";
                for (const char byte : sign.substr(0, 12))
                    spelt += fmt::format(" {:02X}", static_cast<unsigned char>(byte));
            } else {
                keptBack.erase(found);
            }
        }
        notes += heard->notes.size();
        lost += missing;
        crossedLost += crossedMissing;
        changed += written.size();
        kept += heard->kept.size();
        keptLost += keptMissing;
        for (const Heard& note : written) spell("new ", note);
        EXPECT_LE(missing, told) << heard->notes.size() << " notes, " << written.size() << " that did not sound"
                                 << spelt;
        EXPECT_LE(written.size(), crossedMissing) << "notes the file did not sound" << spelt;
        EXPECT_EQ(keptMissing, 0U) << "markers, cue points or System Exclusive messages lost" << spelt;
    }
    std::cout << "[ real files ] " << files.size() << " files, " << notes << " notes, " << lost
              << " not as they sound and " << crossedLost << " ended by another track's message of their key, "
              << changed << " sounding otherwise; " << kept << " markers, cue points and System Exclusive messages, "
              << keptLost << " lost; " << tracksJoined << " tracks joined to another by Save and Open; " << silentStaves
              << " staves without notes\n";
}

} // namespace
} // namespace qs::realsound
