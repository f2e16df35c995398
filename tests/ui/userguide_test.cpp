// The user guide names only what the main window has: every key it writes as
// <kbd>...</kbd> is one of the window's keys, every **Menu > Command** is an
// item of that menu with that text, and the keys written in brackets after a
// command, or beside it in a table row, run that very command. Where it
// quotes what the program shows (the file choosers' types, a message) or
// names palettes by what they do, the program's own run gives the answer.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "qscore/panes/palette.h"
#include "qscore/windows/frameresources.h"
#include "qscore/windows/workwindow.h"
#include "ui/framefixture.h"
#include "ui/installedfolders.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

std::string ReadGuide()
{
    std::ifstream in(QS_GUIDE_FILE);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A menu text as the user reads it: no mnemonic, no key after the tab, no
// dots that promise a dialog.
std::string Plain(const QString& text)
{
    std::string plain = text.section('\t', 0, 0).toStdString();
    std::erase(plain, '&');
    if (plain.ends_with("...")) plain.resize(plain.size() - 3);
    return plain;
}

std::vector<std::string> KeysIn(const std::string& text)
{
    static const std::regex kKey("<kbd>([^<]*)</kbd>");
    std::vector<std::string> keys;
    for (std::sregex_iterator it(text.begin(), text.end(), kKey), end; it != end; ++it) keys.push_back((*it)[1]);
    return keys;
}

// What the guide names, and which keys it says run which command.
struct GuideNames {
    std::vector<std::string> keys;
    std::vector<std::string> menuPaths;
    std::vector<std::pair<std::string, std::string>> boundKeys; // menu path, key
};

GuideNames ReadNames(const std::string& guide)
{
    static const std::regex kPath(R"(\*\*([^*<>]+) > ([^*]+)\*\*( \(((?:<kbd>[^<]*</kbd>(?:, )?)+)\))?)");
    GuideNames names;
    names.keys = KeysIn(guide);
    std::istringstream lines(guide);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> paths;
        for (std::sregex_iterator it(line.begin(), line.end(), kPath), end; it != end; ++it) {
            const std::string path = (*it)[1].str() + " > " + (*it)[2].str();
            paths.push_back(path);
            for (const auto& key : KeysIn((*it)[4])) names.boundKeys.emplace_back(path, key);
        }
        names.menuPaths.insert(names.menuPaths.end(), paths.begin(), paths.end());
        // A table row of keys and then a single command: the keys run it.
        if (line.starts_with("| <kbd>") && paths.size() == 1) {
            const std::string firstCell = line.substr(0, line.find('|', 1));
            for (const auto& key : KeysIn(firstCell)) names.boundKeys.emplace_back(paths.front(), key);
        }
    }
    return names;
}

// The guide's text with every run of spaces and line ends made one space, so
// that a sentence reads the same wherever its lines break.
std::string OneLine(const std::string& text)
{
    static const std::regex kSpaces(R"(\s+)");
    return std::regex_replace(text, kSpaces, " ");
}

// Where the guide speaks of a command: its table row, or else its paragraph.
std::string PassageOf(const std::string& guide, const std::string& menuPath)
{
    const std::string named = "**" + menuPath + "**";
    std::istringstream lines(guide);
    std::string paragraph;
    bool found = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("|") && line.find(named) != std::string::npos) return line;
        if (line.empty()) {
            if (found) return OneLine(paragraph);
            paragraph.clear();
            continue;
        }
        paragraph += line + "\n";
        found = found || paragraph.find(named) != std::string::npos;
    }
    return found ? OneLine(paragraph) : std::string{};
}

std::set<std::string> QuotedIn(const std::string& text)
{
    static const std::regex kQuoted("\"([^\"]+)\"");
    std::set<std::string> quoted;
    for (std::sregex_iterator it(text.begin(), text.end(), kQuoted), end; it != end; ++it) quoted.insert((*it)[1]);
    return quoted;
}

