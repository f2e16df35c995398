#pragma once

#include "common/outputdevicetype.h"
#include "qscore/layout/istaveview.h"

namespace qs {

// Visible staves show on the screen and in metafiles, printable ones on paper;
// any other kind of device shows every stave.
[[nodiscard]] inline bool IsStaveShown(const IStaveView& stave, OutputDeviceType device)
{
    switch (device) {
    case OutputDeviceType::Screen:
    case OutputDeviceType::Metafile:
        return stave.IsVisible();
    case OutputDeviceType::Printer:
        return stave.IsPrintable();
    }
    return true;
}

} // namespace qs
