/*
 * Supplies the definition list with the context's guitar chords, and turns a chosen name into the
 * current chord and a chord object to place.
 */
#include "qscore/panes/guitartabpalette.h"

#include "qscore/context/idialogmemory.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/layout/guitartabdefinitionutils.h"
#include "qscore/markings/markingfactory.h"
#include "qscore/panes/prototype.h"

namespace qs {

GuitarTabPalette::GuitarTabPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host)
    : DefinitionPalette(parent, context, notifier, host, "Guitar Chords", kToggleCommand, ObjectType::GuitarTab)
{
    // Called here because the base constructor runs before this class's DefinitionNames() can be
    // reached.
    Refill();
}

std::vector<std::string> GuitarTabPalette::DefinitionNames() const
{
    std::vector<std::string> names;
    for (const auto& tab : Context().SupportLists().GetGuitarTabs()) {
        // Empty entries in the context's list are skipped, since they have no name to read.
        if (tab) names.push_back(tab->name);
    }
    return names;
}

void GuitarTabPalette::MakeCurrentDefinition(const std::string& name)
{
    // Only a raw pointer is passed on, so ownership of the definition is not handed over here.
    Context().DialogMemory().SetCurrentGuitarTab(
        GuitarTabDefinitionUtils::FindByName(Context().SupportLists().GetGuitarTabs(), name).get());
}

std::shared_ptr<MusicObjectImpl> GuitarTabPalette::MakeObject(const std::string& name) const
{
    return markingfactory::MakeGuitarTab(PrototypeServices(Context()), name);
}

} // namespace qs
