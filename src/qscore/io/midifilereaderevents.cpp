// One event of a track chunk into song content.
#include <algorithm>
#include <charconv>
#include <optional>
#include <tuple>

#include <fmt/format.h>

#include "common/logger.h"
#include "qscore/base/midinumbers.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/filter.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/io/chunksigns.h"
#include "qscore/io/filetext.h"
#include "qscore/io/filetime.h"
#include "qscore/io/filteradmits.h"
#include "qscore/io/midifilereader.h"
#include "qscore/io/tiob.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/timesig.h"
#include "qscore/objects/channelpressure.h"
#include "qscore/objects/event.h"
#include "qscore/objects/inotebuilder.h"
#include "qscore/objects/note.h"
#include "qscore/objects/pitchwheel.h"
#include "qscore/objects/sysex.h"
#include "qscore/song/readertext.h"
#include "qscore/song/songbuilder.h"
#include "qscore/song/track.h"

namespace qs {

namespace {

constexpr int kTextOnlyFlag = 18;
constexpr int kSlowestTempo = 1;
constexpr int kFastestTempo = 65'535;
constexpr int kLargestChannelNumber = 16;
constexpr std::uint8_t kNoteOffCommand = 0x80;

std::string_view AsText(std::span<const std::uint8_t> data)
{
    return {reinterpret_cast<const char*>(data.data()), data.size()};
}

// A meta event's text as a name, marker or cue point: control characters
// dropped, then trimmed; letters beyond ASCII are kept.
std::string NameText(std::string_view raw)
{
    std::string text = io::DecodeFileText(raw);
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    return TrimWhitespace(text);
}

// The decimal number at the start of the text; empty when there is none or it is too big.
std::optional<int> LeadingNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end == text.data() || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string_view> SplitAtDashes(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t dash = std::min(text.find('-', start), text.size());
        if (dash > start) {
            parts.push_back(text.substr(start, dash - start));
        }
        start = dash + 1;
    }
    return parts;
}

// The five fields of an SMPTE offset (hours, minutes, seconds, frames,
// hundredths of a frame) as numbers apart; a field the event lacks is 0.
std::string SmpteFields(const SmfEvent& event)
{
    constexpr std::size_t kFields = 5;
    std::string fields;
    for (std::size_t i = 0; i < kFields; ++i) {
        if (i > 0) fields += ' ';
        fields += std::to_string(i < event.data.size() ? event.data[i] : 0);
    }
    return fields;
}

} // namespace

void MidiFileReader::ReadEvent(TrackReading& reading)
{
    ++reading.callNumber;
    const SmfEvent event = reading.block->GetEvent();
    if (!event.damage.empty()) {
        ReportDamage(reading.path, fmt::format("track {} is damaged ({}); the rest of the track is not read",
                                               reading.trackNumber, event.damage));
        return;
    }
    if (event.kind == SmfEvent::None) {
        return;
    }
    reading.time += event.delta;
    ++reading.eventNumber;
    if (reading.timeLimit.IsPast(reading.time)) {
        ReportDamage(reading.path,
                     fmt::format("track {} has events beyond the last tick a song can hold; the rest of the track "
                                 "is not read",
                                 reading.trackNumber));
        // The track ends at its last event that a song can hold.
        reading.time -= event.delta;
        reading.block->flags |= tiob::Ended;
        return;
    }
    // Most chunks are given no end by another: the check costs no call for each event.
    if (reading.foreignEndsGiven < reading.foreignEnds.size()) GiveForeignEnds(reading, false);
    const Tick tick = TickOf(reading);
    switch (event.kind) {
    case SmfEvent::Channel:
        ReadChannelMessage(reading, event, tick);
        break;
    case SmfEvent::SysEx:
        if (FilterAdmits::Flag(reading.filter, Filter::SystemExclusive)) ReadSysEx(reading, event, tick);
        break;
    case SmfEvent::Meta:
        ReadMetaEvent(reading, event, tick);
        break;
    default:
        break;
    }
}

