#!/usr/bin/env python3
"""Writes a big Standard MIDI File for timing the import, layout and printing.

    makemidi.py [--real | --chords | --sparse [--spanning N] [--stray KIND]] [--seed N] OUT.mid NOTES [TRACKS]

The file is format 1 at 480 ticks a crotchet, in 4/4: a tempo track, then
TRACKS tracks (8 by default) of NOTES notes between them. Each track plays on
its own channel in its own register, with notes of mixed lengths, some chords,
rests and notes held over the bar line, so that the layout meets beams, ties
and rests as in real music. The same arguments always give the same file, and
doubling NOTES doubles the song's length at the same density.

--real writes the file as sequencers and players write them, so that the
import meets what real files carry: a tempo change on every beat, time and
key signature changes, markers and texts in the tempo track; on every track
controller streams (sustain pedal, volume, modulation and pitch bend),
program changes, lyrics on the first track, and messages in running status
(note-offs as note-ons of velocity 0); a drum track on channel 10; notes of
no length and notes left sounding at the end. --seed N (default 25) picks
another file of the same kind; the same arguments always give the same file.

--chords writes each track as three-note chords on every quaver, each held a
quaver: the densest common texture, every note in a chord.

--sparse writes the file as a stray event leaves it: at 96 ticks a crotchet,
the NOTES notes, then on the first track one short note some 14,500 bars
after the last of them, and nothing between. A song imported from it is
almost all empty bars. --spanning N puts the stray note on each of the first
N tracks instead (1 by default), so that N staves span the empty bars.
--stray KIND makes the stray event another than a short note: a controller,
bend, pressure, program, sysex, text, marker, lyric, a noteoff with no note
before it, a tempo, timesig or keysig change, or held: a note from the end of
the track's music held up to the far tick.
"""

import random
import struct
import sys

DIVISION = 480
# Lengths in ticks, weighted towards quavers and crotchets as in most music.
LENGTHS = [120, 240, 240, 240, 480, 480, 480, 720, 960, 1920]


