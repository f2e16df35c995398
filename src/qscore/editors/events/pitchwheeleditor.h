#pragma once

#include <expected>
#include <memory>
#include <string>

#include "qscore/editors/events/eventeditorsteps.h"
#include "qscore/editors/events/pitchwheelargs.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"

namespace qs {
class ControlFlags;
class IMusicObjectView;
class ISong;
} // namespace qs

namespace qs::dlg {

inline constexpr int kPitchWheelDialogId = 4034;

// Edits a pitch-wheel event's position, track and two data bytes.
class PitchWheelEditor final : public IEditor {
public:
    explicit PitchWheelEditor(const EditorContext& editors) : m_editors(editors) {}

    bool Edit(const std::shared_ptr<MusicObjectImpl>& object) const override;

private:
    EditorContext m_editors;
};

// The dialog's record for the event.
[[nodiscard]] PitchWheelArgs FillPitchWheelArgs(const ISong& song, const ControlFlags& flags,
                                                const IMusicObjectView& event);
// The values a confirmed record gives.
[[nodiscard]] std::expected<EventEditValues, std::string>
ConvertPitchWheelArgs(const ISong& song, const ControlFlags& flags, const PitchWheelArgs& args);

} // namespace qs::dlg
