/*
 * Builds the complete bytes of a song file in memory, then hands them to SafeFileWriter. SaveFile
 * calls SaveImage, which stores the song, settings, filter, start tick and revision in members,
 * and the section writers read these while appending to one ByteWriter. Their call order is the
 * file's layout. A writer that meets something the format can't hold calls Refuse and carries on;
 * SaveImage looks at m_failure afterwards and drops the bytes. The link numbering is reset once
 * per save and runs on from the extras into the tracks.
 */
#include "qscore/io/qs2filewriter.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/safefilewriter.h"
#include "qscore/base/listkey.h"
#include "qscore/base/stavetitleposition.h"
#include "qscore/context/filter.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/io/bytewriter.h"
#include "qscore/io/fontrecord.h"
#include "qscore/io/recordflags.h"
#include "qscore/io/settingstowrite.h"
#include "qscore/io/songformat.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysigutils.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/songnumbering.h"
#include "qscore/song/track.h"

namespace qs::io {
namespace sf = songformat;

namespace {

// Page sizes are kept in 1/50 mm; the file holds whole millimetres.

// The ruler's divisions per crotchet, as the file counts them. A division
// longer than a crotchet (a minim, while the divisions follow the note
// chosen) has none to count: it is stored as one, which is what a reader
// makes of none, so that the song saved again gives the very same bytes.
int FileDivisions(Tick crotchet, Tick ticksPerDivision)
{
    // The inner max guards the division against a zero or negative length. With a crotchet of 480,
    // 120 ticks per division give 4, while 960 give 0, which the outer max raises to 1.
    return static_cast<int>(std::max<Tick>(1, crotchet / std::max<Tick>(1, ticksPerDivision)));
}

// The title position as the file numbers it: 0 Disabled, 1 Above, 2 Below, 3 Left.
int FileTitlePosition(StaveTitlePosition position)
{
    switch (position) {
    case StaveTitlePosition::Above:
        return 1;
    case StaveTitlePosition::Below:
        return 2;
    case StaveTitlePosition::Left:
        return 3;
    case StaveTitlePosition::Disabled:
        // Leaves the switch for the 0 below, which also serves a value outside the enumeration.
        break;
    }
    return 0;
}

// Buckets a list's objects by owner (track or stave) in one pass, each bucket
// in the list's order, so that writing per owner never walks the list again.
template <class List, class Owner>
std::unordered_map<const void*, std::vector<const MusicObjectImpl*>> ByOwner(const List& list, Owner owner)
{
    std::unordered_map<const void*, std::vector<const MusicObjectImpl*>> buckets;
    for (const auto& entry : list) {
        const auto& object = [&]() -> const auto&
        {
            // Map-like lists yield pairs, plain ones the pointer itself. The lambda returns a
            // reference, so neither case copies the smart pointer.
            if constexpr (requires { entry.second; }) {
                return entry.second;
            } else {
                return entry;
            }
        }
        ();
        // A null entry, or one that isn't a MusicObjectImpl, fails the cast and is left out, as is
        // an object without an owner. Buckets hold bare pointers, so they are good only while the
        // list keeps its objects.
        if (const auto* impl = dynamic_cast<const MusicObjectImpl*>(object.get())) {
            if (const void* key = owner(*impl)) buckets[key].push_back(impl);
        }
    }
    return buckets;
}

// The address serves only as a key. A lookup must start from the same pointer type that GetTrack
// yields, since another base of the same object may have a different address.
const void* TrackOf(const MusicObjectImpl& object) { return object.GetTrack().get(); }

const void* StaveOf(const MusicObjectImpl& object) { return object.GetStave().get(); }

} // namespace

// The context may be null: the writers that need settings test for it and write blank or default
// fields instead.
QS2FileWriter::QS2FileWriter(IQSContext* context, std::string displayName)
    : m_context(context),
      m_displayName(std::move(displayName))
{}

// The image is finished before the path is touched, so a refused song leaves a file already there
// as it was. Either kind of failure leaves its reason in m_failure.
bool QS2FileWriter::SaveFile(ISong* song, const std::filesystem::path& path, Tick from, int revision, bool wholeSong,
                             const Filter* filter)
{
    const auto image = SaveImage(song, from, revision, wholeSong, filter);
    if (!image) {
        QS_LOG(error) << "refused to save " << path.string() << ": " << m_failure;
        return false;
    }
    const auto written = SafeFileWriter::Write(path, [&](std::ostream& stream) {
        stream.write(reinterpret_cast<const char*>(image->data()), static_cast<std::streamsize>(image->size()));
    });
    if (!written) {
        m_failure = written.error().text;
        QS_LOG(error) << "saving " << path.string() << " failed: " << m_failure;
    }
    return written.has_value();
}

std::optional<std::vector<std::uint8_t>> QS2FileWriter::SaveImage(ISong* song, Tick from, int revision, bool wholeSong,
                                                                  const Filter* filter)
{
    m_failure.clear();
    if (song == nullptr || revision < sf::kOldestRevision || revision > sf::kNewestRevision) {
        m_failure = "no song file of that revision can be written";
        return std::nullopt;
    }
    m_song = song;
    // Taken once, so that the texts, the song record and the fonts all come from the same
    // settings. Without a context m_settings keeps its old content, so check m_context before
    // reading it.
    if (m_context) m_settings = SettingsToWrite(*song, *m_context);
    m_wholeSong = wholeSong;
    m_filter = filter;
    m_from = from;
    m_revision = revision;
    if (!wholeSong) {
        // Marks left from an earlier partial save would bring unwanted staves into this one, so
        // they are cleared before the new selection is marked. WriteStaves relies on these marks.
        song->ClearSelectionMarks();
        song->MarkTracksOfSelection();
        song->MarkStavesOfSelection();
    }
    std::vector<std::uint8_t> bytes;
    ByteWriter out(bytes);
    WriteHeader(out);
    WriteSongTexts(out);
    WriteSongRecord(out);
    out.U16(static_cast<unsigned>(song->GetCrotchetDuration()));
    WriteFonts(out);
    WriteStaves(out);
    WriteTempoList(out);
    // A writer used twice would otherwise start with the entries of the previous song. Numbering
    // begins at 1 because a counter of 0 means the indices have run out.
    m_linkIndex.clear();
    m_writtenNotes.clear();
    m_linkCounter = 1;
    WriteExtras(out);
    if (m_linkCounter == 0) Refuse("the song has more connectors than a song file can index");
    if (m_failure.empty()) WriteTracks(out);
    if (!m_failure.empty()) return std::nullopt;
    return bytes;
}

void QS2FileWriter::WriteHeader(ByteWriter& out) const
{
    out.TextField(sf::kMagic, 14);
    const auto config = m_context ? m_context->Services().GetConfig() : nullptr;
    // The word is 1 only when the flag is on and the number is exactly 8; a missing context or
    // configuration gives 0.
    const bool marked =
        config && config->GetBool("Debug.Ondrel", false) && config->GetInt("Debug.WriteFileVersion", 0) == 8;
    out.U16(marked ? 1 : 0);
    out.Zeros(4);
    out.U8(static_cast<unsigned>(m_revision));
}

void QS2FileWriter::WriteSongTexts(ByteWriter& out) const
{
    if (!m_context) {
        // Blank space of the same size as the six texts keeps what follows at its usual offset.
        out.Zeros(6 * sf::kTextFieldSize);
        return;
    }
    const SongSettings& s = m_settings;
    for (const auto& text : {*s.title, *s.composer, *s.userString1, *s.userString2, *s.userString3, *s.copyright}) {
        out.TextField(text, sf::kTextFieldSize);
    }
}

void QS2FileWriter::WriteSongRecord(ByteWriter& out) const
{
    out.U16(sf::kSongRecordLength);
    // Measured after the length word, so the padding below counts the record's own bytes only.
    const std::size_t start = out.Size();
    const auto crotchet = m_song->GetCrotchetDuration();
    if (m_context) {
        const SongSettings& s = m_settings;
        out.S16(*s.lineGap);
        out.S16(*s.widthFactor);
        out.S16(FileDivisions(crotchet, *s.ticksPerDivision));
        out.S16(FileTitlePosition(*s.staveTitlePosition));
        out.Zeros(4);
        out.S16(*s.currentPage);
        const SongSettings::Paper& paper = *s.paper;
        for (const int value : {paper.size.cy, paper.size.cx, paper.top, paper.bottom, paper.left, paper.right}) {
            // Height goes before width. Division drops the fraction: at 50 units to the
            // millimetre, 14850 and 14899 both give 297.
            out.S16(value / sf::kPageUnitsPerMillimetre);
        }
    }
    // With a context the fields above already take 14 + 12 = 26 bytes and nothing is added.
    // Without one this fills the whole stretch, so the numbering starts at the same offset either
    // way.
    out.PadTo(start + 26);
    const SongNumbering& numbering = m_song->GetNumbering();
    out.S16(numbering.startBarNumber);
    out.U16(numbering.showLeftBarLine ? 1 : 0);
    out.U16(numbering.showRightBarLine ? 1 : 0);
    out.S16(numbering.numberFromBar);
    out.S16(static_cast<int>(numbering.barNumberType));
    out.S16(numbering.barNumberInterval);
    out.S16(numbering.startPageNumber);
    out.TextField(numbering.customBarNumbers, sf::kTextFieldSize);
}

void QS2FileWriter::WriteFonts(ByteWriter& out) const
{
    out.U16(sf::kFontRecordSize);
    WriteFontRecord(out, m_context ? *m_settings.staveFont : LogFont{});
    WriteFontRecord(out, m_context ? *m_settings.tabFont : LogFont{});
}

void QS2FileWriter::WriteStaves(ByteWriter& out)
{
    const auto& keySigList = m_song->GetKeySigList();
    const auto byStave = ByOwner(keySigList, StaveOf);
    for (const auto& stave : m_song->GetStaves()) {
        if (!stave) continue;
        // A partial save also takes staves that aren't selected themselves but were marked in
        // SaveImage.
        const bool written = m_wholeSong || IsSelected(*stave) || stave->GetSelectionMark() != 0;
        if (!written) continue;
        out.U16(sf::kStaveOpening);
        const std::size_t start = out.Size();
        out.TextField(stave->GetName(), sf::kNameFieldSize);
        out.S16(stave->GetSpaceAbove());
        out.S16(stave->GetSpaceBelow());
        out.U16(stave->GetJoinToLast() ? 1 : 0);
        out.U16(stave->GetBraceToLast() ? 1 : 0);
        out.U16(static_cast<unsigned>(stave->GetBraceType()));
        // The mask clears bit 0 whatever the encoder returned; printability goes into the next
        // word.
        out.U16(EncodeRecordFlags(stave->GetAccidental(), stave->IsVisible(), stave->IsEditable()) & ~1u);
        out.U16(stave->IsPrintable() ? 1 : 0);
        // Valid numbers run from 0 to kStaveTableSize - 1. The negative test comes first because
        // the cast would turn -1 into a huge value. The number stored is the stave's own, not its
        // place among the staves written, so a partial save can have gaps.
        if (stave->GetNumber() < 0 || static_cast<std::size_t>(stave->GetNumber()) >= sf::kStaveTableSize) {
            Refuse(fmt::format("the song has more staves than the {} a song file can hold", sf::kStaveTableSize));
        }
        out.U16(static_cast<unsigned>(stave->GetNumber()));
        // The result may be empty or hold a null pointer, hence the double test; both are stored
        // as clef type 0.
        const auto clef = bl::KeySigUtils::ClefForTick(keySigList, 0, stave.get());
        out.U16(clef && *clef ? static_cast<unsigned>((*clef)->GetClefType()) : 0);
        out.U16(stave->IsClefHidden() ? 1 : 0);
        out.U16(stave->AreLinesHidden() ? 1 : 0);
        out.PadTo(start + sf::StaveRecordSize(sf::kNewestRevision));
        if (const auto found = byStave.find(stave.get()); found != byStave.end()) {
            for (const auto* object : found->second) SaveClefOrKeySig(out, *object);
        }
        // Ends this stave's clefs and key signatures; the one after the loop ends the staves.
        out.U16(sf::kEndOfList);
    }
    out.U16(sf::kEndOfList);
}

void QS2FileWriter::WriteTempoList(ByteWriter& out)
{
    for (const auto& [key, object] : m_song->GetGlobalList()) {
        if (const auto* impl = dynamic_cast<const MusicObjectImpl*>(object.get())) SaveTimeAndTempo(out, *impl);
    }
    out.U16(sf::kEndOfList);
}

void QS2FileWriter::WriteExtras(ByteWriter& out)
{
    const auto byTrack = ByOwner(m_song->GetExtrasList(), TrackOf);
    for (const auto& track : m_song->GetTracks()) {
        if (!track) continue;
        const bool written = m_wholeSong || m_song->GetSelectList().IsSelected(track.get()) || track->GetSaveFlag();
        const auto found = byTrack.find(track.get());
        // A track without extras leaves no trace here: there is no opening per track, just one end
        // mark after the extras of them all.
        if (!written || found == byTrack.end()) continue;
        for (const auto* object : found->second) SaveNote(out, *object);
    }
    out.U16(sf::kEndOfList);
}

// Unlike the extras, track records are written for unselected tracks too. Each record is followed
// by the track's notes, then its texts, under one shared end mark. Nothing closes the last track,
// as it ends the file.
void QS2FileWriter::WriteTracks(ByteWriter& out)
{
    const auto notesByTrack = ByOwner(m_song->GetNoteList(), TrackOf);
    const auto textsByTrack = ByOwner(m_song->GetTextList(), TrackOf);
    for (const auto& track : m_song->GetTracks()) {
        if (!track) continue;
        const std::size_t start = out.Size();
        out.TextField(track->GetName(), sf::kNameFieldSize);
        out.U16(static_cast<unsigned>(track->GetChannel()));
        out.TextField(track->GetInstrumentName(), sf::kInstrumentFieldSize);
        out.U32(static_cast<std::uint32_t>(track->GetColour()));
        out.U16(track->GetStatus());
        out.U16(static_cast<unsigned>(track->GetVelocity()));
        out.U16(static_cast<unsigned>(track->GetPatch()));
        out.S16(track->GetPitchOffset());
        // Visible is 1, editable 4 and printable 8, with 2 left unset: a visible, printable track
        // that can't be edited gives 9.
        out.U16((track->IsVisible() ? 1u : 0u) | (track->IsEditable() ? 4u : 0u) | (track->IsPrintable() ? 8u : 0u));
        out.PadTo(start + sf::TrackRecordSize(sf::kNewestRevision));
        for (const auto* buckets : {&notesByTrack, &textsByTrack}) {
            if (const auto found = buckets->find(track.get()); found != buckets->end()) {
                for (const auto* object : found->second) SaveNote(out, *object);
            }
        }
        out.U16(sf::kEndOfList);
    }
}

void QS2FileWriter::WriteTick(ByteWriter& out, Tick tick) const
{
    // Ticks are stored relative to the start of the save, and earlier ones land on 0: from 1920,
    // tick 2400 becomes 480 and tick 1000 becomes 0. The subtraction is done in 64 bits to leave
    // room for the difference.
    const std::int64_t written = std::max<std::int64_t>(0, std::int64_t{tick} - m_from);
    // The reader refuses a file with a tick past the last a list key holds.
    if (written > kLastKeyedTick) {
        Refuse(
            fmt::format("it holds music at tick {}, past the last tick a song can hold ({})", written, kLastKeyedTick));
    }
    out.S32(static_cast<std::int32_t>(KeyableTick(written)));
}

void QS2FileWriter::Refuse(std::string why) const
{
    // Keeps the first reason, since writing goes on after a refusal and later ones may follow.
    if (m_failure.empty()) m_failure = std::move(why);
}

std::uint16_t QS2FileWriter::TakeLinkIndex(int id)
{
    const std::uint16_t index = m_linkCounter;
    // An id taken again gets a fresh index, which replaces the earlier one in the map.
    m_linkIndex.insert_or_assign(id, index);
    // Once the counter has wrapped to 0 it stays there, so SaveImage can notice; counting on would
    // hand out used indices again. kNoLink is stepped over because it can't double as a real
    // index.
    if (m_linkCounter != 0) {
        ++m_linkCounter;
        if (m_linkCounter == sf::kNoLink) ++m_linkCounter;
    }
    return index;
}

bool QS2FileWriter::IsSelected(const MusicObjectImpl& object) const
{
    // A whole-song save counts everything as selected without asking the list. The cast passes the
    // ISelectable part of the object, whose address may differ from the object's own.
    return m_wholeSong || m_song->GetSelectList().IsSelected(static_cast<const ISelectable*>(&object));
}

bool QS2FileWriter::PassesFlag(int flag) const
{
    // No filter lets everything through.
    return m_filter == nullptr || m_filter->Has(static_cast<Filter::Flag>(flag));
}

bool QS2FileWriter::PassesNoteFilter() const
{
    return m_filter == nullptr || m_filter->PassesChannelEvent(Filter::NoteOnOff);
}

} // namespace qs::io
