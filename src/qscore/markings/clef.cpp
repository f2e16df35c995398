/*
 * Holds a clef's identity, its undo and copy support, and the rules that keep a stave's clef at
 * tick 0 in place. The type and scale live in the spacing base, while tick, stave and the other
 * common fields live in the music object base, so copying and comparing must cover both. Dropping
 * and dialog editing both ask IsStavesFirstClef, which searches the song's key signature list,
 * before they let a clef go elsewhere.
 */
#include "qscore/markings/clef.h"

#include <algorithm>

#include "common/displayobjecttype.h"
#include "qscore/base/names/multipleentry.h"
#include "qscore/context/dialogargs/editselectedargs.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

constexpr int kClefClassNumber = 271;
constexpr int kClefGroup = 3;
constexpr int kClefRuleMark = 17;

} // namespace

Clef::Clef(const ScoreServices& services, const std::weak_ptr<Stave>& stave, Tick tick, ClefType clef, int scalePercent)
    : MusicObjectImpl(services, {}, stave, tick, -1, ObjectType::Clef, SharpOrFlat::None, MusicObjectFlags{}, 0, 0, 0,
                      0, 0, MusicObjectLinks{}, false),
      ClefSpacing(clef, scalePercent)
{}

int Clef::GetListType() const { return kKeySigList; }

int Clef::GetClassNumber() const { return kClefClassNumber; }

std::string Clef::GetTypeName() const { return "Clef"; }

PitchType Clef::GetGroup() const { return static_cast<PitchType>(kClefGroup); }

DisplayObjectType Clef::GetDisplayObjectType() const { return DisplayObjectType::Clef; }

bool Clef::IsStaveAttribute() const { return true; }

RuleMarkType Clef::GetRuleMarkType() const { return static_cast<RuleMarkType>(kClefRuleMark); }

std::shared_ptr<IUndoable> Clef::CloneForUndo() const { return std::make_shared<Clef>(*this); }

void Clef::BuildUndoObject() { SaveUndoCopy(); }

void Clef::CopyFrom(const IPersistable& other)
{
    // The reference cast throws for an object that is not a clef, and it stands first so that
    // nothing has been changed by then.
    const auto& clef = dynamic_cast<const Clef&>(other);
    m_clef = clef.m_clef;
    m_scalePercent = clef.m_scalePercent;
    MusicObjectImpl::CopyFrom(other);
}

bool Clef::HoldsSameValues(const MusicObjectImpl& other) const
{
    const auto* twin = dynamic_cast<const Clef*>(&other);
    return twin != nullptr && twin->m_clef == m_clef && twin->m_scalePercent == m_scalePercent &&
           HoldsSameCommonValues(other);
}

// The whole saved state comes back, not only place and type: Hide Selected,
// Transpose and the selection dialogs change the base fields too.
void Clef::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const Clef*>(saved.get()) != nullptr);
}

void Clef::SetClefType(ClefType type)
{
    if (IsTrackLocked() || type == m_clef) return;
    // The undo copy has to be taken before the assignment, or it would hold the new type.
    BuildUndoObject();
    m_clef = type;
}

// The value is limited before it is compared and stored, so a request for 250 percent is kept as
// 200.
void Clef::SetScalePercent(int scalePercent) { EditField(LimitClefScalePercent(scalePercent), m_scalePercent); }

bool Clef::MayMoveTo(Tick tick, const std::shared_ptr<Stave>& stave) const
{
    return !IsStavesFirstClef() || (tick == 0 && stave == GetStave());
}

// Moved to another stave, the first clef would leave its stave with no clef
// to read its first notes in, and the page could not lay the stave out. (The
// song leaves it at the start when it moves the selection.)
void Clef::EditSelected(const data::EditSelectedArgs* args, const NoteEditTerms& terms)
{
    if (args == nullptr || !IsStavesFirstClef()) {
        MusicObjectImpl::EditSelected(args, terms);
        return;
    }
    // The caller's arguments are const, so the stave is overridden in a copy; the other fields
    // reach the base edit as they were given.
    data::EditSelectedArgs kept = *args;
    kept.stave = kMultipleEntry;
    MusicObjectImpl::EditSelected(&kept, terms);
}

bool Clef::IsStavesFirstClef() const
{
    if (m_tick != 0) return false;
    const auto song = SongLink().lock();
    const auto stave = GetStave();
    if (!song || !stave) return false;
    const auto& list = song->GetKeySigList();
    // The clef is held in place only while no other clef stands at tick 0 on its stave. With two
    // of them there, neither counts as the first, and either may be moved away.
    return std::none_of(list.begin(), list.end(), [&](const auto& entry) {
        const auto* other = dynamic_cast<const Clef*>(entry.second.get());
        return other != nullptr && other != this && other->GetTick() == 0 && other->GetStave() == stave;
    });
}

std::shared_ptr<Clef> FindClefOnStave(const ObjectList& keySigList, const Stave& stave)
{
    std::shared_ptr<Clef> first;
    for (const auto& [key, entry] : keySigList) {
        auto clef = std::dynamic_pointer_cast<Clef>(entry);
        // The whole list is searched, so the result does not rely on its order; of two clefs at
        // the same tick the one listed earlier is kept.
        if (clef && clef->GetStave().get() == &stave && (!first || clef->GetTick() < first->GetTick())) {
            first = clef;
        }
    }
    return first;
}

} // namespace qs
