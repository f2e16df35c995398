/*
 * Turns the bytes of a song image into a new song, with the revision in the header deciding which
 * records are present and how they are laid out. LoadFile fetches the bytes and LoadImage runs the
 * load in the order the data is stored: texts, song record, division, staves, tempo list, tracks.
 * Ticks pass through m_scale in ReadTick, so a stored division has to be read before the records
 * that hold ticks. Damage is either noted and read past, or thrown as DamagedFile and caught in
 * LoadImage; both ways the result is not ok.
 */
#include "qscore/io/qs2filereader.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/stringtable.h"
#include "qscore/base/listkey.h"
#include "qscore/base/standardpaper.h"
#include "qscore/base/stavetitleposition.h"
#include "qscore/context/filter.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/context/viewstateof.h"
#include "qscore/io/bytereader.h"
#include "qscore/io/fileerrorreport.h"
#include "qscore/io/fontrecord.h"
#include "qscore/io/musicfileimage.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/markings/markingfactory.h"
#include "qscore/objects/notepitchlimits.h"
#include "qscore/objects/scoreobjectptr.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/songnumbering.h"
#include "qscore/song/track.h"
#include "qscore/song/undorecordingpause.h"

namespace qs::io {
namespace sf = songformat;

namespace {

// The first twenty words of a song record; a field the record ends before
// keeps the value it has.
struct SongRecordWords {
    SongRecordWords(ByteReader& body, std::size_t recordLength) : length(recordLength)
    {
        // Reading through the reference moves the caller's reader on by forty bytes, to where the
        // custom bar numbers start.
        for (auto& word : words) word = body.S16();
    }
    // Offsets count bytes, not words: a record of 27 bytes has the word at 24 (26 <= 27) but not
    // the one at 26 (28 > 27).
    bool Has(std::size_t offset) const { return offset + 2 <= length; }
    // Takes an even offset below 40, so 26 is words[13]. Ask Has first, as the array is filled
    // whatever the record's length.
    int At(std::size_t offset) const { return words[offset / 2]; }

