// Ties, slurs and tuplets in the binary song format: their records at every
// revision that stored them, and the links through which notes name them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "qscore/io/bytewriter.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/slur.h"
#include "qscore/markings/tie.h"
#include "qscore/markings/triplet.h"
#include "qscore/song/iselectlist.h"
#include "testsupport/logcapture.h"
#include "testsupport/songkitkinds.h"

namespace qs::io {
namespace {

namespace sf = songformat;
using Bytes = std::vector<std::uint8_t>;

// The order of a note record's link block.
enum LinkSlot { kTieLeft, kTieRight, kSlurLeft, kSlurRight, kTupletLeft, kTupletRight, kBeamSlot };
using LinkBlock = std::array<std::uint16_t, 7>;

LinkBlock NoLinks()
{
    LinkBlock links;
    links.fill(sf::kNoLink);
    return links;
}

LinkBlock Linked(LinkSlot slot, std::uint16_t index, LinkBlock links = NoLinks())
{
    links[slot] = index;
    return links;
}

// A song file of a revision from 47 on, written out by hand from the byte
// layout: empty texts, a song record with nothing in it, one stave "Upper"
// numbered 0, no tempo marks, and one track "Melody" whose object records the
// test appends. The division is the song's own crotchet, so ticks are as written.
class HandWrittenFile {
public:
    explicit HandWrittenFile(int revision) : m_revision(revision)
    {
        m_out.TextField(sf::kMagic, 14);
        m_out.Zeros(6);
        m_out.U8(static_cast<unsigned>(revision));
        m_out.Zeros((revision >= 67 ? 6 : 5) * sf::kTextFieldSize);
        if (revision >= 66) {
            m_out.U16(0);
        } else {
            m_out.Zeros(sf::OldSongRecordSize(revision));
        }
        m_out.U16(kDefaultCrotchetDuration);
        m_out.U16(sf::kFontRecordSize);
        m_out.Zeros(sf::kFontRecordSize * (revision >= 57 ? 2 : 1));
        m_out.U16(sf::kStaveOpening);
        const std::size_t stave = m_out.Size();
        m_out.TextField("Upper", sf::kNameFieldSize);
        if (revision >= 51) m_out.Zeros(14);
        m_out.U16(0); // stave number
        m_out.PadTo(stave + sf::StaveRecordSize(revision));
        m_out.U16(sf::kEndOfList);                     // its clefs and key signatures
        m_out.U16(sf::kEndOfList);                     // the stave list
        m_out.U16(sf::kEndOfList);                     // the tempo list
        if (revision >= 68) m_out.U16(sf::kEndOfList); // the song's own objects
        const std::size_t track = m_out.Size();
        m_out.TextField("Melody", sf::kNameFieldSize);
        m_out.PadTo(track + sf::TrackRecordSize(revision) - 2);
        m_out.U16(13); // visible, editable, printable
    }

    // A tie (7), slur (8) or tuplet (22) record: link index, curve flag, then
    // the words the revision stores, as the test gives them.
    void Curve(std::uint16_t code, std::uint16_t linkIndex, std::uint16_t curveFlag,
               const std::vector<std::uint16_t>& words = {})
    {
        m_out.U16(code);
        const std::size_t start = m_out.Size();
        m_out.U16(linkIndex);
        m_out.U16(curveFlag);
        for (const auto word : words) m_out.U16(word);
        m_out.PadTo(start + sf::FixedPayloadSize(m_revision));
    }

    void NoteRecord(Tick tick, const LinkBlock& links, NotePitch pitch = 35)
    {
        m_out.U16(static_cast<unsigned>(ObjectType::Note));
        const std::size_t start = m_out.Size();
        m_out.S32(tick);
        if (m_revision >= 56) m_out.Zeros(6); // play offsets and horizontal adjustment
        m_out.U16(static_cast<unsigned>(pitch + (m_revision <= sf::kLastRaisedPitchRevision ? 65 : 0)));
        m_out.U16(240); // duration
        m_out.U16(64);  // velocity
        m_out.U16(0xFFFF);
        m_out.U16(255);
        m_out.U16(0); // attribute word
        m_out.U16(0); // stave 0 in the high byte
        for (std::size_t slot = 0; slot < links.size(); ++slot) {
            if (m_revision >= 45 || slot < 2 || slot == static_cast<std::size_t>(kBeamSlot)) m_out.U16(links[slot]);
        }
        m_out.PadTo(start + sf::FixedPayloadSize(m_revision));
    }