void MidiFileReader::ReadChannelMessage(TrackReading& reading, const SmfEvent& event, Tick tick)
{
    const std::uint8_t status = event.status;
    if (status >= 0xF0) {
        return;
    }
    const int channel = status & 0x0F;
    const std::size_t index = reading.format == 0 ? static_cast<std::size_t>(channel) : 0;
    if (index >= reading.lists.tracks.size()) {
        return;
    }
    QS_LOG(info) << "midi event time " << static_cast<double>(reading.time) * reading.scale << " status 0x"
                 << fmt::format("{:X}", status) << " length " << event.data.size() << " used";
    const Filter* filter = reading.filter;
    const auto data = [&event](std::size_t i) { return i < event.data.size() ? event.data[i] : 0; };
    switch (status & 0xF0) {
    case 0x80:
    case 0x90:
    case 0xA0:
        if (FilterAdmits::ChannelEvent(filter, Filter::NoteOnOff)) {
            ReadNoteMessage(reading, event, tick, index);
        }
        break;
    case 0xB0:
        if (FilterAdmits::ControlChange(filter, data(0))) ReadControlChange(reading, event, tick, index);
        break;
    case 0xC0:
        if (FilterAdmits::ChannelEvent(filter, Filter::Patch)) KeepProgram(reading, index, channel, data(0));
        break;
    case 0xD0:
        if (FilterAdmits::ChannelEvent(filter, Filter::ChannelPressure)) {
            AddChannelEvent(reading, event, tick, index, 1, "ChannelPressure");
        }
        break;
    case 0xE0:
        if (FilterAdmits::ChannelEvent(filter, Filter::PitchBend)) {
            AddChannelEvent(reading, event, tick, index, 2, "PitchWheel");
        }
        break;
    default:
        break;
    }
}

void MidiFileReader::ReadControlChange(TrackReading& reading, const SmfEvent& event, Tick tick, std::size_t index)
{
    const auto& track = reading.lists.tracks[index];
    const std::uint8_t controller = event.data.empty() ? 0 : event.data[0];
    if (controller == midi::kVolumeController && tick == 0) {
        // The volume at the start is the track's own, not an event of its music.
        KeepStartVolume(reading, index, event.status & 0x0F, event.data.size() > 1 ? event.data[1] : 0);
        if (reading.format != 0) track->SetChannel(event.status & 0x0F);
        ++m_counts["ControlChange"];
        return;
    }
    AddChannelEvent(reading, event, tick, index, 2, "ControlChange");
}

void MidiFileReader::AddChannelEvent(TrackReading& reading, const SmfEvent& event, Tick tick, std::size_t index,
                                     std::size_t dataCount, const char* countKey)
{
    if (reading.lists.staves.empty()) return;
    const auto& track = reading.lists.tracks[index];
    const auto& stave = reading.lists.staves[StaveIndex(reading, index)];
    EventImpl::Data data(dataCount, 0);
    std::copy_n(event.data.begin(), std::min(dataCount, event.data.size()), data.begin());
    const auto channel = static_cast<std::uint8_t>(event.status & 0x0F);
    const auto command = static_cast<std::uint8_t>(event.status & 0xF0);
    std::shared_ptr<EventImpl> object;
    if (command == 0xB0) {
        object = std::make_shared<Event>(m_services, track, stave, tick, channel, command, data);
    } else if (command == 0xD0) {
        object = std::make_shared<ChannelPressure>(m_services, track, stave, tick, channel, command, data);
    } else {
        object = std::make_shared<PitchWheel>(m_services, track, stave, tick, channel, command, data);
    }
    Queue(object);
    if (reading.format != 0) track->SetChannel(channel);
    ++m_counts[countKey];
}

