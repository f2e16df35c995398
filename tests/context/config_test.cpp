/*
 * Checks Config, a tree of texts addressed by dotted keys and stored in Boost's INFO format.
 * Getters convert a text on request and fall back to the caller's default, setters create the
 * sections they need, and Load and Save carry the tree through streams. Most tests go through
 * Loaded() and Saved(), so that they meet the text format as well as the values in memory. The
 * later ones cover what must survive a round trip and what a load must refuse without harming the
 * tree already held.
 */
#include "qscore/context/config.h"

#include <gtest/gtest.h>

#include <boost/property_tree/info_parser.hpp>

#include <iterator>
#include <locale>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Malformed text makes Load throw, which fails the calling test unless it expects that.
std::unique_ptr<qs::Config> Loaded(const std::string& text)
{
    auto config = std::make_unique<qs::Config>(nullptr);
    std::istringstream in(text);
    config->Load(in);
    return config;
}

// The expected texts in these tests rely on this indentation of four spaces a level.
std::string Saved(qs::Config& config)
{
    std::ostringstream out;
    config.Save(out, ' ', 4);
    return out.str();
}

} // namespace

TEST(Config, NumbersReadOnlyWhenTheWholeTextConverts)
{
    struct Case {
        const char* stored;
        int asInt;
        unsigned asUInt;
        short asShort;
        unsigned char asUChar;
    };
    // Default for every type is 7; a readable text replaces it.
    const Case cases[] = {
        {"12", 12, 12, 12, 12},
        {"12 ", 12, 12, 12, 12},
        {"12x", 7, 7, 7, 7},
        {"abc", 7, 7, 7, 7},
        {"", 7, 7, 7, 7},
        {"-5", -5, 4294967291u, -5, 7},
        {"300", 300, 300, 300, 7},
        {"40000", 40000, 40000, 7, 7},
        {"4294967295", 7, 4294967295u, 7, 7},
    };
    // The same text can suit one type and not another. "40000" is above a short's 32767 and "300"
    // above an unsigned char's 255, so these give the default 7, not a wrapped value. "-5" does
    // wrap for unsigned int, to 4294967296 - 5 = 4294967291, but is refused for unsigned char. A
    // trailing blank is allowed, a trailing letter is not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The value is put in quotes so that the trailing blank of "12 " and the empty text reach
        // the getter as they are.
        auto config = Loaded(std::string("Play\n{\n    Device \"") + c.stored + "\"\n}\n");
        EXPECT_EQ(config->GetInt("Play.Device", 7), c.asInt);
        EXPECT_EQ(config->GetUInt("Play.Device", 7), c.asUInt);
        EXPECT_EQ(config->GetShort("Play.Device", 7), c.asShort);
        EXPECT_EQ(config->GetUChar("Play.Device", 7), c.asUChar);
    }
}

