#pragma once

#include <memory>

#include "common/musictypes.h"

namespace qs {
class IQSContext;
class IMusicObjectView;
class MusicObjectImpl;
class Note;
} // namespace qs

namespace qs::play {

// The clicks of a play or record run: a down-beat note on the first beat of
// every bar and an up-beat note on the others, handed out in tick order. With
// a count-in the opening stretch of the run, up to the first bar line, is
// clicked several times over, each time a bar later, before the clicks go on.
// A click is one of two notes moved to its tick, so it must be used before
// the next one is asked for.
class Metronome {
public:
    explicit Metronome(IQSContext* context);

    // Reads the settings and makes the two click notes; countInEnabled asks
    // for a count-in (a real-time recording that wants one).
    void Setup(bool countInEnabled);
    // The next click without taking it.
    std::shared_ptr<IMusicObjectView> Peek(Tick from, Tick to);
    // Takes the next click; empty when the run has no more. With to not
    // after from the clicks end at the song's end.
    std::shared_ptr<IMusicObjectView> GetNext(Tick from, Tick to);
    // Lets the notes go; the metronome is set up again before further use.
    void Reset();

private:
    void Start(Tick from, Tick to);
    // The clicks' last tick: to, or the song's end when to does not bound the run.
    [[nodiscard]] Tick LastTick(Tick from, Tick to) const;
    std::shared_ptr<MusicObjectImpl> Click(const std::shared_ptr<Note>& note, Tick tick);
    [[nodiscard]] std::shared_ptr<Note> MakeClick(const char* prefix, int pitch, int velocity, int duration,
                                                  int channel, int patch) const;
    [[nodiscard]] Tick BarStart(Bar bar) const;
    [[nodiscard]] Tick BeatAt(Tick tick) const;

    int m_countInBars{0};
    int m_countInDone{0};
    IQSContext* m_context;
    std::shared_ptr<Note> m_downNote;
    std::shared_ptr<Note> m_upNote;
    std::shared_ptr<IMusicObjectView> m_pending;
    bool m_countInEnabled{false};
    bool m_started{false};
    Bar m_bar{0};
    Tick m_barStart{0};
    Tick m_nextBarStart{0};
    Tick m_beat{0};
    Tick m_cursor{0};
    Tick m_offset{0};
    Tick m_lastTick{0};
};

} // namespace qs::play