void MidiFileReader::ReadSysEx(TrackReading& reading, const SmfEvent& event, Tick tick)
{
    if (reading.lists.tracks.empty() || reading.lists.staves.empty()) return;
    const auto channel = static_cast<std::uint8_t>(event.status & 0x0F);
    const EventImpl::Data data(event.data.begin(), event.data.end());
    Queue(std::make_shared<SysEx>(m_services, reading.lists.tracks.front(), reading.lists.staves.front(), tick, channel,
                                  EventImpl::kSystemExclusive, data));
    ++m_counts["SysEx"];
}

void MidiFileReader::ReadNoteMessage(TrackReading& reading, const SmfEvent& event, Tick tick, std::size_t index)
{
    const MidiPitch key = event.data[0];
    const int value = event.data.size() > 1 ? event.data[1] : 0;
    const int channel = event.status & 0x0F;
    const int kind = event.status & 0xF0;
    const auto& stave = reading.lists.staves[index];
    const KeySigDetails keyDetails = m_keys->At(tick, *stave);
    // The key's own spelling, read once for the pitch and the accidental.
    const auto [pitch, keyAccidental] = m_spellings.Spell(keyDetails, key);
    if (kind == 0xA0) {
        CountPressureOutOfRange(pitch);
        reading.noteBuilder->AddAfterTouch(tick, key, pitch, static_cast<std::uint8_t>(channel),
                                           static_cast<std::uint8_t>(value));
        ++m_counts["AfterTouch"];
        return;
    }
    // Only a note-on that sounds is spelt: a note's spelling is its
    // note-on's, and a note-off, of either form, spells and carries nothing.
    const bool sounding = kind == 0x90 && value != 0;
    const SharpOrFlat accidental =
        sounding ? NoteAccidental(reading, StaveIndex(reading, index), key, {keyDetails, pitch}, tick) : keyAccidental;
    m_crossTrack.AddMessage(reading.time, tick, static_cast<std::size_t>(reading.trackNumber), reading.eventNumber,
                            channel, key, sounding);
    if (sounding)
        reading.noteOnPlaces.emplace(TrackReading::NoteOnKey{tick, key},
                                     TrackReading::NoteOn{PlaceOf(reading), channel, value});
    AddNoteMessage(reading, {tick, key, pitch, static_cast<std::uint16_t>(value), reading.patches[index],
                             static_cast<std::uint8_t>(channel), static_cast<std::uint8_t>(kind), index, accidental,
                             reading.time});
}

void MidiFileReader::AddNoteMessage(TrackReading& reading, const INoteBuilder::NoteMessage& message)
{
    const auto [note, result] =
        reading.noteBuilder->AddNoteEvent(message, NoteCount(reading), m_doubleDotted,
                                          INoteBuilder::NoteEntryMode::Played, INoteBuilder::NoteSource::MidiFile);
    if (result == INoteBuilder::Result::OutOfRange) CountNoteOutOfRange(message);
    if (note) KeepNoteMade(reading, {note, message});
    // The notes of a key struck again come together once none waits for its end.
    for (const auto& made : reading.noteBuilder->TakeNotesMade()) KeepNoteMade(reading, made);
    TakeBackNotesOfNoLength(reading);
}

void MidiFileReader::TakeBackNotesOfNoLength(TrackReading& reading)
{
    // Its accidental was read into its bar when it was struck: the notes
    // after it are spelt as the page shows the bar, without it.
    for (const auto& left : reading.noteBuilder->TakeNotesOfNoLength()) {
        reading.accidentals[StaveIndex(reading, left.index)].Unmark(left.pitch, m_bars->BarOf(left.tick), left.tick,
                                                                    left.accidental);
        ++m_notesOfNoLength;
    }
}

void MidiFileReader::KeepNoteMade(TrackReading& reading, const INoteBuilder::MadeNote& made)
{
    reading.notesMade.emplace_back(TakeNoteOnPlace(reading, *made.note, made.end), made.note);
    reading.lists.tracks[made.end.index]->SetChannel(made.end.channel);
}

