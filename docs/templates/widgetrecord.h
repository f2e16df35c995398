#pragma once

// Template of a kind's record in the song file: copy to
// src/qscore/io/<kind>record.h and replace Widget. The kind's entry names
// io::KindRecord<Widget>::kFile. A kind of the global list (GetListType
// kGlobalList, as the template's) is an entry of the tempo list: 20 bytes,
// its code and tick first (BeginEntry), its fields, the rest filled with its
// attribute word (FillEntry); the reader is handed the entry's body after
// the tick. A kind of a track's list writes a record with its code first;
// see io/kindrecordstracks.cpp. A new record asks for the song format's
// revision rules (io/songformat.h).

#include "qscore/io/kindrecords.h"

namespace qs {
class Widget;
}

namespace qs::io {

template <>
struct KindRecord<Widget> {
    static void Write(QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object);
    static void Read(QS2FileReader& reader, RecordInput& record);
    static constexpr KindFileRecord kFile{&Write, &Read};
};

} // namespace qs::io
