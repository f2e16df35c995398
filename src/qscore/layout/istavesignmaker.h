#pragma once

#include <memory>
#include <span>
#include <utility>

#include <gsl/gsl>

#include "common/musictypes.h"
#include "qscore/base/cleftype.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/base/scoreservices.h"

namespace qs {

class INotifier;
class ISong;
class IUndoManager;
class Stave;
struct NewStave;

// Makes and changes the signs every stave has, its clef and key signature, for
// the stave operations. The layout names no marking class: the markings
// implement it (markings/stavesignmaker.cpp).
class IStaveSignMaker {
public:
    virtual ~IStaveSignMaker() = default;

    // A key the new stave holds from a tick on, beside its first C major.
    using LaterKey = std::pair<Tick, KeySigDetails>;

    // Gives the new stave a clef of the type at full size and C major, both at
    // tick 0, then a key signature for each later key, in their order; none is
    // filed. A file that sets keys for every stave has them made with the
    // stave, not asked of the markings again.
    virtual void MakeFirstSigns(NewStave& made, ClefType clef, std::span<const LaterKey> laterKeys) const = 0;
    // Files the new stave's clef and key signatures through the song, so that
    // each leaves its record in the open operation.
    virtual void FileFirstSigns(const NewStave& made) const = 0;
    // Gives the stave's first clef the type, through its undoable setter, or
    // files a new clef of the type at tick 0 when the stave has none.
    virtual void SetFirstClef(ISong& song, const std::shared_ptr<Stave>& stave, ClefType type) const = 0;
};

// The markings' maker, with the services the signs are made with. Declared
// here and defined with the markings, which know the signs' classes.
[[nodiscard]] std::shared_ptr<const IStaveSignMaker> MakeStaveSignMaker(const ScoreServices& services);

} // namespace qs
