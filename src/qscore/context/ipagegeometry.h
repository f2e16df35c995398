#pragma once

#include <optional>
#include <string>

#include "qscore/base/stavetitleposition.h"

namespace qs {

class IFont;
class IPageSize;

// The page's measures: the stave's line gap and font, note widths, the page
// size, how stave titles repeat, and the units the user measures in.
class IPageGeometry {
public:
    virtual ~IPageGeometry() = default;

    virtual int GetLineGap() const = 0;
    // Announces the tool-properties change so that the page's music fonts are rebuilt.
    virtual void SetLineGap(int gap) = 0;
    virtual int GetWidthFactor() const = 0;
    virtual void SetWidthFactor(int factor) = 0;
    virtual int GetHeadWidth() const = 0;
    virtual void SetHeadWidth(int width) = 0;

    virtual IFont* GetStaveFont() const = 0;
    // Replaces the stave font by a copy of the given one.
    virtual void SetStaveFont(const IFont& font) = 0;
    virtual IPageSize* GetPageSize() const = 0;

    virtual StaveTitlePosition GetStaveTitlePosition() const = 0;
    virtual bool GetRepeatStaveTitlesEachPage() const = 0;
    virtual std::optional<int> GetShowFirstNCharsStaveTitleAfterPage1() const = 0;
    // The three stave-title setters write the configuration instead of announcing.
    virtual void SetStaveTitlePosition(StaveTitlePosition position) = 0;
    virtual void SetRepeatStaveTitlesEachPage(bool value) = 0;
    // 0 clears the length (the whole title is shown).
    virtual void SetShowFirstNCharsStaveTitleAfterPage1(int count) = 0;

    virtual double GetActiveUnitsToQsUnits() const = 0;
    virtual void SetActiveUnitsToQsUnits(double factor) = 0;
    virtual std::string GetActiveUnitName() const = 0;
    virtual void SetActiveUnitName(const std::string& name) = 0;
};

} // namespace qs
