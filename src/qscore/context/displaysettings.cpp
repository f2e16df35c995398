/*
 * Reads settings through Of, which falls back to one shared default record when the context or its
 * DisplayIni is null.
 */
#include "qscore/context/displaysettings.h"

#include "qscore/context/displayini.h"
#include "qscore/context/iviewsettings.h"

namespace qs {

const DisplayIni& DisplaySettings::Of(const IViewSettings* context)
{
    static const DisplayIni defaults;
    const DisplayIni* display = context != nullptr ? context->GetDisplayIni() : nullptr;
    return display != nullptr ? *display : defaults;
}

DoubleDotted DisplaySettings::DoubleDottedOf(const IViewSettings* context)
{
    return Of(context).allowDoubleDottedNotes == 1 ? DoubleDotted::Yes : DoubleDotted::No;
}

// A thickness of 2 gives 2 * 50 / 10 = 10 units.
int DisplaySettings::ThicknessToWidth(int tenths) { return static_cast<int>(tenths * 50.0 / 10.0); }

} // namespace qs
