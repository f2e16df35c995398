#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qscore/base/ieventdata.h"
#include "qscore/base/scoreservices.h"
#include "qscore/objects/basenoteimpl.h"

namespace qs::test {

// A MIDI event object as the player sees one: a status byte, a channel and
// data bytes on a track and stave, of one of the event object types.
class FakeMidiEvent final : public BaseNoteImpl, public IEventData {
public:
    struct Place {
        ObjectType type{ObjectType::Event};
        Tick tick{0};
        std::uint8_t status{0xB0};
        std::uint8_t channel{kTrackChannel};
        std::vector<std::uint8_t> data;
        std::weak_ptr<Track> track;
        std::weak_ptr<Stave> stave;
    };

    FakeMidiEvent(const ScoreServices& services, const Place& place)
        : BaseNoteImpl(services, place.track, place.stave, place.tick, 30, place.channel, place.type, place.status, 0,
                       0, 0, 0, 0, MusicObjectLinks{}, false, SharpOrFlat::None, MusicObjectFlags{}),
          m_data(place.data)
    {}

    int GetClassNumber() const override { return 9002; }
    std::string GetTypeName() const override { return "Fake Event"; }
    bool IsPlayable() const override { return true; }
    std::shared_ptr<IUndoable> CloneForUndo() const override { return std::make_shared<FakeMidiEvent>(*this); }
    void EditNote_(const data::EditNoteArgs& /*args*/, const NoteEditTerms& /*terms*/) override {}
    void EditSelected_(const data::EditSelectedArgs* /*args*/, const NoteEditTerms& /*terms*/) override {}

    const std::vector<std::uint8_t>& GetData() const override { return m_data; }
    SymbolIndex GetEventSymbol() const override { return SymbolIndex{}; }
    DisplayObjectType GetEventDisplayType() const override { return DisplayObjectType::MidiEvent; }

private:
    std::vector<std::uint8_t> m_data;
};

} // namespace qs::test