void MidiFileReader::GiveForeignEnds(TrackReading& reading, bool trackEnded)
{
    const auto chunk = static_cast<std::size_t>(reading.trackNumber);
    while (reading.foreignEndsGiven < reading.foreignEnds.size()) {
        const ForeignNoteEnds::End& end = reading.foreignEnds[reading.foreignEndsGiven];
        // At one instant the merged file's order tells whether the end comes before the event.
        if (!trackEnded && std::tuple(end.time, end.byChunk) >= std::tuple(reading.time, chunk)) return;
        ++reading.foreignEndsGiven;
        const Tick tick = SongTickAt(end.time, reading.scale);
        const auto key = static_cast<MidiPitch>(end.key);
        const auto [pitch, accidental] = m_spellings.Spell(m_keys->At(tick, *reading.lists.staves.front()), key);
        const std::size_t index = reading.format == 0 ? static_cast<std::size_t>(end.channel) : 0;
        AddNoteMessage(reading, {tick, key, pitch, 0, reading.patches[index], static_cast<std::uint8_t>(end.channel),
                                 kNoteOffCommand, index, accidental, end.time, true});
        m_crossTrack.AddEndFromOtherTrack(end.time, tick, chunk, reading.eventNumber - (trackEnded ? 0 : 1),
                                          end.channel, end.key);
        ++m_notesEndedByOtherTracks;
    }
}

void MidiFileReader::EndHeldNotes(TrackReading& reading)
{
    // All Notes Off and All Sound Off are controllers like any other here, so
    // a note they end, or one still sounding when its track ends, lasts to the
    // track's last tick rather than being lost. One that starts as its track
    // ends has no time to sound.
    std::size_t unended = 0;
    for (const auto& made : reading.noteBuilder->EndPending(TickOf(reading), NoteCount(reading), unended)) {
        KeepNoteMade(reading, made);
    }
    TakeBackNotesOfNoLength(reading);
    m_unendedNotes += unended;
}

unsigned& MidiFileReader::NoteCount(TrackReading& reading)
{
    if (reading.noteCount == nullptr) reading.noteCount = &m_counts["Note"];
    return *reading.noteCount;
}

// The first strike of the note's key at its tick on its channel and with its
// velocity whose note is not made yet, else the first of its key there; a
// note whose strike is not known stands where it is made.
ChannelSettingsRead::Place MidiFileReader::TakeNoteOnPlace(TrackReading& reading, const Note& note,
                                                           const INoteBuilder::NoteMessage& end)
{
    auto [first, last] = reading.noteOnPlaces.equal_range({note.GetTick(), end.midiPitch});
    if (first == last) return PlaceOf(reading);
    const auto found = std::find_if(first, last, [&](const auto& entry) {
        return entry.second.channel == end.channel && entry.second.velocity == note.GetVelocity();
    });
    const auto taken = found != last ? found : first;
    const ChannelSettingsRead::Place place = taken->second.place;
    reading.noteOnPlaces.erase(taken);
    return place;
}

std::size_t MidiFileReader::StaveIndex(const TrackReading& reading, std::size_t index)
{
    const std::size_t staveIndex = reading.flags->createStavePerTrack ? index : 0;
    return std::min(staveIndex, reading.lists.staves.size() - 1);
}

// The note is written with the sign its key needs against what its bar
// carries to its staff step on its stave, read as the page and a player read
// the bar: every track's notes on the stave, and the notes of one tick
// together, so that a unison struck twice, or on two channels, keeps its
// sign on both notes whichever is kept first.
SharpOrFlat MidiFileReader::NoteAccidental(TrackReading& reading, std::size_t staveIndex, MidiPitch key,
                                           const KeySpelling& spelling, Tick tick) const
{
    BarAccidentalTable& table = reading.accidentals[staveIndex];
    const Bar bar = m_bars->BarOf(tick);
    const SharpOrFlat accidental =
        AccidentalAgainst(spelling.keySig, spelling.step, key, table.At(spelling.step, bar, tick));
    table.Mark(spelling.step, bar, tick, accidental);
    return accidental;
}

