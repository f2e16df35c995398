/*
 * Shows the cursor's page, stave, beat and pitch and the current track, with mode switches, page
 * buttons and a text field laid over the values. Cursor and track notifications reach SetText,
 * which stores a changed text and asks for a paint of its box alone; paintEvent draws frames and
 * values from the stored texts. Button clicks only post commands, and a mode button changes when
 * its setting is notified. The constructor makes the buttons and the text field before
 * SetupWindow, which uses both.
 */
#include "qscore/panes/statuswindow.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

#include <boost/signals2/connection.hpp>
#include <fmt/format.h>

#include "common/logger.h"
#include "common/sharporflat.h"
#include "common/stringtable.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/clefoffsets.h"
#include "qscore/layout/stavelist.h"
#include "qscore/objects/keyinforce.h"
#include "qscore/panes/hxjbitbutton.h"
#include "qscore/panes/panebackground.h"
#include "qscore/panes/panefont.h"
#include "qscore/panes/statusedit.h"
#include "qscore/song/clefinforce.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/songbars.h"

namespace qs {
namespace {

const QColor kStatusFrameOutline(130, 150, 170);
const QColor kStatusFrameFill(230, 235, 240);
const QColor kStatusTextColour(70, 100, 130);

// One button as the constructor makes it: its id and x, its two bitmaps, the string number of its
// tooltip and the command a click posts. The key names the setting whose notifications set the
// button's state; it is null for the page buttons, which follow no setting.
struct StatusButton {
    int id;
    int x;
    int up, down;
    int tooltip;
    int command;
    const char* key;
};

// The four mode switches, then the two page buttons (placed again on every resize).
constexpr StatusButton kStatusButtons[]{
    {3084, 0, 2025, 2026, 64, 32775, "Context.PlayNoteWhenDragging"},
    {3085, 30, 2248, 2249, 65, 32776, "Context.Snap"},
    {3090, 60, 2093, 2094, 66, 32774, "Context.DivisionsMatchNote"},
    {3089, 90, 2055, 2056, 67, 32773, "Context.ShowHandles"},
    {3074, 0, 2189, 0, 62, 6074, nullptr},
    {3075, 30, 2105, 0, 63, 6075, nullptr},
};

QFont StatusFont() { return PaneFont(15); }

} // namespace

StatusWindow::StatusWindow(IQSContext& context, INotifier& notifier, PaneCommands commands, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_notifier(notifier),
      m_commands(std::move(commands))
{
    setObjectName("StatusWindow");
    // Qt holds back the resize event of a widget not yet shown, so resizeEvent, which needs the
    // page buttons, does not run before they are made.
    setGeometry(0, 150, 470, kHeight);
    for (const auto& data : kStatusButtons) {
        auto* button =
            new HXJBitButton(this, data.id, data.x, 0, data.x + m_buttonWidth, m_buttonHeight, data.up, data.down);
        button->setToolTip(QString::fromStdString(LoadProgramString(data.tooltip)));
        const int id = data.id;
        connect(button, &HXJBitButton::clicked, this, [this, id] { CmButton(id); });
        m_buttons.push_back({button, data.command, data.key});
    }
    m_previousPageButton = FindButton(3074);
    m_nextPageButton = FindButton(3075);
    m_edit = new Edit(context, notifier, this);
    SetupWindow();
}

// The field is a child widget, so it still exists here and is destroyed later by the QWidget
// destructor.
StatusWindow::~StatusWindow()
{
    // The field is hidden as the windows go; the key tables are left alone then.
    m_edit->SetAcceleratorSwitch({});
}

// The widths are settled first, because each field's x is worked out from the one before it:
// track, position, pitch, and then the stave in UpdateLayout.
void StatusWindow::SetupWindow()
{
    if (const auto config = m_context.Services().GetConfig()) {
        m_positionField.width = config->GetInt("StatusLine.beatWidth", 100);
        m_trackField.width = config->GetInt("StatusLine.TitleWidth", 180);
        m_staveField.width = config->GetInt("StatusLine.TitleWidth", 180);
        m_pitchWidthSetting = config->GetInt("StatusLine.m_pitchOrDrumWidth", 100);
        m_pageNumberWidth = config->GetInt("StatusLine.PageNumWidth", 30);
    } else {
        m_positionField.width = 100;
        m_trackField.width = m_staveField.width = 180;
    }
    m_trackField.x = 4 * m_buttonWidth + 4;
    m_trackField.labelWidth = 44;
    m_positionField.x = m_trackField.x + m_trackField.width + 10;
    m_positionField.labelWidth = 38;
    m_staveField.labelWidth = 44;
    m_pitchField.x = m_positionField.x + m_positionField.width + 10;
    // A child not hidden explicitly would appear together with the bar and cover the values.
    m_edit->hide();
    FindButton(3085)->SetState(m_context.EditSettings().GetSnap() == Snap::On ? 1 : 0);
    FindButton(3090)->SetState(m_context.EditSettings().GetDivisionsMatchNote() ? 1 : 0);
    FindButton(3089)->SetState(m_context.EditSettings().GetShowHandles() ? 1 : 0);
    // The setting it shows starts off.
    FindButton(3084)->SetState(0);
    ConnectListeners();
    UpdateLayout();
}

void StatusWindow::ConnectListeners()
{
    // Kept, so that nothing reaches the status bar once it has gone.
    m_connections.Keep(m_notifier.ConnectCursorLocation(
        MessageType::CursorLocation, [this](const CursorLocation& location) { UpdateCursorLocation(location); }));
    for (const auto& mode : m_buttons) {
        if (!mode.key) continue;
        HXJBitButton* button = mode.button;
        m_connections.Keep(m_notifier.ConnectKey(mode.key, false,
                                                 [this, button](const std::string& value) { OnMode(*button, value); }));
    }
    m_connections.Keep(
        m_notifier.ConnectKey("LyricTool.EditText", false, [this](const std::string& what) { OnEditText(what); }));
    m_connections.Keep(
        m_notifier.ConnectKey("CurrentTrack", false, [this](const std::string& title) { OnCurrentTrack(title); }));
}

HXJBitButton* StatusWindow::FindButton(int id) const
{
    const auto found = std::ranges::find_if(m_buttons, [id](const ModeButton& b) { return b.button->GetId() == id; });
    return found == m_buttons.end() ? nullptr : found->button;
}

int StatusWindow::PageButtonWidth() const { return m_nextPageButton->width(); }

void StatusWindow::UpdateLayout()
{
    m_pitchField.width = m_pitchWidthSetting;
    m_pitchField.labelWidth = 44;
    m_staveField.x = m_pitchField.x + m_pitchField.width + 10;
    // With 30-pixel buttons and page number and the default field widths, the reserve is 30 + 2 *
    // 30 + 5 = 95. The track field ends at 304 and is shown when 304 + 95 is less than the bar's
    // width, so from 400 pixels on; the stave field ends at 714 and needs 810.
    const int reserve = m_pageNumberWidth + 2 * PageButtonWidth() + 5;
    const int barWidth = width();
    // Each on its own: a narrow bar drops the fields on the right first.
    const auto fits = [reserve, barWidth](const Field& field) { return field.x + field.width + reserve < barWidth; };
    m_showPosition = fits(m_positionField);
    m_showPitch = fits(m_pitchField);
    m_showStave = fits(m_staveField);
    m_showTrack = fits(m_trackField);
}

void StatusWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateLayout();
    const int w = PageButtonWidth();
    const int h = m_nextPageButton->height();
    // The page number never runs into the mode buttons.
    m_pageX = std::max(width() - 2 * w - m_pageNumberWidth, 120);
    // On a 470-pixel bar with 30-pixel buttons and number, the left button starts at 470 - 60 - 30
    // = 380, the number at 410 and the right button at 440. A 200-pixel bar would give 110, which
    // is raised to 120.
    m_previousPageButton->setGeometry(m_pageX, 0, w, h);
    m_nextPageButton->setGeometry(m_pageX + w + m_pageNumberWidth, 0, w, h);
    update();
}

// The part of a field right of its label. A QRect made from two points includes both, hence the -1
// terms: x 124, width 180 and label 44 give columns 168 to 299 and rows 3 to 17.
QRect StatusWindow::ValueBox(const Field& field)
{
    return QRect(QPoint(field.x + field.labelWidth, 3), QPoint(field.x + field.width - 4 - 1, 18 - 1));
}

QRect StatusWindow::PageValueBox() const
{
    const int w = PageButtonWidth();
    return QRect(QPoint(m_pageX + w + 2, 3), QPoint(m_pageX + w + m_pageNumberWidth - 1, 18 - 1));
}

void StatusWindow::PaintFrame(QPainter& painter, const Field& field, const char* label) const
{
    painter.setPen(QPen(kStatusFrameOutline, 1));
    painter.setBrush(kStatusFrameFill);
    painter.drawRoundedRect(QRect(QPoint(field.x, 2), QPoint(field.x + field.width - 1, 20 - 1)), 1, 1);
    painter.setPen(kStatusTextColour);
    painter.drawText(QPoint(field.x + 4, 3 + painter.fontMetrics().ascent()), QString::fromUtf8(label));
}

// Clips the text so that a long stave or track name ends at its box; save and restore keep the
// clip from the values painted after it.
void StatusWindow::PaintValue(QPainter& painter, const Field& field, const std::string& text) const
{
    const QRect box = ValueBox(field);
    painter.fillRect(box, kStatusFrameFill);
    painter.save();
    // Clipped to the value box, raised by one pixel.
    painter.setClipRect(box.adjusted(0, -1, 0, 0));
    painter.setPen(kStatusTextColour);
    painter.drawText(QPoint(field.x + field.labelWidth, 3 + painter.fontMetrics().ascent()),
                     QString::fromStdString(text));
    painter.restore();
}

void StatusWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintPaneBackground(painter, rect());
    painter.setFont(StatusFont());
    const std::pair<const Field*, const char*> frames[]{
        {m_showPosition ? &m_positionField : nullptr, "Beat:"},
        {m_showPitch ? &m_pitchField : nullptr, "Pitch:"},
        {m_showStave ? &m_staveField : nullptr, "Stave:"},
        {m_showTrack ? &m_trackField : nullptr, "Track:"},
    };
    for (const auto& [field, label] : frames) {
        if (field) PaintFrame(painter, *field, label);
    }
    // The page number, always.
    const int w = PageButtonWidth();
    PaintFrame(painter, Field{m_pageX + w, 0, m_pageNumberWidth}, "");
    painter.fillRect(PageValueBox(), kStatusFrameFill);
    painter.setPen(kStatusTextColour);
    painter.drawText(QPoint(m_pageX + w + 5, 3 + painter.fontMetrics().ascent()), QString::fromStdString(m_pageText));
    // The edit field, while shown, lies where the values are.
    if (!m_edit->isHidden()) return;
    const std::pair<bool, std::pair<const Field*, const std::string*>> values[]{
        {m_showStave, {&m_staveField, &m_staveText}},
        {m_showTrack, {&m_trackField, &m_trackText}},
        {m_showPosition, {&m_positionField, &m_positionText}},
        {m_showPitch, {&m_pitchField, &m_pitchText}},
    };
    for (const auto& [shown, value] : values) {
        if (shown) PaintValue(painter, *value.first, *value.second);
    }
}

