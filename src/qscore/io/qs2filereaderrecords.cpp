// The object records of the binary song reader: notes, connectors and the
// link resolution between them, lyrics, jumps and regions.
#include <algorithm>

#include "common/logger.h"
#include "common/rounding.h"
#include "common/stringtable.h"
#include "qscleancore/symbolindex.h"
#include "qscore/base/objectkinds.h"
#include "qscore/context/filter.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/io/bytereader.h"
#include "qscore/io/curverecord.h"
#include "qscore/io/fontrecord.h"
#include "qscore/io/ornamentglyphwidth.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/recordflags.h"
#include "qscore/io/recordinput.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/crescendoregion.h"
#include "qscore/markings/decrescendoregion.h"
#include "qscore/markings/doublebar.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/highoctaveregion.h"
#include "qscore/markings/keysigutils.h"
#include "qscore/markings/lowoctaveregion.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/multibarrestregion.h"
#include "qscore/markings/ornament.h"
#include "qscore/markings/pedalregion.h"
#include "qscore/markings/pedalupregion.h"
#include "qscore/markings/repeatcontinue.h"
#include "qscore/markings/repeatend.h"
#include "qscore/markings/repeatregion.h"
#include "qscore/markings/repeatstart.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/markings/tidyup.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/objects/note.h"
#include "qscore/objects/notepitchlimits.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"

