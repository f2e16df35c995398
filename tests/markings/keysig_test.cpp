/*
 * Checks key signatures as objects in a song: their extents and glyphs, their setters,
 * transposing, dragging and undo. Extents and glyphs depend on more than the sign itself, namely
 * the earlier key and the clef on the same stave and the cancelling setting in the context, so the
 * tests file those first. Each change of key must also update the accidental count that the layout
 * reads, and each move must file the sign again under its new tick and stave.
 */
#include <gtest/gtest.h>

#include "qscore/context/dialogargs/editselectedargs.h"
#include "qscore/context/displayini.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/markings/deltakeysig.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/keysigutils.h"
#include "qscore/markings/transposetype.h"
#include "qscore/render/keysigrenderer.h"
#include "qscore/tools/kindgestures.h"
#include "testsupport/kindcalls.h"
#include "testsupport/markingsfixture.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {
namespace {

class KeySigTest : public MarkingsFixture {
protected:
    // Stored as a number in the display settings that the context hands out, so a change affects
    // extents and glyphs asked for afterwards, also for signs that exist already.
    void Cancelling(bool on) { context.ViewSettings().GetDisplayIni()->cancelKeySignatures = on ? 1 : 0; }

    // Fills only the octave and pitch texts and leaves the other arguments at their defaults, so
    // just these two can affect the key.
    static data::EditSelectedArgs Texts(const std::string& octave, const std::string& pitch)
    {
        data::EditSelectedArgs args;
        args.octave = octave;
        args.pitch = pitch;
        return args;
    }
};

TEST_F(KeySigTest, ExtentsCountTheCancellingNaturals)
{
    // A line gap of 40: a sign takes one gap of room.
    AddKeySig(stave, 0, KeySigType::EFlatMajor);
    auto natural = AddKeySig(stave, 960, KeySigType::CMajor);
    // C major has no signs, yet it keeps one gap of 40, centred on the origin from -20 to 20.
    EXPECT_EQ(test::ExtentsOf(*natural), (geom::Rect<int>{-20, -160, 20, 160}));
    Cancelling(true);
    // The width is one gap more than the signs counted: the three cancelled flats of E flat major
    // give (3 + 1) * 40 = 160.
    EXPECT_EQ(test::ExtentsOf(*natural).Width(), 160);

    // Two sharps to four: no naturals are painted, but the room counts all six.
    AddKeySig(stave, 1920, KeySigType::DMajor);
    auto four = AddKeySig(stave, 2880, KeySigType::EMajor);
    // Two sharps before and four now count as six, so the width is (6 + 1) * 40 = 280.
    EXPECT_EQ(test::ExtentsOf(*four).Width(), 280);
}

TEST_F(KeySigTest, GlyphsUseTheClefInForceAndCancelOnlyOnTheirStave)
{
    // A line gap of 40: the signs stand a gap apart, a staff step is 20 high.
    Cancelling(true);
    AddClef(stave, 480, ClefType::Bass);
    AddKeySig(stave, 0, KeySigType::AMajor);
    auto flats = AddKeySig(stave, 960, KeySigType::BFlatMajor);

    const auto glyphs = KeySigRenderer::GlyphsToDraw(*flats, InputOf(*flats), {0, 0}, -1);
    // Three naturals cancel the sharps of A major, then come the two flats of B flat major. Signs
    // stand 40 apart, so the first flat, at index 3, has x = 120.
    ASSERT_EQ(glyphs.size(), 5u);
    EXPECT_EQ(glyphs[0], (PlacedGlyph{SymbolIndex::NATURAL, {0, -20}})) << "bass clef positions";
    EXPECT_EQ(glyphs[3], (PlacedGlyph{SymbolIndex::FLAT, {120, 60}}));

    auto lower = AddStave("Lower", 2);
    // The key in force on the other stave is A major, but it must not be cancelled here, so just
    // the one sharp of G major is drawn.
    auto alone = AddKeySig(lower, 960, KeySigType::GMajor);
    const auto plain = KeySigRenderer::GlyphsToDraw(*alone, InputOf(*alone), {0, 0}, -1);
    ASSERT_EQ(plain.size(), 1u) << "no clef on the stave: treble positions, nothing to cancel";
    EXPECT_EQ(plain[0], (PlacedGlyph{SymbolIndex::SHARP, {0, -60}}));
}

TEST_F(KeySigTest, DamagedKeyTypeIsStoredAsCMajor)
{
    // 42 lies outside the key types, so the constructor stores C major, and the accidental count
    // agrees with the stored key rather than with the bad number.
    auto keySig = AddKeySig(stave, 0, static_cast<KeySigType>(42));
    EXPECT_EQ(keySig->GetKeySigType(), KeySigType::CMajor);
    EXPECT_EQ(keySig->GetNumberOfAccidentals(), 0);
    // Only the type is replaced; the mode of 1 given with it is kept.
    keySig->SetKeySig({static_cast<KeySigType>(-3), 1});
    EXPECT_EQ(keySig->GetKeySigType(), KeySigType::CMajor);
    EXPECT_EQ(keySig->GetKeySigMode(), 1);
}

TEST_F(KeySigTest, SetKeySigRecordsUndoOnlyForAChange)
{
    auto keySig = AddKeySig(stave, 0, KeySigType::GMajor);
    song->StartNewOperation("Edit Key Signature", 1);
    const int before = UndoCount();
    refreshed.clear();
    // Setting the details the sign already has takes no undo copy and sends no refresh. The record
    // was cleared above so that adding the sign does not count.
    keySig->SetKeySig({KeySigType::GMajor, 0});
    EXPECT_EQ(UndoCount(), before);
    EXPECT_TRUE(refreshed.empty());

    keySig->SetKeySig({KeySigType::DMajor, 0});
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(refreshed.size(), 1u);
    song->Undo();
    EXPECT_EQ(keySig->GetKeySigType(), KeySigType::GMajor);
}

// The layout keeps room for the key the sign holds now, whichever way the
// key came to change.
TEST_F(KeySigTest, TheRoomTheLayoutReadsFollowsEveryChangeOfKey)
{
    auto keySig = AddKeySig(stave, 0, KeySigType::CMajor);
    EXPECT_EQ(keySig->GetNumberOfAccidentals(), 0);
    song->StartNewOperation("Edit Key Signature", 1);
    keySig->SetKeySig({KeySigType::AMajor, 0});
    EXPECT_EQ(keySig->GetNumberOfAccidentals(), 3);
    song->Undo();
    EXPECT_EQ(keySig->GetNumberOfAccidentals(), 0);
    const DeltaKeySig upTwo{2, 1, true};
    keySig->TransposeKeySig(&upTwo, true, TransposeType::Chromatic);
    EXPECT_EQ(keySig->GetNumberOfAccidentals(), 2);
    // B flat major also has two accidentals, the same as D major before it, so this copy alone
    // would not reveal a stale count. The copy of E major below, with four, does.
    keySig->CopyFrom(*Make<KeySig>(stave, 0, KeySigDetails{KeySigType::BFlatMajor, 0}, 0));
    EXPECT_EQ(keySig->GetNumberOfAccidentals(), 2);
    keySig->CopyFrom(*Make<KeySig>(stave, 0, KeySigDetails{KeySigType::EMajor, 0}, 0));
    EXPECT_EQ(keySig->GetNumberOfAccidentals(), 4);
}

TEST_F(KeySigTest, TransposeCommandMovesTheKeyInThePreferredSpelling)
{
    auto keySig = AddKeySig(stave, 0, KeySigType::CMajor);
    const DeltaKeySig upTwo{2, 1, true};
    // With the flag false the key stays C major although a delta is passed; only the call with
    // true moves it up two semitones to D major.
    keySig->TransposeKeySig(&upTwo, false, TransposeType::Chromatic);
    EXPECT_EQ(keySig->GetKeySigType(), KeySigType::CMajor);
    keySig->TransposeKeySig(&upTwo, true, TransposeType::Chromatic);
    EXPECT_EQ(keySig->GetKeySigType(), KeySigType::DMajor);
}

TEST_F(KeySigTest, EditSelectedTextsTransposeOnlyWhenRelative)
{
    auto keySig = AddKeySig(stave, 0, KeySigType::FMajor);
    // None of these four may change F major: the octave text is not empty, the pitch has no plus
    // or minus, the step is zero, or the text after the sign is no number.
    keySig->EditSelectedKeySig(Texts("[multiple]", "+2"));
    keySig->EditSelectedKeySig(Texts("", "2"));
    keySig->EditSelectedKeySig(Texts("+0", "0"));
    keySig->EditSelectedKeySig(Texts("", "+x"));
    EXPECT_EQ(keySig->GetKeySigType(), KeySigType::FMajor);

    keySig->EditSelectedKeySig(Texts("", "+2"));
    EXPECT_EQ(keySig->GetKeySigType(), KeySigType::GMajor) << "no flat key on G: the sharp one";
    // Counted from the G major just reached: four semitones below G is E flat.
    keySig->EditSelectedKeySig(Texts("", "-4"));
    EXPECT_EQ(keySig->GetKeySigType(), KeySigType::EFlatMajor);
}

TEST_F(KeySigTest, MoveFilesItAgainUnderItsNewPlace)
{
    auto lower = AddStave("Lower", 2);
    auto keySig = AddKeySig(stave, 480, KeySigType::GMajor);

    Gestures(*keySig).Start(context, *keySig, {}, DisplayObjectType::KeySig);
    // Changes tick and stave in one drop. The lookup below searches the target stave at 960, so it
    // succeeds only if the list knows the sign at its new place.
    Gestures(*keySig).Finish(context, *keySig, OutputDeviceType::Screen, DropAt(960, lower), 0, nullptr);
    EXPECT_EQ(keySig->GetTick(), 960);
    EXPECT_EQ(keySig->GetStave(), lower);
    EXPECT_TRUE(PageRebuildAsked());
    EXPECT_EQ(bl::KeySigUtils::KeySigForTick(song->GetKeySigList(), 960, lower.get()), keySig);

    // One Undo restores tick and stave together, and the sign must be found at its old place
    // again.
    song->Undo();
    EXPECT_EQ(keySig->GetTick(), 480);
    EXPECT_EQ(keySig->GetStave(), stave);
    EXPECT_EQ(bl::KeySigUtils::KeySigForTick(song->GetKeySigList(), 480, stave.get()), keySig);
}

TEST_F(KeySigTest, HasNeitherTrackNorPitch)
{
    auto track = MakeTrack({.name = "Piano"});
    // A track is passed to the constructor and then to the setter, and neither is kept: the getter
    // still gives null, and the pitch stays -1 after SetPitch(40).
    auto keySig = Make<KeySig>(track, stave, 0, KeySigType::DMajor, 0);
    keySig->SetTrack(track);
    keySig->SetPitch(40);
    EXPECT_EQ(keySig->GetTrack(), nullptr);
    EXPECT_EQ(keySig->GetPitch(), -1);
}

} // namespace
} // namespace qs::test