void MidiFileReader::ReadMetaEvent(TrackReading& reading, const SmfEvent& event, Tick tick)
{
    const Filter* filter = reading.filter;
    const std::string_view raw = AsText(event.data);
    switch (event.status) {
    case 0x00:
        QS_LOG(info) << "Sequence number = " << (event.data.size() >= 2 ? (event.data[0] << 8) | event.data[1] : 0)
                     << " ignored ";
        break;
    case 0x01:
        ReadTextEvent(reading, std::string(raw));
        break;
    case 0x02:
        if (FilterAdmits::Flag(filter, Filter::Copyright)) {
            m_texts.copyright = io::DecodeFileText(io::UpToFirstZero(raw));
        }
        break;
    case 0x03:
        if (FilterAdmits::Test(filter, &Filter::PassesTrackName)) {
            ReadTrackName(reading, std::string(raw));
        }
        break;
    case 0x04:
        if (FilterAdmits::Test(filter, &Filter::PassesInstrumentName)) {
            for (const auto& track : reading.lists.tracks) {
                track->SetInstrumentName(io::DecodeFileText(raw));
            }
            QS_LOG(info) << "instrument name " << reading.lists.tracks.front()->GetInstrumentName() << " handled ";
        }
        break;
    case 0x05:
        // A lyric keeps its blanks, which space its syllables.
        ReadTextLyric(reading, tick, "Lyric", FilterAdmits::Flag(filter, Filter::Lyrics),
                      reading.flags->defaultLyricPitch, raw, io::DecodeFileText(io::UpToFirstZero(raw)));
        break;
    case 0x06: {
        const bool admitted = FilterAdmits::Flag(filter, Filter::Marker);
        ReadTextLyric(reading, tick, "Marker", admitted, reading.flags->defaultMarkerPitch, raw,
                      MarkText(raw, admitted));
        break;
    }
    case 0x07: {
        const bool admitted = FilterAdmits::Flag(filter, Filter::CuePoint);
        ReadTextLyric(reading, tick, "Cue Point", admitted, reading.flags->defaultCuePointPitch, raw,
                      MarkText(raw, admitted));
        break;
    }
    case 0x20:
    case 0x21:
        QS_LOG(info) << (event.status == 0x20 ? "MIDI channel prefix = " : "MIDI port = ")
                     << (event.data.empty() ? 0 : event.data[0]) << " ignored ";
        break;
    case 0x2F:
        QS_LOG(info) << "End of track; Events = " << reading.eventNumber << " ignored ";
        break;
    case 0x51:
        if (FilterAdmits::Test(filter, &Filter::PassesTempo)) {
            ReadTempo(reading, event, tick);
        }
        break;
    case 0x54:
        QS_LOG(info) << "SMPTE offset = " << SmpteFields(event) << " ignored ";
        break;
    case 0x58:
        if (FilterAdmits::Test(filter, &Filter::PassesTimeSignatures)) {
            ReadTimeSig(reading, event, tick);
        }
        break;
    case 0x59:
        if (FilterAdmits::Test(filter, &Filter::PassesKeySignatures)) {
            ReadKeySig(reading, event, tick);
        }
        break;
    case 0x7F:
        QS_LOG(info) << "Sequencer specific event, length = " << event.data.size() << " ignored ";
        break;
    default:
        Error(224, reading.path, fmt::format("({}) unknown meta event 0x{:X}", reading.eventNumber, event.status));
        break;
    }
}

