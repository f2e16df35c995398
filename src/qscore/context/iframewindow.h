#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/displayobjecttype.h"
#include "common/geom/point.h"

#include "qscore/context/iqsbasewindow.h"

namespace platform {
class IMidiOutput;
} // namespace platform

namespace qs {

class MusicObjectImpl;
class Stave;
class Track;

// The main frame window as the program's core sees it. The window layer
// implements it; editing code reaches it through the context.
class IFrameWindow : public IQSBaseWindow {
public:
    ~IFrameWindow() override = default;

    // The dialog the editors' list (editors/objecteditors.cpp) names for the
    // part of the object the user pointed at; with no part, for an object
    // about to be placed, the editor of its kind. True when confirmed, false
    // when cancelled or refused, empty when no dialog edits it.
    virtual std::optional<bool> Edit(MusicObjectImpl& object, std::optional<DisplayObjectType> part) = 0;
    // A track is no score object and has no part on the page, so its dialog
    // has a call of its own: Edit Track, applied as one undoable step; true
    // when it was confirmed.
    virtual bool EditTrack(Track& track) = 0;
    // The stave deleted with what stands on it, as one undoable step;
    // nothing while playing.
    virtual void DeleteStave(const std::shared_ptr<Stave>& /*stave*/) {}
    // The track's objects moved to a track the user picks, then the track
    // deleted; nothing while playing, for a locked track or on Cancel.
    virtual void MergeTrack(const std::shared_ptr<Track>& /*track*/) {}
    // The track deleted with its objects, as one undoable step; nothing while playing.
    virtual void DeleteTrack(const std::shared_ptr<Track>& /*track*/) {}
    // The output dragged notes sound on (the note-player device); empty when
    // it cannot be opened, or, with whenIdle, while a recording or a MIDI
    // input holds the devices.
    virtual std::shared_ptr<platform::IMidiOutput> OpenNotePlayer(bool /*whenIdle*/) { return nullptr; }
    // A message box owned by the main window: the program's string of that
    // id under the program's name, with the buttons and sign of the
    // message-box style.
    virtual void ShowStringMessage(int /*stringId*/, int /*style*/) {}
    // A question owned by the main window, under the program's name with
    // Yes and No and the question sign; true only for Yes. Without a window
    // to ask on, nothing is agreed to.
    virtual bool AskYesNo(const std::string& /*text*/) { return false; }
    // A popup menu of (text, command id) items at a device point of the page
    // window; an empty text is a separator. The command chosen runs here.
    using MenuItems = std::vector<std::pair<std::string, int>>;
    virtual void ShowContextMenu(const MenuItems& /*items*/, geom::Point<int> /*pageDevicePoint*/) {}
    // Runs the menu command once the mouse or key event that asked for it is
    // over, as a posted command does; its enabler decides then.
    virtual void PostCommand(int /*id*/) {}
};

} // namespace qs