    std::size_t length;
    std::array<int, 20> words{};
};

void ApplyBarNumbering(SongNumbering& numbering, ByteReader body, const SongRecordWords& words)
{
    const auto has = [&](std::size_t offset) { return words.Has(offset); };
    const auto at = [&](std::size_t offset) { return words.At(offset); };
    if (has(26)) numbering.startBarNumber = at(26);
    if (has(28)) numbering.showLeftBarLine = at(28) != 0;
    if (has(30)) numbering.showRightBarLine = at(30) != 0;
    if (has(32)) numbering.numberFromBar = at(32);
    if (has(34)) {
        // A stored type outside 0 to 4 is read as None, so the cast sees only that range.
        numbering.barNumberType = at(34) >= 0 && at(34) <= 4 ? static_cast<BarNumberType>(at(34)) : BarNumberType::None;
    }
    if (has(36)) numbering.barNumberInterval = at(36);
    if (has(38)) numbering.startPageNumber = at(38);
    // The text takes what the record has left after its twenty words: with a length of 60, no more
    // than 20 bytes.
    if (words.length > 40) {
        numbering.customBarNumbers = body.TextField(std::min<std::size_t>(sf::kTextFieldSize, words.length - 40));
    }
}

// Thrown where damage leaves nothing after it that can be trusted.
struct DamagedFile {};

StaveTitlePosition TitlePositionFromFile(int value)
{
    switch (value) {
    case 0:
        return StaveTitlePosition::Disabled;
    case 1:
        return StaveTitlePosition::Above;
    case 2:
        return StaveTitlePosition::Below;
    // Every other number, negative ones included, counts as left and is not treated as damage.
    default:
        return StaveTitlePosition::Left;
    }
}

} // namespace

QS2FileReader::QS2FileReader(IQSContext* context, std::string displayName)
    : m_context(context),
      m_displayName(std::move(displayName))
{}

int QS2FileReader::Error(int /*code*/, const std::string& first, const std::string& second)
{
    // The report is built at each call, so it uses the user interaction set at that moment.
    return FileErrorReport(m_context, m_userInteraction, "loading")(first, second);
}

LoadResult QS2FileReader::LoadFile(const std::filesystem::path& path, const SongFactory& makeSong, Bar bar, Tick tick,
                                   bool relativeToBar, const Filter* filter)
{
    const auto image = ReadMusicFileImage(path);
    if (!image) return Refused(image.error().text);
    auto result = LoadImage(*image, makeSong, bar, tick, relativeToBar, filter);
    // The path goes in front after the result has copied the bare text, so GetDamage names the
    // file and the result's failure does not.
    if (m_damaged) m_damage = path.string() + ": " + m_damage;
    return result;
}

LoadResult QS2FileReader::LoadImage(std::span<const std::uint8_t> image, const SongFactory& makeSong, Bar bar,
                                    Tick tick, bool relativeToBar, const Filter* filter)
{
    const auto config = m_context ? m_context->Services().GetConfig() : nullptr;
    // The limits belong to no single reader: each load sets them again, even one that is refused
    // further down.
    NotePitchLimits::Set(config ? config->GetInt("Limits.LowestPitch", sf::kLowestKeptPitch) : sf::kLowestKeptPitch,
                         config ? config->GetInt("Limits.HighestPitch", sf::kHighestKeptPitch) : sf::kHighestKeptPitch);
    // Damage, counts and staves of an earlier load are not cleared here, so one reader serves one
    // load.
    m_tickOffset = tick;
    m_bar = bar;
    m_relativeToBar = relativeToBar;
    m_filter = filter;

    ByteReader in(image);
    int revision = 0;
    const auto header = in.Take(sf::kHeaderSize);
    // The magic may end at a zero or fill the header: without a zero, the search gives the end and
    // the whole header is compared.
    const auto nul = std::ranges::find(header, std::uint8_t{0});
    if (std::string_view(reinterpret_cast<const char*>(header.data()),
                         static_cast<std::size_t>(nul - header.begin())) == sf::kMagic) {
        revision = in.U8();
    }
    QS_LOG(info) << "loading file with revision " << revision;
    QS_LOG(info) << "PreferDrumHead " << (config ? config->GetBool("BugFix.PreferDrumHead", true) : true);
    if (revision < sf::kOldestRevision || revision > sf::kNewestRevision) {
        QS_LOG(error) << "attempting to load file with invalid revision " << revision;
        // A header without the magic leaves the revision at 0, which is told apart here from a
        // song file of a revision out of range.
        if (revision == 0) return Refused("the file is not a song file");
        return Refused(fmt::format("the file is of song-file revision {}, which this program does not read", revision));
    }
    m_revision = revision;
    m_song = makeSong();
    if (!m_song) return Refused("no song could be made to read it into");
    // The song's own crotchet length, which is the division the writer stores.
    m_crotchet = m_song->GetCrotchetDuration();
    // Revisions below 25 store no division, so this scale holds for their whole load; later ones
    // replace it below.
    m_scale = TickScale::For(m_crotchet, sf::kOldDivision);

    // Undo recording stays off for the whole load: the song is new, and the
    // caller opens, merges or pastes it as one step.
    const UndoRecordingPause undoPause(UndoManagerOf(m_context));
    try {
        // The oldest revision skips ReadStaveList below, so its staves are made before anything is
        // read.
        if (m_revision == sf::kOldestRevision) ReadDefaultStaves();
        ReadSongTexts(in);
        if (m_revision >= 37) ReadSongRecord(in);
        if (m_revision >= 25) {
            const int division = in.U16();
            CheckStream(in);
            if (division == 0) {
                QS_LOG(error) << "refused a song file whose division is 0";
                Error(0, LoadProgramString(kLoadFileId), LoadProgramString(kInvalidEventId));
                m_damage = "the file's tick division is 0";
                // Unlike damage found further on, this returns no song at all.
                return Refused(m_damage);
            }
            m_scale = TickScale::For(m_crotchet, division);
        }
        // Revision 25 stores both words, the division and then this tempo. A tempo of 0 adds no
        // object.
        if (m_revision <= 25) {
            const int tempo = in.U16();
            CheckStream(in);
            if (tempo > 0) {
                AddToSong(markingfactory::MakeTempo(ObjectServices(), tempo), nullptr);
            }
        }
        if (m_revision == sf::kOldestRevision) {
            ReadOldGlobalList(in);
        } else {
            if (m_revision >= 47) ReadFonts(in);
            ReadStaveList(in);
            ReadTempoList(in);
        }
        // These objects stand ahead of the tracks and belong to none, hence the null track.
        if (m_revision >= 68) ReadObjectList(in, nullptr);
        ReadTracks(in);
    } catch (const DamagedFile&) {
        // Only the reading stops: what was read stays in the song, and the closing steps below
        // still run on it.
        QS_LOG(error) << "song file damaged: " << m_damage;
    }
    FileConnectors();
    if (!m_keepsNewStaveSigns) DropNewStaveSigns();
    // Locking comes last, once the connectors are filed and the unwanted signs are gone.
    for (const auto& track : m_tracksToLock) track->SetEditable(false);
    return Result();
}

LoadResult QS2FileReader::Refused(std::string why)
{
    LoadResult result;
    result.counts = m_counts;
    result.failure = std::move(why);
    return result;
}

LoadResult QS2FileReader::Result()
{
    // A damaged file is refused whole: what was read of it comes back only to be looked at.
    LoadResult result{.song = m_song, .counts = m_counts, .ok = !m_damaged, .repaired = m_repaired};
    if (m_damaged) {
        result.failure = m_damage;
    } else {
        // Definitions go back only with a whole load, so none are taken over from a damaged file.
        result.definitions = m_definitions;
    }
    return result;
}

void QS2FileReader::ReadSongTexts(ByteReader& in)
{
    std::array<std::string, 6> texts;
    if (m_revision < 36) {
        texts[0] = in.TextField(sf::kOldTitleFieldSize);
    } else {
        const std::size_t count = m_revision >= 67 ? 6 : 5;
        for (std::size_t i = 0; i < count; ++i) texts[i] = in.TextField(sf::kTextFieldSize);
    }
    CheckStream(in);
    // The filter is asked only after the fields are read: passing over them unread would leave the
    // reader inside the texts instead of at the next record.
    if (!m_context || !PassesFlag(Filter::SongTexts)) return;
    SongSettings& settings = m_song->GetSettings();
    settings.title = texts[0];
    settings.composer = texts[1];
    settings.userString1 = texts[2];
    settings.userString2 = texts[3];
    settings.userString3 = texts[4];
    settings.copyright = texts[5];
}

void QS2FileReader::ReadSongRecord(ByteReader& in)
{
    const std::size_t length = m_revision >= 66 ? in.U16() : sf::OldSongRecordSize(m_revision);
    // The whole record is taken out of the stream at once, so the next read starts after it
    // however few of its fields are used.
    ByteReader body = in.Sub(length);
    CheckStream(in);
    ApplySongRecord(body, length);
}

void QS2FileReader::ApplySongRecord(ByteReader body, std::size_t length)
{
    if (!m_context) return;
    const SongRecordWords words(body, length);
    const auto has = [&](std::size_t offset) { return words.Has(offset); };
    const auto at = [&](std::size_t offset) { return words.At(offset); };
    // Older files stored the staff space in units five times larger; a file
    // that stores none leaves the program's staff space as it is.
    const int lineGapScale = m_revision < 43 ? 5 : 1;
    SongSettings& settings = m_song->GetSettings();
    // A stored 4 gives a line gap of 20 in revision 42 and of 4 in revision 43.
    if (has(0) && at(0) > 0) settings.lineGap = at(0) * lineGapScale;
    if (has(2) && at(2) > 0) settings.widthFactor = at(2);
    const auto config = m_context->Services().GetConfig();
    if (has(4) && (!config || config->GetInt("Files.ReadDivisionSetting", 1) != 0)) {
        // From revision 52 the word counts divisions in a crotchet, before that it is a length in
        // 192nds of one. With a crotchet of 480, a new file's 4 gives 480 / 4 = 120 ticks and an
        // old file's 48 gives 480 * 48 / 192 = 120. A new file's 0 is read as 1; an old file's 0
        // gives no ticks and is left out below.
        const long long ticks =
            m_revision >= 52 ? m_crotchet / std::max(1, at(4)) : static_cast<long long>(m_crotchet) * at(4) / 192;
        // A division of no ticks would divide by zero wherever the ruler is drawn.
        if (ticks > 0) settings.ticksPerDivision = static_cast<Tick>(ticks);
    }
    if (m_revision >= 38 && has(6)) settings.staveTitlePosition = TitlePositionFromFile(at(6));
    // The word at 24 is the last one used here, so its presence vouches for those from 12 on.
    if (m_revision >= 44 && has(24)) {
        settings.currentPage = at(12);
        // A page of no size would show nothing at all: the page stays as it is.
        if (at(14) > 0 && at(16) > 0) {
            const geom::Size<int> kept{at(16) * sf::kPageUnitsPerMillimetre, at(14) * sf::kPageUnitsPerMillimetre};
            // The file keeps whole millimetres: a standard paper comes back as itself.
            const auto standard = StandardPaperNear(kept);
            // The margins are stored as top, bottom, left, right, not in the order of the members.
            // They are the file's own even where the size is replaced by a standard one.
            settings.paper = SongSettings::Paper{
                .size = standard ? standard->size : kept,
                .left = at(22) * sf::kPageUnitsPerMillimetre,
                .top = at(18) * sf::kPageUnitsPerMillimetre,
                .right = at(24) * sf::kPageUnitsPerMillimetre,
                .bottom = at(20) * sf::kPageUnitsPerMillimetre,
            };
        }
    }
    if (m_revision >= 66) ApplyBarNumbering(m_song->GetNumbering(), body, words);
}

void QS2FileReader::ReadFonts(ByteReader& in)
{
    // One length, stored once, serves both font records.
    const std::size_t length = in.U16();
    ByteReader staveFont = in.Sub(length);
    ByteReader tabFont = m_revision >= 57 ? in.Sub(length) : ByteReader({});
    // Checked before either font is decoded, so a record cut short changes no setting.
    CheckStream(in);
    if (!m_context) return;
    m_song->GetSettings().staveFont = ReadFontRecord(staveFont);
    if (m_revision >= 57) m_song->GetSettings().tabFont = ReadFontRecord(tabFont);
}

Tick QS2FileReader::ReadTick(ByteReader& in)
{
    // Revisions below 30 hold 16 unsigned bits. The sum is kept in 64 bits, so that a tick past
    // the limit shows as one instead of wrapping round.
    const std::int64_t stored = m_revision >= 30 ? in.S32() : in.U16();
    // The offset is already in the song's ticks and is added after scaling: with a crotchet of
    // 480, a file division of 192 and an offset of 960, a stored 96 becomes 240 + 960 = 1200.
    std::int64_t tick = m_scale.Apply(stored) + m_tickOffset;
    if (m_relativeToBar) tick += BarStart();
    // Past the last tick a list key holds, an object would be filed before the
    // song's start: it is kept at that tick and the file reported damaged.
    if (tick > kLastKeyedTick) NoteDamage("tick " + std::to_string(tick) + " past the last a song can hold");
    // A sum below 0 is raised to 0 without being noted as damage.
    return KeyableTick(std::max<std::int64_t>(tick, 0));
}

Tick QS2FileReader::BarStart()
{
    // The bar's start moves only when the time signatures read so far change.
    const auto& globalList = m_song->GetGlobalList();
    // The start worked out before is good for as long as the global list keeps its size; an added
    // entry makes it be worked out again.
    if (m_barStart && m_barStartListSize == globalList.size()) return *m_barStart;
    const auto config = m_context ? m_context->Services().GetConfig() : nullptr;
    const int numerator = config ? config->GetInt("Defaults.TimeSig.Numerator", 4) : 4;
    const int denominator = config ? config->GetInt("Defaults.TimeSig.Denominator", 4) : 4;
    m_barStart = BarToTick(globalList, m_bar, m_crotchet, numerator, denominator);
    m_barStartListSize = globalList.size();
    return *m_barStart;
}

std::shared_ptr<Stave> QS2FileReader::CurrentStave() const
{
    const auto* state = ViewStateOf(m_context);
    // The view state holds the stave weakly, so a stave that is gone comes back as null too.
    return state != nullptr ? state->current.stave.lock() : nullptr;
}

std::shared_ptr<Stave> QS2FileReader::StaveByNumber(int number)
{
    // Here the stored number is not looked at, so one past the table is no damage.
    if (m_filter != nullptr && m_filter->Has(Filter::UseCurrentStave)) return CurrentStave();
    if (number < 0 || static_cast<std::size_t>(number) >= m_staves.size()) {
        NoteDamage("stave number " + std::to_string(number) + " past the stave table");
        return nullptr;
    }
    // An entry that no stave was put in is null and notes no damage, so a caller has to test the
    // result even for a number in range.
    return m_staves[static_cast<std::size_t>(number)];
}

NotePitch QS2FileReader::StoredPitch(int value) const
{
    // Files up to that revision hold pitches raised by a fixed offset, which is taken off here.
    return m_revision <= sf::kLastRaisedPitchRevision ? value - sf::kRaisedPitchOffset : value;
}

bool QS2FileReader::PassesFlag(int flag) const
{
    // Without a filter everything passes, here and in the two tests below.
    return m_filter == nullptr || m_filter->Has(static_cast<Filter::Flag>(flag));
}

bool QS2FileReader::PassesNoteFilter() const
{
    return m_filter == nullptr || m_filter->PassesChannelEvent(Filter::NoteOnOff);
}

bool QS2FileReader::PassesStaveScopeAnd(int flag) const
{
    // With a filter, both the stave scope and the flag are required.
    return m_filter == nullptr || (m_filter->HasStaveScope() && m_filter->Has(static_cast<Filter::Flag>(flag)));
}

void QS2FileReader::AddToSong(const std::shared_ptr<MusicObjectImpl>& object, const char* countKey)
{
    m_song->AddToList(AsPersistable(object));
    // A null key files the object uncounted, as for the single tempo word of old files.
    if (countKey != nullptr) Count(countKey);
}

void QS2FileReader::NoteDamage(const std::string& what)
{
    // Only the first damage is kept and shown to the user; later ones go to the log alone, so a
    // file with many bad records raises one report.
    if (!m_damaged) {
        m_damaged = true;
        m_damage = what;
        Error(0, LoadProgramString(kLoadFileId), LoadProgramString(kInvalidEventId));
    }
    QS_LOG(error) << "damaged song file: " << what;
}

void QS2FileReader::Damaged(const std::string& what)
{
    // The damage is noted before the throw, as the handler in LoadImage logs m_damage.
    NoteDamage(what);
    throw DamagedFile{};
}

void QS2FileReader::CheckStream(const ByteReader& in)
{
    // Called after a group of reads and before their values are used, so that one test covers the
    // whole group.
    if (in.Failed()) Damaged("the file ends inside a record");
}

ScoreServices QS2FileReader::ObjectServices() const
{
    // The song is passed as it stands at the call, so this has to come after LoadImage has made
    // it.
    return ScoreServices{m_song, m_context->Services().GetNotifier(), UndoManagerOf(*m_context),
                         &m_context->Services().GetControlFlagsStore(), m_context->Services().GetScoreSettings()};
}

} // namespace qs::io
