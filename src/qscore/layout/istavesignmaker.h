#pragma once

#include <memory>

#include <gsl/gsl>

#include "qscore/base/cleftype.h"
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

    // Gives the new stave a clef of the type at full size and C major, both at
    // tick 0; neither is filed.
    virtual void MakeFirstSigns(NewStave& made, ClefType clef) const = 0;
    // Files the new stave's clef and key signature through the song, so that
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
