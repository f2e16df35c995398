#pragma once

#include <string>
#include <vector>

namespace qs {
class IConfig;
class NoteValueNames;
} // namespace qs

namespace qs::dlg {

inline constexpr int kAutoLayoutDialogId = 4002;

// The Auto Layout dialog's record: which steps the automatic layout runs and
// how it quantises. Kept in the configuration between runs.
struct AutoLayoutArgs {
    // The resolution drop-down list as the dialog shows it; not stored.
    struct ResolutionList {
        std::vector<std::string> names;
        // -1: nothing selected.
        int selected{-1};
    };

    bool ConcatenateNotes{true};
    bool AudioQuantise{false};
    bool VisualQuantise{true};
    bool AutoResolution{true};
    std::string Resolution;
    // 0 prefer dotted notes, 1 prefer tied notes.
    int DotsOrTiesIndex{0};
    // 0 none, 1 mild, 2 heavy.
    int StaccatoIndex{0};
    bool AutoSplit{true};
    bool AutoRest{true};
    bool AutoOrient{true};
    bool AutoFlip{true};
    bool AutoAccident{true};
    bool AutoBeam{true};
    ResolutionList resolutions;

    // Every field from its Dialogs.AutoLayout key, a missing key giving the default above.
    void Load(const IConfig& config);
    void Save(IConfig& config) const;

    // The list shows the note-value names in table order, with the stored
    // Resolution selected when it is one of them.
    void FillResolutionList(const NoteValueNames& names);
    // The name chosen in the list becomes the Resolution; nothing chosen keeps it.
    void TakeChosenResolution();
};

} // namespace qs::dlg
