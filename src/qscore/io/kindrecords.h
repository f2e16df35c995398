#pragma once

#include "qscore/base/objectkind.h"

namespace qs::io {

// The song file's record of each kind of score object, written and read; the
// kinds' records (ObjectKind::file) name these, and the writer and the reader
// hand each object or record to its kind's. A friend of both, so that the
// records share their helpers (ticks, filters, the stored flags).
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
};

} // namespace qs::io