TEST(Config, BoolsAndTriStatesHaveTheirOwnWords)
{
    struct Case {
        const char* stored;
        bool asBool;               // default true
        std::optional<bool> asTri; // default false
    };
    // With a default of true, only "0" and "false" can show that a bool was read; words it does
    // not know leave the default. A tri-state knows just "true" and "false": the other texts here,
    // even "1" and "0", give the undecided state and not the default.
    const Case cases[] = {
        {"1", true, std::nullopt},    {"0", false, std::nullopt},
        {"true", true, true},         {"false", false, false},
        {"TRUE", true, std::nullopt}, {"yes", true, std::nullopt},
        {"2", true, std::nullopt},    {"indeterminate", true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto config = Loaded(std::string("Modes { Snap ") + c.stored + " }\n");
        EXPECT_EQ(config->GetBool("Modes.Snap", true), c.asBool);
        EXPECT_EQ(config->GetTriBool("Modes.Snap", false), c.asTri);
    }
    qs::Config empty(nullptr);
    // The tri-state's default counts when the key is missing, unlike the unknown words above.
    EXPECT_EQ(empty.GetTriBool("Modes.Snap", std::nullopt), std::nullopt);
    EXPECT_EQ(empty.GetTriBool("Modes.Snap", true), true);
}

TEST(Config, GettersNeverWriteAndSettersCreateSections)
{
    auto config = Loaded("Play\n{\n    Tempo 120\n}\n");
    EXPECT_EQ(config->GetInt("Play.Device", 3), 3);
    EXPECT_EQ(config->GetString("Layout.Nothing", "fallback"), "fallback");
    EXPECT_EQ(config->GetDouble("Play.Tempo", 1.5), 120.0);
    // Device and Layout.Nothing were asked for but must not appear in the save: a default handed
    // out is not stored.
    EXPECT_EQ(Saved(*config), "Play\n{\n    Tempo 120\n}\n");

    config->SetBool("Modes.Snap", true);
    // An unsigned char must be stored as the number 65; written to a stream as a character it
    // would come out as "A".
    config->SetUChar("Defaults.TimeSig.Numerator", 65);
    config->SetInt("Play.Device", -1);
    config->SetTriBool("Play.Loop", std::nullopt);
    config->SetString("Play.Tempo", "slow");
    // Tempo keeps its place when its value is replaced, while new keys and sections follow in the
    // order in which they were first set.
    EXPECT_EQ(Saved(*config), "Play\n{\n    Tempo slow\n    Device -1\n    Loop indeterminate\n}\n"
                              "Modes\n{\n    Snap true\n}\n"
                              "Defaults\n{\n    TimeSig\n    {\n        Numerator 65\n    }\n}\n");
}

TEST(Config, ASectionSetToATextLosesTheKeysUnderIt)
{
    auto config = Loaded("Warnings\n{\n    Transpose false\n    TieUnconsecutiveNotes false\n}\nPlay\n{\n"
                         "    Tempo 120\n}\n");
    // The section stays as a key with an empty text, but its children go, so Transpose falls back
    // to the default true. Its neighbour Play is untouched, and a key can be set under Warnings
    // again afterwards.
    config->SetStringDroppingKeysUnder("Warnings", "");
    EXPECT_TRUE(config->GetBool("Warnings.Transpose", true));
    EXPECT_EQ(config->GetString("Warnings", "none"), "");
    EXPECT_EQ(config->GetInt("Play.Tempo", 0), 120);
    config->SetBool("Warnings.Transpose", false);
    EXPECT_FALSE(config->GetBool("Warnings.Transpose", true));
}

TEST(Config, PointsAndRectanglesUseSubKeysAndMixWithDefaults)
{
    qs::Config config(nullptr);
    config.SetPoint("Layout.Origin", {-3, 4});
    config.SetInt("Layout.Frame.left", 10);
    config.SetString("Layout.Frame.top", "junk");

    EXPECT_EQ(config.GetPoint("Layout.Origin", {0, 0}), (geom::Point<int>{-3, 4}));
    EXPECT_EQ(config.GetInt("Layout.Origin.y", 0), 4);
    // Each side falls back on its own: left is stored as 10, top holds "junk" and so takes 2, and
    // the two missing sides take 3 and 4.
    EXPECT_EQ(config.GetRect("Layout.Frame", {1, 2, 3, 4}), (geom::Rect<int>{10, 2, 3, 4}));

    config.SetRect("Layout.Frame", {5, 6, 7, 8});
    EXPECT_EQ(config.GetRect("Layout.Frame", {}), (geom::Rect<int>{5, 6, 7, 8}));
}

TEST(Config, LoadReplacesEverythingButKeepsTheOldTreeOnParseError)
{
    qs::Config config(nullptr);
    config.SetInt("Old.Value", 1);
    std::istringstream good("New\n{\n    Value 2\n}\n");
    config.Load2(good);
    EXPECT_EQ(config.GetInt("Old.Value", 0), 0);
    EXPECT_EQ(config.GetInt("New.Value", 0), 2);

    // The closing brace is missing, so the error comes after Value 3 has been read. Load must
    // parse into a separate tree and take it over only on success, or Broken.Value would turn up
    // here and New.Value would be lost.
    std::istringstream unclosed("Broken\n{\n    Value 3\n");
    EXPECT_THROW(config.Load(unclosed), boost::property_tree::info_parser_error);
    EXPECT_EQ(config.GetInt("New.Value", 0), 2);
    EXPECT_EQ(config.GetInt("Broken.Value", 0), 0);
}

TEST(Config, TextsSurviveASaveAndLoad)
{
    qs::Config config(nullptr);
    const std::string awkward = "C:\\music\\my \"best\" song; {x}\ttab";
    config.SetString("Files.Last", awkward);
    config.SetString("Files.Empty", "");
    // A null pointer is stored as an empty text, so the key exists and reads back as "" and not as
    // the default.
    config.SetString("Files.Null", static_cast<const char*>(nullptr));
    config.SetString("Files.Two lines", "one\ntwo");
    config.SetString("Files.Hash", "#include nothing");
    auto reloaded = Loaded(Saved(config));
    EXPECT_EQ(reloaded->GetString("Files.Two lines", ""), "one\ntwo");
    EXPECT_EQ(reloaded->GetString("Files.Hash", ""), "#include nothing");
    EXPECT_EQ(reloaded->GetString("Files.Last", ""), awkward);
    EXPECT_EQ(reloaded->GetString("Files.Empty", "x"), "");
    EXPECT_EQ(reloaded->GetString("Files.Null", "x"), "");
}

// The reader takes a bare word up to a blank or ';', a brace or a quote as
// something else, and a line that starts with '#' as a directive: whatever
// text a key or value holds, the save must read back as it was.
TEST(Config, KeysAndValuesThatNeedQuotesReadBackAsTheyWere)
{
    using namespace std::string_literals;
    // The s suffix keeps the text with a NUL whole; as a plain literal it would end at "nul". None
    // of the texts may hold a '.', because each also serves as part of a key, where a dot starts a
    // new level.
    const std::string texts[] = {
        "#note",     "#include x", "#",          "a b",          "{",          "}x",          "x;y",   "say \"hi\"",
        "tab\there", "back\\",     "nul\0byte"s, "\x01\x7f\x1b", "\r\v\f\a\b", "caf\xc3\xa9", "plain",
    };
    qs::Config config(nullptr);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        // Each text is tried as a key and as a value, since both have to be quoted when saved.
        config.SetString("Keys." + texts[i], "value");
        config.SetString("Values." + std::to_string(i), texts[i]);
    }
    config.SetString("Values.Empty", "");
    // A backslash followed by an n, not a line break: it must be escaped on saving, or it would
    // read back as a new line.
    config.SetString("Pairs.#quoted key", "\\n after it");
    const auto saved = Saved(config);
    const auto reloaded = Loaded(saved);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(reloaded->GetString("Keys." + texts[i], "missing"), "value") << saved;
        EXPECT_EQ(reloaded->GetString("Values." + std::to_string(i), "missing"), texts[i]) << saved;
    }
    EXPECT_EQ(reloaded->GetString("Values.Empty", "missing"), "");
    EXPECT_EQ(reloaded->GetString("Pairs.#quoted key", "missing"), "\\n after it");
    // Saving what was just loaded gives the same text, so repeated starts and exits do not change
    // the file.
    EXPECT_EQ(Saved(*reloaded), saved);

    // The user's own key in quotes stays a key at the next start.
    auto edited = Loaded("User { \"#note\" \"my settings\" }\n");
    EXPECT_EQ(Loaded(Saved(*edited))->GetString("User.#note", ""), "my settings");
}

