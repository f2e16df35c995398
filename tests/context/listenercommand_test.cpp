/*
 * Follows a received text through the listener: ParseListenerCommand sorts it into a plain word, a
 * word with a number or a JSON object, and MakeListenerMessage turns that into the message to
 * post, or into nothing. A ListenerLog goes along with the text, shortens what is shown of it and
 * limits how often refusals are recorded. Tests that count or read records use a ListenerLog of
 * their own, so that refusals made elsewhere do not use up its allowance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "qscore/context/listenercommand.h"
#include "qscore/context/listenerlog.h"
#include "qscore/context/listenermessage.h"
#include "testsupport/logcapture.h"

namespace {

TEST(ListenerCommand, ClassifiesTheCommandTexts)
{
    struct Case {
        const char* text;
        bool valid;
        int kind;
        int menuCommand;
        const char* argument;
        bool jsonError;
    };
    // The plain words are matched by exact case after outer blanks are dropped. What matches none
    // is parsed as JSON, so "Refresh" and "setplaytick:" end in a parse error, while "[1, 2]" and
    // the lower-case "wm_command" are good JSON that is refused without one.
    for (const Case& c : {
             Case{" refresh\r\n", true, 0, 1, "", false},
             Case{"fliptickdisplay", true, 0, 2, "", false},
             Case{"setplaytick:480", true, 1, 0, "480", false},
             Case{"setplaytick:", false, 0, 0, "", true},
             Case{"Refresh", false, 0, 0, "", true},
             Case{R"({"command": "WM_COMMAND", "id": 322})", true, 0, 0, "322", false},
             Case{R"({"command": "wm_command", "id": 322})", false, 0, 0, "", false},
             Case{"[1, 2]", false, 0, 0, "", false},
         }) {
        std::string error;
        const auto command = qs::ParseListenerCommand(c.text, [&](std::string e) { error = std::move(e); });
        EXPECT_EQ(command.valid, c.valid) << c.text;
        EXPECT_EQ(command.kind, c.kind) << c.text;
        EXPECT_EQ(command.menuCommand, c.menuCommand) << c.text;
        // A JSON command carries its id in the argument and leaves menuCommand at 0, so 0 stands
        // for none in this table.
        EXPECT_EQ(command.hasMenuCommand, c.menuCommand != 0) << c.text;
        EXPECT_EQ(command.argument, c.argument) << c.text;
        EXPECT_EQ(!error.empty(), c.jsonError) << c.text;
    }
}

// A number may have leading blanks and one plus sign directly before its digits, but nothing after
// them: " 327" passes, "327 " and "+ 3" do not. Zero is usable; negative and overflowing numbers
// are not. A JSON id follows the same rule as a string, and must also be an allowed command.
TEST(ListenerMessage, PostsOnlyAllowedCommandsAndUsableNumbers)
{
    using qs::ListenerMessage;
    struct Case {
        const char* text;
        std::optional<ListenerMessage> expected;
    };
    for (const Case& c : {
             Case{"refresh", ListenerMessage{0x111, 662}},
             Case{"fliptickdisplay", ListenerMessage{0x111, 32827}},
             Case{"setplaytick:960", ListenerMessage{0x435, 960}},
             Case{"setplaytick:12abc", std::nullopt},
             Case{"setplaytick:0x10", std::nullopt},
             Case{"setplaytick:1e9", std::nullopt},
             Case{"setplaytick: 5", ListenerMessage{0x435, 5}},
             Case{"setplaytick:+322", ListenerMessage{0x435, 322}},
             Case{"setplaytick:+ 3", std::nullopt},
             Case{"setplaytick:0", ListenerMessage{0x435, 0}},
             Case{"setplaytick:-5", std::nullopt},
             Case{"setplaytick:99999999999", std::nullopt},
             Case{"setplaytick:x", std::nullopt},
             Case{R"({"command": "WM_COMMAND", "id": 326})", ListenerMessage{0x111, 326}},
             Case{R"({"command": "WM_COMMAND", "id": "327"})", ListenerMessage{0x111, 327}},
             Case{R"({"command": "WM_COMMAND", "id": "+327"})", ListenerMessage{0x111, 327}},
             Case{R"({"command": "WM_COMMAND", "id": " 327"})", ListenerMessage{0x111, 327}},
             Case{R"({"command": "WM_COMMAND", "id": "327 "})", std::nullopt},
             Case{R"({"command": "WM_COMMAND", "id": 24333})", std::nullopt}, // save: not allowed
             Case{R"({"command": "WM_COMMAND"})", std::nullopt},
             Case{"not json", std::nullopt},
         }) {
        EXPECT_EQ(qs::MakeListenerMessage(c.text), c.expected) << c.text;
    }
}

TEST(ListenerMessage, LogsWhatItReceivesAndWhyItIgnoresIt)
{
    qs::test::LogCapture log;
    qs::ListenerLog limits;
    qs::MakeListenerMessage("Refresh", limits);
    qs::MakeListenerMessage("setplaytick:-1", limits);
    EXPECT_TRUE(log.Contains("listener received Refresh"));
    EXPECT_TRUE(log.Contains("listener ignored \"setplaytick:-1\": not a usable number"));
    const auto records = log.Records();
    // Only the two ends are compared, since the words between them come from the JSON parser.
    EXPECT_TRUE(std::ranges::any_of(records, [](const auto& r) {
        return r.severity == logger::error && r.message.starts_with("error ") &&
               r.message.ends_with(" while parsing Refresh");
    }));
}

TEST(ListenerMessage, RecordsShowOnlyTheStartOfALongText)
{
    qs::test::LogCapture log;
    qs::ListenerLog limits;
    const std::string junk = "\xC3\xA9" + std::string(2000, 'j') + "\"";
    EXPECT_FALSE(qs::MakeListenerMessage(junk, limits));
    // The first 80 bytes are shown: 2 for the accented letter and 78 of the j's. The total is 2 +
    // 2000 + 1 = 2003.
    const std::string shown = "\xC3\xA9" + std::string(78, 'j') + "... (2003 bytes)";
    EXPECT_EQ(qs::ListenerLog::Shown(junk), shown);
    EXPECT_TRUE(log.Contains("listener received " + shown));
    for (const auto& record : log.Records()) {
        EXPECT_LT(record.message.size(), 400U) << record.message;
    }
    // The two-byte letter takes bytes 80 and 81, so a cut after 80 would split it; the shown part
    // ends at 79 instead.
    const std::string straddling = std::string(79, 'j') + "\xC3\xA9" + "x";
    EXPECT_EQ(qs::ListenerLog::Shown(straddling), std::string(79, 'j') + "... (82 bytes)")
        << "a character is never cut in two";
}

TEST(ListenerLog, RefusalsAreLoggedAFewTimesASecondAndTheNextRecordCountsTheRest)
{
    using namespace std::chrono_literals;
    qs::ListenerLog limits;
    const auto start = qs::ListenerLog::Clock::now();
    int logged = 0;
    // The times are passed in, so nothing sleeps: 100 refusals 5 ms apart end at 495 ms, inside
    // one second. Five are logged and 95 left out.
    for (int i = 0; i < 100; ++i) logged += limits.MayLogRefusal(start + i * 5ms) ? 1 : 0;
    EXPECT_EQ(logged, qs::ListenerLog::kRefusalsPerSecond);
    EXPECT_TRUE(limits.MayLogRefusal(start + 1s));
    // Taking the count also clears it, so the same refusals are not reported twice.
    EXPECT_EQ(limits.TakeLeftOut(), 95);
    EXPECT_EQ(limits.TakeLeftOut(), 0);

    qs::test::LogCapture log;
    qs::ListenerLog fresh;
    // No time is passed here, so the count below relies on the twenty calls falling within one
    // second.
    for (int i = 0; i < 20; ++i) qs::MakeListenerMessage("junk", fresh);
    EXPECT_EQ(log.Count("listener received junk"), static_cast<std::size_t>(qs::ListenerLog::kRefusalsPerSecond));
}

} // namespace
