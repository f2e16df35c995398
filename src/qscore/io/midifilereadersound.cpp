// What each channel of a MIDI file plays: the program of every note, the
// program and volume of each track, the channel of each note, and the
// notes the song cannot hold.
#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "qscore/io/midifilereader.h"
#include "qscore/objects/event.h"
#include "qscore/objects/filingplace.h"
#include "qscore/objects/note.h"
#include "qscore/objects/notepitchlimits.h"
#include "qscore/song/track.h"

namespace qs {

namespace {

// The volume a General MIDI channel starts at before anything sets it.
constexpr int kChannelStartVolume = 100;
constexpr std::uint8_t kNoteOnCommand = 0x90;
constexpr std::uint8_t kControlChangeCommand = 0xB0;
// After every event of the file's first tick.
constexpr ChannelSettingsRead::Place kAfterTheStart{.tick = 1};

// The channel a note plays on: its own, or its track's.
int SoundingChannel(const Note& note, const Track& track)
{
    const int channel = note.GetChannel();
    if (channel <= midi::kHighestChannel) return channel;
    return track.GetChannel() <= midi::kHighestChannel ? track.GetChannel() : 0;
}

// What was left out of the keys below or above what a song holds: their
// notes, and the key pressures that went with them.
std::string LeftOutText(std::size_t notes, std::size_t pressures, const char* where)
{
    const bool below = std::string_view(where) == "Lowest";
    const auto plural = [](std::size_t count, const char* one, const char* many) { return count == 1 ? one : many; };
    const std::string limit =
        fmt::format("the {} pitch a song holds (the setting Limits.{}Pitch)", below ? "lowest" : "highest", where);
    if (notes == 0) {
        return fmt::format("{} key pressure {} of keys {} {} {} left out", pressures,
                           plural(pressures, "message", "messages"), below ? "below" : "above", limit,
                           plural(pressures, "was", "were"));
    }
    std::string text = fmt::format("{} {} {} {} {} left out", notes, plural(notes, "note", "notes"),
                                   below ? "below" : "above", limit, plural(notes, "was", "were"));
    if (pressures > 0) {
        text += fmt::format(", and with {} the {} key pressure {} of {} {}", plural(notes, "it", "them"), pressures,
                            plural(pressures, "message", "messages"), plural(notes, "its", "their"),
                            plural(notes, "key", "keys"));
    }
    return text;
}

} // namespace

void MidiFileReader::KeepProgram(TrackReading& reading, std::size_t index, int channel, int program)
{
    reading.patches[index] = static_cast<std::uint16_t>(program);
    // The track's own instrument is the first it gives.
    if (!reading.patchTaken[index]) {
        reading.lists.tracks[index]->SetPatch(program);
        reading.patchTaken[index] = true;
    }
    m_channelSettings.AddProgram(channel, PlaceOf(reading), program);
}

void MidiFileReader::KeepStartVolume(TrackReading& reading, std::size_t index, int channel, int volume)
{
    reading.lists.tracks[index]->SetVelocity(volume);
    reading.volumeTaken[index] = true;
    reading.startVolumes[static_cast<std::size_t>(channel & 0x0F)] = volume;
    m_channelSettings.SetStartVolume(channel, volume, reading.time, static_cast<std::size_t>(reading.trackNumber),
                                     reading.eventNumber);
}

void MidiFileReader::KeepOtherStartVolumes(TrackReading& reading)
{
    // A track holds one volume, that of its own channel; what it gives its
    // other channels at the start stays as events of the track there.
    if (reading.format == 0 || reading.lists.tracks.empty() || reading.lists.staves.empty()) return;
    const auto& track = reading.lists.tracks.front();
    const int own = track->GetChannel();
    for (std::size_t channel = 0; channel < reading.startVolumes.size(); ++channel) {
        const auto volume = reading.startVolumes[channel];
        if (!volume || static_cast<int>(channel) == own) continue;
        Queue(std::make_shared<Event>(m_services, track, reading.lists.staves.front(), 0,
                                      static_cast<std::uint8_t>(channel), kControlChangeCommand,
                                      EventImpl::Data{midi::kVolumeController, static_cast<std::uint8_t>(*volume)}));
    }
    const bool ownChannelGiven =
        own >= 0 && own <= midi::kHighestChannel && reading.startVolumes[static_cast<std::size_t>(own)];
    if (ownChannelGiven) {
        track->SetVelocity(*reading.startVolumes[static_cast<std::size_t>(own)]);
        // A track of set-up gives its channel a volume the parts that play
        // it take: kept as an event, it keeps the track, and the volume is
        // written again where the file gave it.
        if (m_chunk.notes.empty()) m_setUpVolumes.push_back({track, reading.lists.staves.front(), own});
    } else {
        reading.volumeTaken.front() = false;
    }
}

void MidiFileReader::FileSetUpVolumes()
{
    // Each at the volume its channel starts at, which a later track may give;
    // on a channel no part plays, the volume stays the track's alone.
    if (m_setUpVolumes.empty()) return;
    const std::set<int> played = PlayedChannels();
    m_chunk = {};
    for (const auto& [track, stave, channel] : m_setUpVolumes) {
        if (!played.contains(channel)) continue;
        const auto volume = m_channelSettings.StartVolume(channel).value_or(track->GetVelocity());
        Queue(std::make_shared<Event>(m_services, track, stave, 0, static_cast<std::uint8_t>(channel),
                                      kControlChangeCommand,
                                      EventImpl::Data{midi::kVolumeController, static_cast<std::uint8_t>(volume)}));
    }
    m_setUpVolumes.clear();
    FileChunk();
}

void MidiFileReader::SettleChunkSound(TrackReading& reading)
{
    KeepOtherStartVolumes(reading);
    const auto& tracks = reading.lists.tracks;
    const std::size_t first = m_trackSounds.size();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        m_trackSounds.push_back({tracks[i], static_cast<std::size_t>(reading.trackNumber),
                                 reading.patchTaken[i] || reading.patchNamed[i], reading.volumeTaken[i]});
    }
    // The notes of the channel the track ends on follow the track's channel,
    // as a note entered on it does; the others keep their own.
    for (std::size_t n = 0; n < m_chunk.notes.size(); ++n) {
        const auto& note = m_chunk.notes[n];
        const Track* track = note->TrackLink().lock().get();
        const auto found = std::ranges::find_if(tracks, [track](const auto& t) { return t.get() == track; });
        if (found == tracks.end()) {
            m_everyNoteRead = false;
            continue;
        }
        m_notesRead.push_back(
            {note.get(), first + static_cast<std::size_t>(found - tracks.begin()), m_chunk.notePlaces[n]});
        if (note->GetChannel() != track->GetChannel()) continue;
        // Nothing shows the notes before they are filed.
        SetUnannounced(*note, [&note](MusicObjectImpl&) { note->SetChannel(BaseNoteImpl::kTrackChannel); });
    }
    // A chunk of set-up without notes keys the music of the tracks after it,
    // as the first chunk does.
    if (m_chunk.notes.empty()) {
        m_conductorKeys.insert(m_conductorKeys.end(), reading.keySigsRead.begin(), reading.keySigsRead.end());
    }
}

