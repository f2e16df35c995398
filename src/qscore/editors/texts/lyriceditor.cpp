/*
 * Fills a record from a lyric, checks and converts what the user confirmed, and writes the result
 * back to the song. EditLyric runs these stages in order and applies nothing when the dialog
 * yields no edit. It also carries the offset text as first shown from the filling to the
 * conversion, so that an untouched offset can be told from a retyped one. Heights are shown
 * relative to the middle line but stored as pitches, so kMiddleLinePitch is subtracted on the way
 * out and added on the way back.
 */
#include "qscore/editors/texts/lyriceditor.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/placefields.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/framework/songcombolists.h"
#include "qscore/editors/framework/unitlength.h"
#include "qscore/editors/markings/markingeditorsteps.h"
#include "qscore/editors/validators/doublerangevalidator.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/song/isong.h"
#include "qscore/song/scoreobjectwalk.h"
#include "qscore/song/shoulddelete.h"

namespace qs::dlg {

std::string LyricRangeMessage(const char* field, double lowest, double highest)
{
    return fmt::format("{} must be between values {} and {}.", field, lowest, highest);
}

namespace {

// Every lyric on the syllable's stave at its height, in the song's order; the syllable is one of them.
std::vector<std::shared_ptr<LyricImpl>> LineOf(const Lyric& lyric, const ISong& song)
{
    // The matches are gathered before anything is edited. ApplyLyricEdit gives the lyrics new
    // staves and pitches as it goes, so a test made during that loop would compare against values
    // already changed.
    std::vector<std::shared_ptr<LyricImpl>> line;
    const auto stave = lyric.GetStave();
    ForEachScoreObject(song.GetNoteList(), "notelist", [&](const std::shared_ptr<MusicObjectImpl>& object) {
        if (object->GetObjectType() != ObjectType::Lyric || object->GetStave() != stave ||
            object->GetPitch() != lyric.GetPitch())
            return;
        if (auto each = std::dynamic_pointer_cast<LyricImpl>(object)) line.push_back(std::move(each));
    });
    return line;
}

} // namespace

LyricArgs FillLyricArgs(const Lyric& lyric, const IQSContext& context)
{
    LyricArgs args;
    // Without a song the two lists stay empty, while the remaining fields are still filled from
    // the lyric.
    if (const auto song = lyric.GetSong().lock()) {
        args.stave = StaveComboData(*song, lyric.GetStave().get(), false);
        args.track = TrackComboData(*song, lyric.GetTrack().get());
    }
    args.text = lyric.GetText();
    args.yPosition = lyric.GetPitch() - kMiddleLinePitch;
    args.xOffset = UnitLengthText(lyric.GetXAdjust(), UnitFactor(context.PageGeometry()));
    args.alignment = ShownAlignment(lyric.GetAlignment());
    // A lyric without a font shows the default one. ApplyLyricEdit sets the record's font whatever
    // the user did, so confirming with a text gives such a lyric that font.
    args.font = lyric.GetFont().HasFont() ? lyric.GetFont().GetLogFont() : context.DialogMemory().GetDefaultFont();
    args.units = context.PageGeometry().GetActiveUnitName();
    args.largestOffset = LargestStoredLength(UnitFactor(context.PageGeometry()), kLyricLargestOffset);
    return args;
}

std::expected<LyricEdit, std::string> ConvertLyricArgs(const LyricArgs& args, const std::string& filledOffset,
                                                       const IQSContext& context)
{
    // Both ends are allowed: 100 and -100 pass, 101 is refused. The first field that fails ends
    // the conversion, so one message is returned at a time.
    if (args.yPosition < -kLyricHighestY || args.yPosition > kLyricHighestY)
        return std::unexpected(LyricRangeMessage("Y Position", -kLyricHighestY, kLyricHighestY));
    const double largest = LargestStoredLength(UnitFactor(context.PageGeometry()), kLyricLargestOffset);
    DoubleRangeValidator offset(-largest, largest);
    if (!offset.IsValid(args.xOffset)) return std::unexpected(LyricRangeMessage("X Offset", -largest, largest));
    if (args.alignment < 0 || args.alignment > kRightAlignment) return std::unexpected("Choose an alignment.");
    // The values are matched to LyricEdit's fields by position. Stave, track and text are all
    // strings, so swapping two of them here or in the struct would still compile.
    return LyricEdit{args.stave.GetSelection(),
                     args.track.GetSelection(),
                     args.text,
                     args.yPosition + kMiddleLinePitch,
                     args.alignment,
                     ChangedUnitLength(args.xOffset, filledOffset, UnitFactor(context.PageGeometry())),
                     args.font,
                     args.applyToLine};
}

void ApplyLyricEdit(Lyric& lyric, const LyricEdit& edit)
{
    const auto song = lyric.GetSong().lock();
    if (!song) return;
    // The step is opened before the first change, so the deletion or all the setters below fall
    // within it.
    OpenEditStep(*song, edit.text.empty() ? "Delete Lyric" : "Edit Lyric");
    const auto self = std::static_pointer_cast<LyricImpl>(lyric.shared_from_this());
    const auto lyrics = edit.applyToLine ? LineOf(lyric, *song) : std::vector<std::shared_ptr<LyricImpl>>{self};
    if (edit.text.empty()) {
        // With applyToLine an emptied text removes the whole line, not just the edited syllable.
        for (const auto& each : lyrics) song->DetachFromList(each, ShouldDelete::Yes);
        return;
    }
    // One font record that every lyric of the line shares.
    const SharedFont font(edit.font);
    for (const auto& each : lyrics) {
        each->SetStaveFromName(edit.stave);
        each->SetTrackFromName(edit.track);
        // The other lyrics of the line keep their own words.
        if (each == self) each->SetText(edit.text);
        each->SetPitch(edit.pitch);
        each->SetAlignment(edit.alignment);
        // An offset the user left alone has no value here, so each lyric of the line keeps its
        // own.
        if (edit.xAdjust) each->SetXAdjust(*edit.xAdjust);
        each->SetFont(font);
        each->NotifyRefresh();
    }
}

bool EditLyric(const EditorContext& editors, Lyric& lyric)
{
    if (!SongToEdit(editors, lyric)) return false;
    const IQSContext& context = *editors.context;
    LyricArgs args = FillLyricArgs(lyric, context);
    const std::string filledOffset = args.xOffset;
    const auto edit = RunEditorDialog(*editors.ui, kLyricDialogId, args, [&](const LyricArgs& confirmed) {
        return ConvertLyricArgs(confirmed, filledOffset, context);
    });
    if (!edit) return false;
    ApplyLyricEdit(lyric, *edit);
    return true;
}

} // namespace qs::dlg
