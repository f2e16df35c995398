#pragma once

#include <expected>
#include <optional>
#include <tuple>

#include <gsl/gsl>

#include "common/colour.h"
#include "common/error.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "common/sharporflat.h"
#include "qscore/base/accent.h"
#include "qscore/base/dot.h"
#include "qscore/base/doubledotted.h"
#include "qscore/base/headtype.h"
#include "qscore/base/notetype.h"
#include "qscore/base/stemorientation.h"

namespace qs {

class IQSContext;

// A note's drawing facts: what the parts of a note, its drag image and the
// stems of a beam over it read of the note.
class INoteDrawing {
public:
    virtual ~INoteDrawing() = default;

    [[nodiscard]] virtual gsl::not_null<IQSContext*> GetContext() const = 0;
    // Its track's colour on the device; empty when it has no track.
    [[nodiscard]] virtual std::optional<Colour> GetTrackColour(OutputDeviceType device) const = 0;

    // --- how it looks ---
    // The note value and dots as the display settings allow them.
    [[nodiscard]] virtual std::tuple<NoteType, Dot> GetDisplayedNoteType() const = 0;
    // The same with the song's crotchet length and the setting already read,
    // as a page reads them once for all its notes.
    [[nodiscard]] virtual std::tuple<NoteType, Dot> GetDisplayedNoteType(Tick crotchet,
                                                                         DoubleDotted doubleDotted) const = 0;
    [[nodiscard]] virtual HeadType GetHeadType() const = 0;
    [[nodiscard]] virtual SharpOrFlat GetAccidental() const = 0;
    [[nodiscard]] virtual bool GetShowAccidental() const = 0;
    [[nodiscard]] virtual Accent GetAccent() const = 0;
    // 1: its own stem goes up.
    [[nodiscard]] virtual int GetOrientation() const = 0;
    // The beam's side for a beamed note, else the note's own.
    [[nodiscard]] virtual StemOrientation GetStemOrientation() const = 0;
    [[nodiscard]] virtual bool IsHeadFlipped() const = 0;
    // 1: a grace note.
    [[nodiscard]] virtual int GetGraceType() const = 0;
    // Negative for a grace note played before its beat.
    [[nodiscard]] virtual int GetPlayTickOffset() const = 0;

    // --- under a beam ---
    [[nodiscard]] virtual Tick GetTick() const = 0;
    [[nodiscard]] virtual Tick GetDuration() const = 0;
    [[nodiscard]] virtual int GetTailCount(DoubleDotted doubleDotted) const = 0;
    [[nodiscard]] virtual bool IsTailHidden() const = 0;
    // The x of the head's centre; an error when the note cannot be placed.
    [[nodiscard]] virtual std::expected<int, Error> FindXPos() const = 0;
    // The y of the head's centre; an error when the note cannot be placed.
    [[nodiscard]] virtual std::expected<int, Error> FindPos(OutputDeviceType device) const = 0;
};

} // namespace qs