void MidiFileReader::SettleChannelSettings()
{
    m_channelSettings.Finish();
    struct Struck {
        Tick tick{0};
        int channel{0};
        ChannelSettingsRead::Place place;
    };
    std::vector<std::optional<Struck>> first(m_trackSounds.size());
    std::array<bool, midi::kChannels> played{};
    // The notes as they were read, each with its track: the song's list is
    // not walked and no note is cast again.
    const auto forEachNote = [&](const auto& visit) {
        for (const NoteRead& read : m_notesRead) visit(*read.note, *m_trackSounds[read.sound].track, read);
    };
    if (m_everyNoteRead) {
        ChannelsPlayed channels;
        for (const NoteRead& read : m_notesRead) channels.Mark(*read.note, m_trackSounds[read.sound].track.get());
        m_playedChannels = channels.Set();
    }
    forEachNote([&](const Note& note, const Track& track, const NoteRead& read) {
        auto& struck = first[read.sound];
        const int channel = SoundingChannel(note, track);
        played[static_cast<std::size_t>(channel)] = true;
        if (!struck || note.GetTick() < struck->tick) struck = Struck{note.GetTick(), channel, read.place};
    });
    // A track that gives no program or volume of its own plays what its
    // channel holds: its channel is shared with a track that does.
    for (std::size_t i = 0; i < m_trackSounds.size(); ++i) {
        const TrackSound& sound = m_trackSounds[i];
        Track& track = *sound.track;
        if (!sound.ownProgram && first[i]) {
            track.SetPatch(m_channelSettings.ProgramAt(first[i]->channel, first[i]->place).value_or(0));
        }
        const bool ownChannel = track.GetChannel() <= midi::kHighestChannel;
        const int channel = ownChannel ? track.GetChannel() : first[i] ? first[i]->channel : 0;
        // A track of set-up without notes gives its channel, when a song is
        // written as MIDI, the program it holds at the start: the file may
        // change it again at its start in a later track, and the notes carry
        // every later change.
        if (!first[i] && ownChannel && played[static_cast<std::size_t>(channel)]) {
            track.SetPatch(m_channelSettings.ProgramAt(channel, kAfterTheStart).value_or(0));
        }
        // Tracks sharing a channel start at the volume the channel starts at,
        // the last given at the start in the file's order: a track's volume
        // of its own would be sent again before its notes, over the volume
        // the file gives them.
        const auto startVolume = m_channelSettings.StartVolume(channel);
        if (startVolume || !sound.ownVolume) track.SetVelocity(startVolume.value_or(kChannelStartVolume));
    }
    forEachNote([&](Note& note, const Track& track, const NoteRead& read) {
        const int program = m_channelSettings.ProgramAt(SoundingChannel(note, track), read.place).value_or(0);
        const auto patch = program == track.GetPatch() ? Note::kNoPatch : static_cast<std::uint16_t>(program);
        // The song is shown once it is taken, not note by note.
        if (note.GetPatch() != patch) SetUnannounced(note, [&note, patch](MusicObjectImpl&) { note.SetPatch(patch); });
    });
    m_notesRead = {};
}

