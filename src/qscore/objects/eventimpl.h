#pragma once

#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qscore/base/scoreservices.h"
#include "qscore/objects/basenoteimpl.h"
#include "qscore/objects/ieventedit.h"

namespace qs {

// A single MIDI message that stands in the score at a tick on a track and
// stave: a controller, channel pressure, a pitch-wheel move or a
// system-exclusive message. The classes differ only in a few constants; this
// base holds the message's data bytes and does everything else.
class EventImpl : public BaseNoteImpl, public IEventEdit {
public:
    using Data = std::vector<std::uint8_t>;
    static constexpr std::uint8_t kSystemExclusive = 0xF0;

    // The full form: readers, recording and Clone.
    EventImpl(const ScoreServices& services, const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave,
              Tick tick, std::uint8_t channel, std::uint8_t status, const Data& data, ObjectType objectType);
    // The palette's prototype: no place yet, the track's channel, no data.
    EventImpl(const ScoreServices& services, std::uint8_t status, ObjectType objectType);
    EventImpl(const EventImpl& other) = default;

    // A copy of the same class at another place; empty when the song is gone.
    [[nodiscard]] virtual std::shared_ptr<EventImpl> Clone(const std::shared_ptr<Track>& track,
                                                           const std::shared_ptr<Stave>& stave, Tick tick) const = 0;
    [[nodiscard]] DisplayObjectType GetEventDisplayType() const override = 0;
    [[nodiscard]] SymbolIndex GetEventSymbol() const override = 0;
    [[nodiscard]] const Data& GetData() const override { return m_data; }
    // The data byte at the index, 0 when the message lacks it.
    [[nodiscard]] std::uint8_t GetDataByte(std::size_t index) const;

    // The new bytes of an event dialog, as one undoable edit.
    void ApplyEditor(const Data& data) override;

    PitchType GetGroup() const override;
    void BuildUndoObject() override;
    DisplayObjectType GetDisplayObjectType() const override;
    void EditNote_(const data::EditNoteArgs& args, const NoteEditTerms& terms) override;
    void EditSelected_(const data::EditSelectedArgs* args, const NoteEditTerms& terms) override;
    // Events have no pitch.
    void SetPitch(NotePitch pitch) override;
    using BaseNoteImpl::SetPitch;
    bool IsPlayable() const override;

    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;
    void CopyFrom(const IPersistable& other) override;

protected:
    template <class T>
    std::shared_ptr<EventImpl> CloneAs(const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave,
                                       Tick tick) const
    {
        if (!LockSong()) return nullptr;
        return std::make_shared<T>(Services(), track, stave, tick, m_channel, m_status, m_data);
    }

private:
    Data m_data;
};

} // namespace qs
