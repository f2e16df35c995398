#pragma once

#include <expected>
#include <string>

#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"
#include "qscore/editors/markings/multibarrestargs.h"

namespace qs {
class INumberedRegionEdit;
} // namespace qs

namespace qs::dlg {

// The most bars a rest may show: what a song file keeps of the number.
inline constexpr int kHighestRestBars = 32767;

// Shown after every change until the user switches it off.
inline constexpr const char* kPrintOnSingleStaveWarning =
    "This object will only print if printing a single stave. It will always display on the screen. To compress "
    "staves while printing, also add Custom Spaces at start of each hidden bar. For Each Custom Space set factor 0 "
    "and stave to this stave.";
inline constexpr const char* kPrintOnSingleStaveKey = "Warnings.PrintOnSingleStave";

[[nodiscard]] MultiBarRestArgs FillMultiBarRestArgs(const INumberedRegionEdit& rest);
[[nodiscard]] std::expected<int, std::string> ConvertMultiBarRestArgs(const MultiBarRestArgs& args);

// Edits the bars a multi-bar rest shows in "Multi-bar Rest" as one undo
// step, then reminds the user where the rest prints; nothing while playing.
class MultiBarRestRegionEditor final : public IEditor {
public:
    explicit MultiBarRestRegionEditor(const EditorContext& editors) : m_editors(editors) {}
    bool Edit(const std::shared_ptr<MusicObjectImpl>& object) const override;

private:
    void WarnOfPrinting() const;

    EditorContext m_editors;
};

} // namespace qs::dlg