void MidiFileReader::CountNoteOutOfRange(const INoteBuilder::NoteMessage& message)
{
    if (message.command != kNoteOnCommand || message.velocity == 0) return;
    // A key struck again at its own tick sounds once, and is one note left out.
    const std::tuple strike{message.tick, message.channel & 0x0F, message.midiPitch};
    if (strike == m_lastOutOfRange) return;
    m_lastOutOfRange = strike;
    if (message.pitch < NotePitchLimits::Lowest()) {
        ++m_notesBelow;
    } else if (message.pitch > NotePitchLimits::Highest()) {
        ++m_notesAbove;
    }
}

void MidiFileReader::CountPressureOutOfRange(NotePitch pitch)
{
    if (pitch < NotePitchLimits::Lowest()) {
        ++m_pressuresBelow;
    } else if (pitch > NotePitchLimits::Highest()) {
        ++m_pressuresAbove;
    }
}

void MidiFileReader::ReportNotesOutOfRange(const std::filesystem::path& path)
{
    if (m_notesBelow + m_pressuresBelow > 0) {
        ReportDamage(path, LeftOutText(m_notesBelow, m_pressuresBelow, "Lowest"));
    }
    if (m_notesAbove + m_pressuresAbove > 0) {
        ReportDamage(path, LeftOutText(m_notesAbove, m_pressuresAbove, "Highest"));
    }
}

} // namespace qs
