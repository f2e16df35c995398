#pragma once

#include "qscore/panes/definitionpalette.h"

namespace qs {

// The user's symbols by name: a choice places symbols of that name.
class SymbolPalette : public DefinitionPalette {
    Q_OBJECT

public:
    static constexpr int kToggleCommand = 428;

    SymbolPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host);

protected:
    [[nodiscard]] std::vector<std::string> DefinitionNames() const override;
    // Letter case aside: the first definition whose name matches.
    void MakeCurrentDefinition(const std::string& name) override;
    [[nodiscard]] std::shared_ptr<MusicObjectImpl> MakeObject(const std::string& name) const override;
};

} // namespace qs
