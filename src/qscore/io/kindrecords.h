#pragma once

#include "qscore/base/objectkind.h"

namespace qs::io {

// The record of a kind whose record stands in a file of its own, as a new kind
// adds it (docs/templates/widgetrecord.h): a specialisation for the kind's
// class, whose functions may use the writer's and the reader's helpers as
// KindRecords' do.
template <class Kind>
struct KindRecord;

// The song file's record of each kind of score object, written and read; the
// kinds' records (ObjectKind::file) name these, and the writer and the reader
// hand each object or record to its kind's. A friend of both, so that the
// records share their helpers (ticks, filters, links, the stored flags).
class KindRecords {
public:
    // Entries of the tempo list: the kinds of the global list.
    static const KindFileRecord kTimeSig;
    static const KindFileRecord kTempo;
    static const KindFileRecord kPad;
    static const KindFileRecord kEndOfSong;
    static const KindFileRecord kRepeatStart;
    static const KindFileRecord kRepeatEnd;
    static const KindFileRecord kDoubleBar;
    static const KindFileRecord kScaleRegion;

    // Records of a track's list and of the extras list.
    static const KindFileRecord kNote;
    static const KindFileRecord kOrnament;
    static const KindFileRecord kBeam;
    // A tie, slur or tuplet.
    static const KindFileRecord kConnector;
    static const KindFileRecord kLyric;
    static const KindFileRecord kText;
    static const KindFileRecord kSymbol;
    static const KindFileRecord kGuitarTab;
    // A controller, channel pressure, pitch wheel or system exclusive.
    static const KindFileRecord kEvent;
    static const KindFileRecord kChannelPressure;
    static const KindFileRecord kPitchWheel;
    static const KindFileRecord kSysEx;
    // A region of a stave, numbered or not.
    static const KindFileRecord kRegion;

    // Sub-records of a stave's record, read by their tags with the stave.
    static const KindFileRecord kKeySig;
    static const KindFileRecord kClef;

private:
    // A tempo-list entry of an object of Kind: its kind and tick, the fields
    // written by fields, the rest filled with its attribute word.
    template <class Kind, class Fields>
    static void WriteEntry(QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object, Fields fields);
    static void WriteTimeSig(QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object);
    static void WriteTempo(QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object);
    static void WritePad(QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object);
    static void WriteEndOfSong(QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object);
    // A repeat's start or end, or a double bar: no field of its own.
    static void WriteBar(QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object);
    static void WriteScaleRegion(QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object);

    static void ReadTimeSig(QS2FileReader& reader, RecordInput& record);
    static void ReadTempo(QS2FileReader& reader, RecordInput& record);
    static void ReadPad(QS2FileReader& reader, RecordInput& record);
    static void ReadEndOfSong(QS2FileReader& reader, RecordInput& record);
    template <class Bar>
    static void ReadBar(QS2FileReader& reader, RecordInput& record);
    static void ReadScaleRegion(QS2FileReader& reader, RecordInput& record);
    static void WriteMidiEvent(QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object);
    // A bar mark or end mark that an older file kept in a track's list.
    static void ReadBarFromTrack(QS2FileReader& reader, RecordInput& record);
};

} // namespace qs::io
