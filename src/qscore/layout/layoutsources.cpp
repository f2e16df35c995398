/*
 * Gathers into one LayoutSettings value what a layout pass needs from page geometry, edit
 * settings, the display settings behind the view settings, and control flags. ReadSettings starts
 * from the struct's own defaults and lets one helper per source overwrite its group of fields. The
 * helpers share no field, so their order doesn't matter.
 */
#include "qscore/layout/layoutsources.h"

#include <algorithm>

#include "qscore/context/controlflags.h"
#include "qscore/context/controlflagsstore.h"
#include "qscore/context/displayini.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iviewsettings.h"

namespace qs {

namespace {

void ReadPage(const IPageGeometry& geometry, LayoutSettings& settings)
{
    // Page size and stave font are kept as pointers, so both must outlive the settings, and
    // comparing two settings compares their addresses, not their contents.
    settings.pageSize = geometry.GetPageSize();
    settings.lineGap = geometry.GetLineGap();
    settings.staveTitlePosition = geometry.GetStaveTitlePosition();
    settings.repeatStaveTitlesEachPage = geometry.GetRepeatStaveTitlesEachPage();
    settings.shortTitlesAfterPage1 = geometry.GetShowFirstNCharsStaveTitleAfterPage1();
    settings.staveFont = geometry.GetStaveFont();
    settings.headWidth = geometry.GetHeadWidth();
    settings.widthFactor = geometry.GetWidthFactor();
}

void ReadEditing(const IEditSettings& edit, LayoutSettings& settings)
{
    // The crotchet divides and drives the walk along a line.
    settings.crotchet = std::max<Tick>(edit.GetCrotchetDuration(), 1);
    settings.ticksPerDivision = edit.GetTicksPerDivision();
    settings.divisionFactor = edit.GetDivisionFactor();
    settings.useTriplets = edit.GetUseTriplets();
}

void ReadDisplay(const DisplayIni& display, LayoutSettings& settings)
{
    settings.spaceBeforeBarLine = display.spaceBeforeBarLine;
    settings.spaceAfterBarLine = display.spaceAfterBarLine;
    settings.cancelKeySignatures = display.cancelKeySignatures != 0;
}

void ReadFlags(const ControlFlags& flags, LayoutSettings& settings)
{
    settings.defaultNumerator = flags.defaultNumerator;
    settings.defaultDenominator = flags.defaultDenominator;
    settings.justifyLastSystem = flags.justifyLastSystem;
    settings.clipRulers = flags.clipRulers;
    settings.resizeRulers = flags.resizeRulers;
}

} // namespace

LayoutSettings LayoutSources::ReadSettings() const
{
    LayoutSettings settings;
    if (geometry != nullptr) ReadPage(*geometry, settings);
    if (editSettings != nullptr) ReadEditing(*editSettings, settings);
    const DisplayIni* display = viewSettings != nullptr ? viewSettings->GetDisplayIni() : nullptr;
    // Without a display ini the values come from a default-made DisplayIni, not from the zeros in
    // LayoutSettings. The temporary ends with this statement, which is enough because ReadDisplay
    // copies plain values out.
    ReadDisplay(display != nullptr ? *display : DisplayIni{}, settings);
    ReadFlags(*ControlFlagsOf(controlFlags), settings);
    return settings;
}

} // namespace qs
