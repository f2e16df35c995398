#pragma once

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "qscore/editors/events/eventeditorsteps.h"
#include "qscore/editors/events/midieventargs.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"

namespace qs {
class ControlFlags;
class IMusicObjectView;
class ISong;
} // namespace qs

namespace qs::dlg {

inline constexpr int kMidiEventDialogId = 4021;

// Edits a controller event's position, track, controller and value.
class EventEditor final : public IEditor {
public:
    explicit EventEditor(const EditorContext& editors) : m_editors(editors) {}

    bool Edit(const std::shared_ptr<MusicObjectImpl>& object) const override;

private:
    EditorContext m_editors;
};

// The dialog's record for the event. The controllers are listed by number
// (names missing from the list show the number).
[[nodiscard]] MidiEventArgs FillMidiEventArgs(const ISong& song, const ControlFlags& flags,
                                              const std::vector<std::string>& controllerNames,
                                              const IMusicObjectView& event);
// The values a confirmed record gives: the controller is the index of the
// chosen entry, so equally named controllers stay apart.
[[nodiscard]] std::expected<EventEditValues, std::string>
ConvertMidiEventArgs(const ISong& song, const ControlFlags& flags, const MidiEventArgs& args);

} // namespace qs::dlg
