#include "qscore/objects/notetie.h"

#include "qscore/markings/tie.h"
#include "qscore/objects/note.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

// Pieces of one sound are tied below the notes with the plain tie shape.
constexpr int kBelow = 0;
constexpr int kGap = 2;
constexpr int kMidOffset = 4;

std::shared_ptr<Tie> MakePiecesTie(Note& from, Note& to)
{
    const std::shared_ptr<ITieable> start = from.weak_from_this().lock();
    const std::shared_ptr<ITieable> end = to.weak_from_this().lock();
    if (!start || !end) return nullptr;
    return std::make_shared<Tie>(from.Services(), from.GetTrack(), from.GetStave(), start, end, kBelow, kGap, kGap,
                                 kMidOffset);
}

} // namespace

std::shared_ptr<MusicObjectImpl> TieNotePieces(ISong& song, Note& from, Note& to)
{
    auto tie = MakePiecesTie(from, to);
    if (!tie) return nullptr;
    // Filed first so that the links below name an object of the song; both
    // are recorded in the caller's undo step.
    song.AddToList(tie);
    from.SetTieRight(tie);
    to.SetTieLeft(tie);
    return tie;
}

std::shared_ptr<MusicObjectImpl> LinkNotePieces(Note& from, Note& to)
{
    auto tie = MakePiecesTie(from, to);
    if (!tie) return nullptr;
    from.SetTieRight(tie);
    to.SetTieLeft(tie);
    return tie;
}

} // namespace qs
