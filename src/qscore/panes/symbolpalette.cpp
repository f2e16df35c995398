/*
 * Supplies DefinitionPalette with what is particular to symbols: their names from the support
 * lists, the current symbol in the dialog memory, and the object made for a chosen name.
 */
#include "qscore/panes/symbolpalette.h"

#include "qscore/context/idialogmemory.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/layout/symboldefinitionutils.h"
#include "qscore/objects/objectfactory.h"
#include "qscore/panes/prototype.h"

namespace qs {

SymbolPalette::SymbolPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host)
    : DefinitionPalette(parent, context, notifier, host, "Symbols", kToggleCommand, ObjectType::Symbol)
{
    // Called here and not left to the base constructor, because virtual calls made while the base
    // is being built do not reach the overrides of this class.
    Refill();
}

std::vector<std::string> SymbolPalette::DefinitionNames() const
{
    std::vector<std::string> names;
    for (const auto& symbol : Context().SupportLists().GetSymbols()) {
        if (symbol) names.push_back(symbol->name);
    }
    return names;
}

void SymbolPalette::MakeCurrentDefinition(const std::string& name)
{
    // The pointer from get() carries no ownership.
    Context().DialogMemory().SetCurrentSymbol(
        SymbolDefinitionUtils::FindByNameIgnoringCase(Context().SupportLists().GetSymbols(), name).get());
}

std::shared_ptr<MusicObjectImpl> SymbolPalette::MakeObject(const std::string& name) const
{
    return objectfactory::MakeSymbol(PrototypeServices(Context()), name);
}

} // namespace qs
