#pragma once

namespace qs::data {

// The User Preferences dialog's record, kept between uses of the dialog.
struct PreferencesArgs {
    int unitTypeIndex{};
    int patchTypeIndex{};
    int languageIndex{};
    bool audibleDrag{};
    bool snap{};
    bool showHandles{};
    bool showWarnings{};
    bool useSavedLoc{};
    bool printBlack{};
    bool trackPlayer{};
    bool showRecord{};
    int mruCount{};
    int maxUndoListSize{};
    int xScrollUnits{};
    int yScrollUnits{};
    bool useTemplates{};
    bool useMidiForDisplay{};
};

} // namespace qs::data
