#pragma once

#include <expected>
#include <memory>
#include <string>

#include "common/musictypes.h"
#include "qscore/editors/events/sysexargs.h"
#include "qscore/editors/events/sysexmessage.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"

namespace qs {
class ControlFlags;
class IMusicObjectView;
class ISong;
} // namespace qs

namespace qs::dlg {

inline constexpr int kSysExDialogId = 4042;

// Edits a system-exclusive event's position, track and message.
class SysExEditor final : public IEditor {
public:
    explicit SysExEditor(const EditorContext& editors) : m_editors(editors) {}

    bool Edit(const std::shared_ptr<MusicObjectImpl>& object) const override;

private:
    EditorContext m_editors;
};

// What a confirmed System Exclusive record gives: the data bytes as typed.
struct SysExEditValues {
    Tick tick{0};
    std::string trackName;
    SysExBytes message;

    friend bool operator==(const SysExEditValues&, const SysExEditValues&) = default;
};

// The dialog's record for the event; checksumSkip is the setting's.
[[nodiscard]] SysExArgs FillSysExArgs(const ISong& song, const ControlFlags& flags, const IMusicObjectView& event,
                                      int checksumSkip);
// The values a confirmed record gives, or the reason it gives none (a
// position that names no place, a part that is no byte, no bytes at all).
[[nodiscard]] std::expected<SysExEditValues, std::string> ConvertSysExArgs(const ISong& song, const ControlFlags& flags,
                                                                           const SysExArgs& args);

} // namespace qs::dlg
