/*
 * Takes one snapshot of the settings that parts read while drawing, gathered from the context's
 * services, page geometry and view settings. Line thicknesses are stored already converted to
 * widths.
 */
#include "qscore/display/pagesettings.h"

#include "qscore/context/controlflags.h"
#include "qscore/context/displayini.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/pagefonts.h"

namespace qs {

PageSettings PageSettings::Read(const IQSContext& context)
{
    const DisplayIni& display = DisplaySettings::Of(&context.ViewSettings());
    PageSettings settings;
    settings.flags = context.Services().GetControlFlags();
    settings.lineGap = context.PageGeometry().GetLineGap();
    settings.headWidth = context.PageGeometry().GetHeadWidth();
    // Built from the flags and line gap just read, so both must be filled in before this line.
    settings.secondFont = PageFonts::Second(*settings.flags, settings.lineGap);
    settings.stemWidth = DisplaySettings::ThicknessToWidth(display.stemLineThickness);
    settings.ledgerWidth = DisplaySettings::ThicknessToWidth(display.ledgerLineThickness);
    settings.doubleDotted = DisplaySettings::DoubleDottedOf(&context.ViewSettings());
    return settings;
}

} // namespace qs
