#include "qscore/objects/notebuilder.h"

#include <algorithm>

#include "qscore/context/iqscontext.h"
#include "qscore/objects/note.h"

namespace qs {

std::unique_ptr<NoteBuilder> NoteBuilder::Create(IQSContext* context, const std::shared_ptr<ISong>& song,
                                                 const TrackVector& tracks, const StaveVector& staves,
                                                 NotePitch lowestPitch, NotePitch highestPitch)
{
    if (context == nullptr || !song || tracks.empty() || staves.size() != tracks.size()) {
        return nullptr;
    }
    return std::make_unique<NoteBuilder>(context, song, tracks, staves, lowestPitch, highestPitch);
}

NoteBuilder::NoteBuilder(IQSContext* context, std::shared_ptr<ISong> song, TrackVector tracks, StaveVector staves,
                         NotePitch lowestPitch, NotePitch highestPitch)
    : m_context(context),
      m_song(std::move(song)),
      m_tracks(std::move(tracks)),
      m_staves(std::move(staves)),
      m_lowestPitch(lowestPitch),
      m_highestPitch(highestPitch)
{
}

std::pair<NoteBuilder::Result, std::shared_ptr<Note>> NoteBuilder::AddNoteEvent(const NoteEvent& event,
                                                                                unsigned& noteCount)
{
    const bool isEnd = event.statusKind == 0x80 || event.velocity == 0;
    auto& queue = m_pending[KeyOf(event.channel, event.key)];
    if (isEnd) {
        if (queue.empty()) {
            return {Result::Pending, nullptr};
        }
        auto note = Finish(queue.front(), event.tick);
        queue.erase(queue.begin());
        --m_pendingCount;
        if (!note) {
            return {Result::Pending, nullptr};
        }
        ++noteCount;
        return {Result::Made, note};
    }
    if (event.pitch < m_lowestPitch || event.pitch > m_highestPitch || event.trackIndex >= m_tracks.size()) {
        return {Result::OutOfRange, nullptr};
    }
    queue.push_back({event, {}});
    ++m_pendingCount;
    return {Result::Pending, nullptr};
}

void NoteBuilder::AddAfterTouch(Tick tick, MidiPitch key, int channel, int pressure)
{
    const auto found = m_pending.find(KeyOf(channel, key));
    if (found == m_pending.end() || found->second.empty()) {
        return;
    }
    Pending& pending = found->second.back();
    pending.afterTouch.push_back({tick - pending.start.tick, pressure});
}

std::shared_ptr<Note> NoteBuilder::Finish(Pending& pending, Tick endTick) const
{
    const NoteEvent& start = pending.start;
    const Tick duration = std::max<Tick>(0, endTick - start.tick);
    return std::make_shared<Note>(m_context, m_song, m_context->GetNotifier(), m_context->GetUndoManager(),
                                  m_tracks[start.trackIndex], m_staves[start.trackIndex], start.tick, start.pitch,
                                  duration, static_cast<std::uint16_t>(start.velocity), start.patch,
                                  static_cast<std::uint8_t>(start.channel), Note::Connectors{}, 0, nullptr,
                                  Note::Appearance{}, pending.afterTouch, 0, 0, 0, 0, 0, false, start.accidental,
                                  MusicObjectFlags{});
}

} // namespace qs
