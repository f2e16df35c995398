#pragma once

#include <optional>
#include <string>

#include "qscore/context/font.h"
#include "qscore/context/ipagegeometry.h"

namespace qs::test {

// The page's measures, as plain values that start as the program's context
// starts without a song: line gap and head width 0, width factor 100, titles
// above their staves, millimetres. It has no page size (null, or what a
// test hands it). Setters only store: nothing is
// announced or written to the settings.
class FakePageGeometry : public IPageGeometry {
public:
    int GetLineGap() const override { return lineGap; }
    void SetLineGap(int gap) override { lineGap = gap; }
    int GetWidthFactor() const override { return widthFactor; }
    void SetWidthFactor(int factor) override { widthFactor = factor; }
    int GetHeadWidth() const override { return headWidth; }
    void SetHeadWidth(int width) override { headWidth = width; }

    IFont* GetStaveFont() const override { return &staveFont; }
    // Another kind of font than the context's own tells only its height.
    void SetStaveFont(const IFont& font) override
    {
        const auto* own = dynamic_cast<const Font*>(&font);
        staveFont = own != nullptr ? *own : Font{};
        if (own == nullptr) staveFont.SetHeight(font.GetHeight());
    }
    IPageSize* GetPageSize() const override { return pageSize; }

    StaveTitlePosition GetStaveTitlePosition() const override { return staveTitlePosition; }
    bool GetRepeatStaveTitlesEachPage() const override { return repeatStaveTitlesEachPage; }
    std::optional<int> GetShowFirstNCharsStaveTitleAfterPage1() const override { return shortTitleLength; }
    void SetStaveTitlePosition(StaveTitlePosition position) override { staveTitlePosition = position; }
    void SetRepeatStaveTitlesEachPage(bool value) override { repeatStaveTitlesEachPage = value; }
    void SetShowFirstNCharsStaveTitleAfterPage1(int count) override
    {
        shortTitleLength = count == 0 ? std::nullopt : std::optional<int>(count);
    }

    double GetActiveUnitsToQsUnits() const override { return activeUnitsToQsUnits; }
    void SetActiveUnitsToQsUnits(double factor) override { activeUnitsToQsUnits = factor; }
    std::string GetActiveUnitName() const override { return activeUnitName; }
    void SetActiveUnitName(const std::string& name) override { activeUnitName = name; }

    int lineGap{0};
    int widthFactor{100};
    int headWidth{0};
    // Handed out for change, as the program's context does.
    mutable Font staveFont;
    IPageSize* pageSize{nullptr};
    StaveTitlePosition staveTitlePosition{StaveTitlePosition::Above};
    bool repeatStaveTitlesEachPage{false};
    std::optional<int> shortTitleLength;
    double activeUnitsToQsUnits{50.0};
    std::string activeUnitName{"mm"};
};

} // namespace qs::test
