#pragma once

#include <vector>

#include "common/musictypes.h"
#include "common/sharporflat.h"
#include "qscore/base/accent.h"
#include "qscore/base/dot.h"
#include "qscore/base/notetype.h"
#include "qscore/panes/palette.h"

namespace qs {

// The palette the next note's value, dots, accidental, accent, stem and head
// are chosen from. The choices live in the current tool properties, so keys
// that change them elsewhere show here too; while current, the palette
// presses the buttons of what is announced and hands the note tool a new
// prototype note after every change.
class NotePalette final : public Palette {
    Q_OBJECT

public:
    enum class NoteButtonKind { NoteType, SharpOrFlat, Accent, Dot, Orientation, HeadType };

    static constexpr int kToggleCommand = 411;
    static constexpr int kDotCommand = 2103;
    static constexpr int kHeadTypeCommand = 2117;

    NotePalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host);

    void ClearButtons() override;
    void OnSetCurrentPalette(const std::string& name) override;

    // Builds the note the properties describe and hands it to the current
    // tool; a note type still unset becomes a crotchet first.
    void BuildNotePrototype();

    // The length in ticks of a note of the value and dots, the crotchet
    // lasting the given ticks.
    [[nodiscard]] static Tick NoteDuration(NoteType noteType, Dot dot, Tick crotchetDuration);

protected:
    void EvCommand(int id) override;

private:
    struct NoteButton {
        HXJBitButton* button;
        int commandId;
        int column;
        double row;
        int normalBitmap;
        int pressedBitmap;
        int alternateBitmap;
        NoteType noteType;
        Accent accent;
        SharpOrFlat sharpOrFlat;
        SharpOrFlat alternateSharpOrFlat;
        NoteButtonKind kind;
    };

    [[nodiscard]] NoteButton* FindButton(int commandId);
    [[nodiscard]] NoteButton* FindButton(NoteButtonKind kind);
    void ReleaseAll(NoteButtonKind kind);
    void ChooseSharpOrFlat(const NoteButton& record);
    void ChooseAccent(const NoteButton& record);
    void FlipOrientation();
    void ConnectListeners();
    void OnNoteType(const std::string& value);
    void OnDot(const std::string& value);
    void OnOrientation(const std::string& value);
    void OnAccent(const std::string& value);
    void OnSharpOrFlat(const std::string& value);
    void OnHeadType(const std::string& value);

    std::vector<NoteButton> m_buttons;
};

} // namespace qs
