#pragma once

#include "qscore/panes/definitionpalette.h"

namespace qs {

// The guitar chords by name: a choice places chord diagrams of that name.
class GuitarTabPalette : public DefinitionPalette {
    Q_OBJECT

public:
    static constexpr int kToggleCommand = 419;

    GuitarTabPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host);

protected:
    [[nodiscard]] std::vector<std::string> DefinitionNames() const override;
    // Letter case counts: the first definition of exactly that name.
    void MakeCurrentDefinition(const std::string& name) override;
    [[nodiscard]] std::shared_ptr<MusicObjectImpl> MakeObject(const std::string& name) const override;
};

} // namespace qs
