#pragma once

#include <memory>

#include "common/displayobjecttype.h"
#include "common/musictypes.h"
#include "qscore/base/ipartowner.h"

namespace qs {

class Track;
enum class RuleMarkType : int;

// What every score object answers to those that only read it: the page's
// view of it and the few places and flags that render, the tools, the
// editors and play look at on any kind. Reading an object through it does
// not build against the objects' implementation.
//
// It extends IPartOwner so that score objects keep one table pointer for
// both; an object's own override serves this and its other interfaces.
class IMusicObjectView : public IPartOwner {
public:
    [[nodiscard]] virtual std::shared_ptr<Track> GetTrack() const = 0;
    [[nodiscard]] virtual int GetXAdjust() const = 0;
    // The rule mark on the ruler the object stands at.
    [[nodiscard]] virtual RuleMarkType GetRuleMarkType() const = 0;
    // Only a note says yes; a tool asks it before treating what it drags as one.
    [[nodiscard]] virtual bool IsNote() const = 0;
    // Notes and the signs that stand among them (ornaments, rests, symbols),
    // which a tool drags with the note's ledger lines and saved background.
    [[nodiscard]] virtual bool IsNoteLike() const = 0;
    // Texts place and drag by the page point, not by a score position.
    [[nodiscard]] virtual bool IsText() const = 0;
    // Whether the object may be filed as it stands.
    [[nodiscard]] virtual bool IsValid() const = 0;
    [[nodiscard]] virtual Tick GetDuration() const = 0;
    // 1: up, 0: down, as the object itself has it.
    [[nodiscard]] virtual int GetOrientation() const = 0;
    [[nodiscard]] virtual bool IsPlayable() const = 0;
    // The part type of the object's whole image, as it is dragged before it is placed.
    [[nodiscard]] virtual DisplayObjectType GetDisplayObjectType() const = 0;
};

} // namespace qs
