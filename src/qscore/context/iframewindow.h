#pragma once

#include "qscore/context/iqsbasewindow.h"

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
};

} // namespace qs
