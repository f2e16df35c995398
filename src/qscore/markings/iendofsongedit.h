#pragma once

#include "qscore/context/dialogargs/endofsongargs.h"

namespace qs {

// What the End of Song Marker dialog reads and changes on its mark, so that
// its editor compiles without the markings. The mark answers it.
class IEndOfSongEdit {
public:
    virtual ~IEndOfSongEdit() = default;

    [[nodiscard]] virtual dlg::EndOfSongArgs GetDialogArgs() const = 0;
    virtual void ApplyDialogArgs(const dlg::EndOfSongArgs& args) = 0;
};

} // namespace qs
