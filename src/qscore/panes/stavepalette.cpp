/*
 * Keeps a list of the current song's staves and turns choices in it into actions on the score. A
 * row is plain text: an action reads the chosen row back, takes the name from it and looks the
 * stave up in the song again, so no stave pointer is held between refills. The rows are rebuilt on
 * the Repaint signal. Moving the cursor changes the view state directly, editing and deleting go
 * through the frame window, and the clef buttons add a stave through StaveList.
 */
#include "qscore/panes/stavepalette.h"

#include <array>

#include <boost/signals2/connection.hpp>

#include "common/playerstatus.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/cleftype.h"
#include "qscore/base/scorecoord.h"
#include "qscore/base/scoreservices.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/context/viewstateof.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/stavelist.h"
#include "qscore/panes/hxjbitbutton.h"
#include "qscore/panes/pagefocus.h"
#include "qscore/panes/palettelist.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

// The clef buttons' pictures, in order from the left: the button k adds a
// stave with the clef type k.
constexpr std::array<int, StavePalette::kClefButtons> kStaveClefBitmaps{
    2267, // treble
    2015, // bass
    2012, // alto
    2255, // tenor
    3007, // drum
    2318, // treble with an octave mark
    2319, // bass with an octave mark
};

} // namespace

StavePalette::StavePalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host)
    : Palette(parent, context, notifier, host, "Staves", kToggleCommand),
      m_list(new PaletteList(this)),
      m_editButton(new QPushButton(QStringLiteral("Edit"), this)),
      m_deleteButton(new QPushButton(QStringLiteral("Delete"), this))
{
    // The ids run upward from kFirstClefButton without gaps, so EvCommand and LayOut can get k
    // back by subtraction. A button with an id outside this run would be ignored by the one and
    // misplaced by the other.
    for (int k = 0; k < kClefButtons; ++k)
        AddButton(kFirstClefButton + k, k, 0, kStaveClefBitmaps[static_cast<std::size_t>(k)]);
    m_editButton->setFont(m_list->font());
    m_deleteButton->setFont(m_list->font());
    connect(m_list, &PaletteList::LineChosen, this, [this] { MoveCursorToStave(); });
    // A double click passes true and so ends with the focus on the page window; the Edit button
    // passes false and leaves the focus alone.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { EditSelectedStave(true); });
    connect(m_editButton, &QPushButton::clicked, this, [this] { EditSelectedStave(false); });
    connect(m_deleteButton, &QPushButton::clicked, this, [this] { DeleteSelectedStave(); });
    // The list follows the staves while the palette lives, whichever palette is current.
    m_refill.Keep(notifier.ConnectSignal(SignalType::Repaint, [this] { FillStaveList(); }));
    setMinimumSize(kSmallestTrackingSize);
    resize(kClefButtons * kButtonWidth + 2, 172);
    // The signal connected above brings later changes; this first call shows the staves that exist
    // already.
    FillStaveList();
}

std::string StavePalette::MakeStaveLine(const Stave& object)
{
    // A flag that is off leaves a space, so the columns line up: a stave that is shown but not
    // printed gets "V ".
    const IStaveView& stave = ViewOf(object);
    std::string flags;
    flags += stave.IsVisible() ? 'V' : ' ';
    flags += stave.IsPrintable() ? 'P' : ' ';
    return PaletteList::MakeFlagLine(flags, stave.GetName());
}

void StavePalette::FillStaveList()
{
    // Without a song the list is filled with no lines, which clears the rows of a song that has
    // gone.
    std::vector<std::string> lines;
    if (const auto song = SongOf(Context())) {
        for (const auto& stave : song->GetStaves()) {
            if (stave) lines.push_back(MakeStaveLine(*stave));
        }
    }
    m_list->Fill(std::move(lines), false);
}

