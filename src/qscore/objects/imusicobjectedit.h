#pragma once

#include <memory>
#include <source_location>
#include <string>

#include "common/musictypes.h"
#include "qscore/objects/imusicobjectview.h"

namespace qs {

class INotifier;
class IPartOwner;
class IPersistable;
class ISelectable;
class MusicObjectImpl;
class Stave;

// What the tools and the editors change on a score object of any kind (and
// the few fields they read only to change them): the undoable step a mouse
// move opens, the place it moves the object to and the notices that follow,
// so that a gesture or an editor compiles without the objects' implementation.
//
// The object answers through its own class, as INoteView does, not through a
// table of virtual functions: a second table pointer would make every note of
// a song bigger.
class IMusicObjectEdit {
public:
    // The object as every score object answers, for what the caller reads.
    [[nodiscard]] IMusicObjectView& ObjectView();
    [[nodiscard]] const IMusicObjectView& ObjectView() const;
    // The object as the song files it and its notices name it.
    [[nodiscard]] const IPersistable& Persistable() const;
    // The object shared, as its song holds it, as its selection holds it and
    // as its song files it.
    [[nodiscard]] std::shared_ptr<MusicObjectImpl> Shared();
    [[nodiscard]] std::shared_ptr<ISelectable> SharedSelectable();
    [[nodiscard]] std::shared_ptr<const IPersistable> SharedPersistable() const;

    // Opens the song's next undoable operation under the caption; false when
    // the song is gone.
    bool StartOperation(const std::string& caption, std::source_location where = std::source_location::current());
    // The drop of a sign dragged on its own, in the open step; false while
    // playing or without a stave.
    bool MoveTo(Tick tick, NotePitch pitch, const std::shared_ptr<Stave>& stave);
    // Placing and dropping wait while the player reads the song from its thread.
    [[nodiscard]] bool IsPlayerPlaying() const;

    void BuildUndoObject();
    void SetTick(Tick tick);
    void SetPitch(NotePitch pitch);
    void SetStave(const std::shared_ptr<Stave>& stave);
    void NotifyRefresh() const;
    [[nodiscard]] INotifier* GetNotifier() const;
    // Hide Selected and Show Selected: an undo copy, the flag and a refresh
    // notice; nothing on a locked track or when the flag is already so.
    void EditVisibility(bool isVisible);
    // A name the song does not know changes nothing.
    void SetTrackFromName(const std::string& name);
    void SetStaveFromName(const std::string& name);
    // Stored rounded to whole units, halves away from zero.
    void SetXAdjust(double xAdjust);
    // The ticks the object sounds after its written place.
    [[nodiscard]] int GetPlayTickOffset() const;
    // Refused on a locked track; no undo copy and no notice when unchanged.
    void SetPlayTickOffset(int offset);

protected:
    // Only a score object is one.
    IMusicObjectEdit() = default;
    IMusicObjectEdit(const IMusicObjectEdit&) = default;
    IMusicObjectEdit& operator=(const IMusicObjectEdit&) = default;
    ~IMusicObjectEdit() = default;
};

[[nodiscard]] IMusicObjectEdit& EditOf(MusicObjectImpl& object);
[[nodiscard]] const IMusicObjectEdit& EditOf(const MusicObjectImpl& object);

// The object as the edit interface of its own kind (one beside the kind,
// implemented by it); null when the object is of another kind.
template <class KindEdit>
[[nodiscard]] KindEdit* KindEditOf(MusicObjectImpl& object)
{
    return dynamic_cast<KindEdit*>(&EditOf(object).ObjectView());
}
template <class KindEdit>
[[nodiscard]] const KindEdit* KindEditOf(const MusicObjectImpl& object)
{
    return dynamic_cast<const KindEdit*>(&EditOf(object).ObjectView());
}

// The score object that owns a part of the page; empty for an owner of another kind.
[[nodiscard]] std::shared_ptr<MusicObjectImpl> ScoreObjectOf(const std::shared_ptr<IPartOwner>& owner);
// The same for an entry of a selection.
[[nodiscard]] std::shared_ptr<MusicObjectImpl> ScoreObjectOf(const std::shared_ptr<ISelectable>& entry);

} // namespace qs
