#include "qscore/io/midifilereader.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/objecttype.h"
#include "qscore/base/ipartowner.h"
#include "qscore/base/midinumbers.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/displayini.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/io/chunksigns.h"
#include "qscore/io/fileerrorreport.h"
#include "qscore/io/filetime.h"
#include "qscore/io/smfblok.h"
#include "qscore/io/tiob.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/stavelist.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/timesig.h"
#include "qscore/objects/note.h"
#include "qscore/objects/notebuilder.h"
#include "qscore/objects/notepitchlimits.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/listutils.h"
#include "qscore/song/track.h"
#include "qscore/song/undorecordingpause.h"

namespace qs {

namespace {

constexpr const char* kUnableToOpen = "Unable to open file";

DoubleDotted AllowsDoubleDots(const IQSContext& context)
{
    const DisplayIni* display = context.ViewSettings().GetDisplayIni();
    return display != nullptr && display->allowDoubleDottedNotes == 1 ? DoubleDotted::Yes : DoubleDotted::No;
}

// Why a file gives no song; the note-ons that never ended are counted, so
// that a file of them is not taken for one that holds no notes at all.
std::string NoMusicText(std::size_t unendedNotes, const std::vector<std::string>& damage)
{
    std::string notes = "no notes";
    if (unendedNotes == 1) {
        notes += " (1 note never ended, starting where its track ends)";
    } else if (unendedNotes > 1) {
        notes += fmt::format(" ({} notes never ended, starting where their track ends)", unendedNotes);
    }
    std::string text = fmt::format("the file holds no music to import: {}, and no track of four events or more", notes);
    // The damage that cut the music short is the reason.
    for (const auto& part : damage) text += "; " + part;
    return text;
}

} // namespace

MidiFileReader::MidiFileReader(IQSContext* context, std::string displayName)
    : m_context(context),
      m_displayName(std::move(displayName))
{}

MidiFileReader::~MidiFileReader() = default;

int MidiFileReader::Error(int /*code*/, const std::filesystem::path& path, const std::string& text)
{
    return io::FileErrorReport(m_context, m_ui, "loading")(path.string(), text);
}

MidiFileReader::LoadResult MidiFileReader::Fail(const std::filesystem::path& path, std::string why)
{
    Error(233, path, why);
    m_failure = std::move(why);
    return {.song = nullptr, .counts = m_counts, .ok = false, .failure = m_failure};
}

void MidiFileReader::ReportDamage(const std::filesystem::path& path, std::string what)
{
    Error(222, path, what);
    m_damage.push_back(std::move(what));
}

void MidiFileReader::ReportRemark(const std::filesystem::path& path, std::string what)
{
    Error(222, path, what);
    m_remarks.push_back(std::move(what));
}

std::string MidiFileReader::CheckHeader(const smfblok& file)
{
    // A format past 2 is read as format 1, and a header that announces no
    // tracks reads as a file without music: both are the writer's mistake,
    // not damage that would lose music. A header that announces tracks none
    // of which is there is not a MIDI file worth opening.
    if (file.trackCount > 0 && file.ChunkCount() == 0) {
        return "the file holds no track chunk (\"MTrk\")";
    }
    return {};
}

MidiFileReader::Division MidiFileReader::ReadDivision(std::uint16_t division)
{
    if (division == 0) {
        return {0, "the file's division is 0 ticks per crotchet"};
    }
    if ((division & 0x8000) == 0) {
        return {static_cast<double>(division), {}};
    }
    // Time code: frames per second (negative in the high byte) times ticks per
    // frame give ticks per second, which at 120 crotchets a minute is twice
    // the ticks per crotchet.
    const int frames = -static_cast<int>(static_cast<std::int8_t>(division >> 8));
    const int ticksPerFrame = division & 0xFF;
    const bool knownRate = frames == 24 || frames == 25 || frames == 29 || frames == 30;
    if (!knownRate || ticksPerFrame == 0) {
        return {0, fmt::format("the file's time-code division ({} frames a second, {} ticks a frame) cannot be used",
                               frames, ticksPerFrame)};
    }
    const double perSecond = (frames == 29 ? 29.97 : frames) * ticksPerFrame;
    QS_LOG(info) << "time-code division of " << perSecond << " ticks a second read at 120 crotchets a minute";
    return {perSecond / 2.0, {}};
}

MidiFileReader::LoadResult MidiFileReader::LoadFile(const std::filesystem::path& path, const MakeSongFunction& makeSong,
                                                    Bar /*bar*/, Tick tick, bool /*relativeToBar*/,
                                                    const Filter* filter)
{
    if (!makeSong) {
        throw std::bad_function_call();
    }
    m_song = makeSong();
    m_textFont = SharedFont(m_context->DialogMemory().GetDefaultFont());
    const auto config = m_context->Services().GetConfig();
    NotePitchLimits::Set(config->GetInt("Limits.LowestPitch", 10), config->GetInt("Limits.HighestPitch", 180));
    const MidiFileReaderFlags flags = MidiFileReaderFlags::Read(*config);

    m_failure.clear();
    m_damage.clear();
    m_repaired.clear();
    m_remarks.clear();
    m_unendedNotes = 0;
    m_notesOfNoLength = 0;
    m_notesCutByOtherTracks = 0;
    m_marksTrimmed = 0;
    m_setUpVolumes.clear();
    m_crossTrack = {};
    m_foreignEnds = {};
    m_notesEndedByOtherTracks = 0;
    m_leftOut.clear();
    m_channelSettings = {};
    m_laterChunkKeys.clear();
    m_timeSigsForeseen = false;
    m_trackSounds.clear();
    m_notesRead.clear();
    m_playedChannels.reset();
    m_notesBelow = 0;
    m_notesAbove = 0;
    m_pressuresBelow = 0;
    m_pressuresAbove = 0;
    m_lastOutOfRange = {-1, 0, 0};
    smfblok file;
    if (!m_song) {
        return Fail(path, kUnableToOpen);
    }
    if (file.OpenForReading(path) <= 0) {
        return Fail(path, file.GetProblem());
    }
    if (auto problem = CheckHeader(file); !problem.empty()) {
        return Fail(path, std::move(problem));
    }
    const Division division = ReadDivision(file.division);
    if (!division.problem.empty()) {
        return Fail(path, division.problem);
    }
    for (const auto& damage : file.GetDamage()) {
        ReportDamage(path, damage);
    }
    // The file's ticks are scaled to the crotchet length the song will have.
    const Tick crotchet = config->GetInt("Limits.CrotchetDuration", 240);
    m_song->GetSettings().crotchetDuration = crotchet;
    const double scale = static_cast<double>(crotchet) / division.ticksPerCrotchet;
    StartReading(crotchet);

    const UndoRecordingPause pause(m_services.undoManager);
    const int announced = file.trackCount;
    const int format = file.format & 0xFF;
    std::optional<TrackLists> channelTracks;
    if (format == 0 && announced <= 1) {
        channelTracks = ReadType0Track(path, filter, scale, flags, tick, file);
    } else {
        if (format == 0) {
            QS_LOG(error) << announced << " tracks found in midi type 0 file";
        }
        QS_LOG(info) << "number tracks in midi file " << announced;
        const int present = std::min(announced, file.ChunkCount());
        if (present < announced) {
            ReportDamage(path, fmt::format("the file announces {} tracks but holds {}; those present are read",
                                           announced, present));
        }
        m_foreignEnds = {};
        ChunkSigns signs = ReadChunkSigns(file, present, scale, tick, filter, m_foreignEnds);
        for (std::size_t chunk = 0; chunk < signs.notelessKeys.size(); ++chunk) {
            auto& keys = signs.notelessKeys[chunk];
            if (!keys.empty()) m_laterChunkKeys.emplace_back(chunk, std::move(keys));
        }
        ForeseeTimeSigs(signs.timeSigs);
        m_foreignEnds.Hear();
        m_crossTrack.Listen(m_foreignEnds.SharedChannels());
        for (int n = 0; n < present; ++n) {
            ReadType1Track(path, filter, format == 0 ? 1 : format, scale, flags, tick, file, n);
        }
    }
    if (channelTracks) {
        FinishChannelTracks(flags, *channelTracks);
    }
    SettleChannelSettings();
    FileSetUpVolumes();
    m_notesCutByOtherTracks = m_crossTrack.NotesCutByOtherTracks();
    m_crossTrack = {};
    m_foreignEnds = {};
    ReportNotesOutOfRange(path);

    std::optional<OwnedObjects> owned;
    if (flags.deleteEmptyTracks || flags.deleteEmptyStaves) owned.emplace(CountOwnedObjects());
    // A file of a few set-up events and no note is no music, whatever is kept of it.
    const bool music = !flags.deleteEmptyTracks || HoldsMusic(*owned);
    if (flags.deleteEmptyTracks) {
        DeleteEmptyTracks(*owned);
    }
    if (flags.changeClefIfMoreLowNotesThanHigh) {
        ChangeStavesToBassIfAveBelowMiddleC();
    }
    if (flags.deleteEmptyStaves) {
        DeleteEmptyStaves(*owned);
    }
    file.Close();
    // An empty song in place of the user's, with no word why, looks like a
    // file that opened wrong.
    if (!music || m_song->GetTracks().empty()) {
        return Fail(path, NoMusicText(m_unendedNotes, m_damage));
    }
    MakeImportedNamesUnique();
    StaveList::Renumber(m_song->GetStaves());
    ReportWhatWasKept(path);
    return {.song = m_song,
            .counts = m_counts,
            .ok = true,
            .damage = m_damage,
            .repaired = m_repaired,
            .remarks = m_remarks};
}

std::optional<MidiFileReader::TrackLists> MidiFileReader::ReadType0Track(const std::filesystem::path& path,
                                                                         const Filter* filter, double scale,
                                                                         const MidiFileReaderFlags& flags, Tick tick,
                                                                         smfblok& file)
{
    TrackReading reading;
    reading.path = path;
    reading.filter = filter;
    reading.format = 0;
    reading.scale = scale;
    reading.timeLimit = KeyedTimeLimit(scale);
    reading.flags = &flags;
    reading.trackNumber = 0;
    if (!ReadTrack(reading, file, tick, midi::kChannels)) {
        return std::nullopt;
    }
    return std::move(reading.lists);
}

void MidiFileReader::ReadType1Track(const std::filesystem::path& path, const Filter* filter, int format, double scale,
                                    const MidiFileReaderFlags& flags, Tick tick, smfblok& file, int trackNumber)
{
    TrackReading reading;
    reading.path = path;
    reading.filter = filter;
    reading.format = format;
    reading.scale = scale;
    reading.timeLimit = KeyedTimeLimit(scale);
    reading.flags = &flags;
    reading.trackNumber = trackNumber;
    if (ReadTrack(reading, file, tick, 1)) {
        ++m_counts["Track"];
        ++m_counts["Stave"];
        // A track the file does not name is named for its chunk: tracks of
        // one name, the empty one too, become one in a song file.
        for (const auto& track : reading.lists.tracks) {
            if (track->GetName().empty()) track->SetName(fmt::format("Track {}", trackNumber));
        }
    }
}

bool MidiFileReader::ReadTrack(TrackReading& reading, smfblok& file, Tick tick, unsigned trackCount)
{
    reading.time = FileTimeAt(tick, reading.scale);
    tiob block;
    if (block.OpenForReading(file, reading.trackNumber) <= 0) {
        Error(233, reading.path, fmt::format("track {} could not be opened", reading.trackNumber));
        return false;
    }
    reading.block = &block;
    m_chunk = {};
    reading.lists = CreateTracksAndStaves(*reading.flags, reading.trackNumber, trackCount);
    reading.accidentals.assign(trackCount, BarAccidentalTable{});
    auto builder =
        NoteBuilder::Create(m_services, &m_context->EditSettings(), &reading.lists.tracks, &reading.lists.staves);
    if (!builder) {
        QS_LOG(error) << "Could not create NoteBuilder";
        FileChunk();
        block.Close();
        return true;
    }
    reading.noteBuilder = builder.get();
    reading.foreignEnds = m_foreignEnds.EndsOf(static_cast<std::size_t>(reading.trackNumber));
    do {
        ReadEvent(reading);
    } while (!block.IsEnded());
    GiveForeignEnds(reading, true);
    m_crossTrack.EndTrack(static_cast<std::size_t>(reading.trackNumber), TickOf(reading));
    if (const auto pending = builder->GetPendingCount(); pending != 0) {
        QS_LOG(info) << pending << " unterminated notes found Pending MyList";
    }
    // A note shorter than a tick waits for its key's next strike, not for an end: the track's end settles it too.
    EndHeldNotes(reading);
    AddNotesMade(reading);
    SettleChunkSound(reading);
    FileChunk();
    block.Close();
    return true;
}

void MidiFileReader::AddNotesMade(TrackReading& reading)
{
    // A note is made at its note-off, which may come before that of a note
    // that started before it.
    // Mostly they come in order already. Where not, the places are sorted
    // with their entries, which orders notes of one place as they were made,
    // and the notes are moved once.
    const auto place = &std::pair<TrackReading::Place, std::shared_ptr<Note>>::first;
    const std::vector<std::size_t> order = std::ranges::is_sorted(reading.notesMade, {}, place)
                                               ? std::vector<std::size_t>{}
                                               : PlaceOrder(reading.notesMade);
    auto& notes = m_chunk.notes;
    notes.reserve(notes.size() + reading.notesMade.size());
    m_chunk.notePlaces.reserve(notes.capacity());
    for (std::size_t n = 0; n < reading.notesMade.size(); ++n) {
        auto& made = reading.notesMade[order.empty() ? n : order[n]];
        notes.push_back(std::move(made.second));
        m_chunk.notePlaces.push_back(made.first);
    }
    reading.notesMade.clear();
    reading.noteOnPlaces.clear();
}

std::vector<std::size_t>
MidiFileReader::PlaceOrder(const std::vector<std::pair<TrackReading::Place, std::shared_ptr<Note>>>& notes)
{
    std::vector<std::size_t> order;
    order.reserve(notes.size());
    const bool oneChunk =
        std::ranges::all_of(notes, [&](const auto& made) { return made.first.chunk == notes.front().first.chunk; });
    if (!oneChunk) {
        std::vector<std::pair<TrackReading::Place, std::size_t>> places;
        places.reserve(notes.size());
        for (std::size_t n = 0; n < notes.size(); ++n) places.emplace_back(notes[n].first, n);
        std::ranges::sort(places);
        for (const auto& entry : places) order.push_back(entry.second);
        return order;
    }
    // A chunk's places differ by tick and event alone: both go into one
    // key, its sign bits turned so that it orders as they do.
    const auto unsignedOf = [](int value) { return static_cast<std::uint32_t>(value) ^ 0x8000'0000U; };
    std::vector<std::pair<std::uint64_t, std::size_t>> keys;
    keys.reserve(notes.size());
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const auto& at = notes[n].first;
        keys.emplace_back((static_cast<std::uint64_t>(unsignedOf(at.tick)) << 32U) | unsignedOf(at.place), n);
    }
    std::ranges::sort(keys);
    for (const auto& entry : keys) order.push_back(entry.second);
    return order;
}

Tick MidiFileReader::TickOf(const TrackReading& reading) const { return SongTickAt(reading.time, reading.scale); }

ChannelSettingsRead::Place MidiFileReader::PlaceOf(const TrackReading& reading) const
{
    return {TickOf(reading), static_cast<std::size_t>(reading.trackNumber), reading.eventNumber};
}

void MidiFileReader::StartReading(Tick crotchet)
{
    m_services = ScoreServices{m_song, m_context->Services().GetNotifier(), UndoManagerOf(*m_context),
                               &m_context->Services().GetControlFlagsStore(), m_context->Services().GetScoreSettings()};
    m_doubleDotted = AllowsDoubleDots(*m_context);
    m_chunk = {};
    m_named.clear();
    m_texts = {};
    // What the song holds before the read, which is nothing for a new song,
    // sorted and numbered as the song leaves its staves when it adds one.
    StaveList::SortAndRenumber(m_song->GetStaves());
    m_everyNoteRead = m_song->GetNoteList().empty();
    m_tracks = m_song->GetTracks();
    m_staves = m_song->GetStaves();
    m_timeSigs.clear();
    for (const auto& entry : m_song->GetGlobalList()) {
        if (entry.second && entry.second->GetObjectType() == ObjectType::TimeSig) m_timeSigs.insert(entry);
    }
    const auto controlFlags = m_context->Services().GetControlFlags();
    m_bars = std::make_unique<BarLookup>(m_timeSigs, crotchet, controlFlags->defaultNumerator,
                                         controlFlags->defaultDenominator);
    m_keys = std::make_unique<StaveKeyTimeline>(m_song->GetKeySigList());
}

void MidiFileReader::Queue(std::shared_ptr<IPersistable> object, Filing::Way way)
{
    m_chunk.objects.push_back({std::move(object), way});
}

void MidiFileReader::ForeseeTimeSigs(std::span<const std::pair<Tick, Metre>> timeSigs)
{
    // Bars only: the signatures the song gets are those queued as each chunk
    // is read.
    for (const auto& [tick, metre] : timeSigs) {
        if (auto timeSig = MakeTimeSig(m_services, tick, metre.numerator, metre.denominator, false)) {
            KeepSign(m_timeSigs, timeSig);
        }
        m_bars->Forget(tick);
    }
    m_timeSigsForeseen = true;
}

void MidiFileReader::KeepSign(ObjectList& list, const std::shared_ptr<IPersistable>& sign)
{
    // Every signature of a kind stands under one key at its tick.
    const auto* placed = dynamic_cast<const IPartOwner*>(sign.get());
    const auto [first, last] = list.equal_range(sign->GetKey());
    for (auto entry = first; entry != last; ++entry) {
        const auto* other = dynamic_cast<const IPartOwner*>(entry->second.get());
        if (other != nullptr && placed != nullptr && other->GetObjectType() == placed->GetObjectType() &&
            other->GetStave() == placed->GetStave()) {
            list.erase(entry);
            break;
        }
    }
    list.insert(sign->GetKey(), sign);
}

void MidiFileReader::FileChunk()
{
    ChunkFiling& chunk = m_chunk;
    // The song keeps the names of what it files apart, and a track or stave
    // took the file's name only once its chunk was filed: each goes in under
    // the name it was made with and takes the file's back after the chunk.
    std::vector<std::pair<std::shared_ptr<Track>, std::string>> tracksNamed;
    std::vector<std::pair<std::shared_ptr<Stave>, std::string>> stavesNamed;
    auto staveName = chunk.staveNames.begin();
    for (const auto& [object, way] : chunk.objects) {
        switch (way) {
        case Filing::Way::Track: {
            auto track = std::dynamic_pointer_cast<Track>(object);
            if (track && m_named.contains(track.get())) {
                tracksNamed.emplace_back(track, track->GetName());
                track->SetName("");
            }
            m_song->AddToList(object, ShouldDelete::Yes);
            break;
        }
        case Filing::Way::Stave: {
            auto stave = std::dynamic_pointer_cast<Stave>(object);
            const std::string made = staveName != chunk.staveNames.end() ? *staveName++ : std::string{};
            if (stave && m_named.contains(stave.get())) {
                stavesNamed.emplace_back(stave, stave->GetName());
                stave->SetName(made);
            }
            m_song->AddToList(object);
            break;
        }
        case Filing::Way::Replacing:
            m_song->AddToList(object, ShouldDelete::Yes);
            break;
        default:
            m_song->AddToList(object);
            break;
        }
    }
    // Nothing shows the song while it is read, and reading records no undo
    // step: the notes are filed without announcing each, and the song is
    // announced whole once it is taken.
    for (const auto& note : chunk.notes) bl::ListUtils::Add(m_song->GetNoteList(), note, ShouldDelete::No);
    for (const auto& [track, name] : tracksNamed) track->SetName(name);
    for (const auto& [stave, name] : stavesNamed) stave->SetName(name);
    SongSettings& settings = m_song->GetSettings();
    for (auto text : {&SongSettings::title, &SongSettings::composer, &SongSettings::copyright}) {
        if (m_texts.*text) settings.*text = m_texts.*text;
    }
    m_chunk = {};
}

} // namespace qs
