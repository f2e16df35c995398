#pragma once

#include "qscore/base/iscoresettings.h"

namespace qs {

class IDialogMemory;
class IEditSettings;
class IViewSettings;

// The score settings read from the edit and view settings at each call, so
// that an object sees a change made after it was built.
class LiveScoreSettings final : public IScoreSettings {
public:
    // Without the dialog memory the default font is a blank one.
    LiveScoreSettings(const IEditSettings& edit, const IViewSettings& view, const IDialogMemory* dialogs = nullptr)
        : m_edit(edit),
          m_view(view),
          m_dialogs(dialogs)
    {}

    [[nodiscard]] bool IsBulkEdit() const override;
    [[nodiscard]] int DefaultBeamExtension() const override;
    [[nodiscard]] Tick MinimumRegionSpan() const override;
    [[nodiscard]] LogFont DefaultFont() const override;

private:
    const IEditSettings& m_edit;
    const IViewSettings& m_view;
    const IDialogMemory* m_dialogs;
};

} // namespace qs
