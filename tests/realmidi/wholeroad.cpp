#include "wholeroad.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "qscore/context/config.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/objects/note.h"
#include "qscore/play/playblock.h"
#include "qscore/play/player.h"
#include "qscore/play/tracklisteventgrabber.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "qscore/song/undorecordingpause.h"
#include "testsupport/filebytes.h"
#include "testsupport/foreignmidi.h"
#include "testsupport/memorymidioutput.h"

namespace qs::test {

namespace {

// A player's times are whole milliseconds, each rounded on its own.
constexpr std::int64_t kPlayedMicros = 2'000;

// The notes the song holds, as the page writes them: key, channel, start and length.
SoundedFile PageNotes(const ISong& song, int crotchet)
{
    SoundedFile page{.format = 1, .division = crotchet};
    for (const auto& [key, object] : song.GetNoteList()) {
        const auto* note = dynamic_cast<const Note*>(object.get());
        if (note == nullptr) continue;
        // A note's own channel, else its track's.
        const int channel = note->GetChannel() <= 15 ? note->GetChannel()
                            : note->GetTrack()       ? note->GetTrack()->GetChannel()
                                                     : 0;
        page.notes.push_back({.start = note->GetTick(),
                              .length = note->GetDuration(),
                              .key = static_cast<int>(note->GetMidiPitch()),
                              .channel = channel});
    }
    return page;
}

std::string Joined(const std::string& first, const std::string& second)
{
    return first.empty() || second.empty() ? first + second : first + "\n" + second;
}

// The number the text tells just before the words; 0 when they are not in it.
std::size_t NumberBefore(const std::string& text, std::string_view words)
{
    const auto at = text.find(words);
    if (at == std::string::npos) return 0;
    auto first = at;
    while (first > 0 && std::isdigit(static_cast<unsigned char>(text[first - 1])) != 0) --first;
    return first == at ? 0 : std::stoul(text.substr(first, at - first));
}

// What the import says it left out below the lowest pitch a song holds: notes, and their keys' pressures.
struct ToldBelow {
    std::size_t notes{0};
    std::size_t pressures{0};
};

ToldBelow ToldBelowOf(const std::vector<std::string>& damage)
{
    for (const std::string& text : damage) {
        if (text.find("below the lowest pitch") != std::string::npos) {
            return {NumberBefore(text, " note"), NumberBefore(text, " key pressure")};
        }
    }
    return {};
}

// How many notes the import says another track's note cuts short in the file.
std::size_t ToldCutByOtherTracks(const std::vector<std::string>& damage)
{
    for (const std::string& text : damage) {
        if (text.find("cut short in the file by another track") != std::string::npos) return std::stoul(text);
    }
    return 0;
}

// How many marker and cue point texts the import says it trimmed.
std::size_t ToldTrimmed(const std::vector<std::string>& damage)
{
    for (const std::string& text : damage) {
        if (text.find("marker or cue point text") != std::string::npos) return std::stoul(text);
    }
    return 0;
}

// A marker's or cue point's text without control characters or blanks at its ends.
std::string Trimmed(std::string text)
{
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The notes of one hearing that the other does not hear so.
std::size_t HeardOtherwise(const SoundedFile& by, const SoundedFile& against)
{
    std::multiset<std::tuple<int, int, std::int64_t, std::int64_t>> heard;
    for (const SoundedNote& n : against.notes) heard.insert({n.channel, n.key, n.start, n.length});
    std::size_t otherwise = 0;
    for (const SoundedNote& n : by.notes) {
        const auto found = heard.find({n.channel, n.key, n.start, n.length});
        if (found == heard.end()) {
            ++otherwise;
        } else {
            heard.erase(found);
        }
    }
    return otherwise;
}

// Takes out of the items (of the keys keyOf gives) those a song cannot hold,
// below its lowest pitch: the keys below it in every key signature, and as
// many more of the keys just above as the import says it left out, since a
// key signature writes some of them a step lower. Says what does not add up.
template <typename Item, typename KeyOf>
std::string LeaveOutLow(std::vector<Item>& items, std::size_t told, const KeyOf& keyOf, const char* what,
                        const std::vector<std::string>& damage)
{
    const auto low = static_cast<std::size_t>(
        std::erase_if(items, [&keyOf](const Item& item) { return keyOf(item) < kLowestKeptKey; }));
    if (told < low) {
        std::string said;
        for (const auto& d : damage) said += " \"" + d + "\"";
        return fmt::format("{} {} lie below the lowest pitch a song holds, and the import says {}; it said:{}", low,
                           what, told, said.empty() ? " nothing" : said);
    }
    constexpr int kSpeltLower = kLowestKeptKey + 2;
    std::vector<std::size_t> near;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (keyOf(items[i]) <= kSpeltLower) near.push_back(i);
    }
    if (told - low > near.size()) {
        return fmt::format("the import says it left out {} {} below the lowest pitch; {} lie that low", told, what,
                           low + near.size());
    }
    std::ranges::stable_sort(near, {}, [&](std::size_t i) { return keyOf(items[i]); });
    near.resize(told - low);
    std::ranges::sort(near, std::greater{});
    for (const std::size_t i : near) items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    return {};
}

// The notes a song cannot hold, and the key pressures that go with them.
std::string LeaveOutLowNotes(SoundedFile& heard, const std::vector<std::string>& damage)
{
    const ToldBelow told = ToldBelowOf(damage);
    const std::string notes = LeaveOutLow(
        heard.notes, told.notes, [](const SoundedNote& n) { return n.key; }, "notes", damage);
    // Any other sign is of no key.
    const auto pressureKey = [](const FileSign& sign) {
        return sign.kind == FileSign::Kind::KeyPressure && sign.bytes.size() > 1 ? static_cast<int>(sign.bytes[1])
                                                                                 : std::numeric_limits<int>::max();
    };
    return Joined(notes, LeaveOutLow(heard.signs, told.pressures, pressureKey, "key pressures", damage));
}

// How many notes the import says had no time to sound at one of the song's ticks.
std::size_t ToldOfNoLength(const std::vector<std::string>& damage)
{
    for (const std::string& text : damage) {
        if (text.find("struck and let go, or struck again, at one tick") != std::string::npos) {
            return NumberBefore(text, " note");
        }
    }
    return 0;
}

// What the player sends its play device, as the device receives it.
std::vector<TimedMidiMessage> PlayedMessages(const PlayBlock& block, const platform::IMidiOutput* device)
{
    std::vector<TimedMidiMessage> messages;
    for (const PlayEntry& entry : block.GetEntries()) {
        if (entry.device != device) continue;
        if (entry.buffer) {
            messages.push_back({entry.time, entry.buffer->bytes});
            continue;
        }
        const auto byte = [&entry](unsigned shift) { return static_cast<std::uint8_t>(entry.message >> shift); };
        messages.push_back({entry.time, {byte(0), byte(8), byte(16)}});
    }
    return messages;
}

// The System Exclusive messages alone, whenever they come.
SoundedFile SysExOnly(const SoundedFile& file)
{
    SoundedFile only{.division = file.division};
    for (const FileSign& sign : file.signs) {
        if (sign.kind == FileSign::Kind::SysEx) only.signs.push_back({.kind = sign.kind, .bytes = sign.bytes});
    }
    return only;
}

} // namespace

const char* RoadStepName(RoadStep step)
{
    switch (step) {
    case RoadStep::Read:
        return "read by the tests";
    case RoadStep::Import:
        return "import";
    case RoadStep::PageLengths:
        return "the page's note lengths";
    case RoadStep::Export:
        return "export";
    case RoadStep::Play:
        return "the player's messages";
    case RoadStep::SaveAndOpen:
        return "Save and Open";
    case RoadStep::SaveAgain:
        return "save again";
    case RoadStep::AutoLayout:
        return "Auto Layout";
    }
    return "?";
}

struct WholeRoad::Journey {
    std::string name;
    // What the file sounds to a synthesiser, less the notes a song cannot hold.
    SoundedFile heard;
    // The same with each track heard alone, as the import reads a track.
    SoundedFile heardAlone;
    // The notes the import says another track's note cuts short in the file.
    std::size_t toldCut{0};
    // Whether the import says it trimmed the texts of markers or cue points.
    bool toldTrimmed{false};
    std::shared_ptr<ISong> song;
    RoadReport report;
    // What the MIDI file written at the step before sounds.
    std::optional<SoundedFile> exported;

