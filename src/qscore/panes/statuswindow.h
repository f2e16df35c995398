#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "common/cursorlocation.h"
#include "common/musictypes.h"
#include "qscleancore/keptconnections.h"
#include "qscore/panes/panecommands.h"

namespace qs {

class HXJBitButton;
class INotifier;
class IQSContext;
class ISong;

// The status bar along the bottom of the main window: four buttons that
// switch editing modes, four framed fields that tell where the cursor stands
// in the score (track, position, pitch, stave), and the page number between a
// previous-page and a next-page button. The fields follow the page window's
// cursor location as the mouse moves; a click on the page number opens Go To.
// While the lyric or text tool takes typed text, an edit field lies over the
// fields.
class StatusWindow : public QWidget {
    Q_OBJECT

public:
    class Edit;

    // The place of a framed field; its value runs from x + labelWidth to x + width - 4.
    struct Field {
        int x{0};
        int labelWidth{0};
        int width{0};
    };

    static constexpr int kHeight = 24;

    // The context and notifier outlive the status bar; commands go to the main window through the given port.
    StatusWindow(IQSContext& context, INotifier& notifier, PaneCommands commands, QWidget* parent = nullptr);
    ~StatusWindow() override;

    void UpdateCursorLocation(const CursorLocation& location);
    // The stave field's place and which fields fit the bar's width.
    void UpdateLayout();
    void CmButton(int id);
    void OnCurrentTrack(const std::string& title);
    // "LyricTool.EditText": "begin" shows the edit field over the fields, "end" hides it.
    void OnEditText(const std::string& what);

    // The position as the status bar shows it: bar:beat:tick counted from 1, or the tick.
    [[nodiscard]] static std::string PositionText(const ISong& song, const IQSContext& context, Tick tick);
    // The pitch at a staff position of the stave named: a MIDI number, or the
    // octave and letter; empty when no stave has that name or its clef is
    // missing (the field then keeps its text).
    [[nodiscard]] static std::optional<std::string> PitchText(const ISong& song, const IQSContext& context,
                                                              const std::string& staveName, Tick tick,
                                                              DisplayPitch displayPitch);
    // The octave and letter of a note pitch (35 reads 5C); a pitch below the
    // lowest octave has no letter and reads empty.
    [[nodiscard]] static std::string OctaveAndLetter(NotePitch pitch);

    [[nodiscard]] const std::string& GetStaveText() const { return m_staveText; }
    [[nodiscard]] const std::string& GetTrackText() const { return m_trackText; }
    [[nodiscard]] const std::string& GetPositionText() const { return m_positionText; }
    [[nodiscard]] const std::string& GetPitchText() const { return m_pitchText; }
    [[nodiscard]] const std::string& GetPageText() const { return m_pageText; }
    [[nodiscard]] const Field& GetTrackField() const { return m_trackField; }
    [[nodiscard]] const Field& GetPositionField() const { return m_positionField; }
    [[nodiscard]] const Field& GetPitchField() const { return m_pitchField; }
    [[nodiscard]] const Field& GetStaveField() const { return m_staveField; }
    // Whether each field fits the bar and is drawn: position, pitch, stave, track.
    [[nodiscard]] bool ShowsPosition() const { return m_showPosition; }
    [[nodiscard]] bool ShowsPitch() const { return m_showPitch; }
    [[nodiscard]] bool ShowsStave() const { return m_showStave; }
    [[nodiscard]] bool ShowsTrack() const { return m_showTrack; }
    [[nodiscard]] int GetPageX() const { return m_pageX; }
    [[nodiscard]] int GetPageNumberWidth() const { return m_pageNumberWidth; }
    [[nodiscard]] HXJBitButton* FindButton(int id) const;
    [[nodiscard]] Edit& GetEdit() const { return *m_edit; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct ModeButton {
        HXJBitButton* button;
        int command;
        // The setting's announcement the button follows; empty for a page button.
        const char* key;
    };

    void SetupWindow();
    void ConnectListeners();
    void OnMode(HXJBitButton& button, const std::string& value);
    // The value box of a field, where its text goes.
    [[nodiscard]] static QRect ValueBox(const Field& field);
    [[nodiscard]] QRect PageValueBox() const;
    [[nodiscard]] int PageButtonWidth() const;
    void PaintFrame(QPainter& painter, const Field& field, const char* label) const;
    void PaintValue(QPainter& painter, const Field& field, const std::string& text) const;
    // Stores the text and repaints the box when it changed.
    void SetText(std::string& stored, const std::string& text, const QRect& box);

    IQSContext& m_context;
    INotifier& m_notifier;
    PaneCommands m_commands;
    int m_buttonWidth{30};
    int m_buttonHeight{22};
    std::vector<ModeButton> m_buttons;
    HXJBitButton* m_previousPageButton{nullptr};
    HXJBitButton* m_nextPageButton{nullptr};
    Edit* m_edit{nullptr};
    Field m_positionField;
    Field m_pitchField;
    Field m_staveField;
    Field m_trackField;
    int m_pageX{0};
    int m_pitchWidthSetting{100};
    int m_pageNumberWidth{30};
    bool m_showPosition{true};
    bool m_showPitch{true};
    bool m_showStave{true};
    bool m_showTrack{true};
    std::string m_staveText;
    std::string m_trackText;
    std::string m_positionText;
    std::string m_pitchText;
    std::string m_pageText;
    KeptConnections m_connections;
};

} // namespace qs
