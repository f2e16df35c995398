#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "qscleancore/keptconnections.h"
#include "qscore/panes/panecommands.h"

namespace qs {

class HXJBitButton;
class INotifier;
class IQSContext;

// The tool bar under the menu: buttons that repeat file and view commands of
// the main window, and buttons that choose an editing tool. The button of the
// current tool shows pressed, whoever chose the tool; a second click on the
// beam, tie, slur or tuplet button switches to the tool's inverted form.
class IconWindow : public QWidget {
    Q_OBJECT

public:
    struct ToolButton {
        HXJBitButton* button;
        int id;
        // Left edge in button widths.
        double column;
        int top;
        int bitmapUp;
        int bitmapDown;
        int bitmapAlternate;
        // 0 for a command button.
        int toolType;
        int invertedToolType;
        // 0 for a tool button.
        int command;
    };

    static constexpr int kButtonWidth = 36;
    static constexpr int kButtonHeight = 26;
    static constexpr int kHeight = 28;

    // The context and notifier outlive the tool bar; commands go to the main window through the given port.
    IconWindow(IQSContext& context, INotifier& notifier, PaneCommands commands, QWidget* parent = nullptr);
    ~IconWindow() override;

    // A button's click: a command button posts its command, a tool button chooses its tool.
    void CmTool(int id);
    // "Context.MusicTool": the new tool's button pressed, every other released.
    void OnMusicTool(const std::string& name);
    // Every button released but the one given; a tool's open note output is closed.
    void ReleaseButtons(const HXJBitButton* except = nullptr);

    [[nodiscard]] const std::vector<ToolButton>& GetButtons() const { return m_buttons; }
    [[nodiscard]] HXJBitButton* FindButton(int id) const;

private:
    void SetupWindow();
    [[nodiscard]] int ChooseTool(const ToolButton& record) const;

    IQSContext& m_context;
    INotifier& m_notifier;
    PaneCommands m_commands;
    std::vector<ToolButton> m_buttons;
    KeptConnections m_toolConnection;
};

} // namespace qs