    // On the scale's ticks, as a song holds the notes.
    [[nodiscard]] SoundedFile HeardAt(int division, bool alone = false) const
    {
        SoundedFile scaled = HeldOnTicks(Rescaled(alone ? heardAlone : heard, division));
        if (toldTrimmed) {
            for (FileSign& sign : scaled.signs) {
                if (sign.kind == FileSign::Kind::Marker || sign.kind == FileSign::Kind::CuePoint) {
                    sign.bytes = Trimmed(sign.bytes);
                }
            }
        }
        return scaled;
    }
};

WholeRoad::WholeRoad() : m_run(m_env.context, m_env.notifier, *m_env.config)
{
    // The settings as the program reads them at start: the song's crotchet among them.
    m_env.context.ReadSettings();
    m_crotchet = m_env.context.EditSettings().GetCrotchetDuration();
}

RoadReport WholeRoad::Travel(const std::string& bytes, const std::string& name)
{
    Journey journey{.name = name};
    WriteFileBytes(m_folder / (name + ".mid"), bytes);
    auto heard = ParseSoundedNotes(bytes, Hearing::Synthesiser);
    if (!heard) {
        journey.report.At(RoadStep::Read) = DamageUntold(journey, heard.error());
        return journey.report;
    }
    journey.heard = std::move(*heard);
    journey.heardAlone = *ParseSoundedNotes(bytes, Hearing::TrackAsImported);
    journey.report.notes = journey.heard.notes.size();
    journey.report.signs = static_cast<std::size_t>(std::ranges::count_if(
        journey.heard.signs, [](const FileSign& sign) { return sign.kind != FileSign::Kind::KeyPressure; }));
    Import(journey);
    if (!journey.song) return journey.report;
    PageLengths(journey);
    Exported(journey, *journey.song, RoadStep::Export);
    Play(journey);
    SaveAndOpen(journey);
    if (journey.song) AutoLayout(journey);
    return journey.report;
}

std::string WholeRoad::DamageUntold(const Journey& journey, const std::string& why)
{
    std::vector<std::string> damage;
    auto song = m_run.Import(m_folder / (journey.name + ".mid"), &damage);
    if (!song) {
        std::cout << "[ damaged ] the file is damaged (" << why << "); the import refuses it: " << song.error() << "\n";
        return {};
    }
    if (!damage.empty()) {
        std::cout << "[ damaged ] the file is damaged (" << why << "); the import says: " << damage.front() << "\n";
        return {};
    }
    return "the file is damaged (" + why + "), and the import reads it without a word";
}

void WholeRoad::Import(Journey& journey)
{
    std::vector<std::string> damage;
    auto song = m_run.Import(m_folder / (journey.name + ".mid"), &damage);
    if (!song) {
        journey.report.At(RoadStep::Import) = "not imported: " + song.error();
        return;
    }
    journey.song = *song;
    journey.report.At(RoadStep::Import) = LeaveOutLowNotes(journey.heard, damage);
    (void)LeaveOutLowNotes(journey.heardAlone, damage);
    // A track holds one note of a key on a channel at a tick: what gives way is told.
    for (const bool alone : {false, true}) {
        std::size_t gaveWay = 0;
        (void)HeldOnTicks(Rescaled(alone ? journey.heardAlone : journey.heard, m_crotchet), &gaveWay);
        if (const std::size_t told = ToldOfNoLength(damage); gaveWay > told) {
            journey.report.At(RoadStep::Import) =
                Joined(journey.report.At(RoadStep::Import),
                       fmt::format("{} notes are struck again by their track within the song's tick they start on, "
                                   "and the import says {} had no time to sound",
                                   gaveWay, told));
            break;
        }
    }
    journey.toldCut = ToldCutByOtherTracks(damage);
    // A text the page shows without what it trims is written again so, where the import says it.
    const std::size_t trimmed =
        static_cast<std::size_t>(std::ranges::count_if(journey.heard.signs, [](const auto& sign) {
            return (sign.kind == FileSign::Kind::Marker || sign.kind == FileSign::Kind::CuePoint) &&
                   Trimmed(sign.bytes) != sign.bytes;
        }));
    const std::size_t toldTrimmed = ToldTrimmed(damage);
    journey.toldTrimmed = toldTrimmed > 0;
    if (trimmed != toldTrimmed) {
        journey.report.At(RoadStep::Import) =
            Joined(journey.report.At(RoadStep::Import),
                   fmt::format("{} marker and cue point texts lose control characters or blanks at their ends, and "
                               "the import says {}",
                               trimmed, toldTrimmed));
    }
}

void WholeRoad::PageLengths(Journey& journey)
{
    // Ends are rounded on their own to the song's ticks. Where the import
    // says that other tracks cut notes short in the file, the page holds
    // each track's notes as the track sounds alone, and no more of them
    // sound otherwise than it says.
    const bool alone = journey.toldCut > 0;
    std::string& differences = journey.report.At(RoadStep::PageLengths);
    differences = SoundDifferences(journey.HeardAt(m_crotchet, alone), PageNotes(*journey.song, m_crotchet),
                                   SoundComparison{.tolerance = 1, .onlyTimes = true});
    const std::size_t cut = HeardOtherwise(journey.HeardAt(m_crotchet, true), journey.HeardAt(m_crotchet));
    if (alone && cut > journey.toldCut) {
        differences = Joined(differences, fmt::format("the import says other tracks cut {} notes short in the file, "
                                                      "and {} sound otherwise for it",
                                                      journey.toldCut, cut));
    }
}

void WholeRoad::Play(Journey& journey)
{
    CurrentSongOf(m_env.context).SetSong(journey.song);
    const auto device = std::make_shared<MemoryMidiOutput>();
    const auto clicks = std::make_shared<MemoryMidiOutput>();
    const auto& filters = m_env.context.Services().GetFilters();
    const auto filter = filters.find(FilterList::Play);
    // The player's block is all this step reads: nothing is sent, so no event player is needed.
    Player player(nullptr);
    player.Start(&m_env.context, std::make_shared<TrackListEventGrabber>(&journey.song->GetNoteList()), device, clicks,
                 20, 0, 0, filter == filters.end() ? nullptr : &filter->second, true, false, nullptr);
    if (player.GetBlock() == nullptr) {
        journey.report.At(RoadStep::Play) = "the player built no block";
        return;
    }
    const SoundedFile played = HeardMessages(PlayedMessages(*player.GetBlock(), device.get()));
    // The song holds its tempi as whole beats a minute, and plays them so.
    const SoundedFile expected = WithWholeTempi(journey.HeardAt(m_crotchet));
    const SoundComparison inTime{.tolerance = kPlayedMicros, .inTime = true};
    std::string& differences = journey.report.At(RoadStep::Play);
    differences =
        Joined(SoundDifferences(expected, played, inTime), SignDifferences(SysExOnly(expected), SysExOnly(played)));
    if (differences.empty() || !journey.exported) return;
    // What the player itself changed: it plays otherwise than the song's MIDI file sounds.
    const SoundedFile song = WithWholeTempi(*journey.exported);
    const std::string own =
        Joined(SoundDifferences(song, played, inTime), SignDifferences(SysExOnly(song), SysExOnly(played)));
    journey.report.asBefore[static_cast<std::size_t>(RoadStep::Play)] = own.empty();
    if (!own.empty()) differences += "\nand against the song as exported: " + own;
}

void WholeRoad::SaveAndOpen(Journey& journey)
{
    const auto first = m_folder / (journey.name + ".qs");
    const auto again = m_folder / (journey.name + "-again.qs");
    io::QS2FileWriter writer(&m_env.context, journey.name);
    if (!writer.SaveFile(journey.song.get(), first, 0, io::songformat::kNewestRevision, true, nullptr)) {
        journey.report.At(RoadStep::SaveAndOpen) = "not saved: " + writer.GetFailure();
        journey.song.reset();
        return;
    }
    io::QS2FileReader reader(&m_env.context, journey.name);
    const UndoRecordingPause reading(UndoManagerOf(m_env.context));
    auto opened = reader.LoadFile(
        first,
        [this] {
            return MakeSong(&m_env.notifier, UndoManagerOf(m_env.context), *m_env.config,
                            m_env.context.EditSettings().GetCrotchetDuration());
        },
        0, 0, false, nullptr);
    if (!opened.ok || !opened.song) {
        journey.report.At(RoadStep::SaveAndOpen) = "not opened: " + opened.failure;
        journey.song.reset();
        return;
    }
    // Every track comes back as a track of its own: two of one name were one.
    const std::size_t saved = journey.song->GetTracks().size();
    const std::size_t back = opened.song->GetTracks().size();
    journey.song = opened.song;
    Exported(journey, *journey.song, RoadStep::SaveAndOpen);
    if (back != saved) {
        std::string& differences = journey.report.At(RoadStep::SaveAndOpen);
        differences = Joined(fmt::format("{} tracks saved as a song open as {}", saved, back), differences);
        journey.report.asBefore[static_cast<std::size_t>(RoadStep::SaveAndOpen)] = false;
    }
    io::QS2FileWriter secondWriter(&m_env.context, journey.name);
    if (!secondWriter.SaveFile(journey.song.get(), again, 0, io::songformat::kNewestRevision, true, nullptr)) {
        journey.report.At(RoadStep::SaveAgain) = "not saved again: " + secondWriter.GetFailure();
        return;
    }
    const std::string firstBytes = ReadFileBytes(first);
    const std::string againBytes = ReadFileBytes(again);
    if (firstBytes != againBytes) {
        const auto differ = std::ranges::mismatch(firstBytes, againBytes).in1 - firstBytes.begin();
        journey.report.At(RoadStep::SaveAgain) =
            fmt::format("the song file saved again differs from the first save from byte {} (of {} and {} bytes)",
                        differ, firstBytes.size(), againBytes.size());
    }
}

void WholeRoad::AutoLayout(Journey& journey)
{
    std::expected<void, Error> laidOut;
    m_run.WithoutUndo([&] { laidOut = m_run.LayOutEveryNote(journey.song, dlg::AutoLayoutArgs{}); });
    if (!laidOut) {
        journey.report.At(RoadStep::AutoLayout) = "Auto Layout failed: " + laidOut.error().text;
        return;
    }
    Exported(journey, *journey.song, RoadStep::AutoLayout);
}

void WholeRoad::Exported(Journey& journey, ISong& song, RoadStep step)
{
    std::string& differences = journey.report.At(step);
    const auto path = m_folder / fmt::format("{}-{}.mid", journey.name, static_cast<int>(step));
    if (auto written = m_run.Export(song, path); !written) {
        differences = "not exported: " + written.error();
        return;
    }
    auto exported = ParseSoundedNotesFile(path, Hearing::Synthesiser);
    if (!exported) {
        differences = "the exported file does not parse: " + exported.error();
        return;
    }
    // The key signature is the page's, not the sound's.
    const SoundComparison sound{.keySignatures = false};
    const SoundedFile expected = journey.HeardAt(exported->division);
    differences = Joined(SoundDifferences(expected, *exported, sound), SignDifferences(expected, *exported));
    if (journey.exported && !differences.empty()) {
        // What the step itself changed, against the file written at the step before.
        const std::string own = Joined(SoundDifferences(*journey.exported, *exported, sound),
                                       SignDifferences(*journey.exported, *exported));
        journey.report.asBefore[static_cast<std::size_t>(step)] = own.empty();
        if (!own.empty()) differences += "\nand against the step before: " + own;
    }
    journey.exported = std::move(*exported);
}

} // namespace qs::test