// An unchanged text asks for no paint. The text is stored even for a field that is not shown, so
// it is up to date when the bar grows wide enough.
void StatusWindow::SetText(std::string& stored, const std::string& text, const QRect& box)
{
    if (stored == text) return;
    stored = text;
    update(box);
}

std::string StatusWindow::PositionText(const ISong& song, const IQSContext& context, Tick tick)
{
    const auto flags = context.Services().GetControlFlags();
    if (flags && !flags->showBarBeatTick) return std::to_string(tick);
    return FormatBarBeatTick(SongBars(song, *context.Services().GetControlFlags()).ToBarBeatTick(tick));
}

// Pitches count letter steps from C, seven to an octave: 37 gives 37 / 7 = 5 and 37 % 7 = 2, so
// "5E". A negative pitch gives an empty text, since its remainder could fall outside the table.
std::string StatusWindow::OctaveAndLetter(NotePitch pitch)
{
    static constexpr const char* kLetters[]{"C", "D", "E", "F", "G", "A", "B"};
    if (pitch < 0) return {};
    return fmt::format("{}{}", pitch / 7, kLetters[pitch % 7]);
}

// Turns the cursor's height on a stave into a pitch text, using the key and clef in force at that
// tick. No value means that the stave is unknown or its clef could not be found, which differs
// from the empty text of a negative pitch.
std::optional<std::string> StatusWindow::PitchText(const ISong& song, const IQSContext& context,
                                                   const std::string& staveName, Tick tick, DisplayPitch displayPitch)
{
    const auto stave = StaveList::FindByName(song.GetStaves(), staveName);
    if (!stave) return std::nullopt;
    const KeySigDetails key = KeyInForce(song.GetKeySigList(), tick, *stave);
    const auto clef = ClefTypeInForce(song, tick, *stave);
    if (!clef) {
        QS_LOG(error) << fmt::format("{}", clef.error().text);
        return std::nullopt;
    }
    // The display pitch is relative to the clef, so the same height names another note under
    // another clef; the clef's offset makes it absolute.
    const NotePitch pitch = displayPitch + MidCOffsetForClef(*clef);
    const auto flags = context.Services().GetControlFlags();
    // The letter form takes no account of the key. For the MIDI number the key is passed along
    // with a pitch that has no accidental of its own; the number is also used when there are no
    // flags.
    if (flags && !flags->displayMidiMode) return OctaveAndLetter(pitch);
    return std::to_string(NotePitchToMidiPitch(key, {pitch, SharpOrFlat::None}));
}

