/*
 * Makes a MIDI event object out of plain field values and files it in a song. The position, type,
 * channel and status go to the note base class, while the data bytes stay in the event and are
 * handed out through the event interface. The caller gets the same object that the song's list was
 * given.
 */
#include "fakemidievent.h"

#include <string>

#include "qscore/base/ieventdata.h"
#include "qscore/base/scoreservices.h"
#include "qscore/objects/basenoteimpl.h"
#include "qscore/song/isong.h"

namespace qs::test {

namespace {

// The header spells the channel value out by itself, so a change on either side stops the build
// here.
static_assert(FakeMidiEventPlace::kTrackChannel == BaseNoteImpl::kTrackChannel);

class FakeMidiEvent final : public BaseNoteImpl, public IEventData {
public:
    FakeMidiEvent(const ScoreServices& services, const FakeMidiEventPlace& place)
        : BaseNoteImpl(services, place.track, place.stave, place.tick, 30, place.channel, place.type, place.status, 0,
                       0, 0, 0, 0, MusicObjectLinks{}, false, SharpOrFlat::None, MusicObjectFlags{}),
          m_data(place.data)
    {}

    int GetClassNumber() const override { return 9002; }
    std::string GetTypeName() const override { return "Fake Event"; }
    bool IsPlayable() const override { return true; }
    // The copy constructor gives the clone its own data bytes.
    std::shared_ptr<IUndoable> CloneForUndo() const override { return std::make_shared<FakeMidiEvent>(*this); }
    void EditNote_(const data::EditNoteArgs& /*args*/, const NoteEditTerms& /*terms*/) override {}
    void EditSelected_(const data::EditSelectedArgs* /*args*/, const NoteEditTerms& /*terms*/) override {}

    const std::vector<std::uint8_t>& GetData() const override { return m_data; }
    SymbolIndex GetEventSymbol() const override { return SymbolIndex{}; }
    DisplayObjectType GetEventDisplayType() const override { return DisplayObjectType::MidiEvent; }

private:
    std::vector<std::uint8_t> m_data;
};

} // namespace

std::shared_ptr<IPersistable> AddFakeMidiEvent(const ScoreServices& services, const FakeMidiEventPlace& place)
{
    auto event = std::make_shared<FakeMidiEvent>(services, place);
    // The services hold the song weakly: when it is gone the event is still returned, filed
    // nowhere.
    if (const auto song = services.song.lock()) song->AddToList(event);
    return event;
}

} // namespace qs::test
