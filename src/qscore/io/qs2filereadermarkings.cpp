// The records of the binary song reader for free texts, user symbols and
// guitar chords. A symbol or chord brings its definition, which the reader
// hands back with the song, each name once; it joins the program's list when
// the song is taken and no definition of that name is listed yet.
#include "qscore/context/filter.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/iqscontext.h"
#include "qscore/io/bytereader.h"
#include "qscore/io/definitionblocks.h"
#include "qscore/io/fontrecord.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/layout/guitartabdefinitionutils.h"
#include "qscore/layout/symboldefinitionutils.h"
#include "qscore/markings/guitartab.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/markings/text.h"
#include "qscore/objects/symbol.h"

namespace qs::io {

namespace {

// The lowest revisions whose records hold the field; an older record lacks it, and reading it
// there would shift all that follows.
constexpr int kFontRevision = 35;
constexpr int kPlacementRevision = 42;
constexpr int kAlignmentRevision = 62;
constexpr int kTabFlagsRevision = 64;

// Code 2 gives 2 and code 6 gives 1; every other code, 0 included, gives 0.
int TextAlignmentFromCode(std::uint16_t code) { return code == 2 ? 2 : code == 6 ? 1 : 0; }

} // namespace

// A text is placed on the page, not at a tick on a stave, so the tick and the two bytes after it
// are read only to reach the fields behind them.
void QS2FileReader::ProcessText(ByteReader& payload, const std::shared_ptr<Track>& track)
{
    if (!PassesFlag(Filter::Lyrics)) return;
    (void)ReadTick(payload);
    payload.Skip(2);
    // The default font stands for records that bring none of their own.
    SharedFont font(m_context->DialogMemory().GetDefaultFont());
    if (m_revision >= kFontRevision) font = SharedFont(ReadFontRecord(payload));
    geom::Point<int> where{0, 0};
    int onPages = Text::kAllPages;
    if (m_revision >= kPlacementRevision) {
        where.x = payload.U16();
        where.y = payload.U16();
        // Read signed, unlike the two coordinates before it. Older records keep the start values:
        // position 0, 0 and all pages.
        onPages = payload.S16();
    }
    const int alignment = m_revision >= kAlignmentRevision ? TextAlignmentFromCode(payload.U16()) : 0;
    // One test after the last fixed field covers all the reads above, so nothing is filed from a
    // record that ended early.
    if (payload.Failed()) {
        NoteDamage("text record shorter than its fixed part");
        return;
    }
    const std::string text = payload.TextToNul();
    AddToSong(std::make_shared<Text>(ObjectServices(), track, where, onPages, text, font, alignment), "Text");
}

// The definition is read before the stave is tested, so a damaged one is noted even when the
// symbol has no stave to stand on.
void QS2FileReader::ProcessSymbol(ByteReader& payload, const std::shared_ptr<Track>& track)
{
    if (!PassesFlag(Filter::GuitarTab)) return;
    const Tick tick = ReadTick(payload);
    NotePitch pitch = StoredPitch(payload.U16());
    const auto stave = StaveByNumber(payload.U16());
    const int xAdjust = payload.S16();
    const auto definition = definitionblocks::ReadSymbol(payload, m_revision);
    if (!definition) {
        NoteDamage("symbol definition past the end of its record");
        return;
    }
    // Needed before ClefCorrected, which takes the stave by reference. A symbol dropped here
    // leaves no definition behind either.
    if (!stave) return;
    pitch = ClefCorrected(pitch, tick, *stave);
    // The symbol refers to its definition by name only, so the definition has to be handed back
    // along with it.
    SymbolDefinitionUtils::AddIfMissing(m_definitions.symbols, *definition);
    AddToSong(std::make_shared<Symbol>(ObjectServices(), track, stave, tick, pitch, definition->name,
                                       ObjectType::Symbol, xAdjust),
              nullptr);
}

// Follows the same steps as ProcessSymbol, with two display flags in place of the horizontal
// offset.
void QS2FileReader::ProcessGuitarTab(ByteReader& payload, const std::shared_ptr<Track>& track)
{
    if (!PassesFlag(Filter::GuitarTab)) return;
    const Tick tick = ReadTick(payload);
    NotePitch pitch = StoredPitch(payload.U16());
    const auto stave = StaveByNumber(payload.U16());
    // Records below revision 64 have no flag words and show both name and matrix.
    bool showName = true;
    bool showMatrix = true;
    if (m_revision >= kTabFlagsRevision) {
        showName = payload.U16() != 0;
        showMatrix = payload.U16() != 0;
    }
    // This reader takes no revision, unlike the one for symbols.
    const auto definition = definitionblocks::ReadGuitarTab(payload);
    if (!definition) {
        NoteDamage("guitar-tab definition past the end of its record");
        return;
    }
    if (!stave) return;
    pitch = ClefCorrected(pitch, tick, *stave);
    // Added only after the stave test, so a chord that is not filed brings no definition.
    GuitarTabDefinitionUtils::AddIfMissing(m_definitions.guitarTabs, *definition);
    AddToSong(std::make_shared<GuitarTab>(ObjectServices(), track, stave, tick, pitch, definition->name, showName,
                                          showMatrix, ObjectType::GuitarTab),
              nullptr);
}

} // namespace qs::io
