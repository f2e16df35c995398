#pragma once

#include "qscore/base/iscoresettings.h"

namespace qs {

class IEditSettings;
class IViewSettings;

// The score settings read from the edit and view settings at each call, so
// that an object sees a change made after it was built.
class LiveScoreSettings final : public IScoreSettings {
public:
    LiveScoreSettings(const IEditSettings& edit, const IViewSettings& view) : m_edit(edit), m_view(view) {}

    [[nodiscard]] bool IsBulkEdit() const override;
    [[nodiscard]] int DefaultBeamExtension() const override;
    [[nodiscard]] Tick MinimumRegionSpan() const override;

private:
    const IEditSettings& m_edit;
    const IViewSettings& m_view;
};

} // namespace qs
