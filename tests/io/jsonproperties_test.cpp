// The property maps of the JSON export, kind by kind: the fields every score
// object has, the song's, a track's, an after-touch entry's, and those of the
// kinds with fields of their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qscore/io/jsonproperties.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/repeatend.h"
#include "qscore/markings/scaleregion.h"
#include "qscore/markings/timesig.h"
#include "qscore/objects/aftertouch.h"
#include "qscore/objects/note.h"
#include "qscore/song/song.h"
#include "qscore/song/songnumbering.h"
#include "qscore/song/track.h"
#include "testsupport/markingsfixture.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

using test::TestScoreObject;

// Takes the object by its base interface, so one call serves songs, tracks, notes and markings
// alike. The tests read the result with at(), which throws on a missing key: an expected empty
// text therefore also proves that the key was written.
JsonProperties::Map Json(const IPersistable& object) { return JsonProperties::Of(object); }

class JsonPropertiesTest : public ::testing::Test, public test::SongKit {
protected:
    // The last two members of Place are the track and the stave. Leaving them empty is what makes
    // the map report both as <unknown>.
    std::shared_ptr<TestScoreObject> Make(Tick tick, NotePitch pitch)
    {
        return MakeWithoutSong<TestScoreObject>(TestScoreObject::Place{tick, pitch, 0, {}, {}});
    }

    std::shared_ptr<Note> AddNote(Tick tick, NotePitch pitch = 30, Tick duration = 240)
    {
        return SongKit::AddNote({.tick = tick, .pitch = pitch, .duration = duration});
    }
};

// The id goes in as an int, where 4000000000 wraps to -294967296, and has to come out as the
// unsigned number again. The tick keeps its sign, so -30 stays -30. The joined text also pins the
// key order, since the loop walks the map as it is sorted.
TEST(AfterTouchJson, ThreeDecimalTextsInKeyOrder)
{
    AfterTouch entry(-30, 127);
    entry.SetId(static_cast<int>(4000000000u));
    const auto map = JsonProperties::Of(entry);
    std::string joined;
    for (const auto& [key, value] : map) joined += key + "=" + value + ";";
    EXPECT_EQ(joined, "id=4000000000;m_pressure=127;m_tick=-30;");
}

TEST_F(JsonPropertiesTest, PropertyMapOfAnObjectWithoutTrackStaveOrLinks)
{
    auto object = Make(480, -3);
    object->SetId(12);
    // Grace types 0 and 1 have names; 2 has none and gives an empty text, with the key still
    // present.
    object->SetGraceType(2);
    // A half is chosen on purpose: -2.5 must come out as -3, which neither cutting off the
    // fraction nor rounding halves to even would give, as both end at -2.
    object->SetXAdjust(-2.5);
    const auto map = Json(*object);
    // The exact size catches a field that is added or dropped without being named below. An object
    // with further fields of its own has a larger map.
    EXPECT_EQ(map.size(), 18u);
    EXPECT_EQ(map.at("id"), "12");
    EXPECT_EQ(map.at("accidental"), "None");
    EXPECT_EQ(map.at("tick"), "480");
    EXPECT_EQ(map.at("pitch"), "-3");
    EXPECT_EQ(map.at("xAdjust"), "-3");
    EXPECT_EQ(map.at("graceType"), "");
    EXPECT_EQ(map.at("isVisible"), "1");
    EXPECT_EQ(map.at("isObjectChanged"), "0");
    EXPECT_EQ(map.at("objectType"), "Note");
    EXPECT_EQ(map.at("track"), "<unknown>");
    EXPECT_EQ(map.at("stave"), "<unknown>");
    EXPECT_EQ(map.at("links"), "tieLeft <unknown> tieRight <unknown> slurLeft <unknown> slurRight <unknown> "
                               "tripletLeft <unknown> tripletRight <unknown> beam <unknown>");
}

// The raw value 0 and the None enumerator are listed separately because both must read None. The
// pitch stays 30 throughout, so only the accidental differs between the rounds.
TEST_F(JsonPropertiesTest, AccidentalAndGraceNamesInThePropertyMap)
{
    auto object = Make(0, 30);
    const std::vector<std::pair<SharpOrFlat, std::string>> accidentals{{SharpOrFlat{0}, "None"},
                                                                       {SharpOrFlat::None, "None"},
                                                                       {SharpOrFlat::Flat, "Flat"},
                                                                       {SharpOrFlat::Sharp, "Sharp"},
                                                                       {SharpOrFlat::Natural, "Natural"},
                                                                       {SharpOrFlat::DoubleFlat, "DoubleFlat"},
                                                                       {SharpOrFlat::DoubleSharp, "DoubleSharp"}};
    for (const auto& [accidental, name] : accidentals) {
        object->SetPitchAndAccidental({30, accidental});
        EXPECT_EQ(Json(*object).at("accidental"), name);
    }
    object->SetGraceType(1);
    EXPECT_EQ(Json(*object).at("graceType"), "GraceNote");
    object->SetGraceType(0);
    EXPECT_EQ(Json(*object).at("graceType"), "NormalNote");
}

