#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objecttype.h"
#include "qscleancore/keptconnections.h"
#include "qscore/panes/palette.h"

namespace qs {

class MusicObjectImpl;
class PaletteList;

// A palette that lists named definitions (user symbols, guitar chords)
// instead of buttons: choosing a name selects the note tool, makes the
// definition the context's current one and hands the tool an object that
// carries the name. The list is refilled whenever a song brings a
// definition the context did not have.
class DefinitionPalette : public Palette {
    Q_OBJECT

public:
    // The type is the kind of object placed, whose "added" announcements with
    // a definition's name refill the list.
    DefinitionPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host,
                      const std::string& title, int toggleCommand, ObjectType type);

    // Only the list's choice goes; the context's current definition stays.
    void ClearButtons() override;
    [[nodiscard]] bool IsResizable() const override { return true; }

    // Every definition's name, sorted; nothing stays chosen.
    void Refill();
    // The user's choice of the chosen line.
    void Choose();
    [[nodiscard]] PaletteList& GetList() const { return *m_list; }
    // The object last handed to the note tool; none before the first choice.
    [[nodiscard]] const std::shared_ptr<MusicObjectImpl>& GetPrototype() const { return m_prototype; }

protected:
    // The names of the context's definitions, in the context's order.
    [[nodiscard]] virtual std::vector<std::string> DefinitionNames() const = 0;
    // Makes the definition of that name the context's current one (none when
    // there is no such definition).
    virtual void MakeCurrentDefinition(const std::string& name) = 0;
    // A new object to be placed, carrying the name.
    [[nodiscard]] virtual std::shared_ptr<MusicObjectImpl> MakeObject(const std::string& name) const = 0;

    void resizeEvent(QResizeEvent* event) override;

private:
    PaletteList* m_list;
    std::shared_ptr<MusicObjectImpl> m_prototype;
    KeptConnections m_refill;
};

} // namespace qs
