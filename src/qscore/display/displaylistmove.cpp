// The display list's side of dragging the selection: the images while the
// mouse moves and the move when the button is released.
#include <algorithm>
#include <expected>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/base/pitchtype.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/idisplayowner.h"
#include "qscore/display/idrawable.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/stavesignlookups.h"
#include "qscore/song/clefinforce.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/selectionqueries.h"

namespace qs {

namespace {

constexpr const char* kAttachmentQuestion =
    "Some notes have attachments. Do you wish to remove the notes from the attachments so that they can be changed "
    "to different tracks and staves ?";

// What the dragged object says about the drag.
struct DragValues {
    bool hasTick{false};
    bool pitchMovable{false};
    bool hasNeither{false};
    Tick tickOffset{0};
    DeltaPitch pitchOffset{0};
    std::shared_ptr<Stave> target;
};

bool KeepsItsPitch(PitchType type) { return type == PitchType::Signature || type == PitchType::NotConverted; }

bool IsPitchMovable(const IDisplayOwner& object)
{
    return object.GetPitch() != -1 && !KeepsItsPitch(object.GetGroup());
}

// The tick offset counts from the dragged object's tick; an object without
// one moves nothing in time.
DragValues ValuesOf(const IDisplayOwner& dragged, const CursorPos& cursor, DeltaPitch delta)
{
    DragValues values;
    values.hasTick = dragged.GetTick() != -1;
    values.pitchMovable = IsPitchMovable(dragged);
    values.hasNeither = dragged.GetTick() < 0 && !values.pitchMovable;
    values.tickOffset = values.hasTick ? cursor.coord.tick - dragged.GetTick() : 0;
    values.pitchOffset = values.pitchMovable ? delta : 0;
    values.target = cursor.coord.stave.lock();
    return values;
}

bool IsWholeObject(const IDisplayable& part)
{
    return static_cast<int>(ValidateDisplayObjectType(static_cast<int>(part.GetType()))) < 1000;
}

bool IsConnector(ObjectType type)
{
    return type == ObjectType::Beam || type == ObjectType::Slur || type == ObjectType::Tie ||
           type == ObjectType::Triplet;
}

bool GoesAlong(const IDisplayOwner& object, const DragValues& values, DisplayObjectType textTest)
{
    return (values.hasTick && object.GetTick() != -1) || (values.pitchMovable && object.GetPitch() != -1) ||
           (values.hasNeither && textTest == DisplayObjectType::Text);
}

// The clef in force on a stave at a tick; an object without a stave reads
// its pitch in the treble clef.
std::expected<ClefType, Error> ClefAt(const ISong& song, Tick tick, const std::shared_ptr<Stave>& stave)
{
    if (!stave) return ClefType::Treble;
    return ClefTypeInForce(song, tick, *stave);
}

Tick MovedTick(Tick tick, Tick offset) { return std::max(tick + offset, Tick{0}); }

// The object of a part that a move takes along: a whole object, selected,
// no connector (connectors follow their notes), that the drag moves in time
// or pitch. The owner is asked before a share of it is taken: the page holds
// many thousands of parts and few are selected.
std::shared_ptr<IDisplayOwner> MovedObjectOf(const std::shared_ptr<IDisplayable>& part, const DragValues& values,
                                             DisplayObjectType draggedType)
{
    if (!part || !IsWholeObject(*part)) return nullptr;
    const auto* owner = part->GetOwner();
    if (owner == nullptr || !owner->IsSelected()) return nullptr;
    if (!GoesAlong(*owner, values, draggedType) || IsConnector(owner->GetObjectType())) return nullptr;
    return part->GetMusicObject();
}

// A part that moves, with the clef its object was read in before anything moved.
struct Candidate {
    std::shared_ptr<IDisplayable> part;
    ClefType oldClef{ClefType::Treble};
    bool isClef{false};
};

struct MoveRecord {
    std::shared_ptr<IDisplayOwner> object;
    CursorPos cursor;
    NotePitch pitch{};
    std::shared_ptr<IDisplayable> part;
};

// Where one object goes, worked out before any object of its pass moves.
MoveRecord MakeMoveRecord(const ISong& song, const Candidate& candidate, const DragValues& values, bool staveChanged,
                          geom::Point<int> shift)
{
    const IDisplayable& part = *candidate.part;
    const auto object = part.GetMusicObject();
    const auto stave = staveChanged ? values.target : object->GetStave();
    const Tick tick = MovedTick(object->GetTick(), values.tickOffset);
    const ClefType newClef = stave ? ClefAt(song, tick, stave).value_or(ClefType::Treble) : ClefType::Treble;
    const PitchType type = object->GetGroup();
    const DisplayPitch staffPosition = PitchUtils::NotePitchToDisplayPitch(candidate.oldClef, type, object->GetPitch());
    const NotePitch pitch =
        KeepsItsPitch(type) ? object->GetPitch()
                            : PitchUtils::DisplayPitchToNotePitch(newClef, type, staffPosition + values.pitchOffset);
    const geom::Point<int> at = part.GetPosition();
    const geom::Point<int> moved{at.x + shift.x, at.y + shift.y};
    MoveRecord record;
    record.object = object;
    record.cursor = CursorPos{at, moved, moved, ScoreCoord{tick, nullptr, stave, staffPosition}};
    record.pitch = pitch;
    record.part = DisplayObjectFactory::Create(at, part.GetRect(), object, part.GetType(), part.GetRuler(), -1);
    return record;
}

// Moving a note to another stave takes it out of ties, slurs, tuplets and
// beams that the selection does not wholly hold; the user is asked first.
bool MayLeaveAttachments(const IQSContext* context, const ISelectList& selection, const std::shared_ptr<Stave>& target)
{
    if (!SelectionQueries::MoveBreaksAttachments(selection.GetObjects(), target)) return true;
    auto* frame = context->GetFrameWindow();
    return frame != nullptr &&
           frame->Warning(
               kAttachmentQuestion, IQSBaseWindow::CanDisableWarning::No, [] { return true; }, [](bool) {});
}

} // namespace

void DisplayList::DragSelectedObjects(platform::Dc& dc, const CursorPos& cursor, DeltaPitch delta,
                                      const std::shared_ptr<IDisplayable>& dragged) const
{
    if (!cursor.coord.isValid) return;
    QS_LOG(info) << fmt::format("mouseDownPt {},{} pt {},{}", cursor.mouseDownPt.x, cursor.mouseDownPt.y, cursor.pt.x,
                                cursor.pt.y);
    const auto draggedObject = dragged ? dragged->GetMusicObject() : nullptr;
    const auto song = m_context != nullptr ? m_context->GetSong() : nullptr;
    if (!draggedObject || !song) return;
    const DragValues values = ValuesOf(*draggedObject, cursor, delta);
    const bool overOwnStave = draggedObject->GetStave() == values.target;
    const int selected = song->GetSelectList().GetCount();
    // The images are drawn twice for each move of the mouse: what they follow
    // is gathered once for the drag, not looked for again over the page.
    if (!m_dragImages || m_dragImages->dragged != dragged.get() || m_dragImages->mouseDown != cursor.mouseDownPt ||
        m_dragImages->generation != m_generation || m_dragImages->selected != selected) {
        DragImages images{dragged.get(), cursor.mouseDownPt, m_generation, selected, {}};
        const bl::StaveSignLookups::ClefScope clefs(song->GetKeySigList());
        for (const auto& part : m_displayObjects) {
            if (!part || !IsWholeObject(*part)) continue;
            const auto* owner = part->GetOwner();
            if (owner == nullptr || !owner->IsSelected() || !GoesAlong(*owner, values, part->GetType())) continue;
            auto object = part->GetMusicObject();
            auto* drawable = dynamic_cast<IDrawable*>(part.get());
            if (!object || drawable == nullptr) continue;
            const auto clef = ClefAt(*song, object->GetTick(), object->GetStave());
            if (!clef) {
                QS_LOG(error) << fmt::format("{}", clef.error().text);
                continue;
            }
            const PitchType type = object->GetGroup();
            const DisplayPitch staffPosition = PitchUtils::NotePitchToDisplayPitch(*clef, type, object->GetPitch());
            images.parts.push_back({part, drawable, std::move(object), staffPosition, KeepsItsPitch(type)});
        }
        m_dragImages = std::move(images);
    }
    // Each image reads its object's clef: the clefs are gathered once for all.
    const bl::StaveSignLookups::ClefScope clefs(song->GetKeySigList());
    for (const DragImagePart& image : m_dragImages->parts) {
        const auto& object = image.object;
        const bool shifted = overOwnStave && !image.keepsPitch;
        const auto stave = overOwnStave ? object->GetStave() : values.target;
        const ScoreCoord coord{MovedTick(object->GetTick(), values.tickOffset), cursor.coord.ruler, stave,
                               shifted ? image.staffPosition + values.pitchOffset : image.staffPosition};
        image.drawable->FastDrag(dc, static_cast<DragMode>(0), {cursor.mouseDownPt, cursor.dragPt, cursor.pt, coord},
                                 image.part->GetType());
    }
}

void DisplayList::MoveSelectedObjects(const CursorPos& cursor, DeltaPitch delta,
                                      const std::shared_ptr<IDisplayable>& dragged)
{
    // A drop where no score position is under the cursor is no move.
    if (!cursor.coord.isValid) return;
    QS_LOG(info) << fmt::format("mouseDownPt {},{} pt {},{}", cursor.mouseDownPt.x, cursor.mouseDownPt.y, cursor.pt.x,
                                cursor.pt.y);
    const auto draggedObject = dragged ? dragged->GetMusicObject() : nullptr;
    const auto song = m_context != nullptr ? m_context->GetSong() : nullptr;
    if (!draggedObject || !song) {
        QS_LOG(error) << "attempted to move something with invalid reference";
        return;
    }
    ISelectList& selection = song->GetSelectList();
    if (selection.IsEmpty()) return;
    const DragValues values = ValuesOf(*draggedObject, cursor, delta);
    if (!MayLeaveAttachments(m_context, selection, values.target)) return;

    m_context->SetIsBulkMoving(true);
    song->StartNewOperation(selection.GetCount() <= 1 ? "Edit Note" : "Move Selected Objects", ISong::kOpenOperation);
    const bool staveChanged = draggedObject->GetStave() != values.target;
    const geom::Point<int> shift{cursor.pt.x - cursor.mouseDownPt.x, cursor.pt.y - cursor.mouseDownPt.y};

    // The candidates are found in one look over the page, each with the clef it
    // was read in; clefs move first, so that the others find them at their new
    // places.
    const DisplayObjectType draggedType = dragged->GetType();
    std::vector<Candidate> candidates;
    {
        const bl::StaveSignLookups::ClefScope clefs(song->GetKeySigList());
        for (const auto& part : m_displayObjects) {
            const auto object = MovedObjectOf(part, values, draggedType);
            if (!object) continue;
            const ClefType oldClef = ClefAt(*song, object->GetTick(), object->GetStave()).value_or(ClefType::Treble);
            candidates.push_back({part, oldClef, object->GetObjectType() == ObjectType::Clef});
        }
    }
    for (const bool clefPass : {true, false}) {
        std::vector<MoveRecord> records;
        {
            // Read before any object of the pass moves: nothing is filed meanwhile.
            const bl::StaveSignLookups::ClefScope clefs(song->GetKeySigList());
            for (const Candidate& candidate : candidates) {
                if (candidate.isClef == clefPass)
                    records.push_back(MakeMoveRecord(*song, candidate, values, staveChanged, shift));
            }
        }
        for (const MoveRecord& record : records) {
            record.object->Finish(OutputDeviceType::Screen, record.cursor, record.pitch, record.part);
        }
    }
    m_context->SetIsBulkMoving(false);
    m_dragImages.reset();
    song->AutoBeamSelected();
}

} // namespace qs