void MidiFileReader::ReadTextEvent(TrackReading& reading, const std::string& raw)
{
    const Filter* filter = reading.filter;
    const bool textOnly = filter != nullptr && filter->flags.test(kTextOnlyFlag);
    if (filter != nullptr && !filter->Has(Filter::PatchesFromText) && !textOnly) {
        return;
    }
    const std::string text = NameText(raw);
    if (reading.callNumber <= 3 && !text.empty() && (FilterAdmits::Test(filter, &Filter::PassesTrackName))) {
        for (const auto& track : reading.lists.tracks) {
            Name(*track, TrackNameExists(m_tracks, text) ? MakeTrackName(m_tracks, text, reading.trackNumber) : text);
        }
    }
    if (textOnly && !filter->Has(Filter::PatchesFromText)) {
        QS_LOG(info) << "Text = " << raw << " ignored ";
        return;
    }
    if (reading.format != 0) {
        return;
    }
    // "C<channel>-P<patch> <instrument name>" names the instrument of a channel.
    const std::string_view view = raw;
    const auto channel = view.size() > 1 && view[0] == 'C' ? LeadingNumber(view.substr(1)) : std::nullopt;
    if (channel && *channel >= 1 && *channel <= kLargestChannelNumber) {
        const auto parts = SplitAtDashes(view);
        const auto patch =
            parts.size() > 1 && parts[1].front() == 'P' ? LeadingNumber(parts[1].substr(1)) : std::nullopt;
        if (patch) {
            const auto& track = reading.lists.tracks[static_cast<std::size_t>(*channel - 1)];
            track->SetPatch(*patch);
            reading.patchNamed[static_cast<std::size_t>(*channel - 1)] = true;
            track->SetChannel(*channel - 1);
            track->SetInstrumentName(io::DecodeFileText(parts[1].substr(1)));
            QS_LOG(info) << "Text = " << raw << " used for instrument";
            return;
        }
    }
    QS_LOG(info) << "Text = " << raw << " ignored ";
}

void MidiFileReader::ReadTrackName(TrackReading& reading, const std::string& raw)
{
    std::string text = io::DecodeFileText(raw);
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    const std::size_t semicolon = text.find(';');
    std::string name = TrimWhitespace(text.substr(0, semicolon));
    if (reading.trackNumber == 0) {
        if (semicolon != std::string::npos) {
            m_texts.title = name;
            m_texts.composer = TrimWhitespace(text.substr(semicolon + 1));
        } else if (!name.empty()) {
            m_texts.title = name;
        }
    }
    const auto& tracks = reading.lists.tracks;
    const auto& staves = reading.lists.staves;
    // An empty name (FF 03 00, as many sequencers write) names nothing: the
    // track keeps a name of its own, so two such tracks stay two.
    if (name.empty()) return;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const std::string named = tracks.size() == 1 ? name : fmt::format("{}_{}", name, i);
        Name(*tracks[i], named);
        Name(*staves[i], named);
    }
    QS_LOG(info) << "sequence/track name " << tracks.front()->GetName() << " handled ";
}

void MidiFileReader::ReportShortMeta(TrackReading& reading, const char* what, std::size_t length)
{
    Error(222, reading.path,
          fmt::format("track {}: the {} event ({}) of {} bytes cannot be used and is ignored", reading.trackNumber,
                      what, reading.eventNumber, length));
}

void MidiFileReader::ReadTempo(TrackReading& reading, const SmfEvent& event, Tick tick)
{
    if (event.data.size() < 3) {
        ReportShortMeta(reading, "tempo", event.data.size());
        return;
    }
    const std::uint32_t microseconds = (event.data[0] << 16) | (event.data[1] << 8) | event.data[2];
    if (microseconds == 0) {
        ReportShortMeta(reading, "tempo 0", event.data.size());
        return;
    }
    // To the nearest beat a minute: cut down, 49 written as 1,224,490 came back as 48.
    const int read = static_cast<int>((60'000'000U + microseconds / 2) / microseconds);
    // A song keeps 1 to 65,535 beats a minute (a song file's tempo is a 16-bit
    // word, which wrapped 65,574 round to 38).
    const int tempo = std::clamp(read, kSlowestTempo, kFastestTempo);
    if (tempo != read) {
        m_repaired.push_back(fmt::format("track {} has a tempo of {} beats a minute ({} microseconds a crotchet): it "
                                         "is read as {}, the fastest a song keeps",
                                         reading.trackNumber, read, microseconds, tempo));
        QS_LOG(error) << m_repaired.back();
    }
    Queue(MakeTempo(m_services, tick, tempo));
    ++m_counts["Tempo"];
}

