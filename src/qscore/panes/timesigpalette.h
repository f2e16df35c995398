#pragma once

#include <vector>

#include "qscore/panes/palette.h"

namespace qs {

// The palette of twelve time signatures. The choice is a current tool
// property, announced under "CurrentToolProperties.TimeSig.TimeSig"; while
// current the palette presses the matching button and hands the note tool a
// time signature of that value after every change.
class TimeSigPalette final : public Palette {
    Q_OBJECT

public:
    static constexpr int kToggleCommand = 416;

    TimeSigPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host);

    void ClearButtons() override;
    void OnSetCurrentPalette(const std::string& name) override;

    // Makes the time signature the properties hold and hands it to the current tool.
    void BuildPrototype();

protected:
    void EvCommand(int id) override;

private:
    struct TimeSigButton {
        HXJBitButton* button;
        int commandId;
        int column;
        int row;
        int normalBitmap;
        int pressedBitmap;
        int numerator;
        int denominator;
        bool isAlternateDisplay;
    };

    void OnTimeSig(const std::string& value);

    std::vector<TimeSigButton> m_buttons;
};

} // namespace qs
