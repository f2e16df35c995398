/*
 * Gives the text handling in LyricImpl the identity of a lyric, with its list, display type and
 * undo copies.
 */
#include "qscore/markings/lyric.h"

#include "qscore/base/pitchtype.h"

namespace qs {

namespace {

constexpr int kLyricClassNumber = 290;

} // namespace

Lyric::Lyric(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
             Tick tick, NotePitch pitch, int xAdjust, const std::string& text, const SharedFont& font, int alignment)
    : LyricImpl(services, track, stave, tick, pitch, xAdjust, text, font, alignment, ObjectType::Lyric)
{}

// Lyrics share the list of the notes and have none of their own.
int Lyric::GetListType() const { return kNoteList; }

int Lyric::GetClassNumber() const { return kLyricClassNumber; }

std::string Lyric::GetTypeName() const { return "Lyric"; }

PitchType Lyric::GetGroup() const { return PitchType::StavePosition; }

DisplayObjectType Lyric::GetDisplayObjectType() const { return DisplayObjectType::Lyric; }

std::shared_ptr<IUndoable> Lyric::CloneForUndo() const { return std::make_shared<Lyric>(*this); }

// To be called before a change, so that the copy holds the old state.
void Lyric::BuildUndoObject() { SaveUndoCopy(); }

void Lyric::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    // The flag is true only for a saved Lyric; a null pointer or another kind of LyricImpl gives
    // false.
    RestoreFromCopy(saved, dynamic_cast<const Lyric*>(saved.get()) != nullptr, "unable to lock song.");
}

} // namespace qs
