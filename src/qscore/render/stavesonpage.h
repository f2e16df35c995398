#pragma once

#include "common/outputdevicetype.h"

namespace qs {

class IPartOwner;
class Layout;

// The staves the laid-out page shows on a device: those of its current line,
// as every line of a page shows the same staves. A page whose staves do not
// fit shows one group of them; a stave of another group keeps the place on
// the line that the last page showing it gave it, so a part of it drawn here
// would land on a stave that is not its own. Every part of a score object on
// a stave passes here first, whatever the device (screen, printer,
// metafile) and whether the page is built whole or one object is made again.
class StavesOnPage {
public:
    // Taken once for a page: the current line is read now, not later.
    StavesOnPage(const Layout* layout, OutputDeviceType device);

    // Whether the object may be drawn on the page: it stands on no stave, or
    // on one that the page's lines show on the device.
    [[nodiscard]] bool Shows(const IPartOwner& object) const;

    // The numbers of the first and last stave of the page's lines; the first
    // is past the last on a page without lines.
    [[nodiscard]] int FirstNumber() const { return m_first; }
    [[nodiscard]] int LastNumber() const { return m_last; }

private:
    // Stave numbers of the line's first and last stave; a page without lines
    // shows none.
    int m_first{0};
    int m_last{-1};
    OutputDeviceType m_device;
};

} // namespace qs
