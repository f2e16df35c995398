// A value a dialog takes is one the song file keeps: in every unit the user
// can choose, the widest length a field accepts is stored in the file's 16
// bits, and a wider one is refused with the range, never taken and read back
// far from where it was put.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "qscore/context/ipagegeometry.h"
#include "qscore/editors/framework/unitlength.h"
#include "qscore/editors/markings/keysigeditor.h"
#include "qscore/editors/markings/ornamenteditor.h"
#include "qscore/editors/notes/accidentaleditor.h"
#include "qscore/editors/settings/displaypreferenceseditor.h"
#include "qscore/editors/settings/informationeditor.h"
#include "qscore/editors/texts/lyriceditor.h"
#include "qscore/editors/texts/selectedlyricseditor.h"
#include "qscore/editors/texts/texteditor.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/markings/text.h"
#include "qscore/objects/note.h"
#include "testsupport/editors/markingdialogsfixture.h"

namespace qs::dlg {
namespace {

// Used on both sides of zero, so the lowest value accepted is -32767, although a signed 16-bit
// number could also hold -32768.
constexpr int kStoredLimit = 32767;

struct Unit {
    const char* name;
    // Page units in one of these units: 25.4 mm at 50 each make the 1270 of an inch.
    double factor;
};
// The units Preferences offers, with their page units each.
constexpr Unit kUnits[] = {{"mm", 50.0}, {"cm", 500.0}, {"inches", 1270.0}, {"picas", 211.6667}, {"points", 17.63889}};

class StoredFieldLimits : public test::MarkingDialogsFixture {
protected:
    // gtest calls SetUp only after this constructor, so the piano track and upper stave used here
    // have to come from the base class's constructor.
    StoredFieldLimits()
    {
        lyric = Add<Lyric>(piano, upper, 0, 30, 3, "la", SharedFont(LogFont{}), 1);
        text = Add<Text>(piano, geom::Point<int>{1000, 2025}, 0, "Fine", SharedFont(LogFont{}), 0);
        note = AddNote({.tick = 0, .pitch = 40, .duration = 240, .stave = upper, .track = piano});
    }

    // A length field's conversion: the page units the typed text gives, or
    // the refusal's message.
    using Convert = std::function<std::expected<std::optional<int>, std::string>(const std::string& typed)>;
    // Each entry fills a fresh record, changes one field and converts it. An error means refused;
    // an empty optional means accepted without a value. The lambdas read the active unit when they
    // are called, so a list made earlier follows a later UseUnit. Tests also pick entries by
    // index, so their order matters.
    std::vector<std::pair<const char*, Convert>> LengthFields()
    {
        return {
            {"symbol and ornament X offset",
             [this](const std::string& typed) -> std::expected<std::optional<int>, std::string> {
                 OrnamentArgs args = FillOrnamentArgs(*ornament, context, "Edit Symbol");
                 // Kept before the field is overwritten, because the conversion takes the text the
                 // dialog opened with as well as the typed one.
                 const std::string filled = args.xOffset;
                 args.xOffset = typed;
                 const auto edit = ConvertOrnamentArgs(args, filled, context);
                 if (!edit) return std::unexpected(edit.error());
                 return edit->xAdjust;
             }},
            {"lyric X offset",
             [this](const std::string& typed) -> std::expected<std::optional<int>, std::string> {
                 LyricArgs args = FillLyricArgs(*lyric, context);
                 const std::string filled = args.xOffset;
                 args.xOffset = typed;
                 const auto edit = ConvertLyricArgs(args, filled, context);
                 if (!edit) return std::unexpected(edit.error());
                 return edit->xAdjust;
             }},
            {"selected lyrics' X offset",
             [this](const std::string& typed) -> std::expected<std::optional<int>, std::string> {
                 // The converter runs many times in one test, so the selection is emptied first
                 // and always holds exactly this lyric.
                 song->GetSelectList().Clear();
                 song->GetSelectList().AddObject(lyric);
                 const auto filled = MakeSelectedLyricsArgs({"Piano"}, {"Upper"}, song->GetSelectList(),
                                                            UnitFactor(context.PageGeometry()), "");
                 if (!filled) return std::unexpected("no lyric selected");
                 SelectedLyricsArgs args = *filled;
                 args.xOffset = typed;
                 const auto data = GetEditData(args, *filled);
                 if (!data) return std::unexpected(data.error());
                 // Accepted, but with no offset to apply. The caller checks for this before it
                 // reads the number.
                 if (!data->xOffset) return std::optional<int>{};
                 // This record keeps the offset in the user's unit, unlike the other fields, so it
                 // is turned into page units here: 25.8 inches times 1270 gives 32766.
                 return static_cast<int>(std::round(*data->xOffset * UnitFactor(context.PageGeometry())));
             }},
            {"text place",
             [this](const std::string& typed) -> std::expected<std::optional<int>, std::string> {
                 const TextArgs filled = FillTextArgs(*text, context);
                 TextArgs args = filled;
                 args.horizontal = typed;
                 const auto edit = ConvertTextArgs(args, filled, *text, context);
                 if (!edit) return std::unexpected(edit.error());
                 return edit->where.x;
             }},
            {"accidental offset",
             [this](const std::string& typed) -> std::expected<std::optional<int>, std::string> {
                 const AccidentArgs filled = FillAccidentArgs(*note, context);
                 AccidentArgs args = filled;
                 // This field is a number rather than text, and std::stod throws on text that is
                 // no number, so callers must pass digits.
                 args.offset = std::stod(typed);
                 const auto change = ConvertAccidentArgs(args, filled, context);
                 if (!change) return std::unexpected(change.error());
                 return change->offset;
             }},
        };
    }

