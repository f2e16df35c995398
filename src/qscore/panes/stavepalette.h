#pragma once

#include <QPushButton>

#include <memory>
#include <string>

#include "qscleancore/keptconnections.h"
#include "qscore/panes/palette.h"

namespace qs {

class PaletteList;
class Stave;

// The song's staves in song order, each with its shown (V) and printed (P)
// flags: choosing one moves the editing cursor onto it, a double click or
// Edit opens its settings, Delete deletes it, and the clef buttons below add
// a stave of that clef. It hands the note tool nothing.
class StavePalette : public Palette {
    Q_OBJECT

public:
    static constexpr int kToggleCommand = 417;
    static constexpr int kListId = 2410;
    static constexpr int kFirstClefButton = 2400;
    static constexpr int kClefButtons = 7;

    StavePalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host);

    void ClearButtons() override {}
    [[nodiscard]] bool IsResizable() const override { return true; }

    // The line of a stave: its flag columns, a tab and its name.
    [[nodiscard]] static std::string MakeStaveLine(const Stave& stave);
    void FillStaveList();
    [[nodiscard]] PaletteList& GetList() const { return *m_list; }
    // The stave of the chosen line (the first of that name), none when none.
    [[nodiscard]] std::shared_ptr<Stave> GetSelectedStave() const;

    // The list's choice, double click and buttons.
    void MoveCursorToStave();
    void EditSelectedStave(bool focusPage);
    void DeleteSelectedStave();

protected:
    void EvCommand(int id) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();

    PaletteList* m_list;
    QPushButton* m_editButton;
    QPushButton* m_deleteButton;
    KeptConnections m_refill;
};

} // namespace qs
