// The MIDI event and system-exclusive records of the binary song writer.
#include <fmt/format.h>

#include "common/logger.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/filter.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/io/bytewriter.h"
#include "qscore/io/filteradmits.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/layout/stave.h"
#include "qscore/objects/eventimpl.h"
#include "qscore/song/songbars.h"

namespace qs::io {
namespace sf = songformat;

namespace {

constexpr std::uint16_t kMaxSysExLength = 0xFFFF;

// Where the user finds the tick: its bar and beat as the status bar counts
// them, and the ticks into the beat when it stands between beats.
std::string PlaceText(const ISong& song, const IQSContext* context, Tick tick)
{
    const auto flags = context != nullptr ? context->Services().GetControlFlags() : nullptr;
    const BarBeatTick place = SongBars(song, flags ? *flags : ControlFlags{}).ToBarBeatTick(tick);
    const std::string barAndBeat = fmt::format("bar {}, beat {}", place.bar + 1, place.beat + 1);
    return place.tick == 0 ? barAndBeat : fmt::format("{}, {} ticks after it", barAndBeat, place.tick);
}

} // namespace

void QS2FileWriter::SaveMidiEvent(ByteWriter& out, const EventImpl& event)
{
    switch (event.GetObjectType()) {
    case ObjectType::Event:
        SaveControlChange(out, event);
        return;
    case ObjectType::ChannelPressure:
        SaveChannelPressure(out, event);
        return;
    case ObjectType::PitchWheel:
        SavePitchWheel(out, event);
        return;
    case ObjectType::SysEx:
        SaveSysEx(out, event);
        return;
    default:
        return;
    }
}

void QS2FileWriter::SaveControlChange(ByteWriter& out, const EventImpl& event) const
{
    if (event.GetData().empty() || !FilterAdmits::ControlChange(m_filter, event.GetDataByte(0))) return;
    WriteChannelEventRecord(out, event, 2);
}

void QS2FileWriter::SaveChannelPressure(ByteWriter& out, const EventImpl& event) const
{
    if (event.GetData().empty() || !FilterAdmits::ChannelEvent(m_filter, Filter::ChannelPressure)) return;
    WriteChannelEventRecord(out, event, 1);
}

void QS2FileWriter::SavePitchWheel(ByteWriter& out, const EventImpl& event) const
{
    if (event.GetData().empty() || !FilterAdmits::ChannelEvent(m_filter, Filter::PitchBend)) return;
    WriteChannelEventRecord(out, event, 2);
}

// Type, tick, stave, channel and the data bytes the kind uses, in a
// zero-filled record of the fixed size. The stave's number is stored, not 0,
// so that an event placed on a lower stave comes back on it; files that hold
// 0 still read onto the first stave.
void QS2FileWriter::WriteEventRecordStart(ByteWriter& out, const EventImpl& event) const
{
    out.U16(static_cast<unsigned>(event.GetObjectType()));
    WriteTick(out, event.GetTick());
    const auto stave = event.GetStave();
    out.U16(stave ? static_cast<unsigned>(stave->GetNumber()) : 0);
    out.U16(event.GetChannel());
}

void QS2FileWriter::WriteChannelEventRecord(ByteWriter& out, const EventImpl& event, std::size_t dataCount) const
{
    const std::size_t start = out.Size();
    WriteEventRecordStart(out, event);
    for (std::size_t i = 0; i < dataCount; ++i) out.U16(event.GetDataByte(i));
    out.PadTo(start + sf::kFixedRecordSize);
}

void QS2FileWriter::SaveSysEx(ByteWriter& out, const EventImpl& event) const
{
    if (!FilterAdmits::Flag(m_filter, Filter::SystemExclusive)) return;
    const auto& data = event.GetData();
    // The length word holds 16 bits: a longer message cut to fit would lose
    // its end and its closing F7, so the song is not saved at all.
    if (data.size() > kMaxSysExLength) {
        Refuse(fmt::format("it holds a system-exclusive message of {} bytes at {}, longer than the {} bytes a "
                           "song file keeps",
                           data.size(), PlaceText(*m_song, m_context, event.GetTick()), kMaxSysExLength));
        return;
    }
    const std::size_t length = data.size();
    const std::size_t start = out.Size();
    WriteEventRecordStart(out, event);
    out.U16(static_cast<unsigned>(length));
    out.PadTo(start + sf::kFixedRecordSize);
    if (length == 0) {
        QS_LOG(error) << "found zero length sysex while writing file";
        return;
    }
    out.Bytes({data.data(), length});
}

} // namespace qs::io
