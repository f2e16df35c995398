/*
 * Builds a row of buttons from a table and keeps their pressed state in step with the current
 * tool. A click either posts a command to the main window or sets a tool through the context's
 * ports. The pressed look is not set by the click: it follows the "Context.MusicTool"
 * announcement, which leads to OnMusicTool(), so a tool chosen elsewhere shows in the same way.
 * The buttons must exist before that connection is made, which is why the constructor makes it
 * last.
 */
#include "qscore/panes/iconwindow.h"

#include <algorithm>
#include <utility>

#include <boost/signals2/connection.hpp>

#include "common/stringtable.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/currenttoolproperties.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/imusictool.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/musictooltype.h"
#include "qscore/panes/hxjbitbutton.h"
#include "qscore/panes/panebackground.h"

namespace qs {
namespace {

// The gaps of five pixels before the pointer, zoom-in and larger-divisions buttons.
constexpr double kToolBarGap = 5.0 / 36.0;

// The column counts button widths and may be fractional: column 3 lies 3 * 36 = 108 pixels from
// the left. The tooltip is a number in the program's string table.
struct ToolBarButton {
    int id;
    double column;
    int up, down, alternate;
    MusicToolType tool, inverted;
    int command;
    int tooltip;
};

// Cast to int, this value must be 0, because the click and tool handling test for 0 to recognise a
// command button or a tool without an inverted form.
constexpr MusicToolType kNoTool = MusicToolType::Invalid;

// A row has either a tool or a command, not both. Command rows have no pressed picture, as they
// are not shown pressed; the alternate picture is given just for the four tools with an inverted
// form.
constexpr ToolBarButton kToolBarButtons[]{
    {4073, 0, 132, 0, 0, kNoTool, kNoTool, 24331, 42},
    {4001, 1, 2088, 0, 0, kNoTool, kNoTool, 24332, 43},
    {4002, 2, 2240, 0, 0, kNoTool, kNoTool, 24333, 44},
    {4003, 3, 2190, 0, 0, kNoTool, kNoTool, 24337, 45},
    {2001, 4 + kToolBarGap, 2187, 2188, 0, MusicToolType::Pointer, kNoTool, 0, 46},
    {2002, 5 + kToolBarGap, 2129, 2130, 0, MusicToolType::Note, kNoTool, 0, 47},
    {2015, 6 + kToolBarGap, 2017, 2018, 5005, MusicToolType::Beam, MusicToolType::InvertedBeam, 0, 48},
    {2014, 7 + kToolBarGap, 2259, 2260, 5002, MusicToolType::Tie, MusicToolType::InvertedTie, 0, 49},
    {2018, 8 + kToolBarGap, 2243, 2244, 5003, MusicToolType::Slur, MusicToolType::InvertedSlur, 0, 50},
    {2012, 9 + kToolBarGap, 2269, 2270, 5004, MusicToolType::Tuplet, MusicToolType::InvertedTuplet, 0, 51},
    {2019, 10 + kToolBarGap, 2091, 2092, 0, MusicToolType::Lyric, kNoTool, 0, 52},
    {2013, 11 + kToolBarGap, 2257, 2258, 0, MusicToolType::Text, kNoTool, 0, 53},
    {2006, 12 + 2 * kToolBarGap, 2289, 2290, 0, MusicToolType::ZoomIn, kNoTool, 0, 54},
    {2007, 13 + 2 * kToolBarGap, 2291, 0, 0, kNoTool, kNoTool, 513, 55},
    {2021, 14 + 2 * kToolBarGap, 2293, 0, 0, kNoTool, kNoTool, 514, 56},
    {2020, 15 + 2 * kToolBarGap, 2292, 0, 0, kNoTool, kNoTool, 515, 57},
    {2008, 16 + 3 * kToolBarGap, 2024, 0, 0, kNoTool, kNoTool, 545, 58},
    {2009, 17 + 3 * kToolBarGap, 2022, 0, 0, kNoTool, kNoTool, 546, 59},
    {2010, 18 + 3 * kToolBarGap, 2262, 0, 0, kNoTool, kNoTool, 547, 60},
    {2011, 19 + 3 * kToolBarGap, 2090, 0, 0, kNoTool, kNoTool, 548, 61},
};

} // namespace

IconWindow::IconWindow(IQSContext& context, INotifier& notifier, PaneCommands commands, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_notifier(notifier),
      m_commands(std::move(commands))
{
    setObjectName("IconWindow");
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kPaneBackground);
    setPalette(colours);
    for (const auto& data : kToolBarButtons) {
        ToolButton record{nullptr,
                          data.id,
                          data.column,
                          0,
                          data.up,
                          data.down,
                          data.alternate,
                          static_cast<int>(data.tool),
                          static_cast<int>(data.inverted),
                          data.command};
        // Truncated, as the places of the buttons are whole pixels.
        const int left = static_cast<int>(record.column * kButtonWidth);
        // The tool bar is the button's Qt parent and deletes it, so the records hold plain
        // pointers.
        record.button =
            new HXJBitButton(this, record.id, left, record.top, left + kButtonWidth, record.top + kButtonHeight,
                             record.bitmapUp, record.bitmapDown, record.bitmapAlternate);
        record.button->setToolTip(QString::fromStdString(LoadProgramString(data.tooltip)));
        // Copied for the lambda, which outlives this pass of the loop and the local record.
        const int id = record.id;
        connect(record.button, &HXJBitButton::clicked, this, [this, id] { CmTool(id); });
        m_buttons.push_back(record);
    }
    SetupWindow();
}

IconWindow::~IconWindow() = default;

void IconWindow::SetupWindow()
{
    // Kept, so that a tool chosen after the tool bar has gone reaches nothing.
    m_toolConnection.Keep(
        m_notifier.ConnectKey("Context.MusicTool", false, [this](const std::string& name) { OnMusicTool(name); }));
}

// Gives null for an id that no button has, so a caller has to check the result.
HXJBitButton* IconWindow::FindButton(int id) const
{
    const auto found = std::ranges::find(m_buttons, id, &ToolButton::id);
    return found == m_buttons.end() ? nullptr : found->button;
}

void IconWindow::CmTool(int id)
{
    const auto found = std::ranges::find(m_buttons, id, &ToolButton::id);
    if (found == m_buttons.end()) return;
    // Command buttons are told apart by their missing tool; their click leaves the current tool
    // unchanged.
    if (found->toolType == 0) {
        // The main window runs the command's enabler when the post arrives.
        m_commands.Post(found->command);
        return;
    }
    // The buttons follow the announcement the change makes, not the click.
    m_context.Ports().SetCurrentTool(ChooseTool(*found));
}

// Picks the form a click selects. With the slur tool active, a click gives the inverted slur and
// the next click the plain one again; coming from another tool, the click brings back the form
// stored as the last slur tool.
int IconWindow::ChooseTool(const ToolButton& record) const
{
    if (record.invertedToolType == 0) return record.toolType;
    const auto tool = m_context.Ports().GetCurrentTool();
    // With no current tool the value is 0, which matches neither form here, as both are non-zero
    // by this point.
    const int current = tool ? tool->GetToolType() : 0;
    if (current == record.toolType) return record.invertedToolType;
    if (current == record.invertedToolType) return record.toolType;
    const auto* properties = m_context.EditSettings().GetCurrentToolProperties();
    // Without stored properties the plain form is the choice.
    if (!properties) return record.toolType;
    switch (static_cast<MusicToolType>(record.toolType)) {
    case MusicToolType::Slur:
        return properties->lastSlurTool;
    case MusicToolType::Tuplet:
        return properties->lastTupletTool;
    case MusicToolType::Beam:
        return properties->lastBeamTool;
    // This is the tie's case. Another tool given an inverted form in the table needs a case of its
    // own, or it would receive the last tie tool.
    default:
        return properties->lastTieTool;
    }
}

void IconWindow::OnMusicTool(const std::string& name)
{
    const int type = MusicToolTypeFromName(name);
    // A type of 0 must stop here, because the command buttons also hold 0 and the search below
    // would match the first of them.
    if (type == 0) return;
    // Either form of a tool finds the same button, as a pair shares one record.
    const auto found = std::ranges::find_if(
        m_buttons, [type](const ToolButton& b) { return b.toolType == type || b.invertedToolType == type; });
    // A tool without a button (the marker) leaves the buttons as they are.
    if (found == m_buttons.end()) return;
    // The inverted slur, for example, has picture 5003 and gives state 2; the plain slur gives
    // state 1. An inverted tool without an alternate picture would also show as 1.
    const int state = type == found->invertedToolType && found->bitmapAlternate != 0 ? 2 : 1;
    // A repeated announcement leaves the pressed button as it is, unpainted.
    ReleaseButtons(found->button);
    found->button->SetState(state);
}

// The note output is closed even when a button is excepted. With the default null no button is
// excepted, so all are released.
void IconWindow::ReleaseButtons(const HXJBitButton* except)
{
    // A note still sounding from a drag stops with the tool's change.
    if (const auto tool = m_context.Ports().GetCurrentTool(); tool && tool->GetMidiOutHandle())
        tool->CloseMidiOutHandle();
    for (const auto& record : m_buttons) {
        // Buttons already released are not repainted, since SetState() ignores an unchanged state.
        if (record.button != except) record.button->SetState(0);
    }
}

} // namespace qs