namespace qs::io {
namespace sf = songformat;

namespace {

// Four bytes of tick and two of pressure, as the loop in ProcessNote reads them; the two must
// change together.
constexpr std::size_t kAfterTouchEntrySize = 6;

// An unknown code becomes Invalid and not None, so it stays distinct from a note stored without an
// accent.
Accent AccentFromCode(std::uint16_t code)
{
    switch (code) {
    case 0:
        return Accent::None;
    case 1:
        return Accent::Staccato;
    case 2:
        return Accent::Staccatissimo;
    case 3:
        return Accent::Martelato;
    case 4:
        return Accent::Tenuto;
    case 5:
        return Accent::Marcato;
    default:
        return Accent::Invalid;
    }
}

int AlignmentFromCode(std::uint16_t code) { return code == 2 ? 2 : code == 6 ? 1 : 0; }

// The texts of a link that names no stored connector, by kind and side.
int NotStoredTextId(ObjectType kind, int side)
{
    // Side 0 is left and 1 is right, so a slur missing on the right gives 270 + 1 = 271. Kinds
    // other than tie and slur share the triplet texts.
    const int base = kind == ObjectType::Tie ? 257 : kind == ObjectType::Slur ? 270 : 283;
    return base + side;
}

// The text for a second connector under an index already taken on the same track. ProcessBeam
// reaches the default.
int DuplicateTextId(ObjectType kind)
{
    switch (kind) {
    case ObjectType::Tie:
        return 256;
    case ObjectType::Slur:
        return 269;
    case ObjectType::Triplet:
        return 282;
    default:
        return 296;
    }
}

// Any kind but tie and slur is counted as a triplet, so FileConnectors picks out beams before it
// asks here.
const char* CountKeyOf(ObjectType kind)
{
    return kind == ObjectType::Tie ? "Ties" : kind == ObjectType::Slur ? "Slurs" : "Triplets";
}

// The link of the end that points at the connector is cleared.
void ClearLinkTo(const std::shared_ptr<ITieable>& end, const ITieable* connector)
{
    // A null end gives a null cast and is passed over, so callers need not test the ends first.
    // All six slots are compared because AttachLinks can move a tie from one side of a note to the
    // other.
    auto* object = dynamic_cast<MusicObjectImpl*>(end.get());
    if (object == nullptr) return;
    const auto& links = object->GetLinks();
    if (links.tieLeft.get() == connector) object->SetTieLeft(nullptr);
    if (links.tieRight.get() == connector) object->SetTieRight(nullptr);
    if (links.slurLeft.get() == connector) object->SetSlurLeft(nullptr);
    if (links.slurRight.get() == connector) object->SetSlurRight(nullptr);
    if (links.tripletLeft.get() == connector) object->SetTripletLeft(nullptr);
    if (links.tripletRight.get() == connector) object->SetTripletRight(nullptr);
}

} // namespace

// Cuts one record out of the stream and hands it to the reader for its kind. The stream moves past
// the payload before the kind is looked at, so a reader may refuse a record or leave fields unread
// and the next record still starts right. Only data stored behind the payload, such as after-touch
// entries, must be consumed by the reader itself.
void QS2FileReader::ProcessMusicObject(ByteReader& in, std::uint16_t code, const std::shared_ptr<Track>& track)
{
    std::size_t size = sf::FixedPayloadSize(m_revision);
    if (sf::HasLengthWord(code, m_revision)) {
        const std::uint16_t length = in.U16();
        CheckStream(in);
        // The length counts its own two bytes: 20 means 18 bytes of payload. A length of 0 or 1
        // would wrap round to a huge size in the unsigned subtraction below.
        if (length < 2) Damaged("record length " + std::to_string(length) + " below its own length word");
        size = length - 2u;
    }
    ByteReader payload = in.Sub(size);
    CheckStream(in);
    // Up to revision 27 each entry is a note and the leading word is its tick, not a kind. The
    // scaled tick is cut to 16 bits before the offset is added: 0x10010 becomes 0x0010 plus the
    // offset.
    if (m_revision <= 27) {
        const Tick tick = static_cast<Tick>((m_scale.Apply(code) & 0xFFFF) + m_tickOffset);
        ProcessNote(in, payload, tick, track);
        return;
    }
    if (code == static_cast<std::uint16_t>(ObjectType::Jump)) {
        QS_LOG(error) << "unexpected object type Jump found while loading file";
        return;
    }
    // Region itself has no reader of its own; ProcessRegionObject reports it and files nothing.
    if (code == static_cast<std::uint16_t>(ObjectType::Region)) {
        ProcessRegionObject(payload, code, track);
        return;
    }
    // Every other kind, stored or not yet kept by this program, is passed over
    // by its length.
    const ObjectKind* kind = ObjectKinds::ByType(static_cast<ObjectType>(code));
    if (kind == nullptr) return;
    // Kinds that belong to the global list have a separate reader for records met inside a track.
    const auto read = kind->list == kGlobalList ? kind->file.readFromTrack : kind->file.read;
    if (read == nullptr) return;
    // The tick is passed as -1 because it still lies unread in the payload, whereas
    // MakeGlobalObject passes one it has already read.
    RecordInput record{in, payload, code, -1, track};
    read(*this, record);
}

// Reads the fields strictly in stored order, each behind the revision that introduced it, then
// builds the note, ties it to its connectors and files it. No refusal may come before the
// after-touch loop, because those entries lie in the stream behind the payload.
void QS2FileReader::ProcessNote(ByteReader& in, ByteReader& payload, Tick leadingTick,
                                const std::shared_ptr<Track>& track)
{
    // Before revision 28 the payload holds no tick, and the one from the record's leading word is
    // used.
    const Tick tick = m_revision >= 28 ? ReadTick(payload) : leadingTick;
    int playTickOffset = 0;
    int playDurationTickOffset = 0;
    int xAdjust = 0;
    if (m_revision >= 56) {
        playTickOffset = payload.S16();
        playDurationTickOffset = payload.S16();
        xAdjust = payload.S16();
    }
    const NotePitch pitch = StoredPitch(payload.U16());
    // Scaled, then kept to 16 bits, so a scaled length of 0x10020 would be held as 0x0020.
    const auto duration = static_cast<Tick>(m_scale.Apply(payload.U16()) & 0xFFFF);
    const auto velocity = static_cast<std::uint16_t>(payload.U16() & 0xFF);
    const std::uint16_t patch = payload.U16();
    const auto channel = static_cast<std::uint8_t>(payload.U16() & 0xFF);
    // Bit 0 is cleared before decoding, so its stored value has no effect on the note's flags.
    const RecordFlags stored = DecodeRecordFlags(payload.U16() & ~1u);
    std::shared_ptr<Stave> stave;
    if (m_revision == sf::kOldestRevision) {
        // The oldest revision stores one byte here and no stave number, so its notes go to the
        // treble stave unless the filter asks for the current one.
        payload.Skip(1);
        stave = m_filter != nullptr && m_filter->Has(Filter::UseCurrentStave) ? CurrentStave() : m_trebleStave;
    } else {
        // For notes the stave number is in the high byte of the word: 0x0300 is stave 3. Other
        // records here use the whole word.
        stave = StaveByNumber(payload.U16() >> 8);
    }
    MusicObjectLinks links;
    // Has to run at this point because the link words lie between the stave and the appearance
    // fields. It also marks the connectors as named by a note.
    if (m_revision >= 28) links = ProcessLinks(payload, track, stave);
    Note::Appearance appearance;
    appearance.showAccidental = false;
    if (m_revision >= 34) {
        // The stored sense is reversed: 0 becomes orientation 1, anything else 0.
        appearance.orientation = payload.U16() == 0 ? 1 : 0;
        appearance.isHeadFlipped = payload.U16() != 0;
    }
    const int tripletFlag = m_revision >= 49 ? payload.U16() : 0;
    // The revision test comes first so that an older record, which has no such word, is not read
    // one word too far. The same holds for the hidden-tail test below.
    const int graceType = m_revision >= 56 && payload.U16() == 1 ? 1 : 0;
    int accidentalOffset = 0;
    if (m_revision >= 54) {
        const std::uint16_t word = payload.U16();
        // In revisions 58 to 71 one word holds both values, the flag in the low byte and a signed
        // offset in the high byte: 0xFE01 shows the accidental at offset -2. In 54 to 57 the whole
        // word is the flag and there is no offset; from 72 the offset has a word of its own.
        if (m_revision >= 58 && m_revision <= 71) {
            appearance.showAccidental = (word & 0xFF) != 0;
            accidentalOffset = static_cast<std::int8_t>(word >> 8);
        } else {
            appearance.showAccidental = word != 0;
        }
    }
    if (m_revision >= 72) accidentalOffset = payload.S16();
    if (m_revision >= 55) {
        appearance.accent = AccentFromCode(payload.U16());
        const std::uint16_t head = payload.U16();
        QS_LOG(info) << "read headType value " << head;
        // The codes changed meaning at revision 77. A stored 0 is Invalid from then on and Normal
        // before; a 3 is Drum from then on and Normal before.
        if (m_revision >= 77) {
            appearance.headType = head == 0 ? HeadType::Invalid : head == 1 ? HeadType::Normal : HeadType::Drum;
        } else {
            appearance.headType = head == 2 ? HeadType::Drum : HeadType::Normal;
        }
    }
    const bool tailHidden = m_revision >= 69 && payload.U16() != 0;
    std::vector<AfterTouch> afterTouch;
    if (m_revision >= 39) {
        // The count is in the payload, but the entries follow it in the stream.
        const std::size_t count = payload.U16();
        // Checked before reserving and looping: 10 entries need 60 bytes to be left.
        if (count * kAfterTouchEntrySize > in.Remaining()) Damaged("after-touch entries past the end of the data");
        afterTouch.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::int32_t storedTick = in.S32();
            const int pressure = in.S16();
            // Entry ticks are signed 32-bit values and are scaled with rounding, unlike the
            // duration above.
            afterTouch.emplace_back(static_cast<Tick>(m_scale.ApplyRounded(storedTick)), pressure);
        }
    }
    // Refused only now, with every part of the record consumed, so the stream stands at the next
    // record. The stave is tested here because StaveByNumber may have found none.
    if (pitch < NotePitchLimits::Lowest() || pitch > NotePitchLimits::Highest() || !stave || !PassesNoteFilter()) {
        Error(0, LoadProgramString(kLoadFileId), LoadProgramString(kNoteOutOfRangeId));
        return;
    }
    auto note = std::make_shared<Note>(
        ObjectServices(), track, stave, tick, pitch, duration, velocity, patch, channel, tripletFlag, appearance,
        afterTouch, graceType, playTickOffset, playDurationTickOffset, xAdjust, links, accidentalOffset, tailHidden,
        stored.accidental, MusicObjectFlags{stored.isVisible, stored.isPrintable, stored.isEditable});
    // The constructor gave the note its links to the connectors; this gives the connectors their
    // links back to the note.
    AttachLinks(links, note);
    AddToSong(note, "Note");
}

