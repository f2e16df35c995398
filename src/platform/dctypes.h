#pragma once

#include <cstdint>

// The numbers of these drawing modes keep their historic values: settings,
// stored files and the drawing code compare with them.
namespace platform {

// What kind of device a Dc draws on.
enum class Technology : int {
    RasterDisplay = 1,
    RasterPrinter = 2,
    Metafile = 5,
};

enum class MapMode : int {
    Text = 1,        // one logical unit is one pixel, y grows downwards
    LoMetric = 2,    // 0.1 mm, y grows upwards
    HiMetric = 3,    // 0.01 mm, y grows upwards
    LoEnglish = 4,   // 0.01 inch, y grows upwards
    HiEnglish = 5,   // 0.001 inch, y grows upwards
    Twips = 6,       // 1/1440 inch, y grows upwards
    Isotropic = 7,   // extents chosen by the caller, equal scale on both axes
    Anisotropic = 8, // extents chosen by the caller
};

enum class BkMode : int {
    Transparent = 1,
    Opaque = 2,
};

// Raster operations of line and fill drawing. NotXorPen is what drag images
// use: drawing the same shape twice gives back the picture underneath.
enum class Rop2 : int {
    Black = 1,
    NotMergePen = 2,
    MaskNotPen = 3,
    NotCopyPen = 4,
    MaskPenNot = 5,
    Not = 6,
    XorPen = 7,
    NotMaskPen = 8,
    MaskPen = 9,
    NotXorPen = 10,
    Nop = 11,
    MergeNotPen = 12,
    CopyPen = 13,
    MergePenNot = 14,
    MergePen = 15,
    White = 16,
};

enum class PenStyle : int {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Null = 5,
};

enum class BrushStyle : int {
    Solid = 0,
    Null = 1,
};

// Text alignment flags: one horizontal and one vertical choice, or-ed, and
// whether text output moves the current position.
namespace textalign {
inline constexpr unsigned NoUpdateCp = 0;
inline constexpr unsigned UpdateCp = 1;
inline constexpr unsigned Left = 0;
inline constexpr unsigned Right = 2;
inline constexpr unsigned Center = 6;
inline constexpr unsigned Top = 0;
inline constexpr unsigned Bottom = 8;
inline constexpr unsigned Baseline = 24;
inline constexpr unsigned HorizontalMask = 6;
inline constexpr unsigned VerticalMask = 24;
} // namespace textalign

// The answer of SetTextAlign when it fails.
inline constexpr unsigned kGdiError = 0xFFFFFFFFu;

// Options of ExtTextOut.
namespace textout {
inline constexpr unsigned Opaque = 2;
inline constexpr unsigned Clipped = 4;
} // namespace textout

} // namespace platform
