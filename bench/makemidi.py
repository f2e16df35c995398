#!/usr/bin/env python3
"""Writes a big Standard MIDI File for timing the import, layout and printing.

    makemidi.py OUT.mid NOTES [TRACKS]

The file is format 1 at 480 ticks a crotchet, in 4/4: a tempo track, then
TRACKS tracks (8 by default) of NOTES notes between them. Each track plays on
its own channel in its own register, with notes of mixed lengths, some chords,
rests and notes held over the bar line, so that the layout meets beams, ties
and rests as in real music. The same arguments always give the same file, and
doubling NOTES doubles the song's length at the same density.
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


def events_to_bytes(events):
    """Events as (tick, order, bytes), written with delta times and an end of track."""
    data = bytearray()
    now = 0
    for tick, _, message in sorted(events, key=lambda e: (e[0], e[1])):
        data += variable_length(tick - now) + message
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


def music_track(number, notes, rng):
    channel = number % 16
    if channel == 9:
        channel = 10
    low = 36 + (number * 7) % 36
    name = f"Part {number + 1}".encode()
    events = [
        (0, 0, b"\xff\x03" + variable_length(len(name)) + name),
        (0, 1, bytes([0xC0 | channel, (number * 5) % 128])),
    ]
    tick = 0
    pitch = low + 12
    made = 0
    while made < notes:
        length = rng.choice(LENGTHS)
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
    return events_to_bytes(events)


def main():
    if len(sys.argv) not in (3, 4):
        sys.stderr.write("usage: makemidi.py OUT.mid NOTES [TRACKS]\n")
        return 2
    out, notes = sys.argv[1], int(sys.argv[2])
    tracks = int(sys.argv[3]) if len(sys.argv) == 4 else 8
    rng = random.Random(25)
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