// Reads the link block of a note or ornament and turns its indices into the connectors already
// read. The connectors' records must therefore come before the notes that name them. The result
// holds null wherever nothing was named or the name did not resolve.
MusicObjectLinks QS2FileReader::ProcessLinks(ByteReader& payload, const std::shared_ptr<Track>& track,
                                             const std::shared_ptr<Stave>& stave)
{
    // Filled with the no-link value so that slots an older record does not store are skipped in
    // the loop below.
    std::array<int, 6> indices{sf::kNoLink, sf::kNoLink, sf::kNoLink, sf::kNoLink, sf::kNoLink, sf::kNoLink};
    indices[0] = payload.U16();
    indices[1] = payload.U16();
    // Before revision 45 only the two tie words are stored and the beam index follows them
    // directly.
    if (m_revision >= 45) {
        for (std::size_t i = 2; i < indices.size(); ++i) indices[i] = payload.U16();
    }
    const int beamIndex = payload.U16();
    MusicObjectLinks links;
    const std::array<std::pair<std::shared_ptr<ITieable>*, ObjectType>, 6> slots{{
        {&links.tieLeft, ObjectType::Tie},
        {&links.tieRight, ObjectType::Tie},
        {&links.slurLeft, ObjectType::Slur},
        {&links.slurRight, ObjectType::Slur},
        {&links.tripletLeft, ObjectType::Triplet},
        {&links.tripletRight, ObjectType::Triplet},
    }};
    // The slots alternate left and right, so the parity of the position is the side: slot 3 is 3 %
    // 2 = 1, the right end of a slur.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (indices[i] == sf::kNoLink) continue;
        *slots[i].first = ResolveLink(indices[i], static_cast<int>(i % 2), slots[i].second, track, stave);
    }
    if (beamIndex == sf::kNoLink) return links;
    const auto placeholder = m_connectors.Find(beamIndex);
    if (!placeholder) {
        QS_LOG(error) << "missing beam id " << beamIndex << " while loading file";
        return links;
    }
    // The index may name a connector of another kind; the cast then fails and the note stays
    // without a beam.
    auto beam = std::dynamic_pointer_cast<Beam>(placeholder->object);
    if (!beam) return links;
    links.beam = beam;
    // The flag marks a beam that an earlier note already named.
    if (!placeholder->usedAsLeft) {
        // ProcessBeam made the beam without a stave. The first note to name it supplies stave and
        // track; later notes join it without changing either.
        placeholder->usedAsLeft = true;
        beam->SetTrack(track);
        beam->SetStave(stave);
    } else {
        QS_LOG(info) << "dropping non-empty beam while loading file";
    }
    return links;
}

