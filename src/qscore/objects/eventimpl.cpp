#include "qscore/objects/eventimpl.h"
#include "qscore/base/kindcast.h"

#include <fmt/format.h>

#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/base/pitchtype.h"
#include "qscore/base/rulemarktype.h"
#include "qscore/layout/stave.h"
#include "qscore/song/iundomanager.h"

namespace qs {

namespace {

constexpr NotePitch kNoPitch = -1;
constexpr std::uint8_t kDataBits = 0x7F;
constexpr std::uint8_t kCommandBits = 0xF0;

MusicObjectFlags EventFlags()
{
    MusicObjectFlags flags;
    flags.isVisible = true;
    flags.isPrintable = true;
    flags.isEditable = true;
    return flags;
}

// A channel message carries 7-bit data; only a system-exclusive message may
// hold its closing byte.
EventImpl::Data MessageData(std::uint8_t status, EventImpl::Data data)
{
    if (status != EventImpl::kSystemExclusive) {
        for (auto& byte : data) byte &= kDataBits;
    }
    return data;
}

} // namespace

EventImpl::EventImpl(const ScoreServices& services, const std::shared_ptr<Track>& track,
                     const std::shared_ptr<Stave>& stave, Tick tick, std::uint8_t channel, std::uint8_t status,
                     const Data& data, ObjectType objectType)
    : BaseNoteImpl(services, track, stave, tick, kNoPitch, channel, objectType,
                   static_cast<std::uint8_t>(status & kCommandBits), 0, 0, 0, 0, 0, MusicObjectLinks{}, false,
                   SharpOrFlat::None, EventFlags()),
      m_data(MessageData(m_status, data))
{}

EventImpl::EventImpl(const ScoreServices& services, std::uint8_t status, ObjectType objectType)
    : BaseNoteImpl(services, {}, {}, -1, kNoPitch, kTrackChannel, objectType,
                   static_cast<std::uint8_t>(status & kCommandBits), 0, 0, 0, 0, 0, MusicObjectLinks{}, false,
                   SharpOrFlat::None, EventFlags())
{}

std::uint8_t EventImpl::GetDataByte(std::size_t index) const
{
    return index < m_data.size() ? m_data[index] : std::uint8_t{0};
}

void EventImpl::ApplyEditor(const Data& data)
{
    if (IsTrackLocked()) return;
    const Data bytes = MessageData(m_status, data);
    if (bytes == m_data) return;
    // An editor that opened its own step and took the undo copy in it keeps
    // the bytes in that step, so that one Undo takes back the whole edit;
    // bytes given outside such a step are an operation of their own.
    if (!IsLastOpCount(GetUndoManager()->GetSequence()) && !StartOperation("Edit " + GetTypeName())) return;
    BuildUndoObject();
    m_data = bytes;
    NotifyRefresh();
}

// Every byte, in decimal and separated by blanks, under the one key.

PitchType EventImpl::GetGroup() const { return PitchType::NotConverted; }

void EventImpl::BuildUndoObject() { SaveUndoCopy(kSongLockFailure, UndoCheckOrder::SongFirst); }

DisplayObjectType EventImpl::GetDisplayObjectType() const { return DisplayObjectType::MidiEvent; }

void EventImpl::EditNote_(const data::EditNoteArgs&, const NoteEditTerms&) {}

void EventImpl::EditSelected_(const data::EditSelectedArgs*, const NoteEditTerms&) {}

void EventImpl::SetPitch(NotePitch) {}

bool EventImpl::IsPlayable() const { return true; }

void EventImpl::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, CastByKind<const EventImpl>(saved.get()) != nullptr, "unable to lock song.");
}

void EventImpl::CopyFrom(const IPersistable& other)
{
    BaseNoteImpl::CopyFrom(other);
    if (const auto* source = CastByKind<const EventImpl>(&other)) m_data = source->m_data;
}

} // namespace qs