// A key's path has eight levels at most, the key's own among them: seven
// nested sections holding a key are read, eight are refused. The program
// writes four levels at most; a file nested far deeper is refused before its
// save at exit could write indentation by the gigabyte, and even a hundred
// thousand levels are refused without exhausting the stack.
TEST(Config, KeysDeeperThanEightLevelsAreRefused)
{
    // `levels` - 1 sections, the key in the innermost.
    auto nested = [](int levels, bool closed) {
        // For levels = 8 the loop opens seven sections and puts k in the innermost, which gives
        // the path a.a.a.a.a.a.a.k. With closed false the braces are left open at the end.
        std::string text;
        for (int i = 1; i < levels; ++i) text += "a {\n";
        text += "k 1\n";
        if (closed) {
            for (int i = 1; i < levels; ++i) text += "}\n";
        }
        return text;
    };
    EXPECT_EQ(Loaded(nested(8, true))->GetInt("a.a.a.a.a.a.a.k", 0), 1);

    struct Case {
        int levels;
        bool closed;
    };
    // Nine is the first depth past the limit. The huge depths try the stack, once with the
    // sections closed and once with the text ending while they are all still open.
    for (const auto& c : {Case{9, true}, Case{100'000, true}, Case{100'000, false}}) {
        SCOPED_TRACE(c.levels);
        qs::Config config(nullptr);
        config.SetInt("Old.Value", 1);
        std::istringstream deep(nested(c.levels, c.closed));
        EXPECT_THROW(config.Load(deep), boost::property_tree::info_parser_error);
        // A refusal for depth keeps the old tree, just as a syntax error does.
        EXPECT_EQ(config.GetInt("Old.Value", 0), 1);
    }
}

TEST(Config, SaveToAFailedStreamIsAWriteError)
{
    qs::Config config(nullptr);
    config.SetInt("A.B", 1);
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    try {
        config.Save(out, ' ', 4);
        FAIL() << "no error";
    } catch (const boost::property_tree::info_parser_error& e) {
        // message() holds the bare reason, whereas what() also puts the file's name in front of
        // it.
        EXPECT_EQ(e.message(), "write error");
    }
}

TEST(Config, NumbersIgnoreTheUsersLocale)
{
    // A user locale with a decimal comma and digit grouping.
    struct CommaPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The character with value 3 asks for groups of three digits, so under this locale a plain
        // stream would write 1234567 as "1.234.567".
        std::string do_grouping() const override { return "\3"; }
    };
    // Streams take the global locale when they are made, so those in Loaded() and Saved() get this
    // one. The locale owns the facet and deletes it, so there is no delete here.
    const auto previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    qs::Config config(nullptr);
    config.SetInt("Play.Big", 1234567);
    const auto reloaded = Loaded(Saved(config));
    const auto halves = Loaded("Play { Half 0.5 }\n");
    // The global locale holds for the whole process and must be put back before other tests run.
    std::locale::global(previous);

    EXPECT_EQ(reloaded->GetString("Play.Big", ""), "1234567");
    EXPECT_EQ(halves->GetDouble("Play.Half", 0), 0.5);
}
