// The answers to the rules ties, slurs, tuplets and beams break: which are
// told and refused, which are asked, and the settings that switch a question off.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qscore/tools/beamwarningcallback.h"
#include "qscore/tools/tiewarningcallback.h"
#include "testsupport/testcontext.h"

namespace qs {
namespace {

using Kind = IQSBaseWindow::CanDisableWarning;

struct Shown {
    std::string text;
    Kind kind;
};

class WarningCallbacksTest : public ::testing::Test, public test::TestContext {
protected:
    // Answers as `answer` says, switching the question off when `switchOff` is set.
    WarningFunction Recorder()
    {
        return [this](const std::string& text, Kind kind, const std::function<bool()>& isEnabled,
                      const std::function<void(bool)>& setEnabled) {
            if (kind == Kind::Yes && !isEnabled()) return true;
            shown.push_back({text, kind});
            if (switchOff) setEnabled(false);
            return answer;
        };
    }

    std::vector<Shown> shown;
    bool answer{true};
    bool switchOff{false};
};

TEST_F(WarningCallbacksTest, TieRulesRefuseWithAMessageOrAskAQuestion)
{
    struct Case {
        int code;
        const char* text;
        Kind kind;
        bool goesOn;
    };
    const std::vector<Case> cases{
        {0, "Left note already tied.", Kind::No, false},
        {3, "All objects must be on the same stave.", Kind::No, false},
        {4, "Notes have different pitches. The second note will play as a tied note and its pitch ignored. Tie anyway?",
         Kind::Yes, true},
        {6, "Notes are not consecutive. Tie anyway?", Kind::Yes, true},
        {7, "A note cannot be tied to itself.", Kind::No, false},
    };
    const auto callback = MakeTieWarningCallback(&context, Recorder());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        shown.clear();
        EXPECT_EQ(callback(static_cast<TieWarning>(c.code)), c.goesOn);
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].kind, c.kind);
    }
    shown.clear();
    EXPECT_FALSE(callback(static_cast<TieWarning>(8)));
    EXPECT_TRUE(shown.empty());

    answer = false;
    EXPECT_FALSE(callback(static_cast<TieWarning>(5)));
}

TEST_F(WarningCallbacksTest, ASwitchedOffTieQuestionIsAnsweredYesUntilTheSettingIsOnAgain)
{
    const auto callback = MakeTieWarningCallback(&context, Recorder());
    switchOff = true;
    EXPECT_TRUE(callback(static_cast<TieWarning>(4)));
    EXPECT_FALSE(config->GetBool("Warnings.TieDifferentPitchNotes", true));
    switchOff = false;
    answer = false;
    shown.clear();
    EXPECT_TRUE(callback(static_cast<TieWarning>(4)));
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(callback(static_cast<TieWarning>(6))) << "the other questions are still asked";

    config->SetBool("Warnings.TieDifferentPitchNotes", true);
    EXPECT_FALSE(callback(static_cast<TieWarning>(4)));
}

TEST_F(WarningCallbacksTest, EveryBeamRuleIsToldAndRefused)
{
    const auto callback = MakeBeamWarningCallback(&context, Recorder());
    const std::vector<std::string> texts{"Notes are already beamed.",
                                         "All objects must be on the same track.",
                                         "All objects must be on the same stave.",
                                         "Cannot beam note to itself.",
                                         "Cannot beam notes without tails.",
                                         "Cannot beam a grace not to an ordinary note."};
    for (int code = 0; code < 6; ++code) EXPECT_FALSE(callback(static_cast<BeamWarning>(code)));
    ASSERT_EQ(shown.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(shown[i].text, texts[i]);
        EXPECT_EQ(shown[i].kind, Kind::No);
    }
    shown.clear();
    EXPECT_FALSE(callback(static_cast<BeamWarning>(-1)));
    EXPECT_TRUE(shown.empty());
}

} // namespace
} // namespace qs