// Hands out each side of a connector once. An index that names nothing is reported; a connector of
// another kind, or a side already taken by an earlier note, gives null without a message.
std::shared_ptr<ITieable> QS2FileReader::ResolveLink(int index, int side, ObjectType kind,
                                                     const std::shared_ptr<Track>& track,
                                                     const std::shared_ptr<Stave>& stave)
{
    const auto placeholder = m_connectors.Find(index);
    if (!placeholder) {
        Error(0, LoadProgramString(kLoadFileId), LoadProgramString(NotStoredTextId(kind, side)));
        return nullptr;
    }
    const bool used = side == 0 ? placeholder->usedAsLeft : placeholder->usedAsRight;
    if (placeholder->object->GetObjectType() != kind || used) return nullptr;
    // Both flags still clear means this is the first note to name the connector, and it decides
    // track and stave. The test must come before the flag is set below.
    if (!placeholder->usedAsLeft && !placeholder->usedAsRight) {
        placeholder->object->SetTrack(track);
        placeholder->object->SetStave(stave);
    }
    (side == 0 ? placeholder->usedAsLeft : placeholder->usedAsRight) = true;
    return std::dynamic_pointer_cast<ITieable>(placeholder->object);
}

// Sets the connector ends to this note. A left link means the connector ends here, a right link
// that it starts here. A tie is completed when its second note arrives, and only then can the
// order of its ends be checked.
void QS2FileReader::AttachLinks(const MusicObjectLinks& links, const std::shared_ptr<MusicObjectImpl>& note)
{
    const std::shared_ptr<ITieable> self = note;
    if (auto* tie = dynamic_cast<TieImpl*>(links.tieLeft.get())) {
        tie->SetTieTo(self);
        const auto from = tie->GetTieFrom();
        // The stored sides run backwards in time, so the ends are exchanged: with this note at
        // tick 96 and the other at 192, the tie is made to run from 96 to 192. Notes at equal
        // ticks keep their ends as stored.
        if (from && from->GetTick() > note->GetTick()) {
            tie->SetTieTo(from);
            tie->SetTieFrom(self);
            // The links on the notes must follow the tie, or they would name it on the wrong side.
            // The two slots are swapped, so whatever was on the right moves to the left.
            if (note->GetTieLeft() == links.tieLeft) {
                const auto right = note->GetTieRight();
                note->SetTieRight(note->GetTieLeft());
                note->SetTieLeft(right);
            }
            // The other note had the tie on its right and now needs it on its left.
            if (from->GetTieRight() == links.tieLeft) {
                const auto left = from->GetTieLeft();
                from->SetTieLeft(from->GetTieRight());
                from->SetTieRight(left);
            }
        }
    }
    if (auto* tie = dynamic_cast<TieImpl*>(links.tieRight.get())) {
        tie->SetTieFrom(self);
        const auto to = tie->GetTieTo();
        // The mirrored case: with this note at tick 192 and the supposed end at 96, the earlier
        // note becomes the start and the tie moves to this note's left.
        if (to && to->GetTick() < note->GetTick()) {
            tie->SetTieFrom(to);
            tie->SetTieTo(self);
            if (note->GetTieRight() == links.tieRight) {
                note->SetTieLeft(links.tieRight);
                note->SetTieRight(nullptr);
            }
            if (to->GetTieLeft() == links.tieRight) {
                to->SetTieRight(links.tieRight);
                to->SetTieLeft(nullptr);
            }
        }
    }
    // Slurs and triplets take their ends as stored; their ticks are not compared. A null connector
    // fails the cast and is skipped.
    for (const auto& [connector, isLeft] : {std::pair{links.slurLeft, true}, std::pair{links.slurRight, false},
                                            std::pair{links.tripletLeft, true}, std::pair{links.tripletRight, false}}) {
        if (auto* curve = dynamic_cast<TieImpl*>(connector.get())) {
            if (isLeft) {
                curve->SetTieTo(self);
            } else {
                curve->SetTieFrom(self);
            }
        }
    }
    // A beam has no left or right end; it gathers each note that names it.
    if (auto* beam = dynamic_cast<Beam*>(links.beam.get())) beam->AddNote(self);
}

