#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <vector>

#include <gsl/gsl>

#include "common/error.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"

namespace qs {

class Stave;
class Track;
class Triplet;
class Beam;
enum class StemOrientation : int;
enum class DoubleDotted : int;
enum class TieWarning : int;
enum class BeamWarning : int;

// The musical data of a score object, its links to ties, slurs, tuplets and
// beams, and the making of the display objects that draw it.
class ITieable {
public:
    virtual ~ITieable() = default;

    virtual int GetClassNumber() const = 0;
    virtual int GetId() const = 0;
    // -1 when the object has no position of its own (ties, slurs, tuplets).
    virtual Tick GetTick() const = 0;
    virtual NotePitch GetPitch() const = 0;
    virtual MidiPitch GetMidiPitch() const = 0;
    virtual Tick GetDuration() const = 0;
    virtual int GetXAdjust() const = 0;
    virtual StemOrientation GetStemOrientation() const = 0;
    virtual int GetGraceType() const = 0;
    virtual bool IsHeadFlipped() const = 0;
    virtual int GetTailCount(DoubleDotted doubleDotted) const = 0;
    virtual bool IsTailHidden() const = 0;
    // Empty when the object has none, or when it has gone.
    virtual std::shared_ptr<Stave> GetStave() const = 0;
    virtual std::shared_ptr<Track> GetTrack() const = 0;

    virtual std::shared_ptr<ITieable> GetTieLeft() const = 0;
    virtual std::shared_ptr<ITieable> GetTieRight() const = 0;
    virtual std::shared_ptr<ITieable> GetSlurLeft() const = 0;
    virtual std::shared_ptr<ITieable> GetSlurRight() const = 0;
    virtual std::shared_ptr<ITieable> GetTripletLeft() const = 0;
    virtual std::shared_ptr<ITieable> GetTripletRight() const = 0;
    virtual std::shared_ptr<ITieable> GetBeam() const = 0;

    virtual bool CanTie() const = 0;
    virtual bool CanBeam() const = 0;
    virtual bool IsText() const = 0;
    virtual void SetStave(const std::shared_ptr<Stave>& stave) = 0;
    virtual void SetTrack(const std::shared_ptr<Track>& track) = 0;

    virtual void SetTieLeft(const std::shared_ptr<ITieable>& tie) = 0;
    virtual void SetTieRight(const std::shared_ptr<ITieable>& tie) = 0;
    virtual void SetSlurLeft(const std::shared_ptr<ITieable>& slur) = 0;
    virtual void SetSlurRight(const std::shared_ptr<ITieable>& slur) = 0;
    virtual void SetTripletLeft(const std::shared_ptr<ITieable>& triplet) = 0;
    virtual void SetTripletRight(const std::shared_ptr<ITieable>& triplet) = 0;
    virtual void SetBeam(const std::shared_ptr<ITieable>& beam) = 0;

    // Each asks the callback on a warning; a refusing rule or a false answer gives false.
    virtual bool AddBeam(const std::shared_ptr<ITieable>& other, bool flag,
                         const std::function<bool(BeamWarning)>& onWarning) = 0;
    virtual bool AddTie(const std::shared_ptr<ITieable>& other, const std::function<bool(TieWarning)>& onWarning) = 0;
    virtual bool AddSlur(const std::shared_ptr<ITieable>& other, const std::function<bool(TieWarning)>& onWarning) = 0;
    virtual bool AddTuplet(const std::shared_ptr<ITieable>& last, const std::shared_ptr<Triplet>& tuplet,
                           const std::function<bool(TieWarning)>& onWarning) = 0;
    virtual bool AddTuplet(const std::shared_ptr<ITieable>& last, short numberToShow, bool isVisible,
                           const std::function<bool(TieWarning)>& onWarning) = 0;
    virtual void ClearBeam() = 0;
    virtual void AttachToBeam(const std::shared_ptr<Beam>& beam) = 0;

    virtual void NotifyRefresh() const = 0;
};

} // namespace qs
