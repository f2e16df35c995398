/*
 * Lists the song's tracks and ties the chosen row to the song's current track in both directions.
 * A choice in the list sets the current track, and the "CurrentTrack" announcement moves the
 * choice when the track is changed elsewhere. Rows are text, so the actions take the name from the
 * chosen row and look the track up in the song each time. Edit, Merge and Delete hand that track
 * to the frame window, while New posts a command to the palette host. TracksChanged rebuilds the
 * rows.
 */
#include "qscore/panes/trackpalette.h"

#include <boost/signals2/connection.hpp>

#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/panes/ipalettehost.h"
#include "qscore/panes/pagefocus.h"
#include "qscore/panes/palettelist.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/songbuilder.h"
#include "qscore/song/track.h"

namespace qs {

TrackPalette::TrackPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host)
    : Palette(parent, context, notifier, host, "Tracks", kToggleCommand),
      m_list(new PaletteList(this)),
      m_newButton(new QPushButton(QStringLiteral("New"), this)),
      m_mergeButton(new QPushButton(QStringLiteral("Merge"), this)),
      m_editButton(new QPushButton(QStringLiteral("Edit"), this)),
      m_deleteButton(new QPushButton(QStringLiteral("Delete"), this))
{
    for (auto* button : {m_newButton, m_mergeButton, m_editButton, m_deleteButton}) button->setFont(m_list->font());
    connect(m_list, &PaletteList::LineChosen, this, [this] { SelectCurrentTrack(); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { EvTrackDblClk(); });
    connect(m_newButton, &QPushButton::clicked, this, [this] { CmNewTrack(); });
    connect(m_editButton, &QPushButton::clicked, this, [this] { CmEditTrack(); });
    connect(m_mergeButton, &QPushButton::clicked, this, [this] { CmMergeTrack(); });
    connect(m_deleteButton, &QPushButton::clicked, this, [this] { CmDeleteTrack(); });
    // Both stay while the palette lives, whichever palette is current.
    m_connections.Keep(notifier.ConnectSignal(SignalType::TracksChanged, [this] { FillTrackList(); }));
    m_connections.Keep(
        notifier.ConnectKey("CurrentTrack", false, [this](const std::string& title) { OnCurrentTrack(title); }));
    // Four buttons wide at first, a little narrower than a drag may make it.
    resize(4 * kButtonWidth + 2, 172);
    // The rows are filled once by hand, as the signal brings only later changes.
    FillTrackList();
}

std::string TrackPalette::MakeTrackLine(const Track& track)
{
    // The three flags keep fixed columns, with a space for one that is off: an editable, visible
    // track that is not printed gets "EV ".
    std::string flags;
    flags += track.IsEditable() ? 'E' : ' ';
    flags += track.IsVisible() ? 'V' : ' ';
    flags += track.IsPrintable() ? 'P' : ' ';
    return PaletteList::MakeFlagLine(flags, track.GetName());
}

void TrackPalette::FillTrackList()
{
    std::vector<std::string> lines;
    if (const auto song = SongOf(Context())) {
        for (const auto& track : song->GetTracks()) {
            if (track) lines.push_back(MakeTrackLine(*track));
        }
    }
    // The second argument is true here, where the stave palette passes false: tracks are listed
    // sorted, staves in song order.
    m_list->Fill(std::move(lines), true);
}

std::string TrackPalette::GetSelectedTrackName() const { return PaletteList::NameOfFlagLine(m_list->ChosenLine()); }

std::shared_ptr<Track> TrackPalette::GetSelectedTrack() const
{
    const std::string name = GetSelectedTrackName();
    const auto song = SongOf(Context());
    // An empty name means that no row is chosen; it is turned away before the search. Callers have
    // to expect null.
    if (name.empty() || !song) return nullptr;
    return FindByName(song->GetTracks(), name);
}

// A title that belongs to no track of the song, or an announcement without a song, leaves the
// choice as it is.
void TrackPalette::OnCurrentTrack(const std::string& title)
{
    const auto song = SongOf(Context());
    const auto track = song ? FindByName(song->GetTracks(), title) : nullptr;
    if (!track) return;
    // The whole row is rebuilt, flags included, because the list is searched by the text a row
    // starts with and the flags come before the name.
    const std::string line = MakeTrackLine(*track);
    // The comparison keeps a choice made in the list from being made a second time when its own
    // announcement comes back.
    if (m_list->ChosenLine() != line) m_list->ChooseLineStartingWith(line);
}

void TrackPalette::SelectCurrentTrack()
{
    const std::string name = GetSelectedTrackName();
    const auto song = SongOf(Context());
    if (name.empty() || !song) return;
    song->SetCurrentTrack(FindByName(song->GetTracks(), name));
    // The focus goes to the page window so that typing after a choice reaches the score and not
    // the list.
    FocusPageWindow(Context().Ports());
}

// Opens the same settings as CmEditTrack, but afterwards gives the focus to the page window, which
// the button does not.
void TrackPalette::EvTrackDblClk()
{
    const auto track = GetSelectedTrack();
    IFrameWindow* frame = Context().Ports().GetFrameWindow();
    if (!track || frame == nullptr) return;
    frame->EditTrack(*track);
    FocusPageWindow(Context().Ports());
}

// This needs no chosen track and no frame window; the command goes through the host.
void TrackPalette::CmNewTrack() { Host().PostCommand(kAddTrackCommand); }

void TrackPalette::CmEditTrack()
{
    if (IFrameWindow* frame = Context().Ports().GetFrameWindow()) {
        // The shared pointer held here keeps the track alive while the frame window works on the
        // reference.
        if (const auto track = GetSelectedTrack()) frame->EditTrack(*track);
    }
}

void TrackPalette::CmMergeTrack()
{
    if (IFrameWindow* frame = Context().Ports().GetFrameWindow()) {
        if (const auto track = GetSelectedTrack()) frame->MergeTrack(track);
    }
}

void TrackPalette::CmDeleteTrack()
{
    if (IFrameWindow* frame = Context().Ports().GetFrameWindow()) {
        // The row is not removed here: the list is refilled by the TracksChanged signal, so a
        // deletion that does not take place leaves the rows correct.
        if (const auto track = GetSelectedTrack()) frame->DeleteTrack(track);
    }
}

void TrackPalette::resizeEvent(QResizeEvent* event)
{
    LayOut();
    QWidget::resizeEvent(event);
}

void TrackPalette::LayOut()
{
    const int w = ClientSize().width();
    const int h = ClientSize().height();
    // Room for two button rows and a bottom margin of 2 pixels is taken off the height first, and
    // the list gets the rest below the caption.
    const int y0 = h - 2 * kButtonHeight - 2;
    m_list->setGeometry(2, kCaptionHeight, w - 4, y0 - kCaptionHeight);
    // The buttons form two columns of half the inner width. With w = 200, g is 98: New and Edit
    // cover 2 to 98, Merge and Delete 98 to 196. The left ones are 2 pixels narrower because they
    // start at 2, so the columns meet without overlapping.
    const int g = (w - 4) / 2;
    m_newButton->setGeometry(2, y0, g - 2, kButtonHeight);
    m_mergeButton->setGeometry(g, y0, g, kButtonHeight);
    m_editButton->setGeometry(2, y0 + kButtonHeight, g - 2, kButtonHeight);
    m_deleteButton->setGeometry(g, y0 + kButtonHeight, g, kButtonHeight);
    update();
}

} // namespace qs