// From revision 71 the stored pitch is final. Before that it has to be shifted by the middle-C
// offset of the clef in force at the tick, found among the signs already in the song's list, so a
// clef filed later has no effect on it.
NotePitch QS2FileReader::ClefCorrected(NotePitch pitch, Tick tick, const Stave& stave) const
{
    if (m_revision >= 71) return pitch;
    const auto clef = bl::KeySigUtils::ClefForTick(m_song->GetKeySigList(), tick, &stave);
    // Two things can be absent: the lookup itself can fail, which is logged, or it can succeed and
    // find no clef. Both fall back to an offset of 6.
    if (clef && *clef) return pitch - stave.MidCOffset((*clef)->GetClefType(), tick);
    if (!clef) QS_LOG(error) << clef.error().text;
    return pitch - 6;
}

// Reads an ornament, which from revision 61 carries the same link block as a note and is joined to
// its connectors in the same way.
void QS2FileReader::ProcessOrnament(ByteReader& payload, const std::shared_ptr<Track>& track)
{
    if (!PassesFlag(Filter::Ornament)) return;
    const Tick tick = ReadTick(payload);
    NotePitch pitch = StoredPitch(payload.U16());
    const auto stave = StaveByNumber(payload.U16());
    int code = payload.U16();
    const auto symbols = AllSymbolIndices();
    // A code that is not among the known symbols becomes 0. This is done before the width is
    // looked up, so the width is that of the glyph the ornament will have.
    if (std::ranges::find(symbols, static_cast<SymbolIndex>(code)) == symbols.end()) code = 0;
    int xAdjust = m_revision >= 46 ? payload.S16() : 0;
    // Below revision 75 the writer added the glyph's width to the offset.
    if (m_revision < 75 && xAdjust != 0) {
        // A stored offset of 14 with a glyph 10 wide gives 4. A stored 0 is left at 0.
        xAdjust -= OrnamentGlyphWidth(m_context, code);
    }
    MusicObjectLinks links;
    if (m_revision >= 61) links = ProcessLinks(payload, track, stave);
    if (!stave) return;
    pitch = ClefCorrected(pitch, tick, *stave);
    auto ornament = std::make_shared<Ornament>(ObjectServices(), track, stave, tick, pitch, code);
    ornament->SetXAdjust(xAdjust);
    // The constructor takes no links, so they are set one by one. This must precede AttachLinks,
    // which compares the object's own tie links with these when it has to turn a tie round.
    if (links.tieLeft) ornament->SetTieLeft(links.tieLeft);
    if (links.tieRight) ornament->SetTieRight(links.tieRight);
    if (links.slurLeft) ornament->SetSlurLeft(links.slurLeft);
    if (links.slurRight) ornament->SetSlurRight(links.slurRight);
    if (links.tripletLeft) ornament->SetTripletLeft(links.tripletLeft);
    if (links.tripletRight) ornament->SetTripletRight(links.tripletRight);
    if (links.beam) ornament->SetBeam(links.beam);
    AttachLinks(links, ornament);
    AddToSong(ornament, "Ornament");
}

