#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// One after-touch (key pressure) message of a sounding note.
struct AfterTouchEntry {
    Tick tick{0};
    int pressure{0};
};

// A note: a pitch sounding for a duration on a track's channel and patch.
class Note final : public MusicObjectImpl {
public:
    // Patch -1: the track's patch is used.
    static constexpr std::int16_t kNoPatch = -1;

    Note(IQSContext* context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
         gsl::not_null<IUndoManager*> undoManager, const std::weak_ptr<Track>& track,
         const std::weak_ptr<Stave>& stave, Tick tick, NotePitch pitch, SharpOrFlat accidental, Tick duration);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] Tick GetDuration() const override { return m_duration; }
    [[nodiscard]] Tick GetEndTick() const override { return GetTick() + m_duration; }
    [[nodiscard]] bool IsNote() const override { return true; }
    [[nodiscard]] bool IsPlayable() const override { return true; }
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    [[nodiscard]] std::int16_t GetPatch() const { return m_patch; }
    void SetPatch(std::int16_t patch);
    [[nodiscard]] const std::vector<AfterTouchEntry>& GetAfterTouches() const { return m_afterTouches; }
    void AddAfterTouch(const AfterTouchEntry& entry) { m_afterTouches.push_back(entry); }

private:
    void CopyOwnFields(const Note& other);

    Tick m_duration;
    std::int16_t m_patch{kNoPatch};
    std::vector<AfterTouchEntry> m_afterTouches;
};

} // namespace qs
