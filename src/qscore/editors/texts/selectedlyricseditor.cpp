/*
 * Edits several lyrics through one record in which a field shows either the value they share or
 * "[multiple]". MakeSelectedLyricsArgs reduces the selection to that record, the dialog changes
 * it, and GetEditData turns it into a set of optional changes by comparing it with a copy taken
 * before the dialog. Fields left at "[multiple]" stay unset. SelectedLyricsEditor::Edit joins
 * these steps inside an edit session, converts the offset from the user's units last, and hands
 * the changes to the song.
 */
#include "qscore/editors/texts/selectedlyricseditor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "common/stringtable.h"
#include "platform/iuserinteraction.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/editsession.h"
#include "qscore/editors/framework/placefields.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/framework/unitlength.h"
#include "qscore/editors/texts/lyriceditor.h"
#include "qscore/editors/validators/regexsearch.h"
#include "qscore/layout/istaveview.h"
#include "qscore/markings/ilyricview.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"

namespace qs::dlg {
namespace {

// A fraction needs digits on both sides of the point: "-3.5", "+2" and "[multiple]" match, while
// ".5", "5." and an empty field do not.
constexpr const char* kNumberPattern = R"(^(([+-]\d+|\d+)(\.\d+)?|\[multiple\])$)";

// The one value every lyric shows, or "[multiple]".
template <class Show>
std::string Shared(const std::vector<const ILyricView*>& lyrics, Show show)
{
    // The set drops repeats, so 2, 2 and 5 leave two values and give "[multiple]". No lyrics would
    // give it too, but the caller returns before that can happen.
    std::set<std::string> values;
    for (const auto& lyric : lyrics) values.insert(show(*lyric));
    return values.size() == 1 ? *values.begin() : kMultipleEntry;
}

// The names with the shared one selected, or "[multiple]" added and selected.
ComboBoxData NameList(const std::vector<std::string>& names, const std::string& shared)
{
    // A shared name that is not among the names leaves no entry selected by this loop.
    ComboBoxData list;
    for (const auto& name : names) list.AddString(name, name == shared);
    if (shared == kMultipleEntry) list.AddString(kMultipleEntry, true);
    return list;
}

std::string LowerFace(const LogFont& font)
{
    std::string face = font.FaceName();
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for letters outside ASCII.
    std::ranges::transform(face, face.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return face;
}

// Fonts that look the same: face (letter case aside), height, weight, italic, underline, strike-out.
bool SameLook(const LogFont& a, const LogFont& b)
{
    return LowerFace(a) == LowerFace(b) && a.height == b.height && a.weight == b.weight && a.italic == b.italic &&
           a.underline == b.underline && a.strikeOut == b.strikeOut;
}

// Lyrics without a font all yield the same default LogFont, so they count as looking alike.
LogFont FontOf(const ILyricView& lyric) { return lyric.GetFont().HasFont() ? lyric.GetFont().GetLogFont() : LogFont{}; }

// The lyrics as the page reads them; the objects keep them alive.
std::vector<const ILyricView*> AsLyrics(const std::vector<std::shared_ptr<MusicObjectImpl>>& objects)
{
    std::vector<const ILyricView*> lyrics;
    for (const auto& object : objects) {
        if (const ILyricView* lyric = AsLyric(EditOf(*object).ObjectView())) lyrics.push_back(lyric);
    }
    return lyrics;
}

// A number field's value, none for "[multiple]", or why it cannot be used.
std::expected<std::optional<double>, std::string> NumberField(const std::string& text, const char* message)
{
    // There are three outcomes: an error for text that is no number, an empty optional for
    // "[multiple]", and otherwise the number.
    if (text == kMultipleEntry) return std::optional<double>{};
    if (!RegexSearch(kNumberPattern, text)) return std::unexpected(message);
    double value = 0;
    // std::from_chars reads a minus sign but refuses a plus, so the plus is stepped over. Calling
    // front() is allowed because the pattern has already ruled out an empty text.
    const char* begin = text.data() + (text.front() == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    // A run of digits too large for a double passes the pattern but fails here.
    if (error != std::errc{} || end != text.data() + text.size()) return std::unexpected(message);
    return std::optional<double>{value};
}

} // namespace

bool OnlyLyricsSelected(const ISelectList& selection)
{
    // A selected entry with no score object makes the answer false, whereas SelectedLyrics passes
    // over such an entry.
    return std::ranges::all_of(selection, [](const auto& selected) {
        const auto object = ScoreObjectOf(selected);
        return object && EditOf(*object).ObjectView().GetObjectType() == ObjectType::Lyric;
    });
}

std::vector<std::shared_ptr<MusicObjectImpl>> SelectedLyrics(const ISelectList& selection)
{
    std::vector<std::shared_ptr<MusicObjectImpl>> lyrics;
    for (const auto& selected : selection) {
        auto object = ScoreObjectOf(selected);
        if (object && EditOf(*object).ObjectView().GetObjectType() == ObjectType::Lyric)
            lyrics.push_back(std::move(object));
    }
    return lyrics;
}

std::optional<SelectedLyricsArgs> MakeSelectedLyricsArgs(const std::vector<std::string>& tracks,
                                                         const std::vector<std::string>& staves,
                                                         const ISelectList& selection, double unitFactor,
                                                         const std::string& units)
{
    // This list owns the objects that the plain pointers in the next one refer to, so it has to
    // stay in scope until the record is complete.
    const auto selected = SelectedLyrics(selection);
    const auto lyrics = AsLyrics(selected);
    // Past this point there is at least one lyric, which the call to front() below depends on.
    if (lyrics.empty()) return std::nullopt;
    SelectedLyricsArgs args;
    args.track = NameList(tracks, Shared(lyrics, [](const ILyricView& l) {
                              const auto track = l.Object().GetTrack();
                              // A lyric without a track counts under an empty name, so mixing it
                              // with lyrics on a named track gives "[multiple]".
                              return track ? track->GetName() : std::string{};
                          }));
    args.stave = NameList(staves, Shared(lyrics, [](const ILyricView& l) {
                              const auto stave = l.Object().GetStave();
                              return stave ? ViewOf(*stave).GetName() : std::string{};
                          }));
    const std::string alignment =
        Shared(lyrics, [](const ILyricView& l) { return fmt::format("{}", ShownAlignment(l.GetAlignment())); });
    // Shared works on text, so the alignment is turned back into a number from its first
    // character: "2" becomes 2. This holds only while the shown alignments are single digits.
    args.alignment = alignment == kMultipleEntry ? kLeaveAlignment : alignment.front() - '0';
    // Offsets are compared as they are displayed, so stored lengths that print alike count as
    // shared.
    args.xOffset = Shared(
        lyrics, [unitFactor](const ILyricView& l) { return UnitLengthText(l.Object().GetXAdjust(), unitFactor); });
    args.yPosition =
        Shared(lyrics, [](const ILyricView& l) { return fmt::format("{}", l.Object().GetPitch() - kMiddleLinePitch); });
    args.text = Shared(lyrics, [](const ILyricView& l) { return l.GetText(); });
    // Comparing each lyric with the first is enough: if all of them look like the first, they also
    // look like one another.
    const LogFont first = FontOf(*lyrics.front());
    args.multipleFonts = std::ranges::any_of(lyrics, [&first](const auto& l) { return !SameLook(FontOf(*l), first); });
    if (args.multipleFonts) {
        args.font.SetFaceName(kMultipleEntry);
    } else {
        args.font = first;
    }
    args.units = units;
    args.largestOffset = LargestStoredLength(unitFactor, kLyricLargestOffset);
    return args;
}

std::expected<LyricEditData, std::string> GetEditData(const SelectedLyricsArgs& args, const SelectedLyricsArgs& filled)
{
    // Both fields are parsed before either range is tested, so a malformed offset is reported
    // ahead of a height that is too large.
    const auto y = NumberField(args.yPosition, "Invalid Y position");
    if (!y) return std::unexpected(y.error());
    const auto x = NumberField(args.xOffset, "Invalid x offset");
    if (!x) return std::unexpected(x.error());
    // The limit is 32767 either way, which also keeps the later cast to a 32-bit integer in range.
    if (*y && std::abs(**y) > static_cast<double>(std::numeric_limits<std::int16_t>::max()))
        return std::unexpected("Invalid Y position");
    // Held to what the song file keeps, as one lyric's field is: wider, it
    // was taken and read back far from where it was put.
    if (*x && std::abs(**x) > args.largestOffset)
        return std::unexpected(LyricRangeMessage("X Offset", -args.largestOffset, args.largestOffset));
    LyricEditData data;
    // A name is passed on only when a real one is selected; otherwise the field stays unset.
    if (args.stave.GetSelection() != kMultipleEntry) data.stave = args.stave.GetSelection();
    if (args.track.GetSelection() != kMultipleEntry) data.track = args.track.GetSelection();
    // Both kLeaveAlignment and a negative value, as when nothing is chosen, leave the alignment
    // unset.
    if (args.alignment >= 0 && args.alignment < kLeaveAlignment) data.alignment = args.alignment;
    // An emptied text differs from "[multiple]", so it is passed on as a change.
    if (args.text != kMultipleEntry) data.text = args.text;
    // The whole part of the height, as the user counts it.
    if (*y) data.yPosition = static_cast<std::int32_t>(**y);
    // The value stays in the user's units here, the same units as largestOffset;
    // SelectedLyricsEditor::Edit converts it afterwards.
    if (*x && args.xOffset != filled.xOffset) data.xOffset = **x;
    // A font is applied when the lyrics share one, or when one was chosen for all of them.
    const bool unchosen = filled.multipleFonts && args.font == filled.font;
    // Two tests are needed because the flag may be cleared while the font is still the
    // "[multiple]" placeholder it was filled with; that placeholder must not reach the lyrics as a
    // face name.
    if (!args.multipleFonts && !unchosen) data.font = args.font;
    return data;
}

bool SelectedLyricsEditor::Edit() const
{
    if (m_editors.context == nullptr) return false;
    IQSContext& context = *m_editors.context;
    // The session is obtained before the song is read, and without one nothing is shown or
    // changed.
    const auto session = EditSession::Start(m_editors, SongOf(context));
    if (!session) return false;
    const auto& song = session->SharedSong();
    std::vector<std::string> tracks;
    std::vector<std::string> staves;
    for (const auto& track : song->GetTracks()) tracks.push_back(track->GetName());
    for (const auto& stave : song->GetStaves()) staves.push_back(ViewOf(*stave).GetName());
    auto args = MakeSelectedLyricsArgs(tracks, staves, song->GetSelectList(), UnitFactor(context.PageGeometry()),
                                       context.PageGeometry().GetActiveUnitName());
    if (!args) {
        m_editors.ui->MessageBox(LoadProgramString(ProductCaptionStringId), "no lyrics are selected",
                                 platform::MessageButtons::Ok, platform::MessageIcon::None);
        return false;
    }
    // GetEditData needs the record as it was before the user touched it, so a full copy is kept.
    const SelectedLyricsArgs filled = *args;
    auto data =
        RunEditorDialog(*m_editors.ui, kSelectedLyricsDialogId, *args,
                        [&filled](const SelectedLyricsArgs& confirmed) { return GetEditData(confirmed, filled); });
    if (!data) return false;
    // An unset offset is skipped. The conversion must happen once only, and before the song
    // receives the data.
    if (data->xOffset) *data->xOffset *= context.PageGeometry().GetActiveUnitsToQsUnits();
    session->Apply("Edit Selected Lyrics", [&] { song->EditSelectedLyrics(*data); });
    return true;
}

} // namespace qs::dlg