// Makes the connector of a tie, slur or triplet but does not file it. It waits in the table under
// its link index until notes name its ends, and FileConnectors files it at the end.
void QS2FileReader::ProcessConnector(ByteReader& payload, std::uint16_t code, const std::shared_ptr<Track>& track)
{
    if (!PassesNoteFilter()) return;
    const auto kind = static_cast<ObjectType>(code);
    const CurveRecord record = CurveRecord::Read(payload, kind, m_revision);
    const int key = record.linkIndex;
    // A link index can come up again. On another track that is accepted without a message; on the
    // same track it is reported as a duplicate.
    if (const auto earlier = m_connectors.Find(key)) {
        if (earlier->object->GetTrack() == track) {
            Error(0, LoadProgramString(kLoadFileId), LoadProgramString(DuplicateTextId(kind)));
        } else {
            // Whether it goes is decided with the others once all notes are read.
            (void)FixTie(*earlier);
        }
        // The old entry leaves the key before the new one is added, so notes read from here on
        // find the new connector.
        m_connectors.Remove(key);
    }
    m_connectors.Add(
        std::make_shared<ConnectObject>(ConnectObject{key, record.MakeConnector(kind, m_context, m_song, track)}));
}

// Keeps the beam in the same table as the other connectors, so one index names one connector of
// whatever kind.
void QS2FileReader::ProcessBeam(ByteReader& payload, const std::shared_ptr<Track>& track)
{
    if (!PassesNoteFilter()) return;
    const int key = payload.U16();
    const NotePitch left = StoredPitch(payload.U16());
    const NotePitch right = StoredPitch(payload.U16());
    // Reversed in storage as it is for notes: 0 becomes 1, anything else 0.
    const int orientation = payload.U16() == 0 ? 1 : 0;
    const bool hidden = m_revision >= sf::kHiddenMarksRevision && payload.U16() == 1;
    if (const auto earlier = m_connectors.Find(key)) {
        if (earlier->object->GetTrack() == track) {
            Error(0, LoadProgramString(kLoadFileId), LoadProgramString(DuplicateTextId(ObjectType::Beam)));
        }
        m_connectors.Remove(key);
    }
    // The record names no stave, so it is left empty until ProcessLinks takes it from the first
    // note.
    auto beam = std::make_shared<Beam>(ObjectServices(), track, std::weak_ptr<Stave>{}, left, right, orientation);
    if (hidden) MarkReadHidden(*beam);
    m_connectors.Add(std::make_shared<ConnectObject>(ConnectObject{key, beam}));
}

// Returns true when the connector lacks an end and the caller should remove it. An object that is
// not a TieImpl is left alone and gives false.
bool QS2FileReader::FixTie(ConnectObject& placeholder)
{
    auto* connector = dynamic_cast<TieImpl*>(placeholder.object.get());
    if (connector == nullptr) return false;
    const auto from = connector->GetTieFrom();
    const auto to = connector->GetTieTo();
    if (!from || !to) {
        QS_LOG(error) << "attempting to repair tie id " << connector->GetId()
                      << " that is not connected properly while loading file";
        return true;
    }
    // With both ends set but not both sides named by notes, the links at the ends are cleared. The
    // result is still false, so this alone does not make FileConnectors remove the connector.
    if (placeholder.usedAsLeft && placeholder.usedAsRight) return false;
    ClearLinkTo(from, connector);
    ClearLinkTo(to, connector);
    return false;
}

// Clears the links at both ends first, so no note goes on naming a connector that is being
// deleted. ClearLinkTo accepts an end that is null.
void QS2FileReader::RemoveConnector(const std::shared_ptr<MusicObjectImpl>& connector)
{
    if (auto* curve = dynamic_cast<TieImpl*>(connector.get())) {
        ClearLinkTo(curve->GetTieFrom(), curve);
        ClearLinkTo(curve->GetTieTo(), curve);
    }
    // FileConnectors calls this before filing, so the connector need not be in the song yet.
    if (m_song->IsInSong(connector)) m_song->DetachFromList(connector, ShouldDelete::Yes);
}

