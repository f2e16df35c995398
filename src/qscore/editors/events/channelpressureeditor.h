#pragma once

#include <expected>
#include <memory>
#include <string>

#include "qscore/editors/events/channelpressureargs.h"
#include "qscore/editors/events/eventeditorsteps.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"

namespace qs {
class ControlFlags;
class IMusicObjectView;
class ISong;
} // namespace qs

namespace qs::dlg {

inline constexpr int kChannelPressureDialogId = 4010;

// Edits a channel-pressure event's position, track and pressure.
class ChannelPressureEditor final : public IEditor {
public:
    explicit ChannelPressureEditor(const EditorContext& editors) : m_editors(editors) {}

    bool Edit(const std::shared_ptr<MusicObjectImpl>& object) const override;

private:
    EditorContext m_editors;
};

// The dialog's record for the event.
[[nodiscard]] ChannelPressureArgs FillChannelPressureArgs(const ISong& song, const ControlFlags& flags,
                                                          const IMusicObjectView& event);
// The values a confirmed record gives; the second data byte stays as stored.
[[nodiscard]] std::expected<EventEditValues, std::string> ConvertChannelPressureArgs(const ISong& song,
                                                                                     const ControlFlags& flags,
                                                                                     const ChannelPressureArgs& args,
                                                                                     const IMusicObjectView& event);

} // namespace qs::dlg
