/*
 * Writes and reads the blocks that define a symbol or a guitar tab, with a length byte before each
 * text. Fields have no tags, so each reader must take them in its writer's order and, for symbols,
 * with the same revision. A reader gives back a whole definition or none: a bad length, a bad row
 * count or a block that ends early yields nullopt.
 */
#include "qscore/io/definitionblocks.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "common/utf8cut.h"
#include "qscore/io/bytereader.h"
#include "qscore/io/bytewriter.h"

namespace qs::io::definitionblocks {

namespace {

// The slots of the point size and x offset grew from 2 to 4 bytes.
constexpr int kWideSlotRevision = 75;

std::size_t SlotSize(int revision) { return revision >= kWideSlotRevision ? 4 : 2; }

void WriteShortText(ByteWriter& out, std::string_view text)
{
    // ReadLength takes the length byte as signed, so kMaxBlockText must not go over 127, or a long
    // text would read back as a negative length.
    const std::string_view cut = CutUtf8(text, kMaxBlockText);
    out.U8(static_cast<unsigned>(cut.size()));
    out.Bytes({reinterpret_cast<const std::uint8_t*>(cut.data()), cut.size()});
}

// A length byte read as signed; empty when it is negative or runs past the block.
std::optional<std::size_t> ReadLength(ByteReader& in)
{
    // From 0x80 up the byte is negative, so 0x80 reads as -128 and is refused; 0x7F, or 127, is
    // the longest length.
    const auto length = static_cast<std::int8_t>(in.U8());
    if (in.Failed() || length < 0 || static_cast<std::size_t>(length) > in.Remaining()) return std::nullopt;
    return static_cast<std::size_t>(length);
}

std::optional<std::string> ReadShortText(ByteReader& in)
{
    const auto length = ReadLength(in);
    if (!length) return std::nullopt;
    const auto bytes = in.Take(*length);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The low byte of a slot, read as signed.
int ReadSlot(ByteReader& in, std::size_t size)
{
    const auto bytes = in.Take(size);
    // The rest of the slot is taken but not looked at: FD 00 00 00 gives -3. A slot that yields no
    // bytes gives 0.
    return bytes.empty() ? 0 : static_cast<std::int8_t>(bytes[0]);
}

void WriteSlot(ByteWriter& out, int value, std::size_t size)
{
    // Keeps only -128 to 127, the range ReadSlot gives back; -3 is stored as 0xFD with zeros up to
    // the slot's size.
    out.U8(static_cast<unsigned>(value) & 0xFF);
    out.Zeros(size - 1);
}

std::optional<std::array<char, GuitarTabDefinition::kFieldSize>> ReadField(ByteReader& in)
{
    const auto length = ReadLength(in);
    if (!length) return std::nullopt;
    const auto bytes = in.Take(*length);
    // Spaces fill what a short field leaves, so three stored characters are followed by three
    // spaces. A longer field is taken from the reader whole but copied only as far as it fits, so
    // that the next read starts at the right byte.
    std::array<char, GuitarTabDefinition::kFieldSize> field{' ', ' ', ' ', ' ', ' ', ' '};
    std::copy_n(bytes.begin(), std::min(bytes.size(), field.size()), field.begin());
    return field;
}

} // namespace

void WriteSymbol(ByteWriter& out, const SymbolDefinition& definition, int revision)
{
    WriteShortText(out, definition.name);
    WriteShortText(out, definition.font);
    WriteSlot(out, definition.pointSize, SlotSize(revision));
    WriteShortText(out, definition.string);
    WriteSlot(out, definition.xOffset, SlotSize(revision));
    out.U8(static_cast<unsigned>(definition.yOffset) & 0xFF);
}

std::optional<SymbolDefinition> ReadSymbol(ByteReader& in, int revision)
{
    SymbolDefinition definition;
    const auto name = ReadShortText(in);
    // Each read waits for the one before it, so the single test of the last covers both.
    const auto font = name ? ReadShortText(in) : std::nullopt;
    if (!font) return std::nullopt;
    definition.name = *name;
    definition.font = *font;
    definition.pointSize = ReadSlot(in, SlotSize(revision));
    const auto text = ReadShortText(in);
    if (!text) return std::nullopt;
    definition.string = *text;
    definition.xOffset = ReadSlot(in, SlotSize(revision));
    definition.yOffset = static_cast<std::int8_t>(in.U8());
    // The slots and the y offset report no failure themselves, so a block cut short there is
    // caught here.
    if (in.Failed()) return std::nullopt;
    return definition;
}

void WriteGuitarTab(ByteWriter& out, const GuitarTabDefinition& definition)
{
    WriteShortText(out, definition.name);
    WriteShortText(out, definition.text);
    for (const auto* field : {&definition.marks, &definition.top}) {
        out.U8(GuitarTabDefinition::kFieldSize);
        for (const char c : *field) out.U8(static_cast<unsigned char>(c));
    }
    // Cells past the limit are dropped, since ReadGuitarTab reads their count as a signed length
    // byte like that of a text.
    const std::size_t cells = std::min(definition.cells.size(), kMaxBlockText);
    out.U8(static_cast<unsigned>(cells));
    for (std::size_t i = 0; i < cells; ++i) {
        out.U8(definition.cells[i].place);
        out.U8(static_cast<unsigned char>(definition.cells[i].character));
    }
    // Clamped to the range ReadGuitarTab accepts, as a count outside it would make the reader
    // refuse the whole block.
    out.U8(static_cast<unsigned>(std::clamp(definition.rowCount, 0, GuitarTabDefinition::kMaxGridSize)));
}

std::optional<GuitarTabDefinition> ReadGuitarTab(ByteReader& in)
{
    GuitarTabDefinition definition;
    const auto name = ReadShortText(in);
    const auto text = name ? ReadShortText(in) : std::nullopt;
    const auto marks = text ? ReadField(in) : std::nullopt;
    const auto top = marks ? ReadField(in) : std::nullopt;
    const auto cells = top ? ReadLength(in) : std::nullopt;
    // ReadLength compared the count with the bytes left, but a cell takes two: 10 cells need 20
    // bytes. Testing before the loop keeps a false count from filling the definition with cells
    // that are not there.
    if (!cells || *cells * 2 > in.Remaining()) return std::nullopt;
    definition.name = *name;
    definition.text = *text;
    definition.marks = *marks;
    definition.top = *top;
    for (std::size_t i = 0; i < *cells; ++i) {
        const std::uint8_t place = in.U8();
        definition.cells.push_back({place, static_cast<char>(in.U8())});
    }
    const auto rows = static_cast<std::int8_t>(in.U8());
    // Covers a row byte that is missing as well as one out of range; 0x80 and above read as
    // negative.
    if (in.Failed() || rows < 0 || rows > GuitarTabDefinition::kMaxGridSize) return std::nullopt;
    definition.rowCount = rows;
    return definition;
}

} // namespace qs::io::definitionblocks
