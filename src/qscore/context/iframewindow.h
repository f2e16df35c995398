#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/displayobjecttype.h"
#include "common/geom/point.h"

#include "qscore/context/iprogresswindow.h"
#include "qscore/context/iqsbasewindow.h"

namespace platform {
class IMidiOutput;
} // namespace platform

namespace qs {

class Clef;
class KeySig;
class MusicObjectImpl;
class Note;
class Stave;
class Track;

// The main frame window as the program's core sees it. The window layer
// implements it; editing code reaches it through the context.
class IFrameWindow : public IQSBaseWindow {
public:
    ~IFrameWindow() override = default;

    // Runs the editor for the object's kind; true when it changed the object.
    virtual bool EditObject(MusicObjectImpl& object) = 0;
    // The accidental editor of a note; true when it changed the note.
    virtual bool EditAccidental(Note& note) = 0;
    // The dialog for the part of the object the user pointed at: true when
    // confirmed, false when cancelled, empty when no dialog edits that part.
    virtual std::optional<bool> EditObjectPart(MusicObjectImpl& /*object*/, DisplayObjectType /*part*/)
    {
        return std::nullopt;
    }
    // What EditKeySig reports.
    static constexpr int kKeySigCancelled = 0;
    static constexpr int kKeySigApplied = 1;
    // The Edit Key Signature dialog: kKeySigApplied when it was applied,
    // kKeySigCancelled when cancelled or while playing.
    virtual int EditKeySig(KeySig& keySig) = 0;
    // The Clef dialog (display size); true when it was confirmed.
    virtual bool EditClef(Clef& clef) = 0;
    // The Edit Stave dialog for the stave, applied as one undoable step;
    // true when it was confirmed.
    virtual bool EditStave(Stave& stave) = 0;
    // The stave's title with how every stave's title is printed; true when confirmed.
    virtual bool EditStaveTitles(Stave& stave) = 0;
    // The Edit Track dialog for the track, applied as one undoable step;
    // true when it was confirmed.
    virtual bool EditTrack(Track& track) = 0;
    // The stave deleted with what stands on it, as one undoable step;
    // nothing while playing.
    virtual void DeleteStave(const std::shared_ptr<Stave>& /*stave*/) {}
    // The track's objects moved to a track the user picks, then the track
    // deleted; nothing while playing, for a locked track or on Cancel.
    virtual void MergeTrack(const std::shared_ptr<Track>& /*track*/) {}
    // The track deleted with its objects, as one undoable step; nothing while playing.
    virtual void DeleteTrack(const std::shared_ptr<Track>& /*track*/) {}
    // The editor of the kind of an object about to be placed: true when it
    // was confirmed, false when cancelled, empty when the kind has none.
    virtual std::optional<bool> EditNewObject(MusicObjectImpl& /*object*/) { return std::nullopt; }
    // The output dragged notes sound on (the note-player device); empty when
    // it cannot be opened, or, with whenIdle, while a recording or a MIDI
    // input holds the devices.
    virtual std::shared_ptr<platform::IMidiOutput> OpenNotePlayer(bool /*whenIdle*/) { return nullptr; }
    // A progress window over the main window, shown at once; none where the
    // window cannot show one.
    virtual std::unique_ptr<IProgressWindow> OpenProgressWindow() { return nullptr; }
    // A message box owned by the main window: the text under the program's
    // name, with an exclamation mark and OK.
    virtual void ShowMessage(const std::string& /*text*/) {}
    // A popup menu of (text, command id) items at a device point of the page
    // window; an empty text is a separator. The command chosen runs here.
    using MenuItems = std::vector<std::pair<std::string, int>>;
    virtual void ShowContextMenu(const MenuItems& /*items*/, geom::Point<int> /*pageDevicePoint*/) {}
    // Runs the menu command once the mouse or key event that asked for it is
    // over, as a posted command does; its enabler decides then.
    virtual void PostCommand(int /*id*/) {}
};

} // namespace qs
