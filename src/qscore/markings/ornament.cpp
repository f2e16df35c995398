/*
 * Implements a music-font sign identified by its character code, which is also what marks it as a
 * rest. Placement and common values live in MusicObjectImpl; copying and comparing handle the code
 * here and leave the rest to the base. The dialog's changes are applied inside one operation
 * started under the same caption the dialog shows.
 */
#include "qscore/markings/ornament.h"

#include <fmt/format.h>

#include "qscleancore/symbolindex.h"
#include "qscore/base/pitchtype.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

constexpr int kOrnamentClassNumber = 304;
constexpr int kFirstRestGlyph = 112;
constexpr int kLastRestGlyph = 126;

} // namespace

// Both shorter constructors end in the full one below; this one fills in no x adjustment, no links
// and the plain Ornament type.
Ornament::Ornament(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
                   Tick tick, NotePitch pitch, int characterCode)
    : Ornament(services, track, stave, tick, pitch, characterCode, 0, MusicObjectLinks{}, ObjectType::Ornament)
{}

Ornament::Ornament(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
                   Tick tick, NotePitch pitch, int characterCode, int xAdjust, const MusicObjectLinks& links,
                   ObjectType objectType)
    : MusicObjectImpl(services, track, stave, tick, pitch, objectType, SharpOrFlat::None, MusicObjectFlags{}, 0, 0, 0,
                      0, xAdjust, links, false),
      m_characterCode(characterCode)
{}

Ornament::Ornament(const ScoreServices& services, int characterCode) : Ornament(services, {}, {}, 0, 0, characterCode)
{}

int Ornament::GetClassNumber() const { return kOrnamentClassNumber; }

std::string Ornament::GetTypeName() const { return "Ornament"; }

bool Ornament::IsRest() const
{
    // Both ranges include their ends, giving 14 and 7 codes. Code 112 is not a rest here, although
    // EditCaption counts it among the rest glyphs.
    return (m_characterCode >= 113 && m_characterCode <= 126) || (m_characterCode >= 220 && m_characterCode <= 226);
}

std::shared_ptr<IUndoable> Ornament::CloneForUndo() const { return std::make_shared<Ornament>(*this); }

void Ornament::BuildUndoObject() { SaveUndoCopy(); }

void Ornament::CopyFrom(const IPersistable& other)
{
    // The cast is to a reference, so a source of another type throws std::bad_cast before anything
    // has been changed.
    m_characterCode = dynamic_cast<const Ornament&>(other).m_characterCode;
    MusicObjectImpl::CopyFrom(other);
}

bool Ornament::HoldsSameValues(const MusicObjectImpl& other) const
{
    const auto* twin = dynamic_cast<const Ornament*>(&other);
    // Two ornaments match only if the type, the character code and the common values all agree.
    return twin != nullptr && twin->m_characterCode == m_characterCode && HoldsSameCommonValues(other);
}

void Ornament::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    // The cast only tests the type: a null or foreign copy passes false to RestoreFromCopy.
    RestoreFromCopy(saved, dynamic_cast<const Ornament*>(saved.get()) != nullptr, "unable to lock song.");
}

PitchType Ornament::GetGroup() const { return PitchType::StavePosition; }

DisplayObjectType Ornament::GetDisplayObjectType() const { return DisplayObjectType::Ornament; }

bool Ornament::IsNoteLike() const { return true; }

bool Ornament::CanTie() const { return true; }

std::string Ornament::EditCaption() const
{
    // This range is not IsRest: code 220 is a rest there but gets "Edit Ornament" here.
    return m_characterCode >= kFirstRestGlyph && m_characterCode <= kLastRestGlyph ? "Edit Rest" : "Edit Ornament";
}

void Ornament::ApplyEdit(double xAdjust, const std::string& staveName, const std::string& trackName)
{
    // The operation must start before the setters; if it is refused, none of the three values is
    // applied.
    if (!StartOperation(EditCaption())) return;
    SetXAdjust(xAdjust);
    SetStaveFromName(staveName);
    SetTrackFromName(trackName);
}

} // namespace qs