def variable_length(value):
    """A MIDI variable-length quantity."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def chunk(kind, data):
    return kind + struct.pack(">I", len(data)) + data


def events_to_bytes(events, running_status=False):
    """Events as (tick, order, bytes), written with delta times and an end of track.

    With running_status a channel message that repeats the status of the one
    before leaves its status byte out; a meta or system exclusive event ends
    the run, as the file format has it."""
    data = bytearray()
    now = 0
    status = None
    for tick, _, message in sorted(events, key=lambda e: (e[0], e[1])):
        data += variable_length(tick - now)
        if message[0] >= 0xF0:
            status = None
            data += message
        elif running_status and message[0] == status:
            data += message[1:]
        else:
            status = message[0]
            data += message
        now = tick
    data += variable_length(0) + b"\xff\x2f\x00"
    return bytes(data)


def tempo_track():
    events = [
        (0, 0, b"\xff\x03\x05Tempo"),
        (0, 1, b"\xff\x58\x04\x04\x02\x18\x08"),
        (0, 2, b"\xff\x51\x03" + struct.pack(">I", 500000)[1:]),
    ]
    return events_to_bytes(events)


def part_of(number):
    """A track's channel (never the drums' 10), lowest key and name."""
    channel = number % 16
    if channel == 9:
        channel = 10
    return channel, 36 + (number * 7) % 36, f"Part {number + 1}".encode()


def stray_events(kind, tick, end, channel, low, division):
    """The stray event of KIND at TICK on a track whose music ends at END."""
    def at(message):
        return [(tick, 3, message)]
    kinds = {
        "note": lambda: at(bytes([0x90 | channel, low, 64])) + [(tick + division // 4, 2, bytes([0x80 | channel, low, 0]))],
        "held": lambda: [(end, 3, bytes([0x90 | channel, low, 64])), (tick, 2, bytes([0x80 | channel, low, 0]))],
        "controller": lambda: at(bytes([0xB0 | channel, 64, 0])),
        "bend": lambda: at(bytes([0xE0 | channel, 0, 64])),
        "pressure": lambda: at(bytes([0xD0 | channel, 5])),
        "program": lambda: at(bytes([0xC0 | channel, 5])),
        "sysex": lambda: at(b"\xf0\x05\x7e\x7f\x09\x01\xf7"),
        "text": lambda: at(meta(0x01, b"end")),
        "marker": lambda: at(meta(0x06, b"End")),
        "lyric": lambda: at(meta(0x05, b"la")),
        "noteoff": lambda: at(bytes([0x80 | channel, low, 0])),
        "tempo": lambda: at(tempo_bytes(100)),
        "timesig": lambda: at(meta(0x58, bytes([3, 2, 24, 8]))),
        "keysig": lambda: at(meta(0x59, bytes([2, 0]))),
    }
    return kinds[kind]()


STRAY_KINDS = ("note", "held", "controller", "bend", "pressure", "program", "sysex", "text", "marker", "lyric",
               "noteoff", "tempo", "timesig", "keysig")


def music_track(number, notes, rng, division=DIVISION, stray=None, stray_kind="note"):
    """A track of NOTES notes; STRAY, when given, is the tick of one more
    event far after them, a short note unless STRAY_KIND says otherwise."""
    channel, low, name = part_of(number)
    events = [
        (0, 0, b"\xff\x03" + variable_length(len(name)) + name),
        (0, 1, bytes([0xC0 | channel, (number * 5) % 128])),
    ]
    tick = 0
    pitch = low + 12
    made = 0
    while made < notes:
        length = rng.choice(LENGTHS) * division // DIVISION
        if rng.random() < 0.08:
            tick += length  # a rest
            continue
        chord = 1 if rng.random() < 0.8 else min(3, notes - made)
        pitch = max(low, min(low + 24, pitch + rng.randint(-4, 4)))
        for voice in range(chord):
            key = min(127, pitch + voice * 4)
            velocity = 60 + rng.randint(0, 40)
            events.append((tick, 3, bytes([0x90 | channel, key, velocity])))
            # A little shorter than written, as a player plays it.
            events.append((tick + length - length // 8, 2, bytes([0x80 | channel, key, 0])))
        made += chord
        tick += length
    if stray is not None:
        events += stray_events(stray_kind, stray, tick, channel, low, division)
    return events_to_bytes(events)


def meta(kind, payload):
    return bytes([0xFF, kind]) + variable_length(len(payload)) + payload


def tempo_bytes(bpm):
    return meta(0x51, struct.pack(">I", round(60_000_000 / bpm))[1:])


# Bars of the real-like song's time signatures, as (numerator, denominator power):
# mostly 4/4, with stretches of 3/4 and 6/8 as songs change metre.
METRES = [(4, 2)] * 6 + [(3, 2), (6, 3)]


def real_tempo_track(end, rng):
    """Tempo track of a played-in song: a tempo on every beat drifting around
    a base, a metre or key change every few bars, markers and texts."""
    events = [
        (0, 0, meta(0x03, b"Real song; A. Composer")),
        (0, 1, meta(0x02, b"(c) nobody")),
        (0, 2, meta(0x01, b"made by makemidi.py --real")),
    ]
    tick, bar, beat_length = 0, 0, DIVISION
    bpm = 100.0
    sharps = 0
    while tick < end:
        if bar % 8 == 0:
            numerator, power = rng.choice(METRES)
            events.append((tick, 3, meta(0x58, bytes([numerator, power, 24, 8]))))
            events.append((tick, 5, meta(0x06, f"Section {bar // 8 + 1}".encode())))
            beat_length = DIVISION * 4 >> power
            bar_length = beat_length * numerator
        if bar % 16 == 0:
            sharps = max(-6, min(6, sharps + rng.choice([-1, 1])))
            events.append((tick, 4, meta(0x59, bytes([sharps & 0xFF, rng.choice([0, 1])]))))
        if bar % 4 == 2:
            events.append((tick, 6, meta(0x07, b"cue")))
        for beat in range(bar_length // beat_length):
            bpm = max(60.0, min(160.0, bpm + rng.uniform(-3, 3)))
            events.append((tick + beat * beat_length, 7, tempo_bytes(bpm)))
        tick += bar_length
        bar += 1
    return events_to_bytes(events)


def controller_stream(channel, start, length, rng):
    """What a played note brings with it on a track: pitch bend moving through
    the note, modulation and now and then a volume change."""
    events = []
    if rng.random() < 0.3:
        steps = 4
        for step in range(steps + 1):
            bend = 8192 + int(1500 * (1 if step % 2 else -1) * rng.random()) if step < steps else 8192
            events.append((start + length * step // steps, 1, bytes([0xE0 | channel, bend & 0x7F, bend >> 7])))
    if rng.random() < 0.2:
        events.append((start, 1, bytes([0xB0 | channel, 1, rng.randint(0, 127)])))
    if rng.random() < 0.05:
        events.append((start, 1, bytes([0xB0 | channel, 7, rng.randint(60, 120)])))
    return events


def real_music_track(number, notes, rng):
    """A played-in track: as music_track, with pedal, controllers, program
    changes, lyrics on the first track, zero-length notes and a held note
    left on at the end; in running status, note-offs as velocity-0 note-ons."""
    channel, low, name = part_of(number)
    events = [
        (0, 0, meta(0x03, name)),
        (0, 0, meta(0x04, b"Piano")),
        (0, 1, bytes([0xC0 | channel, (number * 5) % 128])),
        (0, 1, bytes([0xB0 | channel, 7, 100])),
        (0, 1, bytes([0xB0 | channel, 10, 64])),
    ]
    tick, pitch, made, bar = 0, low + 12, 0, -1
    while made < notes:
        if tick // (DIVISION * 4) != bar:
            bar = tick // (DIVISION * 4)
            # Pedal down and up again every bar; a new sound now and then.
            events.append((tick, 1, bytes([0xB0 | channel, 64, 0])))
            events.append((tick + 10, 1, bytes([0xB0 | channel, 64, 127])))
            if bar % 32 == 31:
                events.append((tick, 1, bytes([0xC0 | channel, rng.randint(0, 127)])))
        length = rng.choice(LENGTHS)
        if rng.random() < 0.08:
            tick += length
            continue
        chord = 1 if rng.random() < 0.8 else min(3, notes - made)
        pitch = max(low, min(low + 24, pitch + rng.randint(-4, 4)))
        zero = rng.random() < 0.01
        for voice in range(chord):
            key = min(127, pitch + voice * 4)
            events.append((tick, 3, bytes([0x90 | channel, key, 60 + rng.randint(0, 40)])))
            off = tick if zero else tick + length - length // 8
            events.append((off, 2 if not zero else 4, bytes([0x90 | channel, key, 0])))
        if number == 0 and rng.random() < 0.5:
            events.append((tick, 0, meta(0x05, rng.choice([b"la", b"di", b"da", b"oh", b"yeah"]))))
        events += controller_stream(channel, tick, length, rng)
        made += chord
        tick += length
    # The player's last note is never let go.
    events.append((tick, 3, bytes([0x90 | channel, low, 80])))
    events.append((tick + DIVISION, 1, bytes([0xB0 | channel, 64, 0])))
    return events_to_bytes(events, running_status=True), tick + DIVISION


def real_drum_track(end, rng):
    """Drums on channel 10: kick, snare and hats of no real length."""
    events = [(0, 0, meta(0x03, b"Drums"))]
    for tick in range(0, end, DIVISION // 2):
        events.append((tick, 3, bytes([0x99, 42, 70 + rng.randint(0, 30)])))
        events.append((tick + 30, 2, bytes([0x99, 42, 0])))
        if tick % DIVISION == 0:
            drum = 36 if tick % (DIVISION * 2) == 0 else 38
            events.append((tick, 3, bytes([0x99, drum, 100])))
            events.append((tick + 60, 2, bytes([0x99, drum, 0])))
    return events_to_bytes(events, running_status=True)


def real_chunks(notes, tracks, rng):
    drums = max(1, tracks // 8)
    melodic = max(1, tracks - drums)
    musics, end = [], 0
    for number in range(melodic):
        share = notes // melodic + (1 if number < notes % melodic else 0)
        data, last = real_music_track(number, share, rng)
        musics.append(data)
        end = max(end, last)
    chunks = [chunk(b"MThd", struct.pack(">HHH", 1, melodic + drums + 1, DIVISION))]
    chunks.append(chunk(b"MTrk", real_tempo_track(end, rng)))
    chunks += [chunk(b"MTrk", data) for data in musics]
    chunks += [chunk(b"MTrk", real_drum_track(end, rng)) for _ in range(drums)]
    return chunks


SPARSE_DIVISION = 96
# Where the stray note lies: some 14,500 bars of 4/4 in.
SPARSE_STRAY_TICK = 5_565_762


def sparse_chunks(notes, tracks, rng, spanning=1, stray_kind="note"):
    chunks = [chunk(b"MThd", struct.pack(">HHH", 1, tracks + 1, SPARSE_DIVISION)), chunk(b"MTrk", tempo_track())]
    for number in range(tracks):
        share = notes // tracks + (1 if number < notes % tracks else 0)
        stray = SPARSE_STRAY_TICK if number < spanning else None
        chunks.append(chunk(b"MTrk", music_track(number, share, rng, SPARSE_DIVISION, stray, stray_kind)))
    return chunks


def chord_chunks(notes, tracks):
    """Each track three-note chords on every quaver, each held a quaver."""
    chunks = [chunk(b"MThd", struct.pack(">HHH", 1, tracks + 1, DIVISION)), chunk(b"MTrk", tempo_track())]
    quaver = DIVISION // 2
    for number in range(tracks):
        channel, low, name = part_of(number)
        share = notes // tracks // 3
        events = [(0, 0, meta(0x03, name))]
        for place in range(share):
            tick = place * quaver
            root = low + (place // 8) % 5
            for key in (root, root + 4, root + 7):
                events.append((tick, 3, bytes([0x90 | channel, key, 80])))
                events.append((tick + quaver, 2, bytes([0x80 | channel, key, 0])))
        chunks.append(chunk(b"MTrk", events_to_bytes(events)))
    return chunks


def main():
    args = sys.argv[1:]
    chords = "--chords" in args
    if chords:
        args.remove("--chords")
    real = "--real" in args
    if real:
        args.remove("--real")
    sparse = "--sparse" in args
    if sparse:
        args.remove("--sparse")
    spanning = 1
    if "--spanning" in args:
        at = args.index("--spanning")
        spanning = int(args[at + 1])
        del args[at : at + 2]
    stray_kind = "note"
    if "--stray" in args:
        at = args.index("--stray")
        stray_kind = args[at + 1]
        del args[at : at + 2]
        if stray_kind not in STRAY_KINDS:
            sys.stderr.write(f"makemidi.py: no stray event of kind {stray_kind}; one of {', '.join(STRAY_KINDS)}\n")
            return 2
    seed = 25
    if "--seed" in args:
        at = args.index("--seed")
        seed = int(args[at + 1])
        del args[at : at + 2]
    if len(args) not in (2, 3):
        sys.stderr.write(
            "usage: makemidi.py [--real | --chords | --sparse [--spanning N] [--stray KIND]] [--seed N] OUT.mid NOTES [TRACKS]\n"
        )
        return 2
    out, notes = args[0], int(args[1])
    tracks = int(args[2]) if len(args) == 3 else 8
    rng = random.Random(seed)
    if chords:
        chunks = chord_chunks(notes, tracks)
    elif real:
        chunks = real_chunks(notes, tracks, rng)
    elif sparse:
        chunks = sparse_chunks(notes, tracks, rng, spanning, stray_kind)
    else:
        chunks = [chunk(b"MThd", struct.pack(">HHH", 1, tracks + 1, DIVISION)), chunk(b"MTrk", tempo_track())]
        for number in range(tracks):
            share = notes // tracks + (1 if number < notes % tracks else 0)
            chunks.append(chunk(b"MTrk", music_track(number, share, rng)))
    with open(out, "wb") as file:
        for part in chunks:
            file.write(part)
    return 0


if __name__ == "__main__":
    sys.exit(main())
