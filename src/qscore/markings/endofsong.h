#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qscore/base/scoreservices.h"
#include "qscore/context/dialogargs/endofsongargs.h"
#include "qscore/layout/endofsongspacing.h"
#include "qscore/markings/iendofsongedit.h"
#include "qscore/markings/jumpimpl.h"

namespace qs {

// The final bar of a part or of the song. Besides being drawn it steers the
// layout and the length of the song: a mark that ends a part or the song ends
// its line there, and the last mark that ends the song fixes the song's end.
class EndOfSong final : public JumpImpl, public EndOfSongSpacing, public IEndOfSongEdit {
public:
    // A new mark ends the song and justifies its line.
    EndOfSong(const ScoreServices& services, Tick tick);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    // A change moves line ends, so the page is laid out again.
    [[nodiscard]] bool IsStaveAttribute() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    [[nodiscard]] bool GetIgnore() const { return m_ignore; }
    // Each records the undo copy and announces the change; nothing when unchanged.
    void SetIgnore(bool ignore);
    void SetTreatAsPart(bool treatAsPart);
    void SetTreatAsEnd(bool treatAsEnd);
    void SetJustify(bool justify);

    // The dialog's record for this mark. A mark with none of the three flags
    // ends nothing, which is what "Ignore" means, so the dialog starts there.
    [[nodiscard]] dlg::EndOfSongArgs GetDialogArgs() const override;
    // The confirmed dialog, as one undoable step "Edit End of Song". A choice
    // outside 0 to 2 leaves all three flags cleared.
    void ApplyDialogArgs(const dlg::EndOfSongArgs& args) override;

private:
    bool m_ignore{false};
};

} // namespace qs
