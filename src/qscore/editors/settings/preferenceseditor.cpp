/*
 * Fills the User Preferences record from the running program and puts a confirmed one back. The
 * values are spread over the configuration, the dialog memory, the edit settings, the page
 * geometry, the undo manager and the control flags, so filling and applying must cover the same
 * fields for a choice to survive reopening. A run fills the record, lets the dialog edit that
 * copy, and applies it only on OK. Several settings are written twice, to the live object that the
 * program reads now and to a configuration key.
 */
#include "qscore/editors/settings/preferenceseditor.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "platform/iuserinteraction.h"
#include "qscore/base/names/builtintables.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"

namespace qs::dlg {
namespace {

struct Unit {
    double factor;
    const char* name;
};

// Page units (fiftieths of a millimetre) in one unit shown, in the order of the dialog's buttons.
constexpr std::array<Unit, 5> kUnits{{
    {50.0, "mm"},
    {500.0, "cm"},
    {1270.0, "inches"},
    {211.6667, "picas"},
    {17.63889, "points"},
}};

// Indices of the buttons in their groups; for both, the other choice is 0.
constexpr int kOneBased = 1;
constexpr int kEuropean = 1;
constexpr const char* kAmerican = "qswusa";
constexpr const char* kBritish = "qsweng";
constexpr int kMostRecentFiles = 15;
// The section that holds each warning's own switch.
constexpr const char* kWarningsSection = "Warnings";

// Case is ignored, so "QSWUSA" counts as American; other text, empty included, does not. The
// unsigned char parameter matters, since tolower is undefined for negative values other than EOF.
bool IsAmerican(const std::string& language)
{
    std::string lower = language;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == kAmerican;
}

// Compares only American against not American. With the choice unchanged it returns before
// writing, so no message appears and a stored language that is neither of the two names is kept.
// An index other than 1 counts as American.
void ApplyLanguage(int languageIndex, IConfig& config, platform::IUserInteraction& ui)
{
    const bool wasAmerican = IsAmerican(config.GetString("Preferences.Language", kBritish));
    const bool american = languageIndex != kEuropean;
    if (wasAmerican == american) return;
    config.SetString("Preferences.Language", american ? kAmerican : kBritish);
    ui.MessageBox(ProductCaption, "Changes to language settings will take effect the next time the program is started.",
                  platform::MessageButtons::Ok, platform::MessageIcon::None);
}

void ApplyUnits(int unitTypeIndex, IQSContext& context, IConfig& config)
{
    // The upper bound must follow the size of kUnits. An index of -1 becomes 0 (mm) and 9 becomes
    // 4 (points), so at() does not throw.
    const Unit& unit = kUnits.at(static_cast<std::size_t>(std::clamp(unitTypeIndex, 0, 4)));
    context.PageGeometry().SetActiveUnitsToQsUnits(unit.factor);
    context.PageGeometry().SetActiveUnitName(unit.name);
    // Fixed notation with six decimals, so 17.63889 is stored as "17.638890" and no factor in the
    // table loses digits.
    config.SetString("Preferences.Units", fmt::format("{:f}", unit.factor));
}

// Works on a copy of the current flags and hands over the whole copy at the end. Flags that the
// dialog does not show keep their values, and the current object is not changed halfway.
void ApplyControlFlags(const data::PreferencesArgs& args, IQSContext& context)
{
    auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
    flags->oneBasedPatches = args.patchTypeIndex == kOneBased;
    flags->allColoursToBlack = args.printBlack;
    flags->showPlayPosition = args.trackPlayer;
    flags->showNotesWhileRecording = args.showRecord;
    flags->scrollerLine = {args.xScrollUnits, args.yScrollUnits};
    flags->useTemplates = args.useTemplates;
    flags->displayMidiMode = args.useMidiForDisplay;
    // The transpose warning's switch is kept here as well as under "Warnings".
    if (!args.showWarnings) flags->showTransposeWarning = ControlFlags{}.showTransposeWarning;
    context.Services().SetControlFlags(std::move(flags));
}

} // namespace

data::PreferencesArgs FillPreferencesArgs(const IQSContext& context)
{
    // Starts from a copy of the kept record, so that fields with no other source keep their last
    // value and a cancelled dialog leaves the kept record alone.
    data::PreferencesArgs args = *context.DialogMemory().GetPreferencesArgs();
    const IConfig& config = *context.Services().GetConfig();
    const ControlFlags& flags = *context.Services().GetControlFlags();
    const double factor = context.PageGeometry().GetActiveUnitsToQsUnits();
    for (std::size_t i = 0; i < kUnits.size(); ++i) {
        // Exact comparison of doubles works for a factor that was set from this same table. When
        // none matches, the kept record's index stands.
        if (kUnits[i].factor == factor) args.unitTypeIndex = static_cast<int>(i);
    }
    // The "1 based" button is ticked exactly when patches are shown from 1.
    args.patchTypeIndex = flags.oneBasedPatches ? kOneBased : 0;
    args.audibleDrag = context.EditSettings().GetPlayNoteWhenDragging();
    args.snap = context.EditSettings().GetSnap() == Snap::On;
    args.showHandles = context.EditSettings().GetShowHandles();
    // The record says "show" where the memory says "disable", so the value is inverted here and
    // again when applied.
    args.showWarnings = !context.DialogMemory().GetDisableWarning();
    args.mruCount = context.DialogMemory().GetNumFilesToDisplay();
    // Without an undo manager the limit from the kept record is shown.
    if (const IUndoManager* undo = UndoManagerOf(context)) args.maxUndoListSize = undo->GetUndo().GetLimit();
    args.useSavedLoc = config.GetBool("Preferences.OpenFilesAtLastLocation", true);
    args.printBlack = flags.allColoursToBlack;
    // A missing key reads as British, which gives index 1.
    args.languageIndex = IsAmerican(config.GetString("Preferences.Language", kBritish)) ? 0 : kEuropean;
    args.trackPlayer = flags.showPlayPosition;
    args.showRecord = flags.showNotesWhileRecording;
    args.xScrollUnits = flags.scrollerLine.x;
    args.yScrollUnits = flags.scrollerLine.y;
    args.useTemplates = flags.useTemplates;
    args.useMidiForDisplay = flags.displayMidiMode;
    return args;
}

// Can be called without the dialog, so it limits the indices and the file count itself instead of
// relying on the dialog's check. The control flags come last, as one replacement.
void ApplyPreferencesArgs(const data::PreferencesArgs& args, IQSContext& context, platform::IUserInteraction& ui)
{
    IConfig& config = *context.Services().GetConfig();
    *context.DialogMemory().GetPreferencesArgs() = args;
    ApplyLanguage(args.languageIndex, config, ui);
    ApplyUnits(args.unitTypeIndex, context, config);

    // Switching warnings off also forgets each warning's own switch: switched
    // on again, every warning is shown until it is switched off anew.
    context.DialogMemory().SetDisableWarning(!args.showWarnings);
    config.SetBool("Preferences.DisableWarnings", !args.showWarnings);
    if (!args.showWarnings) config.SetStringDroppingKeysUnder(kWarningsSection, "");
    // Where songs open, not where the main window opens: the window's own
    // placement ("Preferences.UseSavedLocation") is not this box's.
    config.SetBool("Preferences.OpenFilesAtLastLocation", args.useSavedLoc);
    context.EditSettings().SetShowHandles(args.showHandles);
    context.EditSettings().SetPlayNoteWhenDragging(args.audibleDrag);
    context.EditSettings().SetSnap(args.snap ? Snap::On : Snap::Off);

    // A count of 20 becomes 15 and -1 becomes 0. The memory and the key get the same limited
    // value.
    const int count = std::clamp(args.mruCount, 0, kMostRecentFiles);
    context.DialogMemory().SetNumFilesToDisplay(count);
    config.SetInt("Preferences.FileListSize", count);
    if (IUndoManager* undo = UndoManagerOf(context)) undo->GetUndo().SetLimit(args.maxUndoListSize);

    // The same choice also goes into the control flags below, and it is from the flags that the
    // dialog is filled.
    config.SetBool("Print.AllColorsToBlack", args.printBlack);
    ApplyControlFlags(args, context);
}

bool RunUserPreferences(IQSContext& context, platform::IUserInteraction& ui)
{
    data::PreferencesArgs args = FillPreferencesArgs(context);
    // Gives no text for a count from 0 to 15, both ends included, and the reason for refusal
    // otherwise.
    const auto check = [](const data::PreferencesArgs& confirmed) -> std::optional<std::string> {
        if (confirmed.mruCount >= 0 && confirmed.mruCount <= kMostRecentFiles) return std::nullopt;
        return fmt::format("Recent files must be between 0 and {}.", kMostRecentFiles);
    };
    // Any answer but OK leaves here, before a setting has been touched.
    if (RunTransferDialog<data::PreferencesArgs>(ui, kPreferencesDialogId, args, check) != platform::Answer::Ok)
        return false;
    ApplyPreferencesArgs(args, context, ui);
    return true;
}

} // namespace qs::dlg
