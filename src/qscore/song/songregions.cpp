// The commands that move material in time: shifting the selection, deleting
// and inserting a region at the cursor, and compressing the selection.
#include <limits>
#include <optional>

#include "qscore/context/controlflags.h"
#include "qscore/context/controlflagsstore.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/markings/compressor.h"
#include "qscore/objects/beatstruct.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/simpleselectlist.h"
#include "qscore/song/song.h"
#include "qscore/song/songbars.h"

namespace qs {

namespace {

constexpr long long kTickKeyFactor = 200;

// The first entry that may hold an object at or after the tick: keys grow
// with the tick, and a pitch never takes a key below its tick's first.
ObjectList::const_iterator FirstAtOrAfter(const ObjectList& list, Tick tick)
{
    const long long key = std::max(0LL, tick * kTickKeyFactor);
    if (key > std::numeric_limits<unsigned>::max()) return list.end();
    return list.lower_bound(static_cast<unsigned>(key));
}

BarBeatTick Negated(const BarBeatTick& length)
{
    BarBeatTick negated = length;
    negated.bar = -length.bar;
    negated.beat = -length.beat;
    negated.tick = -length.tick;
    return negated;
}

} // namespace

// A beat is as long as the time signature makes it where each object stands.
void Song::Shift(int bars, int beats)
{
    if (bars == 0 && beats == 0) return;
    StartNewOperation("Shift", ISong::kOpenOperation);
    const SongBars songBars(*this, *ControlFlagsOf(m_controlFlags));
    for (const auto& object : SelectedScoreObjects()) {
        if (object->GetTick() < 0) continue;
        const BeatStruct move{bars, beats * songBars.TicksPerBeatAt(object->GetTick())};
        object->Shift(&move);
    }
}

ISelectList::Objects Song::ObjectsInRegion(Tick from, std::optional<Tick> to, const std::shared_ptr<Stave>& stave) const
{
    ISelectList::Objects objects;
    for (const ObjectList* list : {&m_noteList, &m_keySigList, &m_globalList}) {
        for (auto entry = FirstAtOrAfter(*list, from); entry != list->end(); ++entry) {
            auto object = std::dynamic_pointer_cast<MusicObjectImpl>(entry->second);
            if (!object) continue;
            const Tick tick = object->GetTick();
            if (tick < from || (to && tick >= *to) || (stave && object->GetStave() != stave)) continue;
            objects.push_back(std::move(object));
        }
    }
    return objects;
}

void Song::ShiftObjects(const ISelectList::Objects& objects, const BarBeatTick& amount)
{
    for (const auto& entry : objects) {
        auto* object = dynamic_cast<MusicObjectImpl*>(entry.get());
        if (object && object->GetTick() >= 0) object->Shift(amount);
    }
}

void Song::DeleteRegion(Tick start, const BarBeatTick& length, const std::shared_ptr<Stave>& stave)
{
    if (length.IsZero()) return;
    StartNewOperation("Delete Region", ISong::kOpenOperation);
    const SongBars bars(*this, *ControlFlagsOf(m_controlFlags));
    BarBeatTick end = bars.ToBarBeatTick(start);
    end.bar += length.bar;
    end.beat += length.beat;
    end.tick += length.tick;
    end.relative = false;
    const Tick endTick = bars.ToTick(end);
    SimpleSelectList doomed(weak_from_this(), m_undoManager, ObjectsInRegion(start, endTick, stave));
    doomed.ClearObjects();
    doomed.Reset();
    ShiftObjects(ObjectsInRegion(endTick, std::nullopt, stave), Negated(length));
}

void Song::InsertRegion(Tick start, const BarBeatTick& length, const std::shared_ptr<Stave>& stave)
{
    if (length.IsZero()) return;
    StartNewOperation("Insert Region", ISong::kOpenOperation);
    ShiftObjects(ObjectsInRegion(start, std::nullopt, stave), length);
}

void Song::Compress(const data::CompressArgs& args, DoubleDotted doubleDotted)
{
    const ScoreServices services{weak_from_this(), m_notifier, m_undoManager, m_controlFlags, m_scoreSettings};
    const auto compressor =
        std::make_shared<Compressor>(services, args, doubleDotted, ControlFlagsOf(services)->defaultKeySig);
    compressor->Execute();
}

} // namespace qs
