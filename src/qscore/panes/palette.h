#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "qscleancore/keptconnections.h"

namespace qs {

class HXJBitButton;
class INotifier;
class IPaletteHost;
class IQSContext;
class MusicObjectImpl;

// The floating window every palette is: a title bar it paints itself over a
// grid of picture buttons that the concrete palette places. Dragging it
// anywhere outside its buttons moves it inside the work window; a click
// makes it the current palette; a double click hides it and gives the
// current place back to the palette that had it before.
class Palette : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCaptionHeight = 18;
    static constexpr int kButtonWidth = 36;
    static constexpr int kButtonHeight = 26;

    // The toggle command is the main window's menu command that shows or
    // hides this palette (0 for none).
    Palette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host, const std::string& title,
            int toggleCommand);
    ~Palette() override;

    [[nodiscard]] std::string GetTitle() const;
    [[nodiscard]] int GetToggleCommand() const { return m_toggleCommand; }

    // Releases every button of the palette.
    virtual void ClearButtons() = 0;
    // Every palette hears each change of the current palette ("" for none).
    virtual void OnSetCurrentPalette(const std::string& name);
    // Every palette hears each change of the editing tool, by the tool's name.
    virtual void OnMusicToolChanged(const std::string& toolName);
    // The stave, track, symbol and guitar-chord palettes can be resized.
    [[nodiscard]] virtual bool IsResizable() const { return false; }
    // The double click: hides the palette and makes the previously current
    // palette current again.
    virtual void Activate(unsigned modKeys, QPoint point);
    [[nodiscard]] virtual int GetBorderWidth() const { return 1; }
    // A command sent to the palette as one of its buttons would send it (the
    // main window's single-letter keys reach palettes so).
    void RunCommand(int id) { EvCommand(id); }

    // The rectangle of the grid cell in column c and row r (from 0); a half
    // row puts the button's top on the whole pixel above.
    [[nodiscard]] static QRect ButtonRect(int column, double row);
    // The palette's size for a grid of columns by rows.
    [[nodiscard]] static QSize GridSize(int columns, int rows);

protected:
    // A button in a grid cell; its click reaches EvCommand with its id.
    HXJBitButton* AddButton(int id, QRect rect, int bitmap0, int bitmap1 = 0, int bitmap2 = 0);
    HXJBitButton* AddButton(int id, int column, int row, int bitmap0, int bitmap1 = 0);
    // A button's command; object palettes choose their object here.
    virtual void EvCommand(int id);

    // The object-palette pattern: select the note tool, make this palette
    // current, press the button alone, and hand the tool the prototype to
    // place with each click on the page. A null prototype is handed over
    // too: the note tool then builds from the current tool properties.
    void ChooseObject(HXJBitButton& button, const std::shared_ptr<MusicObjectImpl>& prototype);
    // The same with no button to press (null): every button is released.
    void ChooseObject(HXJBitButton* button, const std::shared_ptr<MusicObjectImpl>& prototype);
    // The same for a palette without buttons to press (a list of names),
    // whose chosen line stays chosen.
    void ChooseObject(const std::shared_ptr<MusicObjectImpl>& prototype);
    // Presses the button alone: every other button released.
    void PressAlone(HXJBitButton& button);

    // Listeners kept while the palette is current; dropped when another
    // palette becomes current, and when the palette goes.
    void KeepConnection(const INotifier::Connection& connection);
    void DropConnections();

    // The smallest size to which the user can drag a resizable palette.
    static constexpr QSize kSmallestTrackingSize{150, 120};
    // The size inside the one-pixel border, which a resizable palette lays
    // its controls out in.
    [[nodiscard]] QSize ClientSize() const;

    [[nodiscard]] IQSContext& Context() const { return m_context; }
    [[nodiscard]] INotifier& Notifier() const { return m_notifier; }
    [[nodiscard]] IPaletteHost& Host() const { return m_host; }
    [[nodiscard]] const std::vector<HXJBitButton*>& Buttons() const { return m_buttons; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The edges of a resizable palette that a press at the point would drag:
    // the left, right and bottom bands, never the top, which is the title
    // bar by which the palette moves.
    struct SizingEdges {
        bool left{false};
        bool right{false};
        bool bottom{false};
        [[nodiscard]] bool Any() const { return left || right || bottom; }
    };
    [[nodiscard]] SizingEdges EdgesAt(QPoint point) const;
    [[nodiscard]] static Qt::CursorShape SizingCursor(SizingEdges edges);
    void ResizeBy(QPoint delta);
    void LeaveCurrentPlace();

    IQSContext& m_context;
    INotifier& m_notifier;
    IPaletteHost& m_host;
    int m_toggleCommand;
    std::vector<HXJBitButton*> m_buttons;
    KeptConnections m_connections;
    bool m_dragging{false};
    QPoint m_grabPoint;
    QPoint m_grabCursor;
    QPointer<Palette> m_previousPalette;
    SizingEdges m_sizing;
    QRect m_sizingStart;
};

} // namespace qs
