/*
 * Checks the properties that the music tools draw with: note value, dot, accidental, accent, time
 * signature and the last connector tools. The properties are connected to the edit settings and
 * the notifier, so a setter can both announce its new value and adjust the ticks per division,
 * while a tool change announced elsewhere is remembered. The fixture records the announced values
 * in order; durations, cycles and time signature texts are checked by their results alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "qscore/context/currenttoolproperties.h"
#include "qscore/context/ieditsettings.h"
#include "testsupport/testcontext.h"

namespace qs {
namespace {

class CurrentToolPropertiesTest : public ::testing::Test, public test::TestContext {
protected:
    CurrentToolPropertiesTest()
    {
        // The other note values are multiples or fractions of this: a quaver is 120 ticks, a minim
        // 480 and a breve 1920.
        context.EditSettings().SetCrotchetDuration(240);
        properties.Connect(&context.EditSettings(), &notifier);
        connection = notifier.ConnectKey("CurrentToolProperties.*", false,
                                         [this](const std::string& value) { announced.push_back(value); });
    }

    CurrentToolProperties properties;
    std::vector<std::string> announced;
    // Declared after the list its handler writes to, so it is destroyed first and disconnects
    // while the list still exists.
    boost::signals2::scoped_connection connection;
};

// Five calls give four values, because the repeated quaver is silent. A value outside the
// enumeration is still announced: as "None" for the accidental, as an empty text for the accent.
TEST_F(CurrentToolPropertiesTest, ASetterAnnouncesOnlyAChange)
{
    properties.SetNoteType(NoteType::Quaver);
    properties.SetNoteType(NoteType::Quaver);
    properties.SetSharpOrFlat(SharpOrFlat::Natural);
    properties.SetSharpOrFlat(static_cast<SharpOrFlat>(9));
    properties.SetAccent(static_cast<Accent>(9));
    EXPECT_EQ(announced, (std::vector<std::string>{"Quaver", "Natural", "None", ""}));
}

TEST_F(CurrentToolPropertiesTest, TicksPerDivisionFollowTheNoteValueNeverTheDotNorZero)
{
    context.EditSettings().SetDivisionsMatchNote(true);
    context.EditSettings().SetTicksPerDivision(60);
    properties.SetDot(Dot::Single); // no note value yet: the division stays
    EXPECT_EQ(context.EditSettings().GetTicksPerDivision(), 60);
    properties.SetNoteType(NoteType::Quaver);
    EXPECT_EQ(context.EditSettings().GetTicksPerDivision(), 120);
    // A double-dotted quaver lasts 210 ticks, yet the division stays at the plain quaver's 120.
    properties.SetDot(Dot::Double);
    EXPECT_EQ(context.EditSettings().GetTicksPerDivision(), 120);
    // Zero is not taken over, so the 120 remains.
    context.EditSettings().SetTicksPerDivision(0);
    EXPECT_EQ(context.EditSettings().GetTicksPerDivision(), 120);
    context.EditSettings().SetDivisionsMatchNote(false);
    // With matching switched off, a minim does not bring the division to its 480 ticks.
    properties.SetNoteType(NoteType::Minim);
    EXPECT_EQ(context.EditSettings().GetTicksPerDivision(), 120);
}

// Each dot adds half of what was added before it: 120 + 60 = 180, and 180 + 30 = 210. Without a
// valid note value the duration is 0.
TEST_F(CurrentToolPropertiesTest, DurationsCountDots)
{
    const struct {
        NoteType type;
        Dot dot;
        Tick ticks;
    } cases[] = {{NoteType::Quaver, Dot::None, 120},
                 {NoteType::Quaver, Dot::Single, 180},
                 {NoteType::Quaver, Dot::Double, 210},
                 {NoteType::Breve, Dot::None, 1920},
                 {NoteType::Invalid, Dot::None, 0}};
    for (const auto& c : cases) {
        // Writing the fields directly is enough, as the duration is worked out from them when it
        // is asked for.
        properties.noteType = c.type;
        properties.dot = c.dot;
        EXPECT_EQ(properties.GetDuration(), c.ticks);
    }
}

// The step after the last value leads back to the first, and a value outside the cycle also leads
// to the first, so no state can leave the user stuck.
TEST_F(CurrentToolPropertiesTest, CyclesWrapAndStartOverFromStrangers)
{
    properties.SetNoteType(NoteType::HemiDemiSemiQuaver);
    properties.NextNoteType();
    EXPECT_EQ(properties.noteType, NoteType::Breve);
    properties.noteType = NoteType::Invalid;
    properties.NextNoteType();
    EXPECT_EQ(properties.noteType, NoteType::Breve);
    EXPECT_EQ(CurrentToolProperties::NextSharpOrFlat(SharpOrFlat::Natural), SharpOrFlat::None);
    EXPECT_EQ(CurrentToolProperties::NextSharpOrFlat(static_cast<SharpOrFlat>(0)), SharpOrFlat::None);
    EXPECT_EQ(CurrentToolProperties::NextSharpOrFlat(SharpOrFlat::Sharp), SharpOrFlat::DoubleSharp);
    EXPECT_EQ(CurrentToolProperties::NextDot(Dot::Double), Dot::None);
    EXPECT_EQ(CurrentToolProperties::NextHeadType(HeadType::Drum), HeadType::Normal);
}

// Each kind of connector keeps its own last tool. Choosing the pointer in between does not clear
// the tuplet's 9, and the tie's 4 and the beam's 10 are there without any tie or beam tool having
// been announced.
TEST_F(CurrentToolPropertiesTest, TheLastConnectorVariantIsRemembered)
{
    notifier.Notify("Context.MusicTool", "InvertedTuplet");
    notifier.Notify("Context.MusicTool", "Pointer");
    notifier.Notify("Context.MusicTool", "InvertedSlur");
    EXPECT_EQ(properties.lastTupletTool, 9);
    EXPECT_EQ(properties.lastSlurTool, 7);
    EXPECT_EQ(properties.lastTieTool, 4);
    EXPECT_EQ(properties.lastBeamTool, 10);
}

TEST(CurrentToolPropertiesTimeSig, ParsesAndWrites)
{
    using TS = CurrentToolProperties::TimeSig;
    // The flag is true for "true" and "1"; other text, or no flag at all, gives false. Without a
    // slash the one number serves as both parts, so "34;1" reads as 34/34.
    const struct {
        const char* text;
        TS expected;
    } cases[] = {{"6/8;true", {6, 8, true}}, {"2/2;1", {2, 2, true}}, {"3/4;yes", {3, 4, false}},
                 {"3/4;0", {3, 4, false}},   {"3/4", {3, 4, false}},  {"34;1", {34, 34, true}}};
    for (const auto& c : cases) EXPECT_EQ(CurrentToolProperties::ParseTimeSig(c.text), c.expected) << c.text;
    // Text that holds no number and a number too large for an int fail with different exceptions,
    // so a caller has to expect both.
    EXPECT_THROW((void)CurrentToolProperties::ParseTimeSig(""), std::invalid_argument);
    EXPECT_THROW((void)CurrentToolProperties::ParseTimeSig("x/4;0"), std::invalid_argument);
    EXPECT_THROW((void)CurrentToolProperties::ParseTimeSig("99999999999/4;0"), std::out_of_range);
    EXPECT_EQ(CurrentToolProperties::TimeSigToString(TS{}), "-1/-1;0");
}

} // namespace
} // namespace qs
