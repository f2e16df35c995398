// Template of a kind's record's source: copy beside widgetrecord.h.

#include "qscore/io/widgetrecord.h"

#include "qscore/io/bytereader.h"
#include "qscore/io/bytewriter.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/recordinput.h"
#include "qscore/objects/widget.h"

namespace qs::io {

void KindRecord<Widget>::Write(QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object)
{
    const auto& widget = static_cast<const Widget&>(object);
    const std::size_t start = writer.BeginEntry(out, object);
    out.S32(widget.GetSize());
    writer.FillEntry(out, start, object);
}

// Check every value read before the object is made: a damaged file gives no
// object, never a bad one.
void KindRecord<Widget>::Read(QS2FileReader& reader, RecordInput& record)
{
    const std::int32_t size = record.payload.S32();
    const std::uint16_t attributes = record.payload.U16();
    if (!Widget::IsValidSize(size)) return;
    auto widget = std::make_shared<Widget>(reader.ObjectServices(), record.tick, size);
    reader.SetStoredFlags(attributes, *widget);
    reader.AddToSong(widget, nullptr);
}

} // namespace qs::io