TEST_F(JsonPropertiesTest, PropertyMapNamesTrackAndStave)
{
    auto track = MakeTrack({.name = "Piano", .isEditable = true});
    auto stave = MakeStaveWithoutSong("Top", 0);
    auto object = MakeWithoutSong<TestScoreObject>(TestScoreObject::Place{0, 30, 0, track, stave});
    EXPECT_EQ(Json(*object).at("track"), "Piano");
    EXPECT_EQ(Json(*object).at("stave"), "Top");
}

// Two of the seven links are set, and each shows the id of the object it points to. The others
// keep their place in the text as <unknown>, so the order and number of the words do not depend on
// which links exist.
TEST_F(JsonPropertiesTest, LinksNameTheConnectorsById)
{
    auto tie = Make(-1, -1);
    tie->SetId(5);
    auto beam = Make(-1, -1);
    beam->SetId(9);
    auto object = Make(0, 30);
    object->SetTieRight(tie);
    object->SetBeam(beam);
    EXPECT_EQ(JsonProperties::Links(*object), "tieLeft <unknown> tieRight 5 slurLeft <unknown> slurRight <unknown> "
                                              "tripletLeft <unknown> tripletRight <unknown> beam 9");
}

TEST_F(JsonPropertiesTest, JsonCarriesTheNoteFieldsAndOneMemberPerAfterTouchTick)
{
    auto note = AddNote(480);
    // Each after-touch entry becomes a member whose key is its tick and whose value is its
    // pressure. Two entries share tick 30; the first one wins, so the map holds 80 and not 99.
    note->SetAfterTouch({{0, 64}, {30, 80}, {30, 99}});
    const auto json = Json(*note);
    // 65535 is the largest 16-bit value; it is what a note made without a patch writes.
    EXPECT_EQ(json.at("patch"), "65535");
    EXPECT_EQ(json.at("orientation"), "Up");
    EXPECT_EQ(json.at("headType"), "Normal");
    EXPECT_EQ(json.at("accent"), "None");
    EXPECT_EQ(json.at("duration"), "240");
    EXPECT_EQ(json.at("0"), "64");
    EXPECT_EQ(json.at("30"), "80");
    // The note's own tick remains under its own key beside the numeric keys of the after-touch
    // entries.
    EXPECT_EQ(json.at("tick"), "480");
}

// Flags of a track come in two text forms that must not be mixed up: useFlag and isExtendedMidi
// are written as 0, while saveFlag and isEditable are written as the words false and true.
TEST_F(JsonPropertiesTest, ANewTrackWritesItsStartingValues)
{
    const auto json = Json(*MakeTrack({.name = "Piano"}));
    EXPECT_EQ(json.size(), 18U);
    // This is 2 to the power of 32 minus 1, the largest unsigned 32-bit value, and the count a new
    // track starts with.
    EXPECT_EQ(json.at("lastOpCount"), "4294967295");
    EXPECT_EQ(json.at("velocityToPlay"), "64");
    EXPECT_EQ(json.at("accidental"), "None");
    EXPECT_EQ(json.at("useFlag"), "0");
    EXPECT_EQ(json.at("isExtendedMidi"), "0");
    EXPECT_EQ(json.at("saveFlag"), "false");
    EXPECT_EQ(json.at("isEditable"), "true");
    EXPECT_EQ(json.at("name"), "Piano");
}

TEST_F(JsonPropertiesTest, WritesAnUnknownBarNumberTypeAsEmptyText)
{
    // A value outside the enumerators gives an empty text instead of a number or a missing key.
    // Setting EveryN afterwards shows that the field is read afresh on each call.
    song->GetNumbering().barNumberType = static_cast<BarNumberType>(9);
    EXPECT_EQ(Json(*song).at("barNumberType"), "");
    song->GetNumbering().barNumberType = BarNumberType::EveryN;
    EXPECT_EQ(Json(*song).at("barNumberType"), "EveryN");
}

// Tests of markings need a song that already has a stave with a clef, which the base fixture
// supplies as song and stave.
class JsonMarkingsTest : public test::MarkingsFixture {
protected:
    // The clef is kept in the key signature list, and this takes the entry at its front. The cast
    // gives null if that entry is of another kind, and the caller dereferences the result
    // directly, so a clef must come first there.
    std::shared_ptr<Clef> FirstClef() const
    {
        return std::dynamic_pointer_cast<Clef>(song->GetKeySigList().begin()->second);
    }

