#pragma once

#include <memory>
#include <string>

#include "qscore/panes/palette.h"

namespace qs {

class MusicObjectImpl;

// A palette whose buttons each stand for one object to place: a choice
// presses its button alone and hands the note tool a new prototype, which
// the palette keeps (shared with the tool) until the next choice.
class ObjectPalette : public Palette {
    Q_OBJECT

public:
    using Palette::Palette;

    void ClearButtons() override;
    // The object last handed to the note tool; empty before the first choice.
    [[nodiscard]] const std::shared_ptr<MusicObjectImpl>& GetPrototype() const { return m_prototype; }

protected:
    // The button with the command id, or null.
    [[nodiscard]] HXJBitButton* ButtonById(int id) const;
    // Keeps the prototype and hands it to the note tool with the button
    // pressed alone; with no button, every button is released and the kept
    // prototype (possibly empty) is handed over again.
    void Offer(HXJBitButton* button, std::shared_ptr<MusicObjectImpl> prototype);
    void Offer(HXJBitButton* button) { Offer(button, m_prototype); }

private:
    std::shared_ptr<MusicObjectImpl> m_prototype;
};

} // namespace qs
