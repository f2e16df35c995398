/*
 * Declares an abstract role through which callers read and change how the page is displayed, while
 * the implementing class keeps the values. Colours pass by value through pairs of getter and
 * setter, with one separate call for saving them. The redraw, print and abort states each have a
 * setter of their own.
 */
#pragma once

#include <optional>

#include "common/colour.h"
#include "qscore/context/displayini.h"
#include "qscore/context/printflag.h"

namespace qs {

// How the page is shown: the zoom, the colours, the page shown, and whether
// it is being redrawn or printed.
class IViewSettings {
public:
    virtual ~IViewSettings() = default;

    // The quotient, not the scale passed in: 150 with divisor 100 reads back as 1.5 when the zoom
    // range admits it.
    virtual double GetZoomScale() const = 0;
    // Stores scale / divisor, limited to the display settings' zoom range; announces "Zoom.Scale".
    virtual void SetZoomScale(std::optional<double> scale, int divisor) = 0;
    virtual int GetZoomIncrement() const = 0;
    virtual void SetZoomIncrement(int increment) = 0;

    // A const method that returns a pointer to a non-const object, so a caller can change the
    // display settings even through a const reference to this interface.
    virtual DisplayIni* GetDisplayIni() const = 0;

    virtual Colour GetMarginColour() const = 0;
    virtual void SetMarginColour(Colour colour) = 0;
    virtual Colour GetPageColour() const = 0;
    virtual void SetPageColour(Colour colour) = 0;
    virtual Colour GetHandleColour() const = 0;
    virtual void SetHandleColour(Colour colour) = 0;
    virtual Colour GetHighlightColour() const = 0;
    virtual void SetHighlightColour(Colour colour) = 0;
    virtual Colour GetRulerDivisionColour() const = 0;
    virtual void SetRulerDivisionColour(Colour colour) = 0;
    virtual Colour GetRulerTripletColour() const = 0;
    virtual void SetRulerTripletColour(Colour colour) = 0;
    virtual Colour GetRulerBarColour() const = 0;
    virtual void SetRulerBarColour(Colour colour) = 0;
    virtual Colour GetRulerMarkerColour() const = 0;
    virtual void SetRulerMarkerColour(Colour colour) = 0;
    // Takes no colour, so set the colours first and save afterwards.
    virtual void SaveColours() = 0;

    virtual int GetCurrentPage() const = 0;
    virtual void SetCurrentPage(int page) = 0;

    virtual bool GetIsRedrawing() const = 0;
    virtual void SetIsRedrawing(bool value) = 0;
    virtual void SetPrintFlag(PrintFlag flag) = 0;
    virtual PrintFlag GetPrintFlag() const = 0;
    virtual bool GetAbortPrint() const = 0;
    virtual void SetAbortPrint(bool value) = 0;
};

} // namespace qs
