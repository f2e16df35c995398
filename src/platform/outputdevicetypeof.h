#pragma once

#include "common/outputdevicetype.h"
#include "platform/dc.h"

namespace platform {

// The output kind a drawing routine lays out for: a raster printer is a
// printer, a metafile a metafile, anything else the screen.
inline qs::OutputDeviceType OutputDeviceTypeOf(const Dc& dc)
{
    switch (dc.GetTechnology()) {
    case Technology::RasterPrinter:
        return qs::OutputDeviceType::Printer;
    case Technology::Metafile:
        return qs::OutputDeviceType::Metafile;
    default:
        return qs::OutputDeviceType::Screen;
    }
}

} // namespace platform