    // The region has no stave. The arguments 150 and true are what the map later shows as factor
    // 150 and isRelative 1; only the reach varies between calls.
    std::shared_ptr<ScaleRegion> MakeScaleRegion(ScaleRegionAppliesTo appliesTo)
    {
        return SongKit::Make<ScaleRegion>(std::weak_ptr<Stave>{}, 480, 150, true, appliesTo);
    }

    std::shared_ptr<TestScoreObject> Object(Tick tick) { return MakeObject({tick, 30, 0, {}, {}}); }
};

TEST_F(JsonMarkingsTest, JsonNamesTheClefAndItsSize)
{
    const auto json = Json(*FirstClef());
    EXPECT_EQ(json.at("clef"), "Treble");
    EXPECT_EQ(json.at("scalePercent"), "100");
    EXPECT_EQ(json.at("objectType"), "Clef");

    const auto drum = Json(*AddClef(stave, 480, ClefType::Drum, 80));
    EXPECT_EQ(drum.at("clef"), "Drum");
    EXPECT_EQ(drum.at("scalePercent"), "80");
    EXPECT_EQ(Json(*AddClef(stave, 960, ClefType::BarberShopBass)).at("clef"), "BarberShopBass");
    // 9 is no known clef, and as with the bar number type the name becomes empty while the key
    // stays.
    EXPECT_EQ(Json(*AddClef(stave, 1440, static_cast<ClefType>(9))).at("clef"), "");
}

// The type's text names the major key together with its relative minor, so the mode has to be
// written separately. Mode 1 reads Minor, and a mode without a name, such as 7, reads as an empty
// text.
TEST_F(JsonMarkingsTest, JsonNamesKeyAndMode)
{
    auto keySig = AddKeySig(stave, 0, KeySigType::FMajor);
    auto json = Json(*keySig);
    EXPECT_EQ(json.at("keySigType"), "F Major/D Minor");
    EXPECT_EQ(json.at("keySigMode"), "Major");
    keySig->SetKeySig({KeySigType::FMajor, 1});
    EXPECT_EQ(Json(*keySig).at("keySigMode"), "Minor");
    keySig->SetKeySig({KeySigType::FMajor, 7});
    EXPECT_EQ(Json(*keySig).at("keySigMode"), "");
}

TEST_F(JsonMarkingsTest, JsonWritesItsNumbers)
{
    const auto json = Json(*AddTimeSig(0, 6, 8, true));
    EXPECT_EQ(json.at("numerator"), "6");
    EXPECT_EQ(json.at("denominator"), "8");
    EXPECT_EQ(json.at("isAlternateDisplay"), "1");
}

// Unlike an unknown clef or key mode, an unknown reach does not give an empty text: 7 is written
// as EndOfSong, the same as the real enumerator.
TEST_F(JsonMarkingsTest, WritesItsFieldsAndNamesAnyUnknownReachTheEndOfTheSong)
{
    const std::pair<ScaleRegionAppliesTo, const char*> reaches[] = {
        {ScaleRegionAppliesTo::EndOfBar, "EndOfBar"},
        {ScaleRegionAppliesTo::EndOfLine, "EndOfLine"},
        {ScaleRegionAppliesTo::EndOfSong, "EndOfSong"},
        {static_cast<ScaleRegionAppliesTo>(7), "EndOfSong"},
    };
    for (const auto& [appliesTo, name] : reaches) {
        const auto json = Json(*MakeScaleRegion(appliesTo));
        EXPECT_EQ(json.at("appliesTo"), name);
        EXPECT_EQ(json.at("factor"), "150");
        EXPECT_EQ(json.at("isRelative"), "1");
    }
}

TEST_F(JsonMarkingsTest, RepeatMarksWriteOnlyTheScoreObjectPropertiesAndTheEndMarkAddsItsFlags)
{
    // A bare score object gives the number of shared properties, so the sizes are compared with it
    // and not with a fixed number. The test then keeps holding when a property is added to all
    // score objects.
    const auto probe = Object(0);
    EXPECT_EQ(Json(*Make<RepeatEnd>(0)).size(), Json(*probe).size());

    const auto json = Json(*Make<EndOfSong>(960));
    // The four extra members are the flags checked below. The kind's text is EndMark, which
    // differs from the class name.
    EXPECT_EQ(json.size(), Json(*probe).size() + 4);
    EXPECT_EQ(json.at("ignore"), "0");
    EXPECT_EQ(json.at("treatAsPart"), "0");
    EXPECT_EQ(json.at("treatAsEnd"), "1");
    EXPECT_EQ(json.at("justify"), "1");
    EXPECT_EQ(json.at("objectType"), "EndMark");
}

} // namespace
} // namespace qs