void MidiFileReader::ReadTimeSig(TrackReading& reading, const SmfEvent& event, Tick tick)
{
    const auto metre = MetreOfTimeSigEvent(event.data);
    if (!metre) {
        ReportShortMeta(reading, "time signature", event.data.size());
        return;
    }
    auto timeSig = MakeTimeSig(m_services, tick, metre->numerator, metre->denominator, false);
    // Foreseen, the bars already stand as the whole file leaves them; kept
    // again here, a chunk's signature would stand in for a later chunk's at
    // the same tick while the chunks between are spelt.
    if (timeSig && !m_timeSigsForeseen) {
        KeepSign(m_timeSigs, timeSig);
        m_bars->Forget(tick);
    }
    if (timeSig) Queue(std::move(timeSig));
    ++m_counts["Time"];
    QS_LOG(info) << "Time Signature - numerator " << metre->numerator << " denominator " << metre->denominator
                 << " handled ";
}

void MidiFileReader::ReadKeySig(TrackReading& reading, const SmfEvent& event, Tick tick)
{
    if (event.data.size() < 2) {
        ReportShortMeta(reading, "key signature", event.data.size());
        return;
    }
    const int minor = event.data[1];
    const KeySigDetails key = KeyOfKeySigEvent(event.data);
    if (reading.trackNumber == 0) {
        for (const auto& stave : m_staves) {
            AddKeySig(stave, tick, key);
        }
        m_conductorKeys.emplace_back(tick, key);
    } else {
        AddKeySig(reading.lists.staves.front(), tick, key);
        reading.keySigsRead.emplace_back(tick, key);
    }
    ++m_counts["Key"];
    QS_LOG(info) << "Key Signature - " << (minor == 0 ? "Major - number sharps " : "Minor - number flats ")
                 << static_cast<unsigned>(event.data[0]) << " handled ";
}

void MidiFileReader::AddKeySig(const std::shared_ptr<Stave>& stave, Tick tick, const KeySigDetails& key)
{
    auto keySig = std::make_shared<KeySig>(m_services, stave, tick, key, 0);
    m_keys->Keep(*keySig);
    Queue(std::move(keySig), Filing::Way::Replacing);
}

template <typename Named>
void MidiFileReader::Name(Named& named, const std::string& name)
{
    named.SetName(name);
    m_named.insert(&named);
}

std::string MidiFileReader::MarkText(std::string_view raw, bool kept)
{
    // A line break or blank at an end is no part of what the page shows; the
    // load says that the text written again lacks it.
    std::string text = NameText(raw);
    if (kept && text != io::DecodeFileText(raw)) ++m_marksTrimmed;
    return text;
}

void MidiFileReader::ReadTextLyric(TrackReading& reading, Tick tick, const char* label, bool admitted, NotePitch pitch,
                                   std::string_view raw, const std::string& text)
{
    QS_LOG(info) << label << " = " << raw;
    if (admitted) {
        AddLyric(reading, tick, pitch, text);
    }
}

void MidiFileReader::AddLyric(TrackReading& reading, Tick tick, NotePitch pitch, const std::string& text)
{
    Queue(std::make_shared<Lyric>(m_services, reading.lists.tracks.front(), reading.lists.staves.front(), tick, pitch,
                                  0, text, m_textFont, 0));
    ++m_counts["Text"];
}

} // namespace qs
