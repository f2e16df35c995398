/*
 * Answers questions about the view from public fields, which a test may set directly or through
 * the interface. The colour accessors share one ColourSettings object, and the display settings
 * are handed out by pointer, so a change made through it shows in later calls. Setting the zoom is
 * the one store that computes its value and may leave the field alone. Zoom, page, redrawing and
 * print state do not affect one another.
 */
#pragma once

#include <optional>

#include "qscore/context/coloursettings.h"
#include "qscore/context/displayini.h"
#include "qscore/context/iviewsettings.h"

namespace qs::test {

// How the page is shown, as plain values that start as the program's context
// starts: zoom 1, the default colours and display settings, page 1. Setters
// only store: nothing is announced, limited or saved.
class FakeViewSettings : public IViewSettings {
public:
    double GetZoomScale() const override { return zoomScale; }
    void SetZoomScale(std::optional<double> scale, int divisor) override
    {
        // The scale is divided by divisor as a double: 150 with divisor 100 stores 1.5. Without a
        // scale the zoom stays as it was and divisor is ignored. A divisor of 0 would store an
        // infinity or NaN.
        if (scale) zoomScale = *scale / divisor;
    }
    int GetZoomIncrement() const override { return zoomIncrement; }
    // Changes only the step held for callers; zoomScale does not move.
    void SetZoomIncrement(int increment) override { zoomIncrement = increment; }

    DisplayIni* GetDisplayIni() const override { return &displayIni; }

    Colour GetMarginColour() const override { return colours.margin; }
    void SetMarginColour(Colour colour) override { colours.margin = colour; }
    Colour GetPageColour() const override { return colours.page; }
    void SetPageColour(Colour colour) override { colours.page = colour; }
    Colour GetHandleColour() const override { return colours.handle; }
    void SetHandleColour(Colour colour) override { colours.handle = colour; }
    Colour GetHighlightColour() const override { return colours.highlight; }
    void SetHighlightColour(Colour colour) override { colours.highlight = colour; }
    Colour GetRulerDivisionColour() const override { return colours.rulerDivision; }
    void SetRulerDivisionColour(Colour colour) override { colours.rulerDivision = colour; }
    Colour GetRulerTripletColour() const override { return colours.rulerTriplet; }
    void SetRulerTripletColour(Colour colour) override { colours.rulerTriplet = colour; }
    Colour GetRulerBarColour() const override { return colours.rulerBar; }
    void SetRulerBarColour(Colour colour) override { colours.rulerBar = colour; }
    Colour GetRulerMarkerColour() const override { return colours.rulerMarker; }
    void SetRulerMarkerColour(Colour colour) override { colours.rulerMarker = colour; }
    // There is no settings store to save to.
    void SaveColours() override {}

    int GetCurrentPage() const override { return currentPage; }
    // Keeps whatever number it is given, zero and negatives included, since no song is asked how
    // many pages it has.
    void SetCurrentPage(int page) override { currentPage = page; }

    bool GetIsRedrawing() const override { return isRedrawing; }
    void SetIsRedrawing(bool value) override { isRedrawing = value; }
    // An abort set earlier survives a change of flag, so a test that prints twice on one fake
    // clears abortPrint itself.
    void SetPrintFlag(PrintFlag flag) override { printFlag = flag; }
    PrintFlag GetPrintFlag() const override { return printFlag; }
    bool GetAbortPrint() const override { return abortPrint; }
    void SetAbortPrint(bool value) override { abortPrint = value; }

    double zoomScale{1.0};
    int zoomIncrement{20};
    // Handed out for change, as the program's context does.
    mutable DisplayIni displayIni;
    ColourSettings colours;
    int currentPage{1};
    bool isRedrawing{false};
    PrintFlag printFlag{PrintFlag::Nothing};
    bool abortPrint{false};
};

} // namespace qs::test