// Has to run after the last note is read, since until then a connector may still gain its second
// end.
void QS2FileReader::FileConnectors()
{
    // Filed here, in the order of their records, so that a song saved again
    // keeps its connectors in the same order; none is filed that no note
    // named or that has lost an end.
    for (const auto& placeholder : m_connectors.InOrder()) {
        // Runs before the test for names below, so a tie without both ends is removed here and
        // never reaches AddToSong.
        if (FixTie(*placeholder)) {
            RemoveConnector(placeholder->object);
            continue;
        }
        // Either flag is enough, because a beam is marked through usedAsLeft alone.
        if (!placeholder->usedAsLeft && !placeholder->usedAsRight) continue;
        const auto kind = placeholder->object->GetObjectType();
        AddToSong(placeholder->object, kind == ObjectType::Beam ? "Beam" : CountKeyOf(kind));
    }
    auto& extras = m_song->GetExtrasList();
    // Staves and tracks of beams are put right before the empty ones are removed, and both steps
    // wait until the loop has filed the connectors.
    TidyUp::FixBeamStavesAndTracks(extras);
    // Removed whatever the log level: the count is only what the record says.
    // Nothing removed is nothing to tell: a song's every open left a line in the log.
    if (const auto removed = TidyUp::RemoveEmptyBeamsMutable(extras); removed > 0)
        QS_LOG(error) << removed << " unused beams found in list";
}

// Reads the fixed part, then the text, then from a later revision a word behind the text. That
// order is the stored one.
void QS2FileReader::ProcessLyric(ByteReader& payload, const std::shared_ptr<Track>& track)
{
    if (!PassesFlag(Filter::Lyrics)) return;
    const Tick tick = ReadTick(payload);
    // Read as a signed word here, where the other records read the pitch unsigned.
    const NotePitch pitch = StoredPitch(payload.S16());
    // Only the number is kept for now; the stave is looked up once the fixed part is known to be
    // complete.
    const int staveNumber = payload.U16();
    SharedFont font(m_context->DialogMemory().GetDefaultFont());
    if (m_revision >= 35) font = SharedFont(ReadFontRecord(payload));
    const int xAdjust = m_revision >= 42 ? payload.S16() : 0;
    const int alignment = m_revision >= 62 ? AlignmentFromCode(payload.U16()) : 0;
    // Fields after the record's end give no usable values, so one test here stops the lyric before
    // its text is read.
    if (payload.Failed()) {
        NoteDamage("lyric record shorter than its fixed part");
        return;
    }
    const std::string text = payload.TextToNul();
    // This word lies behind the text's closing NUL and can be reached only after the text has been
    // read.
    const bool hidden = m_revision >= sf::kHiddenMarksRevision && payload.U16() == 1;
    const auto stave = StaveByNumber(staveNumber);
    // A lyric without text is dropped, as is one without a stave.
    if (text.empty() || !stave) return;
    auto lyric = std::make_shared<Lyric>(ObjectServices(), track, stave, tick, pitch, xAdjust, text, font, alignment);
    if (hidden) MarkReadHidden(*lyric);
    AddToSong(lyric, "Lyric");
}

// Builds the marks that apply to the whole song, so neither a track nor a stave is passed on.
void QS2FileReader::ProcessJumpObject(ByteReader& payload, std::uint16_t code)
{
    if (!PassesFlag(Filter::Ornament)) return;
    const Tick tick = ReadTick(payload);
    // These bytes and the tick after them are stepped over to reach the flags. In the layout
    // ProcessRegionObject reads, pitch, stave and end tick lie here.
    payload.Skip(4);
    (void)ReadTick(payload);
    // All four words are read for every kind, but only EndOfSong uses them.
    std::array<std::uint16_t, 4> flags{};
    for (auto& flag : flags) flag = payload.U16();
    auto* notifier = m_context->Services().GetNotifier();
    auto* undo = UndoManagerOf(*m_context);
    std::shared_ptr<MusicObjectImpl> jump;
    switch (static_cast<ObjectType>(code)) {
    case ObjectType::EndOfSong: {
        auto end = std::make_shared<EndOfSong>(ScoreServices{m_song, notifier, undo,
                                                             &m_context->Services().GetControlFlagsStore(),
                                                             m_context->Services().GetScoreSettings()},
                                               tick);
        // Files too old to store a flag get a fixed value: before revision 61 the mark counts as
        // the end, and before 73 it justifies and is neither a part nor ignored.
        end->SetTreatAsEnd(m_revision >= 61 ? flags[0] == 1 : true);
        end->SetTreatAsPart(m_revision >= 73 && flags[1] == 1);
        end->SetIgnore(m_revision >= 73 && flags[2] == 1);
        end->SetJustify(m_revision >= 73 ? flags[3] == 1 : true);
        jump = end;
        break;
    }
    case ObjectType::RepeatStart:
        jump = std::make_shared<RepeatStart>(ScoreServices{m_song, notifier, undo,
                                                           &m_context->Services().GetControlFlagsStore(),
                                                           m_context->Services().GetScoreSettings()},
                                             tick);
        break;
    case ObjectType::RepeatEnd:
        jump = std::make_shared<RepeatEnd>(ScoreServices{m_song, notifier, undo,
                                                         &m_context->Services().GetControlFlagsStore(),
                                                         m_context->Services().GetScoreSettings()},
                                           tick);
        break;
    // Every other code becomes a double bar, so the caller must send only codes that belong here.
    default:
        jump = std::make_shared<DoubleBar>(ScoreServices{m_song, notifier, undo,
                                                         &m_context->Services().GetControlFlagsStore(),
                                                         m_context->Services().GetScoreSettings()},
                                           tick);
        break;
    }
    AddToSong(jump, "Ornament");
}