    Bytes Finish()
    {
        m_out.U16(sf::kEndOfList);
        return m_bytes;
    }

private:
    int m_revision;
    Bytes m_bytes;
    ByteWriter m_out{m_bytes};
};

struct Loaded {
    std::shared_ptr<ISong> song;
    LoadCounts counts;
    bool ok{false};
    std::string damage;

    // The song's notes in time order.
    [[nodiscard]] std::vector<std::shared_ptr<Note>> Notes() const
    {
        std::vector<std::shared_ptr<Note>> notes;
        for (const auto& [key, object] : song->GetNoteList()) {
            if (auto note = std::dynamic_pointer_cast<Note>(std::const_pointer_cast<IPersistable>(object))) {
                notes.push_back(note);
            }
        }
        return notes;
    }
    [[nodiscard]] std::vector<std::shared_ptr<TieImpl>> Curves() const
    {
        std::vector<std::shared_ptr<TieImpl>> curves;
        for (const auto& [key, object] : song->GetExtrasList()) {
            if (auto curve = std::dynamic_pointer_cast<TieImpl>(std::const_pointer_cast<IPersistable>(object))) {
                curves.push_back(curve);
            }
        }
        return curves;
    }
};

class QS2FileConnectors : public ::testing::Test, public test::SongKit {
protected:
    Loaded Load(std::span<const std::uint8_t> image)
    {
        QS2FileReader reader(&context, "test");
        auto [loaded, counts, ok] = reader.LoadImage(
            image, [this] { return std::static_pointer_cast<ISong>(MakeSong()); }, 0, 0, false, nullptr);
        return {loaded, counts, ok, reader.GetDamage()};
    }

    Bytes Save(int revision = sf::kNewestRevision, bool wholeSong = true)
    {
        QS2FileWriter writer(&context, "test");
        return writer.SaveImage(song.get(), 0, revision, wholeSong, nullptr).value();
    }

    std::shared_ptr<qs::Note> NoteAt(Tick tick, NotePitch pitch = 35)
    {
        return AddNote({.tick = tick, .pitch = pitch, .duration = 240, .stave = m_stave, .track = m_track});
    }

    // Connects the two notes through the connector, filed in the song.
    template <class Connector>
    void Join(const std::shared_ptr<Connector>& connector, const std::shared_ptr<qs::Note>& left,
              const std::shared_ptr<qs::Note>& right)
    {
        connector->SetTieFrom(left);
        connector->SetTieTo(right);
        song->AddToList(connector);
        if (connector->GetObjectType() == ObjectType::Tie) {
            left->SetTieRight(connector);
            right->SetTieLeft(connector);
        } else if (connector->GetObjectType() == ObjectType::Slur) {
            left->SetSlurRight(connector);
            right->SetSlurLeft(connector);
        } else {
            left->SetTripletRight(connector);
            right->SetTripletLeft(connector);
        }
    }

    std::shared_ptr<Tie> MakeTie(int orientation, int startGap, int endGap, int midOffset)
    {
        return Make<Tie>(m_track, m_stave, std::weak_ptr<ITieable>{}, std::weak_ptr<ITieable>{}, orientation, startGap,
                         endGap, midOffset);
    }

    std::shared_ptr<Triplet> MakeTuplet(bool visible, int numberToShow)
    {
        return Make<Triplet>(m_track, m_stave, std::weak_ptr<ITieable>{}, std::weak_ptr<ITieable>{}, SharpOrFlat::None,
                             MusicObjectFlags{visible, true, true}, 0, 12, 13, 22, numberToShow);
    }

