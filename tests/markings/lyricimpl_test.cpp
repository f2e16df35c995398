/*
 * Tests the base behind text objects through a minimal concrete class: shared fonts, fallback to
 * the settings' default font, undo of font changes, JSON names and the font's form as 16-bit
 * words. Texts hold a SharedFont, so several can point at one record, and a SharedFont may also be
 * empty. The word tests write a record, read it back through a cursor that moves past what was
 * consumed, and pin down what happens when there are too few words or no font.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "qscore/base/iscoresettings.h"
#include "qscore/base/scoreservices.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/io/jsonproperties.h"
#include "qscore/markings/lyricimpl.h"
#include "qscore/song/iundo.h"
#include "qscore/song/song.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

// The smallest text object: the base with an identity and an undo copy.
class PlainText final : public LyricImpl {
public:
    using LyricImpl::LyricImpl;
    int GetClassNumber() const override { return 9001; }
    std::string GetTypeName() const override { return "Plain Text"; }
    // The undo copy is a plain copy construction, so a new member in this class would be saved
    // without further code.
    std::shared_ptr<IUndoable> CloneForUndo() const override { return std::make_shared<PlainText>(*this); }
    void BuildUndoObject() override { SaveUndoCopy("attempting to lock song"); }
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override
    {
        // The cast tells the base whether the saved object is of this same class; a null or a
        // foreign object gives false.
        RestoreFromCopy(saved, dynamic_cast<const PlainText*>(saved.get()) != nullptr, "attempting to lock song");
    }
};

LogFont Font(const char* face, int height = -16)
{
    LogFont font;
    font.height = height;
    font.weight = 400;
    font.SetFaceName(face);
    return font;
}

class LyricImplTest : public ::testing::Test, public test::SongKit {
protected:
    std::shared_ptr<PlainText> Make(const SharedFont& font, int alignment = 0)
    {
        // The weak pointers are empty, so the text belongs to no track or stave, and tick and
        // pitch stay 0.
        return Add<PlainText>(std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, 0, 0, 0, "la", font, alignment,
                              ObjectType::Lyric);
    }
};

TEST_F(LyricImplTest, TextsShareOneFontRecordAndAnEmptyHolderGivesTheDefaultFont)
{
    const SharedFont font(Font("Arial"));
    auto first = Make(font);
    auto second = Make(font);
    // Three holders: the local one and one in each text. A deep copy of the font would leave this
    // at 1.
    EXPECT_EQ(font.ShareCount(), 3);
    EXPECT_TRUE(first->GetFont().SharesRecordWith(second->GetFont()));

    // Settings whose default font is one of their own.
    struct DefaultFontSettings final : IScoreSettings {
        bool IsBulkEdit() const override { return false; }
        int DefaultBeamExtension() const override { return kDefaultBeamExtension; }
        Tick MinimumRegionSpan() const override { return kDefaultMinimumRegionSpan; }
        LogFont DefaultFont() const override { return Font("Times New Roman", -12); }
    } settings;
    // Only this copy of the services gets the other settings. They are declared before the text
    // that refers to them and therefore outlive it.
    ScoreServices services = Services();
    services.settings = &settings;
    const auto fallback = std::make_shared<PlainText>(services, std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, 0, 0, 0,
                                                      "la", SharedFont{}, 0, ObjectType::Lyric);
    ASSERT_TRUE(fallback->GetFont().HasFont());
    EXPECT_EQ(fallback->GetFont().GetLogFont(), Font("Times New Roman", -12));
}

TEST_F(LyricImplTest, AFontDifferingOnlyInTheFaceNamesCaseIsNoChange)
{
    auto text = Make(SharedFont(Font("Arial")));
    song->StartNewOperation("Edit", 1);
    // Both calls below must leave this count alone: the first font is equal but for the case of
    // its name, the second holder is empty and does not clear the font.
    const int before = undoManager.GetUndo().GetUndoCount();
    text->SetFont(SharedFont(Font("ARIAL")));
    text->SetFont(SharedFont{});
    // The old spelling stays, which shows that the equal font was not stored either.
    EXPECT_EQ(text->GetFont().GetLogFont().FaceName(), "Arial");
    EXPECT_EQ(undoManager.GetUndo().GetUndoCount(), before);

    // A different height is a real change, so it is saved and the undo returns it from -20 to -16.
    text->SetFont(SharedFont(Font("Arial", -20)));
    EXPECT_EQ(text->GetFont().GetLogFont().height, -20);
    undoManager.GetUndo().Undo(song);
    EXPECT_EQ(text->GetFont().GetLogFont().height, -16);
}

TEST_F(LyricImplTest, JsonNamesTheAlignmentAndFont)
{
    auto text = Make(SharedFont(Font("Arial")));
    // The number is stored as given and is named only on export: 7 reads back as 7 but is written
    // as "Right", like 2.
    for (const auto& [alignment, name] : {std::pair{0, "Left"}, {1, "Centred"}, {2, "Right"}, {7, "Right"}}) {
        text->SetAlignment(alignment);
        EXPECT_EQ(text->GetAlignment(), alignment);
        EXPECT_EQ(JsonProperties::Of(*text).at("alignment"), name);
    }
    text->SetText("fa");
    EXPECT_EQ(JsonProperties::Of(*text).at("text"), "fa");
    EXPECT_EQ(JsonProperties::Of(*text).at("font"), "Arial");
}

TEST_F(LyricImplTest, FontWordsRoundTripAndEqualFontsWriteEqualWords)
{
    auto font = Font("Caf\xE9");
    std::array<std::uint16_t, SharedFont::kWordCount> words{};
    EXPECT_EQ(SharedFont(font).WriteWords(words), SharedFont::kWordCount);
    // The height comes first as a 16-bit two's complement value: -16 is 0x10000 - 0x10 = 0xFFF0.
    EXPECT_EQ(words[0], 0xFFF0);
    // The face name starts at word 13, one character per word, so its fourth character is at 13 +
    // 3. The byte 0xE9 is widened with its sign, which makes it 0xFFE9 and not 0x00E9.
    EXPECT_EQ(words[13 + 3], 0xFFE9);

    std::span<const std::uint16_t> cursor(words);
    const auto read = SharedFont::ReadWords(cursor);
    ASSERT_TRUE(read.has_value());
    // Reading moves the cursor past the record, so a following record could be read from the same
    // span.
    EXPECT_TRUE(cursor.empty());
    EXPECT_EQ(read->GetLogFont(), font);

    // Bytes after the terminator are kept as read and written back.
    words[13 + 10] = 'x';
    std::span<const std::uint16_t> again(words);
    const auto kept = SharedFont::ReadWords(again);
    EXPECT_EQ(kept->GetLogFont().FaceName(), "Caf\xE9");
    std::array<std::uint16_t, SharedFont::kWordCount> rewritten{};
    kept->WriteWords(rewritten);
    EXPECT_EQ(rewritten, words);

    std::span<const std::uint16_t> shortWords(words.data(), 10);
    EXPECT_FALSE(SharedFont::ReadWords(shortWords).has_value());
    // A failed read consumes nothing; the cursor still covers its ten words.
    EXPECT_EQ(shortWords.size(), 10u);

    std::array<std::uint16_t, SharedFont::kWordCount> untouched{};
    untouched.fill(7);
    // An empty holder writes no words and reports 0; the fill value shows that the buffer was not
    // cleared.
    EXPECT_EQ(SharedFont{}.WriteWords(untouched), 0u);
    EXPECT_EQ(untouched.front(), 7);
    EXPECT_EQ(untouched.back(), 7);
}

// The writer is handed room for a whole record or nothing compiles.
template <typename Buffer>
concept TakesFontWords = requires(const SharedFont& font, Buffer buffer)
{
    // The call is only checked for whether it compiles and is never run, so the concept can be
    // asked about unsuitable buffers.
    font.WriteWords(buffer);
};

TEST_F(LyricImplTest, FontWordsAreWrittenOnlyIntoRoomForTheWholeRecord)
{
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((TakesFontWords<std::array<std::uint16_t, SharedFont::kWordCount>&>));
    EXPECT_TRUE((TakesFontWords<std::span<std::uint16_t, SharedFont::kWordCount>>));
    EXPECT_FALSE((TakesFontWords<std::uint16_t*>));
    EXPECT_FALSE((TakesFontWords<std::array<std::uint16_t, 10>&>));
    // A span whose length is known only at run time is refused too, even if it happened to be long
    // enough.
    EXPECT_FALSE((TakesFontWords<std::span<std::uint16_t>>));
}

} // namespace
} // namespace qs