void StatusWindow::UpdateCursorLocation(const CursorLocation& location)
{
    // Page and stave need no song, so they follow the cursor even without one; position and pitch
    // then keep their last text.
    SetText(m_pageText, std::to_string(location.page), PageValueBox());
    SetText(m_staveText, location.staveName, ValueBox(m_staveField));
    const auto song = SongOf(m_context);
    if (!song) return;
    SetText(m_positionText, PositionText(*song, m_context, location.tick), ValueBox(m_positionField));
    // Over no stave, or a stave without its clef, the pitch field keeps its text.
    if (const auto pitch = PitchText(*song, m_context, location.staveName, location.tick, location.displayPitch)) {
        SetText(m_pitchText, *pitch, ValueBox(m_pitchField));
    }
}

void StatusWindow::OnCurrentTrack(const std::string& title) { SetText(m_trackText, title, ValueBox(m_trackField)); }

void StatusWindow::OnMode(HXJBitButton& button, const std::string& value)
{
    // Only the exact text "true" presses the button.
    button.SetState(value == "true" ? 1 : 0);
}

void StatusWindow::CmButton(int id)
{
    const auto found = std::ranges::find_if(m_buttons, [id](const ModeButton& b) { return b.button->GetId() == id; });
    if (found == m_buttons.end()) return;
    m_commands.Post(found->command);
}

void StatusWindow::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const int x = event->position().toPoint().x();
    const int left = m_pageX + PageButtonWidth();
    // Strictly inside the page field: its borders with the buttons open nothing.
    constexpr int kGoto = 540;
    // With the number starting at 410 and 30 wide, x from 411 to 439 posts the command. The height
    // of the release is not tested.
    if (left < x && x < left + m_pageNumberWidth) m_commands.Post(kGoto);
}

void StatusWindow::OnEditText(const std::string& what)
{
    if (what == "begin") {
        // QRect::right is the last column inside, so adding 1 gives the bar's width.
        m_edit->Begin(rect().right() + 1);
    } else if (what == "resume") {
        m_edit->Resume();
    } else if (what == "end") {
        if (m_edit->isHidden()) return;
        m_edit->hide();
        // paintEvent leaves out the four values while the field is shown, so the whole bar is
        // painted to bring them back.
        update();
    }
}

} // namespace qs