    // A stave as the program makes one, with its first clef and key signature.
    std::shared_ptr<Stave> m_stave = AddStave("Upper", 0, ClefType::Treble);
    std::shared_ptr<KeySig> m_key = Add<KeySig>(m_stave, 0, KeySigDetails{KeySigType::CMajor, 0}, 0);
    std::shared_ptr<Track> m_track = AddTrack("Melody");
};

// What a connector's record keeps, one line, so that two compare whole.
std::string Shape(const TieImpl& curve)
{
    return curve.GetTypeName() + " o" + std::to_string(curve.GetOrientation()) + " gaps " +
           std::to_string(curve.GetStartGap()) + "," + std::to_string(curve.GetEndGap()) + "," +
           std::to_string(curve.GetMidOffset()) + " horiz " + std::to_string(curve.GetStartHorizOffset()) + "," +
           std::to_string(curve.GetEndHorizOffset()) + " n" + std::to_string(curve.GetNumberToShow()) + " visible" +
           std::to_string(curve.IsVisible()) + " ends " + std::to_string(curve.GetTieFrom()->GetTick()) + "-" +
           std::to_string(curve.GetTieTo()->GetTick());
}

std::vector<std::string> Shapes(const std::vector<std::shared_ptr<TieImpl>>& curves)
{
    std::vector<std::string> shapes;
    for (const auto& curve : curves) shapes.push_back(Shape(*curve));
    std::ranges::sort(shapes);
    return shapes;
}

TEST_F(QS2FileConnectors, TiesSlursAndTupletsComeBackWithTheirShapesAndNotes)
{
    const auto a = NoteAt(0);
    const auto b = NoteAt(240);
    const auto c = NoteAt(480);
    const auto d = NoteAt(720, 37);
    auto first = MakeTie(1, 3, 4, 5);
    first->SetStartHorizOffset(6, CurveLimits{});
    first->SetEndHorizOffset(-7, CurveLimits{});
    Join(first, a, b);
    Join(MakeTie(0, 2, 2, 4), b, c);
    Join(Make<Slur>(m_track, m_stave, std::weak_ptr<ITieable>{}, std::weak_ptr<ITieable>{}, 1, 15, 16, 21), a, d);
    auto tuplet = MakeTuplet(false, 5);
    Join(tuplet, c, d);
    const auto saved = Shapes(Loaded{song}.Curves());

    const Bytes image = Save();
    const auto loaded = Load(image);
    ASSERT_TRUE(loaded.ok) << loaded.damage;
    EXPECT_EQ(Shapes(loaded.Curves()), saved);
    EXPECT_EQ(loaded.counts.at("Ties"), 2u);
    EXPECT_EQ(loaded.counts.at("Slurs"), 1u);
    EXPECT_EQ(loaded.counts.at("Triplets"), 1u);
    const auto notes = loaded.Notes();
    ASSERT_EQ(notes.size(), 4u);
    // The middle of the chain holds both ties; each curve is held by its ends.
    EXPECT_EQ(notes[1]->GetTieLeft(), notes[0]->GetTieRight());
    EXPECT_EQ(notes[1]->GetTieRight(), notes[2]->GetTieLeft());
    EXPECT_EQ(notes[2]->GetTripletRight(), notes[3]->GetTripletLeft());
    EXPECT_EQ(notes[0]->GetSlurRight(), notes[3]->GetSlurLeft());
    EXPECT_NE(notes[2]->GetTripletRight(), nullptr);
    for (const auto& curve : loaded.Curves()) {
        EXPECT_EQ(curve->GetTrack()->GetName(), "Melody");
        EXPECT_EQ(curve->GetStave()->GetName(), "Upper");
    }
    // Saved again, the loaded song gives the very same bytes.
    QS2FileWriter again(&context, "test");
    const Bytes resaved = again.SaveImage(loaded.song.get(), 0, sf::kNewestRevision, true, nullptr).value();
    ASSERT_EQ(resaved.size(), image.size());
    const auto differ = std::ranges::mismatch(resaved, image);
    EXPECT_EQ(differ.in1, resaved.end()) << "first differing byte at " << (differ.in1 - resaved.begin());

    // The export revision has no room for the hidden flag.
    const auto exported = Load(Save(sf::kExportRevision));
    ASSERT_TRUE(exported.ok) << exported.damage;
    for (const auto& curve : exported.Curves()) EXPECT_TRUE(curve->IsVisible()) << Shape(*curve);
}

// The file numbers connectors in 16 bits: a song of more is not written at
// all, and the writer says why, rather than wrapping the numbers round and
// joining notes to the wrong slurs.
TEST_F(QS2FileConnectors, ASongOfMoreConnectorsThanAFileCanNumberIsNotWritten)
{
    const auto a = NoteAt(0);
    const auto b = NoteAt(240);
    for (int i = 0; i < 65535; ++i) {
        Join(Make<Slur>(m_track, m_stave, std::weak_ptr<ITieable>{}, std::weak_ptr<ITieable>{}, 1, 15, 16, 21), a, b);
    }
    QS2FileWriter writer(&context, "test");
    EXPECT_EQ(writer.SaveImage(song.get(), 0, sf::kNewestRevision, true, nullptr), std::nullopt);
    EXPECT_EQ(writer.GetFailure(), "the song has more connectors than a song file can index");
}

// A cut at the end of a list loads as a whole song; anywhere else it is
// damage. Either way nothing is read outside the image.
TEST_F(QS2FileConnectors, EveryCutOfAnImageWithConnectorsLoadsSafely)
{
    const auto a = NoteAt(0);
    const auto b = NoteAt(240);
    Join(MakeTie(0, 2, 2, 4), a, b);
    Join(MakeTuplet(true, 3), a, b);
    const Bytes image = Save();
    for (std::size_t size = image.size() - 400; size < image.size(); ++size) {
        const auto loaded = Load(std::span(image).first(size));
        ASSERT_TRUE(loaded.song) << size;
        // Whatever came in is joined only to what is there.
        for (const auto& curve : loaded.Curves()) {
            EXPECT_NE(curve->GetTieFrom(), nullptr) << size;
            EXPECT_NE(curve->GetTieTo(), nullptr) << size;
        }
    }
}

TEST_F(QS2FileConnectors, ASelectionImageLeavesOutATieWhoseOtherEndIsNotSelected)
{
    const auto a = NoteAt(0);
    const auto b = NoteAt(240);
    const auto tie = MakeTie(0, 2, 2, 4);
    Join(tie, a, b);
    song->GetSelectList().AddObject(a);
    song->GetSelectList().AddObject(tie);
    test::LogCapture log;
    const auto loaded = Load(Save(sf::kNewestRevision, false));
    ASSERT_TRUE(loaded.ok) << loaded.damage;
    ASSERT_EQ(loaded.Notes().size(), 1u);
    EXPECT_EQ(loaded.Notes()[0]->GetTieRight(), nullptr);
    EXPECT_TRUE(loaded.Curves().empty());
    // The note names no tie at all rather than one that was not written.
    EXPECT_FALSE(log.Contains("Error loading Load File Note Tie Right Not Stored."));
}

// --- records of older revisions, written by hand ---

struct RevisionCase {
    const char* name;
    int revision;
    std::uint16_t code;
    std::uint16_t curveFlag;
    std::vector<std::uint16_t> stored; // the words after the curve flag
    std::string shape;                 // as Shape gives it
};

class CurveRecordsByRevision : public QS2FileConnectors, public ::testing::WithParamInterface<RevisionCase> {};

TEST_P(CurveRecordsByRevision, ReadWhatTheRevisionStoredAndDefaultTheRest)
{
    const auto& c = GetParam();
    HandWrittenFile file(c.revision);
    file.Curve(c.code, 1, c.curveFlag, c.stored);
    const auto right = c.code == 7 ? kTieRight : c.code == 8 ? kSlurRight : kTupletRight;
    file.NoteRecord(0, Linked(right, 1));
    file.NoteRecord(240, Linked(static_cast<LinkSlot>(right - 1), 1));
    const auto loaded = Load(file.Finish());
    ASSERT_TRUE(loaded.ok) << loaded.damage;
    ASSERT_EQ(loaded.Curves().size(), 1u);
    EXPECT_EQ(Shape(*loaded.Curves()[0]), c.shape);
}

const std::vector<std::uint16_t> kStoredWords = {5, 6, 7, 3, 0xFFFC, 9, 1};

INSTANTIATE_TEST_SUITE_P(Revisions, CurveRecordsByRevision,
                         ::testing::Values(RevisionCase{"SlurBeforeGaps", 58, 8, 1, kStoredWords,
                                                        "Slur o0 gaps 15,15,20 horiz 0,0 n0 visible1 ends 0-240"},
                                           RevisionCase{"TieBeforeGaps", 58, 7, 0, kStoredWords,
                                                        "Tie o1 gaps 2,2,4 horiz 0,0 n0 visible1 ends 0-240"},
                                           RevisionCase{"TupletBeforeGaps", 50, 22, 1, kStoredWords,
                                                        "Triplet o0 gaps 15,15,20 horiz 0,0 n3 visible1 ends 0-240"},
                                           RevisionCase{"SlurWithGaps", 59, 8, 0, kStoredWords,
                                                        "Slur o1 gaps 5,6,7 horiz 0,0 n0 visible1 ends 0-240"},
                                           RevisionCase{"TupletWithNumber", 61, 22, 1, kStoredWords,
                                                        "Triplet o0 gaps 5,6,7 horiz 3,-4 n9 visible1 ends 0-240"},
                                           RevisionCase{"ExportedHiddenTuplet", 74, 22, 1, kStoredWords,
                                                        "Triplet o0 gaps 5,6,7 horiz 3,-4 n9 visible1 ends 0-240"},
                                           RevisionCase{"HiddenTuplet", 76, 22, 1, kStoredWords,
                                                        "Triplet o0 gaps 5,6,7 horiz 3,-4 n9 visible0 ends 0-240"},
                                           RevisionCase{"TieWithOffsets", 77, 7, 1, kStoredWords,
                                                        "Tie o0 gaps 5,6,7 horiz 3,-4 n0 visible1 ends 0-240"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- link resolution ---

TEST_F(QS2FileConnectors, ATieNamedFromTheWrongSidesRunsForwardInTime)
{
    struct Order {
        Tick firstTick;
        LinkSlot firstSlot;
        Tick secondTick;
        LinkSlot secondSlot;
    };
    // Read first the earlier note as the tie's right end, then the later note
    // as its left end; and the same with the later note read first.
    for (const auto& order : {Order{0, kTieLeft, 240, kTieRight}, Order{240, kTieRight, 0, kTieLeft}}) {
        HandWrittenFile file(sf::kNewestRevision);
        file.Curve(7, 4, 1, {2, 2, 4});
        file.NoteRecord(order.firstTick, Linked(order.firstSlot, 4));
        file.NoteRecord(order.secondTick, Linked(order.secondSlot, 4));
        const auto loaded = Load(file.Finish());
        ASSERT_TRUE(loaded.ok) << loaded.damage;
        const auto notes = loaded.Notes();
        ASSERT_EQ(notes.size(), 2u);
        ASSERT_EQ(loaded.Curves().size(), 1u);
        const auto tie = loaded.Curves()[0];
        EXPECT_EQ(tie->GetTieFrom(), notes[0]) << order.firstTick;
        EXPECT_EQ(tie->GetTieTo(), notes[1]) << order.firstTick;
        EXPECT_EQ(notes[0]->GetTieRight(), tie);
        EXPECT_EQ(notes[0]->GetTieLeft(), nullptr);
        EXPECT_EQ(notes[1]->GetTieLeft(), tie);
        EXPECT_EQ(notes[1]->GetTieRight(), nullptr);
    }
}

TEST_F(QS2FileConnectors, LinksThatCannotBeResolvedLeaveTheNoteWithoutThem)
{
    HandWrittenFile file(sf::kNewestRevision);
    file.Curve(7, 1, 1, {2, 2, 4});
    file.Curve(22, 2, 1, {15, 15, 20});
    file.NoteRecord(0, Linked(kTieLeft, 1, Linked(kTupletRight, 7)));
    // The tie's left side is taken already, and index 1 is not a tuplet.
    file.NoteRecord(240, Linked(kTieLeft, 1, Linked(kTupletLeft, 1)));
    test::LogCapture log;
    const auto loaded = Load(file.Finish());
    ASSERT_TRUE(loaded.ok) << loaded.damage;
    EXPECT_EQ(log.Count("Error loading Load File Note Triplet Right Not Stored."), 1u);
    EXPECT_EQ(log.Count("Error loading Load File Note Tie Left Not Stored."), 0u);
    for (const auto& note : loaded.Notes()) {
        EXPECT_EQ(note->GetTieLeft(), nullptr);
        EXPECT_EQ(note->GetTripletLeft(), nullptr);
        EXPECT_EQ(note->GetTripletRight(), nullptr);
    }
    // The tie that lost its start and the tuplet no note named stay out of the song.
    EXPECT_TRUE(loaded.Curves().empty());
    EXPECT_FALSE(loaded.counts.contains("Ties"));
    const auto records = log.Records();
    EXPECT_TRUE(std::ranges::any_of(records, [](const test::CapturedRecord& record) {
        return record.message.starts_with("attempting to repair tie id ");
    }));
}

TEST_F(QS2FileConnectors, ASecondRecordOfOneIndexOnTheSameTrackIsADuplicate)
{
    HandWrittenFile file(sf::kNewestRevision);
    file.Curve(22, 3, 1, {15, 15, 20, 0, 0, 3});
    file.Curve(22, 3, 1, {15, 15, 20, 0, 0, 6});
    file.NoteRecord(0, Linked(kTupletRight, 3));
    file.NoteRecord(240, Linked(kTupletLeft, 3));
    test::LogCapture log;
    const auto loaded = Load(file.Finish());
    ASSERT_TRUE(loaded.ok) << loaded.damage;
    EXPECT_EQ(log.Count("Error loading Load File Duplicate Triplet."), 1u);
    ASSERT_EQ(loaded.Curves().size(), 1u);
    EXPECT_EQ(loaded.Curves()[0]->GetNumberToShow(), 6);
}

} // namespace
} // namespace qs::io
