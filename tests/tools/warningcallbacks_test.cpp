/*
 * Checks the callbacks that turn a broken tie or beam rule into a warning and decide whether the
 * command goes on. A rule's code goes into the callback, which calls a scripted window function
 * with the text, the kind of warning and, for those that can be switched off, access to the
 * setting. True lets the command go on, which only some tie rules allow, and only when the user
 * agrees. Switches are kept in the context's configuration and so outlast a callback, while the
 * memory of rules already told belongs to one beam callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/tools/beamwarningcallback.h"
#include "qscore/tools/tiewarningcallback.h"
#include "testsupport/testcontext.h"

namespace qs {
namespace {

// Stands in for the main window's warning: records what it was asked and,
// for a question, answers as set and may tick the box that stops it.
struct WarningScript {
    // One entry for each warning that was really shown; a question skipped because it is switched
    // off leaves none.
    struct Asked {
        std::string text;
        IQSBaseWindow::CanDisableWarning kind;
    };

    // The function keeps a pointer to this script, so the script must outlive each callback made
    // from it and must not be moved meanwhile.
    WarningFunction Function()
    {
        return [this](const std::string& text, IQSBaseWindow::CanDisableWarning kind,
                      const std::function<bool()>& isEnabled, const std::function<void(bool)>& setEnabled) {
            // A switched-off question counts as agreed and is not recorded. The setting is read
            // only for this kind.
            if (kind == IQSBaseWindow::CanDisableWarning::Yes && !isEnabled()) return true;
            asked.push_back({text, kind});
            // A plain message also returns true, so a callback that must stop cannot simply pass
            // this answer on.
            if (kind == IQSBaseWindow::CanDisableWarning::No) return true;
            // Ticking the box is separate from the answer: the user may stop the question and
            // still say no.
            if (stopAsking) setEnabled(false);
            return answer;
        };
    }

    std::vector<Asked> asked;
    bool answer{true};
    bool stopAsking{false};
};

// GoogleTest builds a new fixture object for each test, while all callbacks within one test share
// its context.
class WarningCallbacksTest : public ::testing::Test, public test::TestContext {};

TEST_F(WarningCallbacksTest, BrokenTieRulesStopWithAMessageAndQuestionsAskWhetherToGoOn)
{
    // Codes are cast to the enum, so this table also fixes the order of its values. The flag marks
    // the rules where the user may choose to go on.
    const struct {
        int code;
        const char* text;
        bool question;
    } cases[] = {
        {0, "Left note already tied.", false},
        {1, "Right note already tied.", false},
        {2, "All objects must be on the same track.", false},
        {3, "All objects must be on the same stave.", false},
        {4, "Notes have different pitches. The second note will play as a tied note and its pitch ignored. Tie anyway?",
         true},
        {5,
         "Notes have same positon on scale, but different pitch. The second note will play as a tied note and its "
         "pitch ignored. Tie anyway?",
         true},
        {6, "Notes are not consecutive. Tie anyway?", true},
        {7, "A note cannot be tied to itself.", false},
    };
    for (const bool answer : {true, false}) {
        for (const auto& c : cases) {
            // A new script for each case, so that exactly one record is expected.
            WarningScript script;
            script.answer = answer;
            const auto callback = MakeTieWarningCallback(&context, script.Function());
            // Only a question that is answered yes lets the tie go on: code 4 follows the answer,
            // while code 0 stays false even when the answer is true.
            EXPECT_EQ(callback(static_cast<TieWarning>(c.code)), c.question && answer) << c.code;
            ASSERT_EQ(script.asked.size(), 1U) << c.code;
            EXPECT_EQ(script.asked[0].text, c.text);
            EXPECT_EQ(script.asked[0].kind,
                      c.question ? IQSBaseWindow::CanDisableWarning::Yes : IQSBaseWindow::CanDisableWarning::No);
        }
    }
    // Code 8 lies past the last rule: it stops the tie without a message.
    WarningScript script;
    EXPECT_FALSE(MakeTieWarningCallback(&context, script.Function())(static_cast<TieWarning>(8)));
    EXPECT_TRUE(script.asked.empty());
}

TEST_F(WarningCallbacksTest, AQuestionTheUserStoppedIsNotAskedAgain)
{
    // Only the three questions have a key; the other tie rules are plain messages.
    const struct {
        int code;
        const char* key;
    } cases[] = {{4, "Warnings.TieDifferentPitchNotes"},
                 {5, "Warnings.TieDifferentSharpOrFlatNotes"},
                 {6, "Warnings.TieUnconsecutiveNotes"}};
    for (const auto& c : cases) {
        WarningScript script;
        script.stopAsking = true;
        const auto callback = MakeTieWarningCallback(&context, script.Function());
        // The script agrees and ticks the box in the same call, so the tie goes on and the rule's
        // key is turned off.
        EXPECT_TRUE(callback(static_cast<TieWarning>(c.code)));
        EXPECT_FALSE(context.Services().GetConfig()->GetBool(c.key, true)) << c.key;
        // The next one goes on without a question.
        EXPECT_TRUE(callback(static_cast<TieWarning>(c.code)));
        EXPECT_EQ(script.asked.size(), 1U) << c.key;
    }
    // Switched on again in the configuration, the question comes back.
    context.Services().GetConfig()->SetBool("Warnings.TieUnconsecutiveNotes", true);
    WarningScript script;
    // With the answer set to no, a false result shows that the question was really asked, since a
    // switched-off one would give true.
    script.answer = false;
    EXPECT_FALSE(MakeTieWarningCallback(&context, script.Function())(static_cast<TieWarning>(6)));
    EXPECT_EQ(script.asked.size(), 1U);
}

TEST_F(WarningCallbacksTest, EveryBeamRuleStopsTheBeamWithItsMessage)
{
    // The position in this list is the rule's code.
    const char* texts[] = {"Notes are already beamed.",
                           "All objects must be on the same track.",
                           "All objects must be on the same stave.",
                           "Cannot beam note to itself.",
                           "Cannot beam notes without tails.",
                           "Cannot beam a grace not to an ordinary note."};
    WarningScript script;
    // One callback serves the whole test, because its memory of the rules already told is checked
    // at the end.
    const auto callback = MakeBeamWarningCallback(&context, script.Function());
    // The script answers true each time, yet the beam is stopped: the answer has no say here.
    for (int code = 0; code < 6; ++code) EXPECT_FALSE(callback(static_cast<BeamWarning>(code)));
    ASSERT_EQ(script.asked.size(), 6U);
    for (int code = 0; code < 6; ++code) {
        EXPECT_EQ(script.asked[code].text, texts[code]);
        EXPECT_EQ(script.asked[code].kind, IQSBaseWindow::CanDisableWarning::No);
    }
    EXPECT_FALSE(callback(static_cast<BeamWarning>(6)));
    // Met again by the same command, a rule is not told twice.
    for (int code = 0; code < 6; ++code) EXPECT_FALSE(callback(static_cast<BeamWarning>(code)));
    // Thirteen calls in all, but only the first six leave a message; neither the unknown code nor
    // the second round adds one.
    EXPECT_EQ(script.asked.size(), 6U);
}

// Auto Layout tries every note of a beat and meets the rules on most played
// music: each rule's warning is one the user can switch off, on its own key,
// and the beam stops whatever the answer.
TEST_F(WarningCallbacksTest, AutoLayoutsBeamWarningsCanEachBeSwitchedOff)
{
    const struct {
        int code;
        const char* text;
        const char* key;
    } cases[] = {{0, "Notes are already beamed.", "Warnings.AutoBeamAlreadyBeamedNotes"},
                 {1, "All objects must be on the same track.", "Warnings.AutoBeamDifferentTrackNotes"},
                 {2, "All objects must be on the same stave.", "Warnings.AutoBeamDifferentStaveNotes"},
                 {3, "Cannot beam note to itself.", "Warnings.AutoBeamNoteToItself"},
                 {4, "Cannot beam notes without tails.", "Warnings.AutoBeamNotesWithoutTails"},
                 {5, "Cannot beam a grace not to an ordinary note.", "Warnings.AutoBeamGraceWithOrdinaryNote"}};
    for (const auto& c : cases) {
        // The same script follows three runs of one rule, so its count goes 1 after the first, 2
        // after the second, and stays 2 after the third.
        WarningScript script;
        // One run meets the rule at many notes and asks once.
        const auto callback = MakeAutoLayoutBeamWarningCallback(&context, script.Function());
        // The rule is met three times through one callback, which stops the beam each time but
        // shows the warning only once.
        for (int met = 0; met < 3; ++met) EXPECT_FALSE(callback(static_cast<BeamWarning>(c.code)));
        ASSERT_EQ(script.asked.size(), 1U) << c.code;
        EXPECT_EQ(script.asked[0].text, c.text);
        // The same texts are plain messages in the ordinary beam callback; here they are of the
        // kind that can be switched off.
        EXPECT_EQ(script.asked[0].kind, IQSBaseWindow::CanDisableWarning::Yes);
        // The next run asks again, and the user switches it off.
        script.stopAsking = true;
        // A new callback stands for a new run and has forgotten what the last one told, so the
        // warning appears again and its box is ticked.
        EXPECT_FALSE(MakeAutoLayoutBeamWarningCallback(&context, script.Function())(static_cast<BeamWarning>(c.code)));
        EXPECT_FALSE(context.Services().GetConfig()->GetBool(c.key, true)) << c.key;
        // Switched off, it is not shown again; the others keep their switches.
        EXPECT_FALSE(MakeAutoLayoutBeamWarningCallback(&context, script.Function())(static_cast<BeamWarning>(c.code)));
        EXPECT_EQ(script.asked.size(), 2U) << c.key;
        // All rows share one context, so the key of code 4 is turned off once its own row has run.
        // Only the rows before it can expect that key to be still on.
        if (c.code < 4) {
            EXPECT_TRUE(context.Services().GetConfig()->GetBool("Warnings.AutoBeamNotesWithoutTails", true)) << c.key;
        }
    }
    // Code 6 lies past the last beam rule: the beam stops and nothing is shown.
    WarningScript script;
    EXPECT_FALSE(MakeAutoLayoutBeamWarningCallback(&context, script.Function())(static_cast<BeamWarning>(6)));
    EXPECT_TRUE(script.asked.empty());
}

} // namespace
} // namespace qs
