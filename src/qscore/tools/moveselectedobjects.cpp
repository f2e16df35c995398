#include "qscore/tools/moveselectedobjects.h"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/base/pitchtype.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/selectiondrag.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/layout/stavesignlookups.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/selectionqueries.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/kindgestures.h"

namespace qs {

namespace {

constexpr const char* kAttachmentQuestion =
    "Some notes have attachments. Do you wish to remove the notes from the attachments so that they can be changed "
    "to different tracks and staves ?";

bool IsConnector(ObjectType type)
{
    return type == ObjectType::Beam || type == ObjectType::Slur || type == ObjectType::Tie ||
           type == ObjectType::Triplet;
}

// The object of a part that a move takes along: a whole object, selected,
// no connector (connectors follow their notes), that the drag moves in time
// or pitch. The owner is asked before a share of it is taken: the page holds
// many thousands of parts and few are selected.
std::shared_ptr<MusicObjectImpl> MovedObjectOf(const std::shared_ptr<IDisplayable>& part, const SelectionDrag& values,
                                               DisplayObjectType draggedType)
{
    if (!part || !IsWholeObjectPart(*part)) return nullptr;
    const auto* owner = part->GetOwner();
    if (owner == nullptr || !owner->IsSelected()) return nullptr;
    if (!values.TakesAlong(*owner, draggedType) || IsConnector(owner->GetObjectType())) return nullptr;
    return ScoreObjectOf(part->GetMusicObject());
}

// A part that moves, with its object and the clef that object was read in
// before anything moved.
struct Candidate {
    std::shared_ptr<IDisplayable> part;
    std::shared_ptr<MusicObjectImpl> object;
    ClefType oldClef{ClefType::Treble};
    bool isClef{false};
};

struct MoveRecord {
    std::shared_ptr<MusicObjectImpl> object;
    CursorPos cursor;
    NotePitch pitch{};
    std::shared_ptr<IDisplayable> part;
};

// Where one object goes, worked out before any object of its pass moves.
MoveRecord MakeMoveRecord(const ISong& song, const RenderInput* input, const Candidate& candidate,
                          const SelectionDrag& values, bool staveChanged, geom::Point<int> shift)
{
    const IDisplayable& part = *candidate.part;
    const IMusicObjectView& object = EditOf(*candidate.object).ObjectView();
    const auto stave = staveChanged ? values.target : object.GetStave();
    const Tick tick = MovedTick(object.GetTick(), values.tickOffset);
    const ClefType newClef = stave ? ClefAt(song, tick, stave).value_or(ClefType::Treble) : ClefType::Treble;
    const PitchType type = object.GetGroup();
    const DisplayPitch staffPosition = PitchUtils::NotePitchToDisplayPitch(candidate.oldClef, type, object.GetPitch());
    const NotePitch pitch =
        KeepsItsPitch(type) ? object.GetPitch()
                            : PitchUtils::DisplayPitchToNotePitch(newClef, type, staffPosition + values.pitchOffset);
    const geom::Point<int> at = part.GetPosition();
    const geom::Point<int> moved{at.x + shift.x, at.y + shift.y};
    MoveRecord record;
    record.object = candidate.object;
    record.cursor = CursorPos{at, moved, moved, ScoreCoord{tick, nullptr, stave, staffPosition}};
    record.pitch = pitch;
    // The part's owner is the object itself, shared with it.
    const std::shared_ptr<IPartOwner> owner(candidate.object, &EditOf(*candidate.object).ObjectView());
    record.part = DisplayObjectFactory::Create(at, part.GetRect(), owner, part.GetType(), part.GetRuler(), -1,
                                               input != nullptr ? input->PainterOf(object) : nullptr);
    return record;
}

// Moving a note to another stave takes it out of ties, slurs, tuplets and
// beams that the selection does not wholly hold; the user is asked first,
// and only Yes lets the move go on.
bool MayLeaveAttachments(const IQSContext* context, const ISelectList& selection, const std::shared_ptr<Stave>& target)
{
    if (!SelectionQueries::MoveBreaksAttachments(selection.GetObjects(), target)) return true;
    auto* frame = context->Ports().GetFrameWindow();
    return frame != nullptr && frame->AskYesNo(kAttachmentQuestion);
}

} // namespace

void MoveSelectedObjects(IQSContext& context, DisplayList& list, const CursorPos& cursor, DeltaPitch delta,
                         const std::shared_ptr<IDisplayable>& dragged)
{
    // A drop where no score position is under the cursor is no move.
    if (!cursor.coord.isValid) return;
    QS_LOG(info) << fmt::format("mouseDownPt {},{} pt {},{}", cursor.mouseDownPt.x, cursor.mouseDownPt.y, cursor.pt.x,
                                cursor.pt.y);
    const auto draggedObject = dragged ? dragged->GetMusicObject() : nullptr;
    const auto song = SongOf(context);
    if (!draggedObject || !song) {
        QS_LOG(error) << "attempted to move something with invalid reference";
        return;
    }
    ISelectList& selection = song->GetSelectList();
    if (selection.IsEmpty()) return;
    const SelectionDrag values = SelectionDrag::OfMove(*draggedObject, cursor, delta);
    if (!MayLeaveAttachments(&context, selection, values.target)) return;

    context.EditSettings().SetIsBulkMoving(true);
    song->StartNewOperation(selection.GetCount() <= 1 ? "Edit Note" : "Move Selected Objects", ISong::kOpenOperation);
    const bool staveChanged = draggedObject->GetStave() != values.target;
    const geom::Point<int> shift{cursor.pt.x - cursor.mouseDownPt.x, cursor.pt.y - cursor.mouseDownPt.y};

    // The candidates are found in one look over the page, each with the clef it
    // was read in; clefs move first, so that the others find them at their new
    // places.
    const DisplayObjectType draggedType = dragged->GetType();
    const RenderInput* input = RenderInputOf(context);
    std::vector<Candidate> candidates;
    {
        const bl::StaveSignLookups::ClefScope clefs(song->GetKeySigList());
        for (const auto& part : std::as_const(list).GetObjects()) {
            const auto object = MovedObjectOf(part, values, draggedType);
            if (!object) continue;
            const IMusicObjectView& view = EditOf(*object).ObjectView();
            const ClefType oldClef = ClefAt(*song, view.GetTick(), view.GetStave()).value_or(ClefType::Treble);
            candidates.push_back({part, object, oldClef, view.GetObjectType() == ObjectType::Clef});
        }
    }
    for (const bool clefPass : {true, false}) {
        std::vector<MoveRecord> records;
        {
            // Read before any object of the pass moves: nothing is filed meanwhile.
            const bl::StaveSignLookups::ClefScope clefs(song->GetKeySigList());
            for (const Candidate& candidate : candidates) {
                if (candidate.isClef == clefPass)
                    records.push_back(MakeMoveRecord(*song, input, candidate, values, staveChanged, shift));
            }
        }
        for (const MoveRecord& record : records) {
            GestureTable::Get()
                .For(EditOf(*record.object).ObjectView())
                .Finish(context, *record.object, OutputDeviceType::Screen, record.cursor, record.pitch, record.part);
        }
    }
    context.EditSettings().SetIsBulkMoving(false);
    list.ForgetDragImages();
    song->AutoBeamSelected();
}

} // namespace qs
