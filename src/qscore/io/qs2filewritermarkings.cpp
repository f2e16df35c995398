// The records of the binary song writer for free texts, user symbols and
// guitar chords.
#include <vector>

#include "common/logger.h"
#include "common/utf8cut.h"
#include "qscore/context/filter.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/io/bytewriter.h"
#include "qscore/io/definitionblocks.h"
#include "qscore/io/fontrecord.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/layout/guitartabdefinitionutils.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/symboldefinitionutils.h"
#include "qscore/markings/guitartab.h"
#include "qscore/markings/text.h"
#include "qscore/objects/symbol.h"

namespace qs::io {

namespace {

// Texts are written whenever this bit is set; no filter dialog shows it.
constexpr int kTextFlag = 18;
// A record takes two bytes for each byte of text plus these 64 words, so an empty text still takes
// 128 bytes.
constexpr std::size_t kTextFixedWords = 64;
// The longest text whose record length still fits the 16-bit length word.
constexpr std::size_t kMaxTextBytes = 0xFFFF / 2 - kTextFixedWords;

// A value other than 1 or 2 is stored as 0.
std::uint16_t TextAlignmentCode(int alignment) { return alignment == 1 ? 6 : alignment == 2 ? 2 : 0; }

} // namespace

void QS2FileWriter::SaveText(ByteWriter& out, const Text& text) const
{
    if (!PassesFlag(kTextFlag)) return;
    // Cutting here keeps the length word from overflowing: the longest body, 32703 bytes, gives a
    // size of 65534 and a length word of 65532.
    const std::string_view body = CutUtf8(text.GetText(), kMaxTextBytes);
    const std::size_t size = 2 * (body.size() + kTextFixedWords);
    const std::size_t start = out.Size();
    out.U16(static_cast<unsigned>(ObjectType::Text));
    // The length leaves out the type word but counts itself: a 10-byte text makes a record of 148
    // bytes and stores 146.
    out.U16(static_cast<unsigned>(size - 2));
    WriteTick(out, text.GetTick());
    out.S16(text.GetPitch());
    // A text without a font of its own is stored with the dialogs' default font, or with a blank
    // LogFont when there is no context to ask.
    const LogFont font = text.GetFont().HasFont() ? text.GetFont().GetLogFont()
                         : m_context              ? m_context->DialogMemory().GetDefaultFont()
                                                  : LogFont{};
    WriteFontRecord(out, font);
    out.S16(text.GetWhere().x);
    out.S16(text.GetWhere().y);
    out.S16(text.GetOnPages());
    out.U16(TextAlignmentCode(text.GetAlignment()));
    out.Bytes({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
    out.PadTo(start + size);
}

void QS2FileWriter::SaveSymbol(ByteWriter& out, const Symbol& symbol) const
{
    // Symbols share the guitar tab's filter flag. The context is needed because the record carries
    // the symbol's whole definition, looked up by name; a name that is not found leaves the symbol
    // out without a message.
    if (!PassesFlag(Filter::GuitarTab) || m_context == nullptr) return;
    const auto definition =
        SymbolDefinitionUtils::FindByName(m_context->SupportLists().GetSymbols(), symbol.GetSymbolName());
    if (!definition) return;
    const auto stave = symbol.GetStave();
    if (!stave) {
        QS_LOG(info) << "cannot save symbol with no stave";
        return;
    }
    // The definition is built in its own buffer first, because the length word stands ahead of it
    // and depends on its size.
    std::vector<std::uint8_t> block;
    ByteWriter blockOut(block);
    definitionblocks::WriteSymbol(blockOut, *definition, m_revision);
    // The block's three texts, as the block holds them.
    const std::size_t texts = block.size() - (m_revision >= 75 ? 12 : 8);
    // Only the texts count here, so the block's 8 or 12 other bytes must fit in the allowance. At
    // revision 75 a block of 21 bytes has 9 of texts: 2 * (24 / 2 + 10) = 44 bytes, and the length
    // word holds 42.
    const std::size_t size = 2 * ((texts + 15) / 2 + 10);
    const std::size_t start = out.Size();
    out.U16(static_cast<unsigned>(ObjectType::Symbol));
    out.U16(static_cast<unsigned>(size - 2));
    WriteTick(out, symbol.GetTick());
    out.U16(static_cast<unsigned>(symbol.GetPitch()));
    out.U16(static_cast<unsigned>(stave->GetNumber()));
    out.S16(symbol.GetXAdjust());
    out.Bytes(block);
    out.PadTo(start + size);
}

void QS2FileWriter::SaveGuitarTab(ByteWriter& out, const GuitarTab& tab) const
{
    if (!PassesFlag(Filter::GuitarTab) || m_context == nullptr) return;
    const auto stave = tab.GetStave();
    if (!stave) {
        QS_LOG(info) << "cannot save guitar tab with no stave";
        return;
    }
    const auto definition =
        GuitarTabDefinitionUtils::FindByName(m_context->SupportLists().GetGuitarTabs(), tab.GetTabName());
    if (!definition) return;
    std::vector<std::uint8_t> block;
    ByteWriter blockOut(block);
    definitionblocks::WriteGuitarTab(blockOut, *definition);
    // Allows 16 bytes for the fields ahead of the block and rounds up to an even size: a block of
    // 33 bytes gives 50, one of 32 gives 48.
    const std::size_t size = (16 + block.size() + 1) / 2 * 2;
    const std::size_t start = out.Size();
    out.U16(static_cast<unsigned>(ObjectType::GuitarTab));
    out.U16(static_cast<unsigned>(size - 2));
    WriteTick(out, tab.GetTick());
    out.U16(static_cast<unsigned>(tab.GetPitch()));
    out.U16(static_cast<unsigned>(stave->GetNumber()));
    out.U16(tab.GetShowName() ? 1 : 0);
    out.U16(tab.GetShowMatrix() ? 1 : 0);
    out.Bytes(block);
    out.PadTo(start + size);
}

} // namespace qs::io