// Reads a region that spans from one tick to another. All regions share one layout; the last word
// has a use for repeats and multi-bar rests only.
void QS2FileReader::ProcessRegionObject(ByteReader& payload, std::uint16_t code, const std::shared_ptr<Track>& track)
{
    if (!PassesFlag(Filter::Ornament)) return;
    const auto type = static_cast<ObjectType>(code);
    const Tick tick = ReadTick(payload);
    NotePitch pitch = StoredPitch(payload.U16());
    const auto stave = StaveByNumber(payload.U16());
    const Tick endTick = ReadTick(payload);
    const std::uint16_t number = payload.U16();
    if (type == ObjectType::Region) {
        QS_LOG(error) << "unexpected object type Region found while loading file";
        return;
    }
    if (!stave) return;
    // Repeat regions keep their stored pitch in every revision.
    const bool repeat = type == ObjectType::RepeatRegion || type == ObjectType::RepeatContinue;
    if (m_revision < 71 && !repeat) {
        // This start value stays when no clef is found, and with it the formula below leaves the
        // pitch unchanged.
        int middleC = 6;
        const auto clef = bl::KeySigUtils::ClefForTick(m_song->GetKeySigList(), tick, stave.get());
        if (clef && *clef) {
            middleC = stave->MidCOffset((*clef)->GetClefType(), tick);
        } else if (!clef) {
            QS_LOG(error) << clef.error().text;
        }
        // An offset of 6 gives 6 - 2 * 3 = 0, no change; an offset of -6 gives 6 + 2 * 3 = 12
        // added. Halving, rounding and doubling keep the shift even.
        pitch = pitch + 6 - 2 * RoundHalfAwayFromZero(middleC / 2.0);
    }
    // The region's type cannot be deduced from arguments, which is why the calls name operator()
    // with it. The extra values are passed on last, and most kinds have none.
    const auto make = [&]<class Region>(auto... extra) -> std::shared_ptr<MusicObjectImpl> {
        return std::make_shared<Region>(ObjectServices(), track, stave, tick, endTick, pitch, extra...);
    };
    std::shared_ptr<MusicObjectImpl> region;
    switch (type) {
    case ObjectType::PedalRegion:
        region = make.operator()<PedalRegion>();
        break;
    case ObjectType::CrescendoRegion:
        region = make.operator()<CrescendoRegion>();
        break;
    case ObjectType::DecrescendoRegion:
        region = make.operator()<DecrescendoRegion>();
        break;
    case ObjectType::LowOctaveRegion:
        region = make.operator()<LowOctaveRegion>();
        break;
    case ObjectType::HighOctaveRegion:
        region = make.operator()<HighOctaveRegion>();
        break;
    case ObjectType::PedalUpRegion:
        region = make.operator()<PedalUpRegion>();
        break;
    case ObjectType::RepeatRegion:
        region = make.operator()<RepeatRegion>(int{number});
        break;
    case ObjectType::RepeatContinue:
        region = make.operator()<RepeatContinue>(int{number});
        break;
    case ObjectType::MultiBarRestRegion:
        // The word is taken as signed here, so 0xFFFF is -1; for the repeats above the same word
        // would be 65535.
        region = make.operator()<MultiBarRestRegion>(int{static_cast<std::int16_t>(number)});
        break;
    // A code with no region class files nothing.
    default:
        return;
    }
    AddToSong(region, "Ornament");
}

} // namespace qs::io
