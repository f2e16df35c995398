// The entries of the tempo list, which hold the kinds of the song's global
// list: time signatures, tempos, custom spaces, bar marks and scale regions.
#include <array>

#include "common/logger.h"
#include "qscore/context/filter.h"
#include "qscore/io/bytereader.h"
#include "qscore/io/bytewriter.h"
#include "qscore/io/kindrecords.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/recordflags.h"
#include "qscore/io/recordinput.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/doublebar.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/repeatend.h"
#include "qscore/markings/repeatstart.h"
#include "qscore/markings/scaleregion.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/timesig.h"
#include "qscore/objects/pad.h"

namespace qs::io {

namespace {

// Every field of an entry after its tick, as 16-bit words from the body's byte 4 on.
class EntryWords {
public:
    // The body has to stand just past the four-byte tick, since the words are taken in sequence
    // from wherever it stands. Seven words use up 14 bytes, which covers byte offsets 4 to 17.
    explicit EntryWords(ByteReader& body)
    {
        for (auto& word : m_words) word = body.U16();
    }
    // Takes a byte offset in the entry, not an index: 4 gives word 0, 10 gives word 3 and 16 gives
    // the last, word 6. It must be even and from 4 to 16; a smaller one would wrap round in the
    // unsigned subtraction.
    [[nodiscard]] std::uint16_t At(std::size_t offset) const { return m_words[(offset - 4) / 2]; }
    [[nodiscard]] std::int32_t S32At4() const
    {
        // The low word comes first. The high word is made unsigned before the shift so that its
        // top bit does not land in the sign bit of an int; 0xFFFE and 0xFFFF join to 0xFFFFFFFE,
        // which is -2.
        return static_cast<std::int32_t>(At(4) | (static_cast<std::uint32_t>(At(6)) << 16));
    }

private:
    std::array<std::uint16_t, 7> m_words{};
};

} // namespace

const KindFileRecord KindRecords::kTimeSig{&WriteTimeSig, &ReadTimeSig};
const KindFileRecord KindRecords::kTempo{&WriteTempo, &ReadTempo};
const KindFileRecord KindRecords::kPad{&WritePad, &ReadPad};
// The third function, given for the end of song and the three bar kinds, passes the payload to
// ProcessJumpObject in place of parsing an entry as the second does.
const KindFileRecord KindRecords::kEndOfSong{&WriteEndOfSong, &ReadEndOfSong, &ReadBarFromTrack};
const KindFileRecord KindRecords::kRepeatStart{&WriteBar, &ReadBar<RepeatStart>, &ReadBarFromTrack};
const KindFileRecord KindRecords::kRepeatEnd{&WriteBar, &ReadBar<RepeatEnd>, &ReadBarFromTrack};
const KindFileRecord KindRecords::kDoubleBar{&WriteBar, &ReadBar<DoubleBar>, &ReadBarFromTrack};
const KindFileRecord KindRecords::kScaleRegion{&WriteScaleRegion, &ReadScaleRegion};

// The fields function writes just the kind's own bytes, between BeginEntry and FillEntry. Their
// width matters to the readers, which look for the flags right behind them: at byte 8 after four
// bytes, at byte 6 after the tempo's two. An object of another class writes nothing.
template <class Kind, class Fields>
void KindRecords::WriteEntry(QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object, Fields fields)
{
    const auto* kind = dynamic_cast<const Kind*>(&object);
    if (kind == nullptr) return;
    const std::size_t start = writer.BeginEntry(out, object);
    fields(*kind);
    writer.FillEntry(out, start, object);
}

void KindRecords::WriteTimeSig(QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object)
{
    WriteEntry<TimeSig>(writer, out, object, [&](const TimeSig& timeSig) {
        // The two bytes come back as one word with the numerator in its low half: 6/8 is stored as
        // 06 08 and read as 0x0806.
        out.U8(static_cast<unsigned>(timeSig.GetNumerator()));
        out.U8(static_cast<unsigned>(timeSig.GetDenominator()));
        out.U16(timeSig.IsAlternateDisplay() ? 1 : 0);
    });
}

void KindRecords::WriteTempo(QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object)
{
    WriteEntry<Tempo>(writer, out, object,
                      [&](const Tempo& tempo) { out.U16(static_cast<unsigned>(tempo.GetTempo())); });
}

void KindRecords::WritePad(QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object)
{
    WriteEntry<Pad>(writer, out, object, [&](const Pad& pad) { out.S32(pad.GetPadSpace()); });
}

void KindRecords::WriteEndOfSong(QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object)
{
    const auto* end = dynamic_cast<const EndOfSong*>(&object);
    if (end == nullptr) return;
    (void)writer.BeginEntry(out, object);
    out.S32(0);
    out.U16(QS2FileWriter::AttributeWord(object));
    for (const bool value : {end->GetTreatAsEnd(), end->GetTreatAsPart(), end->GetIgnore(), end->GetJustify()}) {
        out.U16(value ? 1 : 0);
    }
}

void KindRecords::WriteBar(QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object)
{
    // Four zero bytes hold the place of a value, so that ReadBar finds the flags at byte 8. With
    // the base class as Kind the cast cannot fail, which lets one writer serve three kinds.
    WriteEntry<MusicObjectImpl>(writer, out, object, [&](const MusicObjectImpl&) { out.S32(0); });
}

void KindRecords::WriteScaleRegion(QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object)
{
    const auto* scale = dynamic_cast<const ScaleRegion*>(&object);
    if (scale == nullptr) return;
    // This entry stores no attribute word: byte 8 holds the relative switch, so the fields are
    // laid out here and padded without FillEntry.
    const std::size_t start = writer.BeginEntry(out, object);
    out.S32(scale->GetFactor());
    out.U16(scale->GetIsRelative() ? 1 : 0);
    const auto stave = scale->GetStave();
    // 0xFFFF stands for no stave; read back as a signed word it is -1, for which ReadScaleRegion
    // looks up no stave.
    out.U16(stave ? static_cast<unsigned>(stave->GetNumber()) : 0xFFFF);
    const int appliesTo = static_cast<int>(scale->GetAppliesTo());
    // A value outside 0 to 2 goes out as 0, which reads back as EndOfBar; a 3 would have both bits
    // set and come back as EndOfLine.
    out.U16(appliesTo >= 0 && appliesTo <= 2 ? static_cast<unsigned>(appliesTo) : 0);
    out.PadTo(start + QS2FileWriter::kTempoEntrySize);
}

void KindRecords::ReadTimeSig(QS2FileReader& reader, RecordInput& record)
{
    const EntryWords words(record.payload);
    const int numerator = words.At(4) & 0xFF;
    const int denominator = words.At(4) >> 8;
    if (!TimeSig::IsFileable(numerator, denominator) || !reader.PassesStaveScopeAnd(Filter::TimeSignatures)) return;
    auto timeSig = std::make_shared<TimeSig>(reader.ObjectServices(), record.tick, numerator, denominator,
                                             reader.m_revision >= 67 && words.At(6) == 1);
    reader.SetStoredFlags(words.At(8), *timeSig);
    reader.AddToSong(timeSig, "Time");
}

void KindRecords::ReadTempo(QS2FileReader& reader, RecordInput& record)
{
    const EntryWords words(record.payload);
    if (!Tempo::IsFileable(words.At(4)) || !reader.PassesStaveScopeAnd(Filter::Tempo)) return;
    auto tempo = std::make_shared<Tempo>(reader.ObjectServices(), record.tick, words.At(4));
    reader.SetStoredFlags(words.At(6), *tempo);
    reader.AddToSong(tempo, "Tempo");
}

void KindRecords::ReadPad(QS2FileReader& reader, RecordInput& record)
{
    const EntryWords words(record.payload);
    auto pad = std::make_shared<Pad>(reader.ObjectServices(), record.tick, words.S32At4());
    reader.SetStoredFlags(words.At(8), *pad);
    reader.AddToSong(pad, nullptr);
}

void KindRecords::ReadEndOfSong(QS2FileReader& reader, RecordInput& record)
{
    const EntryWords words(record.payload);
    auto end = std::make_shared<EndOfSong>(reader.ObjectServices(), record.tick);
    reader.SetStoredFlags(words.At(8), *end);
    // Below revision 73 the four words are not consulted: treat-as-end and justify are on,
    // treat-as-part and ignore off. From 73 on, a switch is on for exactly 1 and off for another
    // value.
    const bool stored = reader.m_revision >= 73;
    end->SetTreatAsEnd(stored ? words.At(10) == 1 : true);
    end->SetTreatAsPart(stored && words.At(12) == 1);
    end->SetIgnore(stored && words.At(14) == 1);
    end->SetJustify(stored ? words.At(16) == 1 : true);
    reader.AddToSong(end, nullptr);
}

template <class Bar>
void KindRecords::ReadBar(QS2FileReader& reader, RecordInput& record)
{
    const EntryWords words(record.payload);
    auto bar = std::make_shared<Bar>(reader.ObjectServices(), record.tick);
    reader.SetStoredFlags(words.At(8), *bar);
    reader.AddToSong(bar, nullptr);
}

void KindRecords::ReadBarFromTrack(QS2FileReader& reader, RecordInput& record)
{
    reader.ProcessJumpObject(record.payload, record.code);
}

void KindRecords::ReadScaleRegion(QS2FileReader& reader, RecordInput& record)
{
    const EntryWords words(record.payload);
    std::shared_ptr<Stave> stave;
    if (reader.m_revision >= 63) {
        // The sign has to be restored before the test: left unsigned, 0xFFFF would pass as stave
        // 65535.
        const auto number = static_cast<std::int16_t>(words.At(10));
        if (number >= 0) stave = reader.StaveByNumber(number);
    }
    auto appliesTo = ScaleRegionAppliesTo::EndOfBar;
    if (reader.m_revision >= 74) {
        if ((words.At(12) & 1) != 0) {
            appliesTo = ScaleRegionAppliesTo::EndOfLine;
        } else if ((words.At(12) & 2) != 0) {
            appliesTo = ScaleRegionAppliesTo::EndOfSong;
        }
    }
    reader.AddToSong(std::make_shared<ScaleRegion>(reader.ObjectServices(), stave, record.tick, words.S32At4(),
                                                   words.At(8) == 1, appliesTo),
                     nullptr);
}

} // namespace qs::io
