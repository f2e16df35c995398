#pragma once

#include <expected>
#include <string>

#include "common/musictypes.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"
#include "qscore/editors/markings/timesigargs.h"

namespace qs {
class ControlFlags;
class ISong;
class ITimeSigEdit;
} // namespace qs

namespace qs::dlg {

// A confirmed Time Signature record, converted.
struct TimeSigEdit {
    int numerator{};
    int denominator{};
};

[[nodiscard]] TimeSigArgs FillTimeSigArgs(const ITimeSigEdit& timeSig);
// The signature the bars at the tick follow: the song's last one at or
// before it, else the default.
[[nodiscard]] TimeSigArgs TimeSigInForce(const ISong& song, Tick tick, const ControlFlags& flags);
// Both values must lie from 1 to 32 and the denominator be a power of two
// (the bar arithmetic divides by it), or the record is refused with the range.
[[nodiscard]] std::expected<TimeSigEdit, std::string> ConvertTimeSigArgs(const TimeSigArgs& args);
// Applies into the step the caller opened.
void ApplyTimeSigEdit(ITimeSigEdit& timeSig, const TimeSigEdit& edit);

// Edits a time signature in "Time Signature" as one undo step; nothing while
// playing. Its double click lays the page out again after a change.
class TimeSigEditor final : public IEditor {
public:
    explicit TimeSigEditor(const EditorContext& editors) : m_editors(editors) {}
    bool Edit(const std::shared_ptr<MusicObjectImpl>& object) const override;

private:
    EditorContext m_editors;
};

} // namespace qs::dlg
