#pragma once

#include <QPushButton>

#include <memory>
#include <string>

#include "qscleancore/keptconnections.h"
#include "qscore/panes/palette.h"

namespace qs {

class PaletteList;
class Track;

// The song's tracks, sorted, each with its editable (E), shown (V) and
// printed (P) flags. The chosen line is the song's current track, and
// follows it; New, Edit, Merge and Delete act on the chosen track, and a
// double click opens its settings. It hands the note tool nothing.
class TrackPalette : public Palette {
    Q_OBJECT

public:
    static constexpr int kToggleCommand = 418;
    static constexpr int kListId = 2500;
    // The main window's Add Track command.
    static constexpr int kAddTrackCommand = 363;

    TrackPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host);

    void ClearButtons() override {}
    [[nodiscard]] bool IsResizable() const override { return true; }

    // The line of a track: its flag columns, a tab and its title.
    [[nodiscard]] static std::string MakeTrackLine(const Track& track);
    void FillTrackList();
    [[nodiscard]] PaletteList& GetList() const { return *m_list; }
    // The chosen line from its fifth character on, "" when none is chosen.
    [[nodiscard]] std::string GetSelectedTrackName() const;
    // The first track of that title, letter case aside; none when none.
    [[nodiscard]] std::shared_ptr<Track> GetSelectedTrack() const;
    // The chosen line follows the song's current track.
    void OnCurrentTrack(const std::string& title);

    // The list's choice, its double click and the buttons.
    void SelectCurrentTrack();
    void EvTrackDblClk();
    void CmNewTrack();
    void CmEditTrack();
    void CmMergeTrack();
    void CmDeleteTrack();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();

    PaletteList* m_list;
    QPushButton* m_newButton;
    QPushButton* m_mergeButton;
    QPushButton* m_editButton;
    QPushButton* m_deleteButton;
    KeptConnections m_connections;
};

} // namespace qs
