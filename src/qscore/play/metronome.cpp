/*
 * Produces a run's clicks one at a time by stepping a cursor through the song beat by beat and
 * moving one of two prepared notes to each place. Setup makes the notes, the first Peek or GetNext
 * fixes the range through Start, and Reset ends the run. Only Reset clears m_started, so it has to
 * come between two runs, or the second goes on from the first one's cursor. m_cursor stays in song
 * ticks, while m_offset carries the shift of the count-in.
 */
#include "qscore/play/metronome.h"

#include <algorithm>
#include <string>

#include "qscore/context/controlflags.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/objects/musicobjectlinks.h"
#include "qscore/objects/note.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"

namespace qs::play {

Metronome::Metronome(IQSContext* context) : m_context(context) {}

void Metronome::Setup(bool countInEnabled)
{
    const auto config = m_context->Services().GetConfig();
    m_countInEnabled = countInEnabled;
    // A count-in needs both countInEnabled and a setting above 0; with the fallback of 0 the
    // clicks run straight through.
    m_countInBars = config->GetInt("Metronome.CountIn", 0);
    m_countInDone = 0;
    m_offset = 0;
    m_downNote = MakeClick("Metronome.Down", 50, 60, 10, 0, 0);
    m_upNote = MakeClick("Metronome.Up", 60, 40, 5, 0, 0);
    m_pending.reset();
}

// The numbers passed in are fallbacks for settings named prefix plus name, such as
// "Metronome.DownPitch". Velocity, patch and channel are clamped to their MIDI ranges, so a
// channel of 16 becomes 15; the pitch is not, and MakeNoteMessages leaves out a key outside 0 to
// 127.
std::shared_ptr<Note> Metronome::MakeClick(const char* prefix, int pitch, int velocity, int duration, int channel,
                                           int patch) const
{
    const auto config = m_context->Services().GetConfig();
    const auto setting = [&](const char* name, int fallback) {
        return config->GetInt(std::string(prefix) + name, fallback);
    };
    // A click belongs to no track, so its pitch is played as the MIDI key.
    return std::make_shared<Note>(
        ScoreServices{SongOf(*m_context), m_context->Services().GetNotifier(), UndoManagerOf(*m_context),
                      &m_context->Services().GetControlFlagsStore(), m_context->Services().GetScoreSettings()},
        std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, 0, setting("Pitch", pitch),
        std::max(0, setting("Duration", duration)),
        static_cast<std::uint16_t>(std::clamp(setting("Velocity", velocity), 0, 127)),
        static_cast<std::uint16_t>(std::clamp(setting("Patch", patch), 0, 127)),
        static_cast<std::uint8_t>(std::clamp(setting("Channel", channel), 0, 15)), 0, Note::Appearance{},
        std::vector<AfterTouch>{}, 0, 0, 0, 0, MusicObjectLinks{}, 0, false, SharpOrFlat::None, MusicObjectFlags{});
}

void Metronome::Reset()
{
    m_started = false;
    m_pending.reset();
    m_downNote.reset();
    m_upNote.reset();
}

Tick Metronome::BarStart(Bar bar) const
{
    const auto flags = m_context->Services().GetControlFlags();
    return BarToTick(SongOf(*m_context)->GetGlobalList(), bar, m_context->EditSettings().GetCrotchetDuration(),
                     flags->defaultNumerator, flags->defaultDenominator);
}

Tick Metronome::BeatAt(Tick tick) const
{
    return TicksPerBeatAt(SongOf(*m_context)->GetGlobalList(), tick, m_context->EditSettings().GetCrotchetDuration(),
                          m_context->Services().GetControlFlags()->defaultDenominator);
}

void Metronome::Start(Tick from, Tick to)
{
    const auto flags = m_context->Services().GetControlFlags();
    m_started = true;
    m_countInDone = 0;
    m_offset = 0;
    // The cursor steps by whole beats from here, so from has to lie on a beat for the cursor to
    // land exactly on the bar lines.
    m_cursor = from;
    m_bar = TickToBar(SongOf(*m_context)->GetGlobalList(), m_cursor, m_context->EditSettings().GetCrotchetDuration(),
                      flags->defaultNumerator, flags->defaultDenominator);
    m_barStart = BarStart(m_bar);
    m_nextBarStart = BarStart(m_bar + 1);
    m_beat = BeatAt(m_cursor);
    // Once per run: the song's end is a walk of the song.
    m_lastTick = LastTick(from, to);
    m_pending.reset();
}

Tick Metronome::LastTick(Tick from, Tick to) const
{
    if (to > from) {
        return to;
    }
    // Without an end the clicks would never stop: they go on to the song's end.
    const auto song = SongOf(*m_context);
    return song ? song->GetSongEnd() : from;
}

std::shared_ptr<MusicObjectImpl> Metronome::Click(const std::shared_ptr<Note>& note, Tick tick)
{
    // Moved directly: a click is no object of the song, so there is nothing
    // to refile, undo or announce.
    note->MoveIntoSong(note->GetSong(), tick, nullptr, nullptr);
    return note;
}

std::shared_ptr<IMusicObjectView> Metronome::GetNext(Tick from, Tick to)
{
    if (!m_started) {
        Start(from, to);
    }
    // The cursor already moved on when this click was peeked, so it is only handed over, and
    // emptying m_pending keeps it from being given twice.
    if (m_pending) {
        return std::exchange(m_pending, nullptr);
    }
    // The limit is compared with the unshifted cursor, so a count-in takes nothing off the end of
    // the run; a click exactly on m_lastTick is still given.
    if (!m_downNote || !m_upNote || m_cursor > m_lastTick) {
        return nullptr;
    }
    // The bar fields roll over one beat late: with 1920-tick bars and a beat of 480, the cursor at
    // 1920 gives the down click and moves to 2400, and the next call makes 1920 the new
    // m_barStart.
    if (m_cursor == m_nextBarStart) {
        auto click = Click(m_downNote, m_cursor + m_offset);
        if (m_countInEnabled && m_countInDone < m_countInBars) {
            // The bar fields stay as they are, so the same stretch is walked again; only m_offset
            // grows, by 1920 a round for a 1920-tick bar.
            m_cursor = from;
            m_offset += m_nextBarStart - m_barStart;
            ++m_countInDone;
        } else {
            m_cursor += m_beat;
        }
        return click;
    }
    if (m_cursor > m_nextBarStart) {
        m_barStart = m_nextBarStart;
        ++m_bar;
        m_nextBarStart = BarStart(m_bar + 1);
        // The new bar may stand under another time signature, so the beat length is read again.
        m_beat = BeatAt(m_cursor);
        auto click = Click(m_upNote, m_cursor + m_offset);
        m_cursor += m_beat;
        return click;
    }
    auto click = Click(m_cursor == m_barStart ? m_downNote : m_upNote, m_cursor + m_offset);
    m_cursor += m_beat;
    return click;
}

std::shared_ptr<IMusicObjectView> Metronome::Peek(Tick from, Tick to)
{
    if (!m_pending) {
        m_pending = GetNext(from, to);
    }
    return m_pending;
}

} // namespace qs::play
