#include <gtest/gtest.h>

#include "qscore/context/listenercommand.h"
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
        EXPECT_EQ(command.hasMenuCommand, c.menuCommand != 0) << c.text;
        EXPECT_EQ(command.argument, c.argument) << c.text;
        EXPECT_EQ(!error.empty(), c.jsonError) << c.text;
    }
}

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
             Case{"setplaytick:12abc", ListenerMessage{0x435, 12}},
             Case{"setplaytick:-5", std::nullopt},
             Case{"setplaytick:99999999999", std::nullopt},
             Case{"setplaytick:x", std::nullopt},
             Case{R"({"command": "WM_COMMAND", "id": 326})", ListenerMessage{0x111, 326}},
             Case{R"({"command": "WM_COMMAND", "id": "327"})", ListenerMessage{0x111, 327}},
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
    qs::MakeListenerMessage("Refresh");
    qs::MakeListenerMessage("setplaytick:-1");
    EXPECT_TRUE(log.Contains("listener received Refresh"));
    EXPECT_TRUE(log.Contains("listener ignored \"setplaytick:-1\": not a usable number"));
    const auto records = log.Records();
    EXPECT_TRUE(std::ranges::any_of(records, [](const auto& r) {
        return r.severity == logger::error && r.message.starts_with("error ") &&
               r.message.ends_with(" while parsing Refresh");
    }));
}

} // namespace