// The lookup goes by name, so of two staves with the same name the first is returned even when the
// second row was chosen. Callers must check for null, which also covers no choice and no song.
std::shared_ptr<Stave> StavePalette::GetSelectedStave() const
{
    const std::string name = PaletteList::NameOfFlagLine(m_list->ChosenLine());
    const auto song = SongOf(Context());
    if (name.empty() || !song) return nullptr;
    return StaveList::FindByName(song->GetStaves(), name);
}

void StavePalette::MoveCursorToStave()
{
    // A hidden stave does not receive the cursor, but choosing its row still moves the focus to
    // the page window, since the last test looks at the chosen line alone.
    const auto stave = GetSelectedStave();
    auto* state = ViewStateOf(&Context());
    if (stave && ViewOf(*stave).IsVisible() && state != nullptr) {
        // Off every line the pick still names the stave that Play Current
        // Stave and Delete Stave act on.
        ScoreCoord& current = state->current;
        // Tick, ruler and pitch are carried over, so the cursor changes stave without moving in
        // time. The coordinate is assigned only when it differs from the present one.
        const ScoreCoord onStave(current.tick, current.ruler, stave, current.pitch);
        if (onStave != current) current = onStave;
    }
    if (!m_list->ChosenLine().empty()) FocusPageWindow(Context().Ports());
}

void StavePalette::EditSelectedStave(bool focusPage)
{
    const auto stave = GetSelectedStave();
    IFrameWindow* frame = Context().Ports().GetFrameWindow();
    if (!stave || frame == nullptr) return;
    (void)frame->Edit(ScoreObjectOf(*stave), DisplayObjectType::Stave);
    if (focusPage) FocusPageWindow(Context().Ports());
}

void StavePalette::DeleteSelectedStave()
{
    const auto stave = GetSelectedStave();
    // The list is not touched here; its rows change when the next Repaint signal runs
    // FillStaveList.
    if (IFrameWindow* frame = Context().Ports().GetFrameWindow(); stave && frame != nullptr) frame->DeleteStave(stave);
}

void StavePalette::EvCommand(int id)
{
    // Id 2404 gives k = 4, the drum clef. The range check also protects the cast to ClefType
    // below, which relies on the buttons standing in the order of that enum.
    const int k = id - kFirstClefButton;
    if (k < 0 || k >= kClefButtons) return;
    IQSContext& context = Context();
    // No stave is added while the player is running.
    if (context.Services().GetPlayerStatus() == PlayerStatus::Playing) return;
    const ScoreServices services{SongOf(context), context.Services().GetNotifier(), UndoManagerOf(context),
                                 &context.Services().GetControlFlagsStore(), context.Services().GetScoreSettings()};
    StaveList::AddNewStave(services, context.DialogMemory().GetAddStaveArgs(), static_cast<ClefType>(k), "Add Stave",
                           LayoutOf(context), PageDetailsOf(context));
}

void StavePalette::resizeEvent(QResizeEvent* event)
{
    LayOut();
    QWidget::resizeEvent(event);
}

void StavePalette::LayOut()
{
    const int w = ClientSize().width();
    const int h = ClientSize().height();
    // Two button rows and a margin of 2 pixels are kept at the bottom, clef buttons above Edit and
    // Delete; the list takes what is left under the caption.
    const int y0 = h - (2 * kButtonHeight + 2);
    m_list->setGeometry(2, kCaptionHeight, w - 4, y0 - kCaptionHeight);
    // Integer division drops the remainder, which stays free at the right. A width of 205 gives c
    // = 201 / 7 = 28: the buttons start at 2, 30, 58 and so on, and the last ends at 198.
    const int c = (w - 4) / kClefButtons;
    for (auto* button : Buttons()) {
        const int k = button->GetId() - kFirstClefButton;
        button->setGeometry(2 + k * c, y0, c, kButtonHeight);
    }
    // With w = 200, g is 98: Edit covers 2 to 98 and Delete 98 to 196.
    const int g = (w - 4) / 2;
    m_editButton->setGeometry(2, y0 + kButtonHeight, g - 2, kButtonHeight);
    m_deleteButton->setGeometry(g, y0 + kButtonHeight, g, kButtonHeight);
    update();
}

} // namespace qs
