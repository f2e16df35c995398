/*
 * Loads and saves the automatic layout dialog's choices under fixed configuration keys, and links
 * the stored resolution name to the dialog's list. FillResolutionList builds the list and selects
 * the stored name; after the user has chosen, TakeChosenResolution copies the selected name back,
 * which must happen before Save for the choice to be stored.
 */
#include "qscore/context/dialogargs/autolayoutargs.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "qscore/base/names/notevaluenames.h"
#include "qscore/context/iconfig.h"

namespace qs::dlg {

namespace {

// The flags in the order of the record, with their keys; defaults come from
// a default-made record so that they are written down once.
struct FlagKey {
    const char* key;
    // A pointer to member, so that Load and Save can run over one table and can't disagree about a
    // key.
    bool AutoLayoutArgs::*field;
};

// A new flag needs just a row here to be both loaded and saved.
constexpr FlagKey kFlags[] = {
    {"Dialogs.AutoLayout.ConcatenateNotes", &AutoLayoutArgs::ConcatenateNotes},
    {"Dialogs.AutoLayout.AudioQuantise", &AutoLayoutArgs::AudioQuantise},
    {"Dialogs.AutoLayout.VisualQuantise", &AutoLayoutArgs::VisualQuantise},
    {"Dialogs.AutoLayout.AutoResolution", &AutoLayoutArgs::AutoResolution},
    {"Dialogs.AutoLayout.AutoSplit", &AutoLayoutArgs::AutoSplit},
    {"Dialogs.AutoLayout.AutoRest", &AutoLayoutArgs::AutoRest},
    {"Dialogs.AutoLayout.AutoOrient", &AutoLayoutArgs::AutoOrient},
    {"Dialogs.AutoLayout.AutoFlip", &AutoLayoutArgs::AutoFlip},
    {"Dialogs.AutoLayout.AutoAccident", &AutoLayoutArgs::AutoAccident},
    {"Dialogs.AutoLayout.AutoBeam", &AutoLayoutArgs::AutoBeam},
};

constexpr const char* kResolutionKey = "Dialogs.AutoLayout.Resolution";
constexpr const char* kDotsOrTiesKey = "Dialogs.AutoLayout.DotsOrTiesIndex";
constexpr const char* kStaccatoKey = "Dialogs.AutoLayout.StaccatoIndex";

} // namespace

void AutoLayoutArgs::Load(const IConfig& config)
{
    // Made afresh, so a missing key falls back to the type's default and not to this record's
    // present value.
    const AutoLayoutArgs defaults;
    for (const auto& flag : kFlags) this->*flag.field = config.GetBool(flag.key, defaults.*flag.field);
    Resolution = config.GetString(kResolutionKey, defaults.Resolution);
    DotsOrTiesIndex = config.GetInt(kDotsOrTiesKey, defaults.DotsOrTiesIndex);
    StaccatoIndex = config.GetInt(kStaccatoKey, defaults.StaccatoIndex);
}

void AutoLayoutArgs::Save(IConfig& config) const
{
    for (const auto& flag : kFlags) config.SetBool(flag.key, this->*flag.field);
    config.SetString(kResolutionKey, Resolution);
    config.SetInt(kDotsOrTiesKey, DotsOrTiesIndex);
    config.SetInt(kStaccatoKey, StaccatoIndex);
}

void AutoLayoutArgs::FillResolutionList(const NoteValueNames& names)
{
    // Clearing first keeps a repeated call from doubling the entries.
    resolutions.names.clear();
    for (const auto& [name, ticks] : names) resolutions.names.push_back(name);
    const auto found = std::ranges::find(resolutions.names, Resolution);
    // A name that isn't in the list gives -1, no selection; Resolution itself is kept.
    resolutions.selected =
        found == resolutions.names.end() ? -1 : static_cast<int>(std::distance(resolutions.names.begin(), found));
}

void AutoLayoutArgs::TakeChosenResolution()
{
    const int chosen = resolutions.selected;
    // Tested for a negative value before the cast, which would turn -1 into a huge index. With no
    // valid selection the earlier Resolution stays.
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= resolutions.names.size()) return;
    Resolution = resolutions.names[static_cast<std::size_t>(chosen)];
}

} // namespace qs::dlg