    void UseUnit(const Unit& unit)
    {
        // Factor and name are set together, or lengths would be converted by one unit and labelled
        // with another.
        context.PageGeometry().SetActiveUnitsToQsUnits(unit.factor);
        context.PageGeometry().SetActiveUnitName(unit.name);
    }

    std::shared_ptr<Lyric> lyric;
    std::shared_ptr<Text> text;
    std::shared_ptr<Note> note;
};

TEST_F(StoredFieldLimits, EveryLengthFieldTakesWhatTheSongFileKeepsInEveryUnitAndRefusesMore)
{
    for (const Unit& unit : kUnits) {
        UseUnit(unit);
        for (const auto& [field, convert] : LengthFields()) {
            const std::string where = fmt::format("{} in {}", field, unit.name);
            // The widest a field takes, as two decimals; then a hundredth more.
            double widest = 0;
            // Climbs in ever finer steps while the field still accepts. For selected lyrics in
            // inches that is 10 and 20, then 21 to 25, then 25.1 to 25.8. It relies on every
            // length below the limit being accepted, and formatting to two decimals hides the
            // rounding error of the repeated sums.
            for (const double step : {100.0, 10.0, 1.0, 0.1, 0.01}) {
                while (convert(fmt::format("{:.2f}", widest + step)).has_value()) widest += step;
            }
            // A field that refused even 0.01 would leave zero here, and the checks below would say
            // nothing about its range.
            ASSERT_GT(widest, 0.0) << where;
            // The widest length was found going upwards only; the same size must also hold for
            // negative offsets.
            for (const double sign : {1.0, -1.0}) {
                const auto taken = convert(fmt::format("{:.2f}", sign * widest));
                ASSERT_TRUE(taken.has_value()) << where;
                // Two layers have to be present before the double dereference below: the
                // conversion succeeded, and it gave a value.
                ASSERT_TRUE(taken->has_value()) << where;
                EXPECT_LE(std::abs(**taken), kStoredLimit) << where << ": " << widest << " is stored as " << **taken;
                const auto refused = convert(fmt::format("{:.2f}", sign * (widest + 0.01)));
                // Must stop the test on failure, as reading the error of a result that holds a
                // value is undefined.
                ASSERT_FALSE(refused.has_value()) << where;
                // The message names the range the field keeps.
                EXPECT_NE(refused.error().find(fmt::format("{}", std::round(widest * 100) / 100)), std::string::npos)
                    << where << ": " << refused.error();
            }
        }
    }
}

TEST_F(StoredFieldLimits, TheOffsetsNamedInTheFaultAreRefused)
{
    UseUnit({"inches", 1270.0});
    // Made once and used for both units below. Index 0 is the symbol, 1 the single lyric and 2 the
    // lyrics edited together.
    const auto fields = LengthFields();
    EXPECT_FALSE(fields[0].second("51").has_value()) << "a symbol 51 in off";
    // 52 times 1270 is 66040. Cut to 16 bits that would be 504, less than half an inch from the
    // start.
    EXPECT_FALSE(fields[1].second("52").has_value()) << "a lyric 52 in off";
    EXPECT_EQ(fields[2].second("52").error(), "X Offset must be between values -25.8 and 25.8.")
        << "lyrics edited together 52 in off";
    // 25.80 times 1270 is 32766, one below the limit, while another hundredth would give about
    // 32779.
    EXPECT_EQ(fields[0].second("25.80").value(), 32766);
    EXPECT_EQ(fields[1].second("-25.80").value(), -32766);
    // In millimetres the fields keep their own limits.
    UseUnit({"mm", 50.0});
    // 100 times 50 page units, far below the 16-bit limit.
    EXPECT_EQ(fields[0].second("100").value(), 5000);
    EXPECT_EQ(fields[1].second("500").value(), 25000);
    // About 25000 page units would still fit the file, so what refuses this is the lyric field's
    // own limit of 500 mm.
    EXPECT_FALSE(fields[1].second("500.01").has_value());
}

TEST_F(StoredFieldLimits, NumbersKeptIn16BitsAreRefusedBeyondThemWithTheirRange)
{
    // Fills the record anew from the key signature at each call, so the offset is the only value
    // that differs.
    const auto keyAt = [this](int offset) {
        KeySigArgs args = FillKeySigArgs(*keySig, *song);
        args.playStartOffset = offset;
        return ConvertKeySigArgs(args, *keySig, *song);
    };
    for (const int offset : {0, 240, -240, kStoredLimit, -kStoredLimit}) {
        const auto edit = keyAt(offset);
        ASSERT_TRUE(edit.has_value()) << offset;
        EXPECT_EQ(edit->playStartOffset, offset);
    }
    // Includes the first number past each end; -32768 is refused even though it fits in 16 bits.
    for (const int offset : {99999, kStoredLimit + 1, -kStoredLimit - 1, -99999}) {
        const auto edit = keyAt(offset);
        ASSERT_FALSE(edit.has_value()) << offset;
        EXPECT_EQ(edit.error(),
                  fmt::format("The play start offset \"{}\" must lie from -32767 to 32767 ticks.", offset));
    }

    InformationArgs info;
    // Zero is a valid page number and the lowest one, unlike the offsets above, whose range
    // reaches below zero.
    for (const int page : {0, 1, kStoredLimit}) {
        info.startPageNumber = page;
        EXPECT_TRUE(CheckInformationArgs(info).has_value()) << page;
    }
    info.startPageNumber = 99999;
    EXPECT_EQ(CheckInformationArgs(info).error(), "The start page number \"99999\" must lie from 0 to 32767.");

    DisplayPreferencesArgs display;
    // The untouched record must pass, so the refusals below can be put down to the one field
    // changed.
    EXPECT_TRUE(CheckDisplayPreferences(display).has_value());
    // The two fields sit at opposite ends at once, which shows that both limits are accepted.
    display.startBarNumber = -kStoredLimit;
    display.numberFromBar = kStoredLimit;
    EXPECT_TRUE(CheckDisplayPreferences(display).has_value());
    display.startBarNumber = 40000;
    EXPECT_EQ(CheckDisplayPreferences(display).error(),
              "The start bar number \"40000\" must lie from -32767 to 32767.");
    // Put back in range first, so that the error reported is the one for the second field.
    display.startBarNumber = 1;
    display.numberFromBar = -40000;
    EXPECT_EQ(CheckDisplayPreferences(display).error(),
              "The bar to number from \"-40000\" must lie from -32767 to 32767.");
}

} // namespace
} // namespace qs::dlg