class UserGuideTest : public test::FrameFixture {
protected:
    // "Menu > Command" to the command's id, from the menu bar on screen.
    [[nodiscard]] std::map<std::string, int> MenuCommands() const
    {
        std::map<std::string, int> commands;
        for (auto* menu : frame->menuBar()->actions()) {
            for (auto* item : menu->menu()->actions()) {
                if (!item->isSeparator())
                    commands[Plain(menu->text()) + " > " + Plain(item->text())] = item->data().toInt();
            }
        }
        return commands;
    }
};

TEST_F(UserGuideTest, EveryKeyAndMenuCommandTheGuideNamesIsTheWindows)
{
    const GuideNames names = ReadNames(ReadGuide());
    // A guide read wrong would name nothing and pass.
    ASSERT_GT(names.keys.size(), 40U);
    ASSERT_GT(names.menuPaths.size(), 60U);
    ASSERT_GT(names.boundKeys.size(), 30U);

    const auto& keys = AcceleratorData();
    for (const auto& key : names.keys) {
        EXPECT_TRUE(std::ranges::any_of(keys, [&key](const Accelerator& a) { return a.keys == key; }))
            << "the guide names the key " << key;
    }
    const auto commands = MenuCommands();
    for (const auto& path : names.menuPaths) EXPECT_TRUE(commands.contains(path)) << "the guide names " << path;
    for (const auto& [path, key] : names.boundKeys) {
        const auto command = commands.find(path);
        if (command == commands.end()) continue;
        const auto bound = KeysOf(command->second);
        EXPECT_TRUE(std::ranges::find(bound, key) != bound.end()) << "the guide says " << key << " runs " << path;
    }
}

// The guide names each chooser's types as the chooser lists them, without
// the patterns that follow their names.
TEST_F(UserGuideTest, TheFileTypesTheGuideNamesAreTheChoosersOwn)
{
    const std::string guide = ReadGuide();
    const auto commands = MenuCommands();
    for (const std::string path : {"File > Open", "File > Save as"}) {
        ASSERT_TRUE(frame->DispatchCommand(commands.at(path))) << path;
        ASSERT_FALSE(interaction.Prompts().empty()) << path;
        std::set<std::string> offered;
        for (const auto& filter : interaction.Prompts().back().request.filters)
            offered.insert(filter.description.substr(0, filter.description.find(" (")));
        EXPECT_GE(offered.size(), 3U) << path;
        EXPECT_EQ(QuotedIn(PassageOf(guide, path)), offered) << path;
    }
}

// With the help documents the build wrote and no viewer to show them, View
// Help says what the guide quotes.
TEST_F(UserGuideTest, TheHelpMessageTheGuideQuotesIsTheProgramsOwn)
{
    const test::InstalledFolders folders(context, test::BuildFolder() / "bin" / "quillstave", folder.Path());
    interaction.SetOpenerFails(true);

    ASSERT_TRUE(frame->DispatchCommand(MenuCommands().at("Help > View Help")));
    ASSERT_FALSE(interaction.Texts().empty());
    const std::string told = interaction.Texts().back();
    EXPECT_TRUE(QuotedIn(PassageOf(ReadGuide(), "Help > View Help")).contains(told)) << told;
}

// The palettes the guide says change size are those that do; every other
// palette only moves.
TEST_F(UserGuideTest, ThePalettesTheGuideSaysChangeSizeAreTheResizableOnes)
{
    static const std::regex kSizing(R"(The ([A-Z][^.;]*) palettes also change size)");
    static const std::regex kSeparator(", | and ");
    const std::string guide = OneLine(ReadGuide());
    std::smatch sentence;
    ASSERT_TRUE(std::regex_search(guide, sentence, kSizing));
    const std::string list = sentence[1];
    std::set<std::string> named(std::sregex_token_iterator(list.begin(), list.end(), kSeparator, -1),
                                std::sregex_token_iterator());

    std::set<std::string> resizable;
    const auto& palettes = frame->GetWorkWindow().GetPalettes();
    ASSERT_GT(palettes.size(), 10U);
    for (const auto* palette : palettes) {
        if (palette->IsResizable()) resizable.insert(palette->GetTitle());
    }
    EXPECT_EQ(named, resizable);
}

} // namespace
} // namespace qs
