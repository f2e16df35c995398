// The object records and list entries of the binary song writer.
#include <algorithm>

#include "common/logger.h"
#include "common/utf8cut.h"
#include "qscore/base/names/keysignames.h"
#include "qscore/base/objectkinds.h"
#include "qscore/context/filter.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/iqscontext.h"
#include "qscore/io/bytewriter.h"
#include "qscore/io/curverecord.h"
#include "qscore/io/fontrecord.h"
#include "qscore/io/ornamentglyphwidth.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/recordflags.h"
#include "qscore/io/songformat.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/guitartab.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/numberedregion.h"
#include "qscore/markings/ornament.h"
#include "qscore/markings/regionimpl.h"
#include "qscore/markings/text.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/objects/eventimpl.h"
#include "qscore/objects/note.h"
#include "qscore/objects/symbol.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"

namespace qs::io {
namespace sf = songformat;

namespace {

// The duration is stored as an unsigned 16-bit word.
constexpr std::uint16_t kMaxDuration = 0xFFFF;
// The lyric counterpart of the text record's allowance: the longest lyric is 32767 - 62 = 32705
// bytes, which makes a record of 65534 bytes.
constexpr std::size_t kLyricFixedWords = 62;
// The longest lyric whose record length still fits the 16-bit length word.
constexpr std::size_t kMaxLyricBytes = 0xFFFF / 2 - kLyricFixedWords;

// Spelled out case by case so that the stored codes do not depend on the enum's own values.
// Invalid, or a value outside the enum, becomes 0xFFFF.
std::uint16_t AccentCode(Accent accent)
{
    switch (accent) {
    case Accent::None:
        return 0;
    case Accent::Staccato:
        return 1;
    case Accent::Staccatissimo:
        return 2;
    case Accent::Martelato:
        return 3;
    case Accent::Tenuto:
        return 4;
    case Accent::Marcato:
        return 5;
    case Accent::Invalid:
        break;
    }
    return 0xFFFF;
}

// Left, Centred and Right as the file stores them.
std::uint16_t AlignmentCode(int alignment) { return alignment == 1 ? 6 : alignment == 2 ? 2 : 0; }

} // namespace

// Picks the record writer from the table of kinds by class number and hands it this writer. Only
// the selection is tested here; the filter is left to the Save methods for the single kinds, since
// each kind answers to its own flag.
void QS2FileWriter::SaveNote(ByteWriter& out, const MusicObjectImpl& object)
{
    if (!IsSelected(object)) return;
    if (object.GetObjectType() == ObjectType::Jump) {
        QS_LOG(error) << "unexpected object type Jump found while saving file";
        return;
    }
    // A kind of the global list is an entry of the tempo list, never a track's record.
    const ObjectKind* kind = ObjectKinds::ByClassNumber(object.GetClassNumber());
    // An object whose kind is unknown, belongs to the global list or has no record writer is left
    // out without a message.
    if (kind == nullptr || kind->list == kGlobalList || kind->file.write == nullptr) return;
    kind->file.write(*this, out, object);
}

// Writes a fixed-size record, followed by the note's aftertouch points. Connectors have to be
// saved before the notes they join, because the link block can name only those that already have
// an index.
void QS2FileWriter::SaveNoteRecord(ByteWriter& out, const Note& note)
{
    if (!PassesNoteFilter()) return;
    const auto stave = note.GetStave();
    if (!stave) {
        QS_LOG(info) << "cannot save note with no stave";
        return;
    }
    // Keeps a note from being written twice when it is reached more than once. The id is entered
    // only after the filter and stave checks, so a note turned away by them does not count as
    // written.
    if (!m_writtenNotes.insert(note.GetId()).second) return;
    const std::size_t start = out.Size();
    out.U16(static_cast<unsigned>(ObjectType::Note));
    WriteTick(out, note.GetTick());
    out.S16(note.GetPlayTickOffset());
    out.S16(note.GetPlayDurationTickOffset());
    out.S16(note.GetXAdjust());
    out.U16(static_cast<unsigned>(note.GetPitch()));
    Tick duration = note.GetDuration();
    // Only the stored value is clamped, the note itself stays as it is: 70000 is saved as 65535
    // and -5 as 0.
    if (duration > kMaxDuration || duration < 0) {
        QS_LOG(info) << "note duration " << duration << " does not fit a song file; saved as "
                     << std::clamp<Tick>(duration, 0, kMaxDuration);
        duration = std::clamp<Tick>(duration, 0, kMaxDuration);
    }
    out.U16(static_cast<unsigned>(duration));
    out.U16(note.GetVelocity());
    out.U16(note.GetPatch());
    out.U16(note.GetChannel());
    out.U16(AttributeWord(note));
    // The stave number sits in the high byte, so stave 3 is stored as 0x0300.
    out.U16(static_cast<unsigned>(stave->GetNumber()) << 8);
    WriteLinkBlock(out, note);
    // Orientation 1 is stored as 0 and every other value as 1; beams use the same rule.
    out.U16(note.GetOrientation() == 1 ? 0 : 1);
    out.U16(note.IsHeadFlipped() ? 1 : 0);
    out.U16(static_cast<unsigned>(note.GetTripletFlag()));
    out.U16(note.GetGraceType() == 1 ? 1 : 0);
    out.U16(note.GetShowAccidental() ? 1 : 0);
    out.S16(note.GetAccidentalOffset());
    out.U16(AccentCode(note.GetAccent()));
    out.U16(static_cast<unsigned>(note.GetHeadType()));
    out.U16(note.IsTailHidden() ? 1 : 0);
    const bool withAfterTouch = m_filter == nullptr || m_filter->PassesChannelEvent(Filter::AfterTouch);
    const auto& afterTouch = note.GetAfterTouches();
    // The count must match the points that follow the record, so it is 0 when the filter drops
    // aftertouch and stops at 65535, the most its word can hold.
    const std::size_t count = withAfterTouch ? std::min<std::size_t>(afterTouch.size(), 0xFFFF) : 0;
    out.U16(static_cast<unsigned>(count));
    // The padding comes before the points, which start right after the fixed size. Each takes 6
    // bytes, a 4-byte tick and a 2-byte pressure, so three points add 18 bytes.
    out.PadTo(start + sf::kFixedRecordSize);
    for (std::size_t i = 0; i < count; ++i) {
        out.S32(afterTouch[i].GetTick());
        out.S16(afterTouch[i].GetPressure());
    }
}

// Writes seven index words, one for each possible link, in the order of the list below. The
// position alone tells which link a word belongs to, so the order is part of the format and an
// absent link still takes its word.
void QS2FileWriter::WriteLinkBlock(ByteWriter& out, const MusicObjectImpl& object) const
{
    const auto& links = object.GetLinks();
    for (const auto* link : {&links.tieLeft, &links.tieRight, &links.slurLeft, &links.slurRight, &links.tripletLeft,
                             &links.tripletRight, &links.beam}) {
        std::uint16_t index = sf::kNoLink;
        // An empty link gives a null pointer here and so keeps kNoLink.
        if (const auto* connector = dynamic_cast<const IPersistable*>(link->get())) {
            // A connector that was not written, because of the filter or the selection, has no
            // entry in the table, and the note is stored as if it had no such link. An index of 0
            // counts as none too; the counter starts at 1.
            if (const auto found = m_linkIndex.find(connector->GetId());
                found != m_linkIndex.end() && found->second != 0) {
                index = found->second;
            }
        }
        out.U16(index);
    }
}

// Both ends of a connector can lead here, so one that already has an index is passed over: having
// an index means its record is written.
void QS2FileWriter::SaveConnector(ByteWriter& out, const TieImpl& connector)
{
    if (!PassesNoteFilter() || m_linkIndex.contains(connector.GetId())) return;
    // When only a selection is saved, a connector needs both of its ends in the file. One with a
    // missing or unselected end is dropped before it takes an index.
    if (!m_wholeSong) {
        const auto& select = m_song->GetSelectList();
        const auto from = std::dynamic_pointer_cast<ISelectable>(connector.GetTieFrom());
        const auto to = std::dynamic_pointer_cast<ISelectable>(connector.GetTieTo());
        if (!from || !to || !select.IsSelected(from) || !select.IsSelected(to)) return;
    }
    const std::size_t start = out.Size();
    const auto kind = connector.GetObjectType();
    out.U16(static_cast<unsigned>(kind));
    // The index is taken only once the record is sure to be written, so no number is spent on a
    // skipped connector. The record carries the index, which is how the link words of notes and
    // ornaments refer to it.
    CurveRecord::Of(connector, TakeLinkIndex(connector.GetId())).Write(out, kind, m_revision);
    out.PadTo(start + sf::kFixedRecordSize);
}

// Follows the same rules as SaveConnector: one record for each beam, an index taken only when it
// is written, and in a partial save only a beam whose notes are all selected.
void QS2FileWriter::SaveBeam(ByteWriter& out, const Beam& beam)
{
    if (!PassesNoteFilter() || m_linkIndex.contains(beam.GetId())) return;
    if (!m_wholeSong && !beam.CheckIfAllNotesSelected(false)) return;
    const std::size_t start = out.Size();
    out.U16(static_cast<unsigned>(ObjectType::Beam));
    out.U16(TakeLinkIndex(beam.GetId()));
    out.U16(static_cast<unsigned>(beam.GetLeftPitch()));
    out.U16(static_cast<unsigned>(beam.GetRightPitch()));
    out.U16(beam.GetOrientation() == 1 ? 0 : 1);
    // Visible is stored as 0, the same value the padding leaves in this place, so a record from an
    // earlier revision does not look hidden.
    if (m_revision >= sf::kHiddenMarksRevision) out.U16(beam.IsVisible() ? 0 : 1);
    out.PadTo(start + sf::kFixedRecordSize);
    QS_LOG(info) << "saving beam";
}

void QS2FileWriter::SaveLyric(ByteWriter& out, const Lyric& lyric) const
{
    if (!PassesFlag(Filter::Lyrics)) return;
    const auto stave = lyric.GetStave();
    if (!stave) {
        QS_LOG(info) << "cannot save lyric with no stave";
        return;
    }
    const std::string_view text = CutUtf8(lyric.GetText(), kMaxLyricBytes);
    // Reserves two bytes for each byte of text, though only one is written; the rest is padding. A
    // lyric of 10 bytes gives 2 * (10 + 62) = 144 bytes and a length word of 142.
    const std::size_t size = 2 * (text.size() + kLyricFixedWords);
    const std::size_t start = out.Size();
    out.U16(static_cast<unsigned>(ObjectType::Lyric));
    out.U16(static_cast<unsigned>(size - 2));
    WriteTick(out, lyric.GetTick());
    out.S16(lyric.GetPitch());
    out.U16(static_cast<unsigned>(stave->GetNumber()));
    // A lyric with no font of its own takes the default font at the time of saving, and the file
    // then holds that font as the lyric's.
    const LogFont font = lyric.GetFont().HasFont() ? lyric.GetFont().GetLogFont()
                         : m_context               ? m_context->DialogMemory().GetDefaultFont()
                                                   : LogFont{};
    WriteFontRecord(out, font);
    out.S16(lyric.GetXAdjust());
    out.U16(AlignmentCode(lyric.GetAlignment()));
    out.Bytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    // In the spare bytes after the text's ending zero, which older readers pass over.
    if (m_revision >= sf::kHiddenMarksRevision) {
        out.U8(0);
        out.U16(lyric.IsVisible() ? 0 : 1);
    }
    out.PadTo(start + size);
}

void QS2FileWriter::SaveOrnament(ByteWriter& out, const Ornament& ornament) const
{
    if (!PassesFlag(Filter::Ornament)) return;
    const auto stave = ornament.GetStave();
    if (!stave) {
        QS_LOG(info) << "cannot save ornament with no stave";
        return;
    }
    const std::size_t start = out.Size();
    out.U16(static_cast<unsigned>(ObjectType::Ornament));
    WriteTick(out, ornament.GetTick());
    out.U16(static_cast<unsigned>(ornament.GetPitch()));
    out.U16(static_cast<unsigned>(stave->GetNumber()));
    out.U16(static_cast<unsigned>(ornament.GetCharacterCode()));
    // Revisions before 75 store the offset with the glyph's width added, as
    // the page's music font measures it; without a page window it counts as 0.
    const int glyphWidth = m_revision < 75 ? OrnamentGlyphWidth(m_context, ornament.GetCharacterCode()) : 0;
    // With an adjustment of 5 and a glyph 12 wide, revision 74 stores 17 and revision 75 stores 5.
    out.S16(ornament.GetXAdjust() + glyphWidth);
    // As with notes, connectors that are not yet in the index table come out as kNoLink.
    WriteLinkBlock(out, ornament);
    out.PadTo(start + sf::kFixedRecordSize);
}

// One layout serves all region kinds; the type word tells them apart.
void QS2FileWriter::SaveRegionObject(ByteWriter& out, const RegionImpl& region) const
{
    if (!PassesFlag(Filter::Ornament)) return;
    const auto type = region.GetObjectType();
    const auto stave = region.GetStave();
    if (!stave) {
        QS_LOG(info) << (type == ObjectType::MultiBarRestRegion ? "cannot save multibar rest with no stave"
                         : type == ObjectType::RepeatRegion     ? "cannot save repeat region with no stave"
                         : type == ObjectType::RepeatContinue   ? "cannot save repeat continue with no stave"
                                                                : "cannot save region object with no stave");
        return;
    }
    const std::size_t start = out.Size();
    out.U16(static_cast<unsigned>(type));
    WriteTick(out, region.GetTick());
    out.U16(static_cast<unsigned>(region.GetPitch()));
    out.U16(static_cast<unsigned>(stave->GetNumber()));
    WriteTick(out, region.GetRegionEndTick());
    // The number comes last, so a region without one has the same fields at the same places and
    // only padding here.
    if (const auto* numbered = dynamic_cast<const NumberedRegion*>(&region)) {
        out.S16(numbered->GetNumberToShow());
    }
    out.PadTo(start + sf::kFixedRecordSize);
}

void QS2FileWriter::SaveTimeAndTempo(ByteWriter& out, const MusicObjectImpl& object)
{
    if (!IsSelected(object)) return;
    const auto type = object.GetObjectType();
    if (type == ObjectType::Jump) {
        QS_LOG(error) << "unexpected object type Jump found while saving file";
        return;
    }
    // Every entry that is not a time signature goes by the tempo flag.
    const int flag = type == ObjectType::TimeSig ? Filter::TimeSignatures : Filter::Tempo;
    // A filter lets an entry through only if it has stave scope and the entry's flag as well;
    // without a filter all entries pass.
    if (m_filter != nullptr && !(m_filter->HasStaveScope() && m_filter->Has(static_cast<Filter::Flag>(flag)))) return;
    const ObjectKind* kind = ObjectKinds::ByClassNumber(object.GetClassNumber());
    if (kind == nullptr || kind->file.write == nullptr) {
        QS_LOG(error) << "no record of kind " << object.GetTypeName() << " for the tempo list";
        return;
    }
    kind->file.write(*this, out, object);
}

// Returns the position before the type word, so that FillEntry measures the whole entry, including
// what the kind's record wrote in between.
std::size_t QS2FileWriter::BeginEntry(ByteWriter& out, const MusicObjectImpl& object) const
{
    const std::size_t start = out.Size();
    out.U16(static_cast<unsigned>(object.GetObjectType()));
    WriteTick(out, object.GetTick());
    return start;
}

// Repeats the attribute word up to the fixed entry size instead of padding with zeros. After 14
// bytes, three copies complete the 20. The kind must have written an even number of bytes, at most
// 20 in all, for the entry to end exactly there.
void QS2FileWriter::FillEntry(ByteWriter& out, std::size_t start, const MusicObjectImpl& object)
{
    const std::uint16_t attributes = AttributeWord(object);
    while (out.Size() < start + kTempoEntrySize) out.U16(attributes);
}

std::uint16_t QS2FileWriter::AttributeWord(const MusicObjectImpl& object)
{
    // Bit 0 is kept clear whatever the encoder returns; the bits it sets now all lie at 0x0010 or
    // above. A hidden, editable object with accidental 3 gives 0x1010.
    return EncodeRecordFlags(object.GetAccidental(), object.IsVisible(), object.IsEditable()) & ~1u;
}

void QS2FileWriter::SaveClefOrKeySig(ByteWriter& out, const MusicObjectImpl& object)
{
    // Clefs are saved under the filter's key signature setting too.
    if (m_filter != nullptr && !m_filter->PassesKeySignatures()) return;
    if (!IsSelected(object)) return;
    const ObjectKind* kind = ObjectKinds::ByClassNumber(object.GetClassNumber());
    // Unlike SaveNote, this takes only kinds of the key signature list, so an object of another
    // list cannot slip in among a stave's entries.
    if (kind == nullptr || kind->list != kKeySigList || kind->file.write == nullptr) return;
    kind->file.write(*this, out, object);
}

void QS2FileWriter::SaveKeySig(ByteWriter& out, const MusicObjectImpl& object) const
{
    const auto* keySig = dynamic_cast<const KeySig*>(&object);
    if (keySig == nullptr) return;
    const int sharps = SharpsFromKeySigType(keySig->GetKeySigType());
    // A count outside -7 to 7 is stored as 0, a signature without accidentals.
    const int count = sharps >= -7 && sharps <= 7 ? sharps : 0;
    out.U16(1);
    WriteTick(out, keySig->GetTick());
    out.S16(keySig->GetPlayTickOffset());
    // The sign has a word of its own ahead of the signed count: -3 is stored as 0xFFFF and -3, 0
    // as 1 and 0.
    out.U16(count >= 0 ? 1 : 0xFFFF);
    out.S16(count);
}

void QS2FileWriter::SaveClef(ByteWriter& out, const MusicObjectImpl& object) const
{
    const auto* clef = dynamic_cast<const Clef*>(&object);
    if (clef == nullptr) return;
    out.U16(5);
    WriteTick(out, clef->GetTick());
    out.U16(static_cast<unsigned>(clef->GetClefType()));
    out.U16(static_cast<unsigned>(clef->GetScalePercent()));
    // This closing word gives a clef entry three words after the tick, the same length as a key
    // signature entry.
    out.U16(0);
}

} // namespace qs::io
