#pragma once

#include <vector>

#include "qscleancore/symbolindex.h"
#include "qscore/base/dot.h"
#include "qscore/base/notetype.h"
#include "qscore/panes/palette.h"

namespace qs {

// The palette rests are placed from. It shares the note value and dots with
// the note palette (both are current tool properties); while current it
// follows them and hands the note tool a rest sign of that value after
// every change.
class RestPalette final : public Palette {
    Q_OBJECT

public:
    static constexpr int kToggleCommand = 414;
    static constexpr int kDotCommand = 2810;

    RestPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host);

    void ClearButtons() override;
    void OnSetCurrentPalette(const std::string& name) override;

    // Makes the rest the properties describe and hands it to the current tool.
    void BuildRestPrototype();
    // The rest sign of the value and dots; a crotchet rest for a value no
    // rest is drawn for.
    [[nodiscard]] static SymbolIndex GetRestSymbol(NoteType noteType, Dot dot);

protected:
    void EvCommand(int id) override;

private:
    struct RestButton {
        HXJBitButton* button;
        int id;
        int column;
        double row;
        int normalBitmap;
        int pressedBitmap;
        int alternateBitmap;
        NoteType value;
    };

    [[nodiscard]] HXJBitButton& DotButton() const;
    void OnNoteType(const std::string& value);
    void OnDot(const std::string& value);

    std::vector<RestButton> m_buttons;
};

} // namespace qs
