/*
 * Edits the number of a repeat ending for the two editors that share this dialog. The stored
 * number becomes a checked button, and the confirmed button becomes the number again, stored in
 * one step of the session.
 */
#include "qscore/editors/markings/regioneditor.h"

#include "qscore/editors/framework/editsession.h"
#include "qscore/editors/markings/markingeditorsteps.h"
#include "qscore/markings/inumberedregionedit.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

namespace {

constexpr const char* kEditRepeatCaption = "Edit Repeat";
constexpr int kNoNumber = 0;
constexpr int kHighestNumber = 4;

} // namespace

RegionArgs FillRegionArgs(const INumberedRegionEdit& region)
{
    const int number = region.GetNumberToShow();
    // A stored 0 to 4 checks its own button; a stored 7 becomes -1, which checks none.
    return {number >= kNoNumber && number <= kHighestNumber ? number : -1};
}

std::expected<int, std::string> ConvertRegionArgs(const RegionArgs& args)
{
    // This also refuses the -1 of a record with no button checked, so a number outside the group
    // is not replaced until the user picks one.
    if (args.number < kNoNumber || args.number > kHighestNumber) {
        return std::unexpected(std::string("Choose the ending's number."));
    }
    return args.number;
}

bool EditRepeatNumber(const EditorContext& editors, MusicObjectImpl& object)
{
    auto* region = KindEditOf<INumberedRegionEdit>(object);
    // Only the interface is tested here, and a multi-bar rest has it too; the callers compare the
    // class number first.
    if (region == nullptr) return false;
    const IMusicObjectEdit& edit = EditOf(object);
    const auto session = EditSession::Start(editors, edit.ObjectView());
    if (!session) return false;
    RegionArgs args = FillRegionArgs(*region);
    const auto number = RunEditorDialog(*editors.ui, kRegionDialogId, args, ConvertRegionArgs);
    if (!number) return false;
    session->Apply(kEditRepeatCaption, [&] { region->SetNumberToShow(*number); });
    AnnounceRefresh(editors, edit.Persistable());
    return true;
}

} // namespace qs::dlg
