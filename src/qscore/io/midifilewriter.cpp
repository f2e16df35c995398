#include "qscore/io/midifilewriter.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/utf8cut.h"
#include "qscore/base/midinumbers.h"
#include "qscore/base/names/keysignames.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/filter.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/io/baraccidentaltable.h"
#include "qscore/io/fileerrorreport.h"
#include "qscore/io/filteradmits.h"
#include "qscore/io/settingstowrite.h"
#include "qscore/io/smfblok.h"
#include "qscore/io/tiob.h"
#include "qscore/layout/stavesignlookups.h"
#include "qscore/layout/timesigspacing.h"
#include "qscore/markings/ikeysigview.h"
#include "qscore/markings/ilyricview.h"
#include "qscore/markings/itempoview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"

namespace qs {

namespace {

constexpr std::size_t kNameBytes = 255;
constexpr std::uint32_t kLargestTempoField = 0xFFFFFF;
constexpr std::uint32_t kMicrosecondsPerMinute = 60'000'000;

bool HasAChannelOfItsOwn(const Track& track)
{
    return track.GetChannel() >= 0 && track.GetChannel() <= midi::kHighestChannel;
}

// The channel a track's notes without a channel of their own are written on:
// a track of no channel writes them on the first.
int ChannelOfTrackNotes(const Track& track) { return HasAChannelOfItsOwn(track) ? track.GetChannel() : 0; }

std::span<const std::uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string WithZero(std::string text)
{
    text.push_back('\0');
    return text;
}

} // namespace

MidiFileWriter::MidiFileWriter(IQSContext* context, std::string displayName)
    : m_context(context),
      m_displayName(std::move(displayName))
{}

int MidiFileWriter::Error(int /*code*/, const std::filesystem::path& path, const std::string& text)
{
    m_failure = text;
    return io::FileErrorReport(m_context, m_ui, "saving")(path.string(), text);
}

std::uint32_t MidiFileWriter::DeltaTo(File_Keys_EndNotes& record, Tick t)
{
    if (t <= record.lastTick) {
        return 0;
    }
    const auto delta = static_cast<std::uint32_t>(t - record.lastTick);
    record.lastTick = t;
    return delta;
}

void MidiFileWriter::PutChannel(File_Keys_EndNotes& record, Tick t, std::span<const std::uint8_t> bytes)
{
    record.block->PutChannelEvent(DeltaTo(record, t), bytes);
}

void MidiFileWriter::PutMeta(File_Keys_EndNotes& record, std::uint8_t type, Tick t, std::span<const std::uint8_t> bytes)
{
    record.block->PutMetaEvent(type, DeltaTo(record, t), bytes);
}

bool MidiFileWriter::SaveFile(ISong* song, const std::filesystem::path& path, Tick /*from*/, int /*revision*/,
                              bool /*wholeSong*/, const Filter* filter)
{
    m_song = song;
    m_playable = SongObjectCounts::Playable(*song);
    if (const auto config = m_context->Services().GetConfig()) m_textPlaces = MidiFileReaderFlags::Read(*config);
    const auto visible = std::ranges::count_if(song->GetTracks(), [](const auto& t) { return t->IsVisible(); });
    const auto controlFlags = m_context->Services().GetControlFlags();
    m_bars = std::make_unique<BarLookup>(song->GetGlobalList(), m_context->EditSettings().GetCrotchetDuration(),
                                         controlFlags->defaultNumerator, controlFlags->defaultDenominator);
    m_index = std::make_unique<MidiFileWriterIndex>(song->GetNoteList());
    ReadSoundingAccidentals();
    ReadSharedChannels();
    // Every note asks for the key signature in force on its stave: with the
    // signs gathered by stave once, each asks only its own stave's.
    const bl::StaveSignLookups::ClefScope signs(song->GetKeySigList());
    smfblok file;
    if (file.OpenForWriting(path, 0, static_cast<int>(visible) + 1, m_context->EditSettings().GetCrotchetDuration()) <=
        0) {
        Error(221, path, "Unable to create midi file");
        return false;
    }
    File_Keys_EndNotes record;
    record.file = &file;
    record.path = path;
    record.filter = filter;
    tiob first;
    if (first.OpenForWriting(file) <= 0) {
        Error(219, path, "Unable to open track block");
        return false;
    }
    record.block = &first;
    WriteSongTexts(record);
    WriteFirstTrack(record);
    PutMeta(record, 0x2F, record.lastTick, {});
    first.Close();
    for (const auto& track : TrackVector(song->GetTracks())) {
        WriteTrack(record, track);
    }
    if (file.Close() <= 0) {
        Error(221, path, "Unable to create midi file");
        return false;
    }
    return true;
}

void MidiFileWriter::WriteSongTexts(File_Keys_EndNotes& record)
{
    const SongSettings texts = io::SettingsToWrite(*m_song, *m_context);
    if (FilterAdmits::Flag(record.filter, Filter::Copyright)) {
        PutMeta(record, 0x02, 0, Bytes(WithZero(*texts.copyright)));
    }
    if (FilterAdmits::Test(record.filter, &Filter::PassesTrackName)) {
        PutMeta(record, 0x03, 0, Bytes(WithZero(*texts.title + " ; " + *texts.composer)));
    }
}

void MidiFileWriter::WriteFirstTrack(File_Keys_EndNotes& record)
{
    // The first stave's key signatures, merged by tick with the global list;
    // at one tick the key signature goes first.
    struct Key {
        const IMusicObjectView* object;
        const IKeySigView* keySig;
    };
    std::vector<Key> keys;
    if (!m_song->GetStaves().empty()) {
        const Stave* first = m_song->GetStaves().front().get();
        for (const auto& [key, entry] : m_song->GetKeySigList()) {
            const auto* keySig = dynamic_cast<const IKeySigView*>(entry.get());
            const auto* object = keySig != nullptr ? dynamic_cast<const IMusicObjectView*>(entry.get()) : nullptr;
            if (object != nullptr && object->GetStave().get() == first) {
                keys.push_back({object, keySig});
            }
        }
    }
    auto nextKey = keys.begin();
    const auto writeKeysUpTo = [&](std::int64_t tick) {
        for (; nextKey != keys.end() && nextKey->object->GetTick() <= tick; ++nextKey) {
            WriteKeySig(record, *nextKey->object, *nextKey->keySig);
        }
    };
    for (const auto& [key, entry] : m_song->GetGlobalList()) {
        const auto* object = dynamic_cast<const IMusicObjectView*>(entry.get());
        if (object == nullptr) {
            continue;
        }
        writeKeysUpTo(object->GetTick());
        if (const auto* tempo = dynamic_cast<const ITempoView*>(entry.get())) {
            WriteTempo(record, *object, *tempo);
        } else if (const auto* timeSig = dynamic_cast<const TimeSigSpacing*>(entry.get())) {
            WriteTimeSig(record, *object, *timeSig);
        }
    }
    writeKeysUpTo(std::numeric_limits<std::int64_t>::max());
}

void MidiFileWriter::WriteTempo(File_Keys_EndNotes& record, const IMusicObjectView& object, const ITempoView& tempo)
{
    if (!FilterAdmits::Test(record.filter, &Filter::PassesTempo)) {
        return;
    }
    // A tempo the three-byte field cannot hold is written as the nearest it can.
    const int bpm = tempo.GetTempo();
    const std::uint32_t microseconds =
        bpm <= 0 ? kLargestTempoField
                 : std::clamp<std::uint32_t>(kMicrosecondsPerMinute / static_cast<std::uint32_t>(bpm), 1,
                                             kLargestTempoField);
    const std::array<std::uint8_t, 3> bytes = {static_cast<std::uint8_t>(microseconds >> 16),
                                               static_cast<std::uint8_t>(microseconds >> 8),
                                               static_cast<std::uint8_t>(microseconds)};
    PutMeta(record, 0x51, WrittenTick(object), bytes);
}

void MidiFileWriter::WriteTimeSig(File_Keys_EndNotes& record, const IMusicObjectView& object,
                                  const TimeSigSpacing& timeSig)
{
    if (!FilterAdmits::Test(record.filter, &Filter::PassesTimeSignatures)) {
        return;
    }
    int power = 0;
    for (int d = timeSig.GetDenominator(); d > 1; d /= 2) {
        ++power;
    }
    const auto flags = m_context->Services().GetControlFlags();
    const std::array<std::uint8_t, 4> bytes = {
        static_cast<std::uint8_t>(timeSig.GetNumerator()), static_cast<std::uint8_t>(power),
        static_cast<std::uint8_t>(flags->writeMidiTime1), static_cast<std::uint8_t>(flags->writeMidiTime2)};
    PutMeta(record, 0x58, WrittenTick(object), bytes);
}

void MidiFileWriter::WriteKeySig(File_Keys_EndNotes& record, const IMusicObjectView& object, const IKeySigView& keySig)
{
    if (!FilterAdmits::Test(record.filter, &Filter::PassesKeySignatures)) {
        return;
    }
    const KeySigDetails key = keySig.GetKeySig();
    const int sharps = std::clamp(SharpsFromKeySigType(key.type), -7, 7);
    const std::array<std::uint8_t, 2> bytes = {static_cast<std::uint8_t>(static_cast<std::int8_t>(sharps)),
                                               static_cast<std::uint8_t>(key.mode == 1 ? 1 : 0)};
    PutMeta(record, 0x59, WrittenTick(object), bytes);
}

void MidiFileWriter::WriteTrack(File_Keys_EndNotes& record, const std::shared_ptr<Track>& track)
{
    if (!track->IsVisible()) {
        return;
    }
    record.lastTick = 0;
    tiob block;
    if (block.OpenForWriting(*record.file) <= 0) {
        Error(218, record.path, "Unable to create track block");
        return;
    }
    record.block = &block;
    if (FilterAdmits::Test(record.filter, &Filter::PassesTrackName)) {
        PutMeta(record, 0x03, 0, Bytes(std::string(CutUtf8(track->GetName(), kNameBytes))));
    }
    if (FilterAdmits::Test(record.filter, &Filter::PassesInstrumentName)) {
        PutMeta(record, 0x04, 0, Bytes(std::string(CutUtf8(track->GetInstrumentName(), kNameBytes))));
    }
    record.pendingEnds.clear();
    record.track = track;
    const bool ownChannel = HasAChannelOfItsOwn(*track);
    record.channel = ChannelOfTrackNotes(*track);
    record.lastPatches.fill(-1);
    const Filter* filter = record.filter;
    const auto status = [&record](int kind) { return static_cast<std::uint8_t>(kind | record.channel); };
    const bool notes = FilterAdmits::ChannelEvent(filter, Filter::NoteOnOff);
    std::vector<TrackObject> objects;
    if (notes) objects = ObjectsInPlayOrder(record, *track);
    // A track that plays notes gives each channel its program where its
    // first note there sounds. At the start it would take the channel from
    // a track that shares it and plays before, or from its own notes before
    // its first program change.
    // A track of no channel (of lyrics, say) gives none its program or
    // volume: on the first channel they would take it from the part that plays there.
    const bool sounds = std::ranges::any_of(objects, [](const TrackObject& entry) { return entry.sound.has_value(); });
    if (!sounds && ownChannel && FilterAdmits::ChannelEvent(filter, Filter::Patch)) {
        const std::array<std::uint8_t, 2> program = {status(0xC0), static_cast<std::uint8_t>(track->GetPatch() & 0x7F)};
        PutChannel(record, 0, program);
    }
    const bool volume = FilterAdmits::ControlChange(filter, midi::kVolumeController);
    if (volume && (ownChannel || sounds) &&
        (m_playable.OnTrack(track.get()) > 0 || m_context->Services().GetControlFlags()->playEmptyTracks)) {
        const std::array<std::uint8_t, 3> bytes = {status(0xB0), midi::kVolumeController,
                                                   static_cast<std::uint8_t>(std::clamp(track->GetVelocity(), 0, 127))};
        PutChannel(record, 0, bytes);
    }
    if (notes) {
        for (const TrackObject& entry : objects) {
            WriteTrackObject(record, entry);
        }
        WriteEndsDueBy(std::numeric_limits<Tick>::max(), record);
    }
    PutMeta(record, 0x2F, record.lastTick, {});
    block.Close();
    record.block = nullptr;
}

// A note played before one written earlier in its track, as the notes of a
// chord struck a little apart are, is written at its own time: written in
// the list's order, it waited for the earlier note and was heard late and
// short. What each note sounds is worked out in the list's order, where
// accidentals carry through the bar and tied notes merge.
std::vector<MidiFileWriter::TrackObject> MidiFileWriter::ObjectsInPlayOrder(File_Keys_EndNotes& record,
                                                                            const Track& track)
{
    ForgetTrackNotes(track);
    std::vector<TrackObject> objects;
    for (const IMusicObjectView* object : m_index->OwnObjects(track)) {
        const INoteView* note = object->GetObjectType() == ObjectType::Note ? AsNote(*object) : nullptr;
        objects.push_back({object, WrittenTick(*object), note != nullptr ? SoundOf(*note, record) : std::nullopt});
    }
    // Music without play offsets is in play order already and stays as it is.
    if (!std::ranges::is_sorted(objects, {}, &TrackObject::at)) {
        std::ranges::stable_sort(objects, {}, &TrackObject::at);
    }
    return objects;
}

// Only the notes the player sounds or merges into a tied note carry: those of
// a shown track that strike their key. Notes of one tick are read together,
// so a note's key never depends on the order in which they are kept.
void MidiFileWriter::ReadSoundingAccidentals()
{
    m_soundingAccidentals.clear();
    std::unordered_map<const Stave*, BarAccidentalTable> staves;
    for (const IMusicObjectView* object : m_index->Objects()) {
        const INoteView* note = object->GetObjectType() == ObjectType::Note ? AsNote(*object) : nullptr;
        const auto track = object->GetTrack();
        if (note == nullptr || !track || !track->IsVisible() || (note->GetStatus() & 0xF0) != 0x90) {
            continue;
        }
        m_soundingAccidentals[object] = staves[object->GetStave().get()].Read(
            note->GetPitch(), m_bars->BarOf(note->GetTick()), note->GetTick(), note->GetAccidental());
    }
}

void MidiFileWriter::ReadSharedChannels()
{
    m_sharedChannels.fill(false);
    std::array<const Track*, 16> playedBy{};
    for (const IMusicObjectView* object : m_index->Objects()) {
        const INoteView* note = object->GetObjectType() == ObjectType::Note ? AsNote(*object) : nullptr;
        const auto track = object->GetTrack();
        if (note == nullptr || !track || !track->IsVisible() || (note->GetStatus() & 0xF0) != 0x90) continue;
        const int channel =
            note->GetChannel() <= midi::kHighestChannel ? note->GetChannel() : ChannelOfTrackNotes(*track);
        const Track*& by = playedBy[static_cast<std::size_t>(channel)];
        if (by == nullptr) by = track.get();
        if (by != track.get()) m_sharedChannels[static_cast<std::size_t>(channel)] = true;
    }
}

void MidiFileWriter::WriteTrackObject(File_Keys_EndNotes& record, const TrackObject& entry)
{
    const IMusicObjectView& object = *entry.object;
    WriteNoteEnds(object, record);
    switch (object.GetObjectType()) {
    case ObjectType::Note:
        if (const INoteView* note = AsNote(object); note != nullptr && entry.sound)
            WriteNote(*note, *entry.sound, record);
        break;
    case ObjectType::Text:
    case ObjectType::Lyric:
        WriteLyric(record, object);
        break;
    default:
        WriteEvent(record, object);
        break;
    }
}

void MidiFileWriter::WriteLyric(File_Keys_EndNotes& record, const IMusicObjectView& object)
{
    const ILyricView* lyric = AsLyric(object);
    if (lyric == nullptr || !FilterAdmits::Flag(record.filter, Filter::Lyrics)) {
        return;
    }
    // What was read as a marker or a cue point goes back as one.
    const NotePitch pitch = object.GetPitch();
    if (pitch == m_textPlaces.defaultMarkerPitch || pitch == m_textPlaces.defaultCuePointPitch) {
        PutMeta(record, pitch == m_textPlaces.defaultMarkerPitch ? 0x06 : 0x07, WrittenTick(object),
                Bytes(lyric->GetText()));
        return;
    }
    PutMeta(record, 0x05, WrittenTick(object), Bytes(WithZero(lyric->GetText())));
}

} // namespace qs
