// The text, symbol and guitar-tab records of the binary song format, from
// bytes written out by hand and through a save and load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "common/actiontype.h"
#include "qscleancore/symbolindex.h"
#include "qscore/context/filter.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/symboldefinition.h"
#include "qscore/io/bytereader.h"
#include "qscore/io/bytewriter.h"
#include "qscore/io/definitionblocks.h"
#include "qscore/io/jsonwriter.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/symboldefinitionutils.h"
#include "qscore/markings/iguitartabview.h"
#include "qscore/markings/ilyricview.h"
#include "qscore/markings/itextview.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/isymbolview.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/track.h"
#include "testsupport/fakepagewindow.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/songkit.h"

namespace qs::io {
namespace {

namespace sf = songformat;
using Bytes = std::vector<std::uint8_t>;

// A file of the revision with a treble stave "Upper" (number 0) and a track
// "Lead" that holds the given object records.
Bytes FileWith(int revision, const Bytes& records)
{
    // The tests build files of revisions 63, 74 and 77. The last two take the same branches here;
    // 63 has one text field fewer, an older song record without a length word and no extras list.
    Bytes bytes;
    ByteWriter out(bytes);
    out.TextField(sf::kMagic, 14);
    out.Zeros(6);
    out.U8(static_cast<unsigned>(revision));
    out.Zeros((revision >= 67 ? 6 : 5) * sf::kTextFieldSize);
    if (revision >= 66) {
        // The length word stands in front of the 296 bytes it counts and does not count itself.
        out.U16(296);
        out.Zeros(296);
    } else {
        out.Zeros(sf::OldSongRecordSize(revision));
    }
    out.U16(240); // division
    if (revision >= 47) {
        out.U16(90);
        // The word written before stays 90 in both cases, while the bytes behind it double from 90
        // to 180 at revision 57.
        out.Zeros(revision >= 57 ? 180 : 90);
    }
    out.U16(sf::kStaveOpening);
    // Offsets inside the stave record are counted from here. The stave number sits at offset 94
    // from revision 51 and directly after the 80-byte name before that, so the padding must come
    // before it.
    const std::size_t staveAt = out.Size();
    out.TextField("Upper", 80);
    out.PadTo(staveAt + (revision >= 51 ? 94 : 80));
    out.U16(0); // stave number, then the treble clef
    out.PadTo(staveAt + sf::StaveRecordSize(revision));
    out.U16(sf::kEndOfList);
    out.U16(sf::kEndOfList);
    out.U16(sf::kEndOfList);                     // tempo list
    if (revision >= 68) out.U16(sf::kEndOfList); // extras
    out.TextField("Lead", 80);
    out.U16(0);
    out.TextField("", 9);
    out.U32(0);
    out.U16(0);
    out.U16(100);
    out.U16(0);
    if (revision >= 53) out.S16(0);
    out.U16(13);
    // The records go in unchanged, so each builder has to deliver its type word and its full size.
    // The end mark after them closes the track's list.
    out.Bytes(records);
    out.U16(sf::kEndOfList);
    return bytes;
}

// Adds up to 90 bytes: 2 + 6 + 2 + 16, and then 32 units of two bytes for the face name. The face
// has to be shorter than 32 characters to keep a closing zero.
void Text90ByteFont(ByteWriter& out, const std::string& face)
{
    out.S16(-16);
    out.Zeros(6);
    out.U16(400); // weight
    out.Zeros(16);
    for (std::size_t i = 0; i < 32; ++i) out.U16(i < face.size() ? static_cast<unsigned char>(face[i]) : 0);
}

// "abc" centred at (120, 340) on every page but the first.
Bytes TextRecord()
{
    // The record is 134 bytes long and its length word says 132, as the type word is not counted.
    // The font starts at offset 10 and the four placement words at offset 100, which a later test
    // relies on when it patches them by index.
    Bytes bytes;
    ByteWriter out(bytes);
    out.U16(11);
    out.U16(132); // 2 x (3 + 64) - 2
    out.S32(0);
    out.S16(-1);
    Text90ByteFont(out, "Liberation Serif");
    out.U16(120);
    out.U16(340);
    // As a set of bits, -3 has every bit set except the one worth 2. All bits set, -1, would mean
    // every page.
    out.S16(-3);
    out.U16(6); // centred
    for (const char c : std::string("abc")) out.U8(static_cast<unsigned char>(c));
    // The text starts at offset 108 and takes 3 of the 26 bytes left; the rest is zero, which ends
    // the text.
    out.PadTo(134);
    return bytes;
}

// The symbol "segno" at tick 480, staff position 37, 7 units right.
Bytes SymbolRecord(int revision)
{
    // Each number of the definition occupies a slot of two bytes, or four from revision 75, but
    // carries its value in the first byte alone.
    const std::size_t slot = revision >= 75 ? 4 : 2;
    Bytes bytes;
    ByteWriter out(bytes);
    out.U16(70);
    const std::string name = "segno";
    const std::string font = "Arial";
    const std::string text = "§";
    // The texts take 5 + 5 + 2 bytes, as the sign is two bytes in UTF-8. That gives (12 + 15) / 2
    // = 13, plus 10 is 23, doubled 46, so the length word is 44. The size does not depend on the
    // slot width; narrow slots leave more padding at the end.
    const std::size_t size = 2 * ((name.size() + font.size() + text.size() + 15) / 2 + 10);
    out.U16(static_cast<unsigned>(size - 2));
    out.S32(480);
    out.U16(37);
    out.U16(0);
    out.S16(7);
    for (const auto* field : {&name, &font}) {
        out.U8(static_cast<unsigned>(field->size()));
        for (const char c : *field) out.U8(static_cast<unsigned char>(c));
    }
    out.U8(44); // 300, kept as its low byte
    out.Zeros(slot - 1);
    out.U8(static_cast<unsigned>(text.size()));
    for (const char c : text) out.U8(static_cast<unsigned char>(c));
    // 0xFB is -5 as a signed byte. The rest of the slot is zero and not sign-extended, so a reader
    // taking the whole slot as one number would get 251.
    out.U8(0xFB); // x offset -5
    out.Zeros(slot - 1);
    out.U8(3);
    out.PadTo(size);
    return bytes;
}

// The chord "Am" at tick 960, staff position 40, its name hidden (from revision 64).
Bytes GuitarTabRecord(int revision)
{
    // The definition is built apart from the record because the record's length word comes first
    // and depends on the size of this block, which is 31 bytes.
    Bytes block;
    ByteWriter b(block);
    b.U8(2);
    b.U8('A');
    b.U8('m');
    b.U8(7);
    for (const char c : std::string("A minor")) b.U8(static_cast<unsigned char>(c));
    b.U8(6);
    for (const char c : std::string("x o   ")) b.U8(static_cast<unsigned char>(c));
    b.U8(6);
    for (const char c : std::string("======")) b.U8(static_cast<unsigned char>(c));
    // Each cell takes two bytes, so the count of 2 stands for the four bytes that follow.
    b.U8(2); // two cells
    b.U8(0x01);
    b.U8('1');
    b.U8(0x13);
    b.U8('2');
    b.U8(3); // rows
    Bytes bytes;
    ByteWriter out(bytes);
    const std::size_t fixed = revision >= 64 ? 16 : 12;
    // Rounds up to an even size: with the two flag words 16 + 31 = 47 becomes 48, and without them
    // 12 + 31 = 43 becomes 44. The length word is again two less than the size.
    const std::size_t size = (fixed + block.size() + 1) / 2 * 2;
    out.U16(17);
    out.U16(static_cast<unsigned>(size - 2));
    out.S32(960);
    out.U16(40);
    out.U16(0);
    if (revision >= 64) {
        out.U16(0); // name hidden
        out.U16(1);
    }
    out.Bytes(block);
    out.PadTo(size);
    return bytes;
}

Bytes Joined(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Looks for the record as one unbroken run of bytes at any position, so a single differing byte
// inside it is enough for false.
bool Holds(const Bytes& image, const Bytes& record) { return !std::ranges::search(image, record).empty(); }

class MarkingRecords : public ::testing::Test, public test::SongKit {
protected:
    // Reads the image into a new song and hands it to the context only if the load succeeded.
    // After damage the result still carries the song read so far, but its definitions do not reach
    // the support lists. The damage text is kept for the failure messages of the tests.
    LoadResult Load(const Bytes& image, const Filter* filter = nullptr)
    {
        QS2FileReader reader(&context, "test");
        auto result = reader.LoadImage(
            image, [this] { return std::static_pointer_cast<ISong>(MakeSong()); }, 0, 0, false, filter);
        damage = reader.GetDamage();
        // The definitions a file brings are the context's once its song is taken.
        if (result.ok) CurrentSongOf(context).TakeSong(result.song, result.definitions);
        return result;
    }

    // The song's objects of the kind, the notes' list first and then the texts.
    static std::vector<std::shared_ptr<IMusicObjectView>> All(const ISong& of, ObjectType kind)
    {
        std::vector<std::shared_ptr<IMusicObjectView>> found;
        const auto keep = [&](std::shared_ptr<IMusicObjectView> object) {
            if (object && object->GetObjectType() == kind) found.push_back(std::move(object));
        };
        for (const auto& [key, object] : of.GetNoteList()) {
            // The constness has to be cast away first, since a dynamic pointer cast cannot remove
            // it. An entry without this view becomes null and is dropped by the filter above.
            keep(std::dynamic_pointer_cast<IMusicObjectView>(std::const_pointer_cast<IPersistable>(object)));
        }
        for (const auto& object : of.GetTextList()) keep(test::ObjectView(object));
        return found;
    }
    // An object as what the page reads of its kind.
    template <class View>
    static const View& As(const std::shared_ptr<IMusicObjectView>& object)
    {
        // A cast to a reference throws on an object of another kind, so a mismatch fails the test
        // at once.
        return dynamic_cast<const View&>(*object);
    }
    static const ILyricView& Words(const std::shared_ptr<IMusicObjectView>& text) { return *AsLyric(*text); }
    // Every page but the first, as a text's record stores it.
    static constexpr int kAllButFirst = -3;

    std::string damage;
};

TEST_F(MarkingRecords, HandWrittenRecordsOfTheNewestRevisionLoad)
{
    std::vector<std::string> announced;
    const auto record = [&](ObjectType, ActionType, const std::string& name) { announced.push_back(name); };
    // The listeners are connected before the load, so that the definitions it adds are heard in
    // order: the symbol's name and then the chord's, as their records stand in the file.
    auto symbolNews = notifier.ConnectObjectText(ObjectType::Symbol, ActionType::Added, record);
    auto chordNews = notifier.ConnectObjectText(ObjectType::GuitarTab, ActionType::Added, record);
    const Bytes image = FileWith(77, Joined({TextRecord(), SymbolRecord(77), GuitarTabRecord(77)}));
    const auto [loaded, counts, ok] = Load(image);
    ASSERT_TRUE(ok) << damage;

    const auto texts = All(*loaded, ObjectType::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(Words(texts[0]).GetText(), "abc");
    // The values checked from here on are those the record builders wrote. Stave number 0 in the
    // symbol's record has to lead back to the stave named Upper.
    EXPECT_EQ(As<ITextView>(texts[0]).GetWhere(), (geom::Point<int>{120, 340}));
    EXPECT_EQ(test::OnPagesOf(*texts[0]), kAllButFirst);
    EXPECT_EQ(Words(texts[0]).GetAlignment(), 1);
    EXPECT_EQ(Words(texts[0]).GetFont().GetLogFont().FaceName(), "Liberation Serif");
    EXPECT_EQ(texts[0]->GetTrack()->GetName(), "Lead");
    EXPECT_EQ(counts.at("Text"), 1u);

    const auto symbols = All(*loaded, ObjectType::Symbol);
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_EQ(As<ISymbolView>(symbols[0]).GetSymbolName(), "segno");
    EXPECT_EQ(symbols[0]->GetTick(), 480);
    EXPECT_EQ(symbols[0]->GetPitch(), 37);
    EXPECT_EQ(symbols[0]->GetXAdjust(), 7);
    EXPECT_EQ(ViewOf(symbols[0]->GetStave())->GetName(), "Upper");
    const auto definition = SymbolDefinitionUtils::FindByName(context.SupportLists().GetSymbols(), "segno");
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->font, "Arial");
    // The builder stored 300 as its low byte, and 300 - 256 = 44.
    EXPECT_EQ(definition->pointSize, 44);
    EXPECT_EQ(definition->string, "§");
    EXPECT_EQ(definition->xOffset, -5);
    EXPECT_EQ(definition->yOffset, 3);

    const auto tabs = All(*loaded, ObjectType::GuitarTab);
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(As<IGuitarTabView>(tabs[0]).GetTabName(), "Am");
    EXPECT_FALSE(As<IGuitarTabView>(tabs[0]).GetShowName());
    EXPECT_TRUE(As<IGuitarTabView>(tabs[0]).GetShowMatrix());
    EXPECT_EQ(tabs[0]->GetPitch(), 40);
    ASSERT_EQ(context.SupportLists().GetGuitarTabs().size(), 1u);
    const auto& chord = *context.SupportLists().GetGuitarTabs()[0];
    EXPECT_EQ(chord.text, "A minor");
    EXPECT_EQ(chord.rowCount, 3);
    EXPECT_EQ(chord.cells.size(), 2u);
    EXPECT_EQ(announced, (std::vector<std::string>{"segno", "Am"}));
    // Texts are counted, symbols and chords are not, although both were loaded.
    EXPECT_FALSE(counts.contains("Symbol"));
    EXPECT_FALSE(counts.contains("GuitarTab"));

    // Loading it again brings no definition of a name already known.
    EXPECT_TRUE(Load(image).ok);
    EXPECT_EQ(announced.size(), 2u);
    EXPECT_EQ(context.SupportLists().GetSymbols().size(), 1u);

    // Saved again, each record comes out byte for byte as written by hand.
    const Bytes saved = QS2FileWriter(&context, "test").SaveImage(loaded.get(), 0, 77, true, nullptr).value();
    EXPECT_TRUE(Holds(saved, TextRecord()));
    EXPECT_TRUE(Holds(saved, SymbolRecord(77)));
    EXPECT_TRUE(Holds(saved, GuitarTabRecord(77)));
    // The listeners refer to the local list of names, while the notifier belongs to the fixture
    // and outlives this body.
    symbolNews.disconnect();
    chordNews.disconnect();
}

// With two-byte slots the x offset stands at byte 31 of the record, where wide slots put it at 33.
// The load proves that the reader finds it there, and the save that the writer uses the same
// narrow layout.
TEST_F(MarkingRecords, TheExportRevisionKeepsNarrowSlots)
{
    const auto [loaded, counts, ok] = Load(FileWith(74, Joined({SymbolRecord(74)})));
    ASSERT_TRUE(ok) << damage;
    const auto symbols = All(*loaded, ObjectType::Symbol);
    ASSERT_EQ(symbols.size(), 1u);
    const auto definition = SymbolDefinitionUtils::FindByName(context.SupportLists().GetSymbols(), "segno");
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->xOffset, -5);
    const Bytes saved = QS2FileWriter(&context, "test").SaveImage(loaded.get(), 0, 74, true, nullptr).value();
    EXPECT_TRUE(Holds(saved, SymbolRecord(74)));
}

// Files below revision 75 store an ornament's offset with its glyph's width
// added, as the page's music font measures it: at a line gap of 40 the fake
// page measures every sign 106 wide (half its font's height of 212).
TEST_F(MarkingRecords, AnOrnamentBelowRevision75CarriesItsGlyphWidth)
{
    constexpr int kGlyphWidth = 106;
    test::FakePageWindow page;
    // The page is a local object that the context only points to, so it is taken out again before
    // the test ends. That step also serves as the case without a page.
    context.Ports().SetPageWindow(&page);
    context.PageGeometry().SetLineGap(40);
    auto stave = AddStave("Upper", 0, ClefType::Treble);
    auto track = AddTrack("Lead");
    test::SetXAdjust(*test::AddOrnamentAt(Services(), stave, 480, 37, static_cast<int>(SymbolIndex::ORN1), track), 10);
    // The record up to its offset: type 14, tick, staff position, stave 0 and the sign.
    const Bytes start{14, 0, 0xE0, 0x01, 0, 0, 37, 0, 0, 0, static_cast<std::uint8_t>(SymbolIndex::ORN1), 0};
    // Finds the ornament by the twelve bytes in front of its offset. The end of the match is then
    // the offset's low byte, followed by the high byte; the cast to 16 bits restores the sign of a
    // negative offset.
    const auto storedOffset = [&](const Bytes& image) {
        const auto at = std::ranges::search(image, start);
        EXPECT_FALSE(at.empty());
        return at.empty() ? 0 : static_cast<int>(static_cast<std::int16_t>(at.end()[0] | (at.end()[1] << 8)));
    };
    const auto offsetRead = [&](const Bytes& image) {
        const auto [loaded, counts, ok] = Load(image);
        EXPECT_TRUE(ok) << damage;
        const auto ornaments = All(*loaded, ObjectType::Ornament);
        EXPECT_EQ(ornaments.size(), 1u);
        return ornaments.empty() ? 0 : ornaments[0]->GetXAdjust();
    };

    const Bytes old = QS2FileWriter(&context, "test").SaveImage(song.get(), 0, 74, true, nullptr).value();
    // The writer adds the width, 10 + 106 = 116, and the reader takes it off again. Both have to
    // agree on the revision and the measured width, or the ornament would shift with every save
    // and load.
    EXPECT_EQ(storedOffset(old), 10 + kGlyphWidth);
    EXPECT_EQ(offsetRead(old), 10);
    const Bytes newest = QS2FileWriter(&context, "test").SaveImage(song.get(), 0, 77, true, nullptr).value();
    EXPECT_EQ(storedOffset(newest), 10);
    EXPECT_EQ(offsetRead(newest), 10);

    // An offset stored as 0 was never moved by its writer; without a page nothing is measured.
    Bytes unmoved = old;
    // The search runs over the copy, because the bytes are changed through the iterators it
    // returns. Without the exception for 0 the reader would give -106.
    const auto at = std::ranges::search(unmoved, start);
    ASSERT_FALSE(at.empty());
    at.end()[0] = 0;
    at.end()[1] = 0;
    EXPECT_EQ(offsetRead(unmoved), 0);
    // Now neither direction corrects anything: 116 is read as it is stored, and 10 is written as
    // it stands.
    context.Ports().SetPageWindow(nullptr);
    EXPECT_EQ(offsetRead(old), 10 + kGlyphWidth);
    EXPECT_EQ(storedOffset(QS2FileWriter(&context, "test").SaveImage(song.get(), 0, 74, true, nullptr).value()), 10);
}

// A record of revision 63 has no words for the two flags, so the reader must show both the name
// and the grid. The record for 77 hides the name, which rules out that the flag is simply ignored.
TEST_F(MarkingRecords, AChordOfRevision63ShowsItsNameAndGrid)
{
    const auto [loaded, counts, ok] = Load(FileWith(63, GuitarTabRecord(63)));
    ASSERT_TRUE(ok) << damage;
    const auto tabs = All(*loaded, ObjectType::GuitarTab);
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_TRUE(As<IGuitarTabView>(tabs[0]).GetShowName());
    EXPECT_TRUE(As<IGuitarTabView>(tabs[0]).GetShowMatrix());
    EXPECT_EQ(As<IGuitarTabView>(tabs[0]).GetTabName(), "Am");
}

TEST_F(MarkingRecords, PlacementWordsReadUnsignedAndPagesSigned)
{
    Bytes record = TextRecord();
    // The sum skips the type and length words, the four-byte field, the two-byte field and the
    // font, and lands at 100 on the x position. The y position is at 102 and the pages are at 104,
    // which is why 4 and 5 are added below.
    const std::size_t where = 4 + 4 + 2 + 90;
    // The same two bytes 0xFF mean 65535 for the x position and -1 for the pages.
    record[where] = 0xFF;
    record[where + 1] = 0xFF;
    record[where + 4] = 0xFF;
    record[where + 5] = 0xFF;
    const auto [loaded, counts, ok] = Load(FileWith(77, record));
    ASSERT_TRUE(ok) << damage;
    const auto texts = All(*loaded, ObjectType::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(As<ITextView>(texts[0]).GetWhere().x, 65535);
    EXPECT_EQ(test::OnPagesOf(*texts[0]), -1);
}

TEST_F(MarkingRecords, ADefinitionRunningPastItsRecordMakesNoObject)
{
    Bytes symbol = SymbolRecord(77);
    // Byte 14 is the length of the name, right after the fixed fields. It claims 100 bytes in a
    // record of 46, while the record's own length word stays correct; the text record behind it
    // must still load.
    symbol[14] = 100; // a name longer than the record
    const auto [loaded, counts, ok] = Load(FileWith(77, Joined({symbol, TextRecord()})));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(damage.empty());
    EXPECT_TRUE(All(*loaded, ObjectType::Symbol).empty());
    EXPECT_EQ(All(*loaded, ObjectType::Text).size(), 1u);
    EXPECT_TRUE(context.SupportLists().GetSymbols().empty());
}

TEST_F(MarkingRecords, TextsFollowTheirOwnWriterFlagAndTheReadersLyricsFlag)
{
    auto stave = AddStave("Upper", 0, ClefType::Treble);
    auto track = AddTrack("Lead");
    test::AddTextAt(Services(), track, {10, 20}, 0, "hello");
    Filter filter;
    // The writer does not heed the lyrics flag for texts, so the word is in the saved bytes. The
    // reader does heed it: the same filter drops the text, and a load without a filter brings it
    // back.
    filter.Set(Filter::Lyrics, false);
    const Bytes saved = QS2FileWriter(&context, "test").SaveImage(song.get(), 0, 77, true, &filter).value();
    EXPECT_TRUE(Holds(saved, {'h', 'e', 'l', 'l', 'o'}));
    EXPECT_TRUE(All(*Load(saved, &filter).song, ObjectType::Text).empty());
    EXPECT_EQ(All(*Load(saved).song, ObjectType::Text).size(), 1u);

    // This flag, given by its number, is the one that keeps texts out of a saved file.
    filter.Set(static_cast<Filter::Flag>(18), false);
    const Bytes without = QS2FileWriter(&context, "test").SaveImage(song.get(), 0, 77, true, &filter).value();
    EXPECT_FALSE(Holds(without, {'h', 'e', 'l', 'l', 'o'}));
}

TEST_F(MarkingRecords, SignsWithoutAStaveOrADefinitionAreLeftOut)
{
    auto track = AddTrack("Lead");
    AddStave("Upper", 0, ClefType::Treble);
    // Both signs are added without a stave. The definition registered below ensures that the
    // symbol is not left out merely for lack of one, whereas the chord has neither.
    test::AddSymbolAt(Services(), track, nullptr, 0, 35, "segno");
    test::AddGuitarTabAt(Services(), track, nullptr, 0, 35, "Am");
    auto definition = std::make_shared<SymbolDefinition>();
    definition->name = "segno";
    context.SupportLists().GetSymbols().push_back(definition);
    const Bytes saved = QS2FileWriter(&context, "test").SaveImage(song.get(), 0, 77, true, nullptr).value();
    EXPECT_FALSE(Holds(saved, {'s', 'e', 'g', 'n', 'o'}));
    // The length byte 2 is part of the pattern, which makes a chance match with other bytes less
    // likely than the two letters alone would.
    EXPECT_FALSE(Holds(saved, {2, 'A', 'm'}));
}

TEST_F(MarkingRecords, TheJsonExportNamesEachKind)
{
    auto stave = AddStave("Upper", 0, ClefType::Treble);
    auto track = AddTrack("Lead");
    test::AddTextAt(Services(), track, {10, 20}, 0, "hello");
    test::AddSymbolAt(Services(), track, stave, 0, 35, "segno");
    test::AddGuitarTabAt(Services(), track, stave, 0, 35, "Am");
    std::vector<std::string> names;
    // Works on the collected objects directly, without writing a document. The chord's name in the
    // export has a space, unlike the enumerator of its kind.
    for (const auto& entry : JsonWriter::CollectObjects(*song)) names.push_back(entry.name);
    for (const char* name : {"Text", "Symbol", "Guitar Tab"}) {
        EXPECT_NE(std::ranges::find(names, name), names.end()) << name;
    }
}

TEST(DefinitionBlocks, TextsAreCutToWhatALengthByteHoldsAndOddFieldsStayInBounds)
{
    SymbolDefinition symbol;
    // The name is 128 bytes long. Cutting it at 127 would leave half of the last letter, so it
    // must end at 126, on a whole letter.
    symbol.name = std::string(126, 'n') + "é"; // the two-byte letter does not fit in 127
    symbol.font = "Arial";
    symbol.string = "x";
    Bytes bytes;
    ByteWriter out(bytes);
    definitionblocks::WriteSymbol(out, symbol, 77);
    ByteReader in(bytes);
    const auto read = definitionblocks::ReadSymbol(in, 77);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, std::string(126, 'n'));
    EXPECT_EQ(read->string, "x");

    // A chord whose first field claims 8 bytes: the 6 it holds are kept, no more.
    const Bytes chord{1, 'C', 0, 8, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 6, '=', '=', '=', '=', '=', '=', 0, 2};
    // The reader has to step over all 8 claimed bytes although it keeps 6. If it stopped after the
    // sixth, the letter g would be taken as the next length, and the row count of 2 would not be
    // found.
    ByteReader chordIn(chord);
    const auto tab = definitionblocks::ReadGuitarTab(chordIn);
    ASSERT_TRUE(tab);
    EXPECT_EQ(std::string(tab->marks.begin(), tab->marks.end()), "abcdef");
    EXPECT_EQ(tab->rowCount, 2);
    // As a signed byte 0x80 is -128, and no bytes follow it, so the definition is refused.
    const Bytes negative{1, 'C', 0x80};
    ByteReader negativeIn(negative);
    EXPECT_FALSE(definitionblocks::ReadGuitarTab(negativeIn));
}

} // namespace
} // namespace qs::io
