#pragma once

#include <optional>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/iregionedit.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// A marking over a stretch of one stave, from its tick to its end tick:
// pedal lines, hairpins, octave lines, multi-bar rests and repeat endings.
// Regions live in the note list under their start but change nothing that is
// played. Every change of start or end made through a region's own operations
// keeps it at least the minimum region span long.
class RegionImpl : public MusicObjectImpl, public IRegionEdit {
public:
    RegionImpl(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
               Tick tick, Tick endTick, NotePitch pitch, ObjectType objectType);

    // Placed with the treble clef's offset whatever the clef.
    [[nodiscard]] PitchType GetGroup() const override;
    void BuildUndoObject() override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;
    // Regions are only moved by their ticks, never by bar and beat texts.
    void SetTick(const std::string& barText, const std::string& beatText) override;
    // Moves the whole region: the end keeps its distance from the start.
    void SetTick(Tick tick) override;
    [[nodiscard]] bool MovesByTickAlone() const override { return false; }
    void MoveBeforeFiling(Tick from) override;
    void CopyFrom(const IPersistable& other) override;
    // Takes the state back only from a copy of the region's own class.
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    [[nodiscard]] Tick GetRegionEndTick() const override { return m_endTick; }
    [[nodiscard]] std::optional<int> GetShownNumber() const override { return std::nullopt; }
    // Never earlier than the start plus the minimum span.
    void SetEndTick(Tick endTick) override;
    // Song merge moves a region whole: its end is written directly, as its
    // start is, without undo or notice.
    void MoveEndIntoSong(Tick endTick) { m_endTick = endTick; }
    // The shortest a region may be, from the display settings as they stand.
    [[nodiscard]] Tick GetMinimumSpan() const override;

private:
    Tick m_endTick;
};

} // namespace qs
