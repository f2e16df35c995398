#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "common/progresstype.h"
#include "common/tickrange.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/song/undolist.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

using test::TestScoreObject;

// Drives the undo list with a small script and shows its lists as text:
// "M(a)" a marker with caption a, "A1" / "R1" / "C1" an added, removed or
// changed record of the object with id 1.
class UndoScript {
public:
    test::SongKit kit;
    UndoManager& manager = kit.undoManager;
    UndoList& undo = manager.GetUndo();
    std::vector<std::string> calls;

    std::shared_ptr<TestScoreObject> Object(int id)
    {
        auto& object = m_objects[id];
        if (!object) {
            object = kit.MakeWithoutSong<TestScoreObject>(TestScoreObject::Place{.tick = 100 * id});
            object->SetId(id);
        }
        return object;
    }

    UndoReplayTarget Target()
    {
        auto note = [this](const char* what) {
            return [this, what](const std::shared_ptr<IUndoable>& object) {
                calls.push_back(what + std::to_string(object->GetId()));
            };
        };
        return {note("add"), note("detach"), note("deselect")};
    }

    void Run(const std::string& script)
    {
        std::istringstream in(script);
        for (std::string step; in >> step;) RunStep(step);
    }

    static std::string Describe(const UndoRecordList& list)
    {
        std::string text;
        for (std::size_t i = 0; i < list.Size(); ++i) {
            const auto& record = list.At(i);
            if (!text.empty()) text += ' ';
            switch (record.GetKind()) {
            case UndoObjectKind::Marker:
                text += "M(" + record.GetCaption() + ")";
                break;
            case UndoObjectKind::Added:
                text += "A" + std::to_string(record.GetObject()->GetId());
                break;
            case UndoObjectKind::Removed:
                text += "R" + std::to_string(record.GetObject()->GetId());
                break;
            case UndoObjectKind::Changed:
                text += "C" + std::to_string(record.GetObject()->GetId());
                break;
            }
        }
        return text;
    }

    std::string Calls() const
    {
        std::string text;
        for (const auto& call : calls) text += (text.empty() ? "" : " ") + call;
        return text;
    }

private:
    void RunStep(const std::string& step)
    {
        const auto colon = step.find(':');
        const std::string verb = step.substr(0, colon);
        const std::string arg = colon == std::string::npos ? "" : step.substr(colon + 1);
        if (verb == "op")
            undo.Register(nullptr, nullptr, arg);
        else if (verb == "add")
            undo.Register(Object(std::stoi(arg)), nullptr, "");
        else if (verb == "rem")
            undo.Register(nullptr, Object(std::stoi(arg)), "");
        else if (verb == "chg")
            undo.Register(Object(std::stoi(arg)), Object(std::stoi(arg))->CloneForUndo(), "");
        else if (verb == "chgfrom") // chgfrom:1:7 records a change of 1 from the state 7 is in
            undo.Register(Object(std::stoi(arg)), Object(std::stoi(arg.substr(arg.find(':') + 1)))->CloneForUndo(), "");
        else if (verb == "end")
            undo.EndStep();
        else if (verb == "drop")
            (void)manager.DropEmptyOperation();
        else if (verb == "clear")
            undo.ClearUndoList();
        else if (verb == "undo")
            undo.Undo(Target());
        else if (verb == "redo")
            undo.Redo(Target());
        else if (verb == "off")
            manager.Enable(false);
        else if (verb == "on")
            manager.Enable(true);
        else
            FAIL() << "unknown step " << step;
    }

    std::map<int, std::shared_ptr<TestScoreObject>> m_objects;
};

struct ScriptCase {
    std::string name;
    std::string script;
    std::string undoList;
    std::string redoList;
    std::string calls;
};

class UndoListRules : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(UndoListRules, ListsReadAsExpected)
{
    const auto& c = GetParam();
    UndoScript script;
    script.Run(c.script);
    EXPECT_EQ(UndoScript::Describe(script.undo.GetUndoRecords()), c.undoList);
    EXPECT_EQ(UndoScript::Describe(script.undo.GetRedoRecords()), c.redoList);
    EXPECT_EQ(script.Calls(), c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, UndoListRules,
    ::testing::Values(
        // Recording: the closing marker comes only when the next operation opens.
        ScriptCase{"OpenedOperation", "op:a chg:1", "M(a) C1", "", ""},
        ScriptCase{"ClosedWhenTheNextOpens", "op:a add:1 op:b rem:2", "M(a) A1 M(a) M(b) R2", "", ""},
        ScriptCase{"EmptyOperationGetsNoClosingMarker", "op:a op:b", "M(a) M(b)", "", ""},
        ScriptCase{"NothingWhileDisabled", "off op:a add:1 on", "", "", ""},
        ScriptCase{"DisablingNests", "off off on add:1 on add:2", "A2", "", ""},
        // Replaying: newest first, inverse records, markers at both ends.
        ScriptCase{"UndoAdded", "op:a add:1 undo", "", "M(a) R1 M(a)", "detach1"},
        ScriptCase{"UndoRemoved", "op:a rem:1 undo", "", "M(a) A1 M(a)", "add1"},
        ScriptCase{"UndoChanged", "op:a add:1 op:b chg:2 undo", "M(a) A1 M(a)", "M(b) C2 M(b)", "deselect2"},
        ScriptCase{"UndoNewestFirst", "op:a add:1 add:2 undo", "", "M(a) R2 R1 M(a)", "detach2 detach1"},
        ScriptCase{"RedoRestoresTheOrder", "op:a add:1 add:2 undo redo", "M(a) A1 A2 M(a)", "",
                   "detach2 detach1 add1 add2"},
        ScriptCase{"EmptyOperationReplaysItsTwoMarkers", "op:a op:b undo", "", "M(b) M(a)", ""},
        ScriptCase{"UndoTwice", "op:a add:1 op:b add:2 undo undo", "", "M(b) R2 M(b) M(a) R1 M(a)", "detach2 detach1"},
        // Too little to replay: the list is left as it is.
        ScriptCase{"UndoEmpty", "undo redo", "", "", ""}, ScriptCase{"UndoLoneMarker", "op:a undo", "M(a)", "", ""},
        ScriptCase{"UndoWithoutMarker", "add:1 chg:2 undo", "A1 C2", "", ""},
        ScriptCase{"RegisteringLeavesTheRedoListToTheSong", "op:a add:1 undo op:b", "M(b)", "M(a) R1 M(a)", "detach1"},
        // What was undone stays within reach until a new step holds a change.
        ScriptCase{"AStepTakenBackKeepsRedo", "op:a add:1 undo op:b drop", "", "M(a) R1 M(a)", "detach1"},
        ScriptCase{"AStepThatChangedForgetsRedo", "op:a add:1 undo op:b add:2 drop", "M(b) A2", "", "detach1"},
        ScriptCase{"TheNextStepForgetsRedo", "op:a add:1 undo op:b add:2 op:c drop", "M(b) A2 M(b)", "", "detach1"}),
    [](const auto& info) { return info.param.name; });

TEST(UndoList, CaptionsFollowTheNewestOperationOfEachList)
{
    UndoScript script;
    EXPECT_FALSE(script.undo.CanUndo());
    EXPECT_EQ(script.undo.GetUndoCaption(), "");
    script.Run("op:Insert add:1 op:Shift chg:1");
    EXPECT_TRUE(script.undo.CanUndo());
    EXPECT_EQ(script.undo.GetUndoCaption(), "Shift");
    script.Run("undo");
    EXPECT_EQ(script.undo.GetUndoCaption(), "Insert");
    EXPECT_EQ(script.undo.GetRedoCaption(), "Shift");
    script.undo.ClearRedoList();
    EXPECT_TRUE(script.undo.IsRedoListEmpty());
    EXPECT_EQ(script.undo.GetRedoCaption(), "");
}

// A step tells the ticks of what it recorded, before and after each change,
// once, when it ends: by an explicit end, the next step, a replay or a clear.
TEST(UndoList, EachStepTellsTheTicksItChangedOnceWhenItEnds)
{
    const struct {
        const char* script;
        std::vector<TickRange> told;
    } cases[] = {
        {"op:a add:1 add:3", {}},
        {"op:a add:3 add:1 end", {{100, 300}}},
        {"op:a add:1 end end", {{100, 100}}},
        {"op:a add:1 op:b rem:2 end", {{100, 100}, {200, 200}}},
        {"op:a chgfrom:4:7 end", {{400, 700}}},
        {"op:a op:b add:2 end", {{200, 200}}},
        {"op:a add:2 undo", {{200, 200}}},
        {"op:a add:2 clear", {{200, 200}}},
        {"op:a end add:2 end", {}},
        {"add:1 end", {}},
        {"off op:a add:1 on end", {}},
        {"op:a off op:b on add:2 end", {}},
    };
    for (const auto& c : cases) {
        UndoScript script;
        std::vector<TickRange> told;
        const auto connection = script.kit.notifier.ConnectTickRange(
            MessageType::UndoStepEnded, [&told](const TickRange& range) { told.push_back(range); });
        script.Run(c.script);
        EXPECT_EQ(told, c.told) << c.script;
    }
}

// Only an operation that holds nothing since it was opened is taken back.
TEST(UndoList, DropsOnlyAnEmptyNewestOperation)
{
    const struct {
        const char* script;
        bool dropped;
        int recordsLeft;
    } cases[] = {
        {"", false, 0},           {"op:a", true, 0},
        {"op:a add:1", false, 2}, {"op:a add:1 op:b", true, 3}, // the closing marker of a stays
        {"op:a op:b", true, 1},
    };
    for (const auto& c : cases) {
        UndoScript script;
        script.Run(c.script);
        EXPECT_EQ(script.undo.DropEmptyOperation(), c.dropped) << c.script;
        EXPECT_EQ(script.undo.GetUndoCount(), c.recordsLeft) << c.script;
    }
}

// An undone change leaves behind the state the object had just before the undo.
TEST(UndoList, UndoneChangeKeepsTheStateBeforeTheUndo)
{
    UndoScript script;
    auto object = script.Object(7);
    script.Run("op:a chg:7");
    object->SetDuration(480);
    script.Run("undo");
    const auto& redo = script.undo.GetRedoRecords();
    ASSERT_EQ(redo.Size(), 3u);
    const auto* saved = dynamic_cast<const TestScoreObject*>(redo.At(1).GetSavedState().get());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetDuration(), 480);
    EXPECT_EQ(redo.At(1).GetObject(), object);
}

// An operation longer than a replay takes out at once, whose replay records
// into the list it leaves: the list ends as if the operation had left whole
// before the replay, with what was recorded after the older operations in the
// order it was recorded, and the redo list holds the inverse of every record.
TEST(UndoList, ReplayOfAnOperationOfManyBatchesKeepsWhatItsReplayRecords)
{
    UndoScript script;
    const int count = 2 * static_cast<int>(UndoList::kReplayBatch) + 5;
    script.Run("op:x add:9 op:a");
    std::string changed;
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(1 + i % 3);
        script.Run("add:" + id);
        changed = " C" + id + changed;
    }
    std::string removed;
    for (int i = 0; i < count; ++i) removed = " R" + std::to_string(1 + i % 3) + removed;
    UndoReplayTarget target = script.Target();
    target.detachFromList = [&script](const std::shared_ptr<IUndoable>& object) {
        script.undo.Register(object, object->CloneForUndo(), "");
    };
    script.undo.Undo(target);
    EXPECT_EQ(UndoScript::Describe(script.undo.GetUndoRecords()), "M(x) A9 M(x)" + changed);
    EXPECT_EQ(UndoScript::Describe(script.undo.GetRedoRecords()), "M(a)" + removed + " M(a)");
    EXPECT_EQ(script.undo.GetUndoCaption(), "x");
}

// Builds an undo list of exactly `count` records: operations of about ten records each.
void FillTo(UndoScript& script, int count)
{
    for (int i = 0; script.undo.GetUndoCount() < count; ++i) {
        const bool roomForMarkers = count - script.undo.GetUndoCount() >= 2;
        script.Run(i % 10 == 0 && roomForMarkers ? "op:o" + std::to_string(i) : std::string("add:2"));
    }
    ASSERT_EQ(script.undo.GetUndoCount(), count);
}

TEST(UndoList, TrimsOnlyPastTwiceTheLimitAndToAnOperationBoundary)
{
    UndoScript script;
    script.undo.SetLimit(100);
    FillTo(script, 200);
    EXPECT_EQ(script.undo.GetUndoCount(), 200);
    script.Run("add:2");
    EXPECT_LE(script.undo.GetUndoCount(), 100);
    EXPECT_GT(script.undo.GetUndoCount(), 0);
    EXPECT_TRUE(script.undo.GetUndoRecords().Front().IsMarker());
}

// An operation bigger than twice the limit, after many small ones, keeps
// every record: trimming takes the older operations only, so the big one is
// still undone whole.
TEST(UndoList, TrimmingNeverCutsIntoTheOpenOperation)
{
    UndoScript script;
    script.undo.SetLimit(10);
    // Just enough markers for trimming, and fewer records than it cuts.
    for (int i = 0; i < 10; ++i) script.Run("op:e" + std::to_string(i));
    script.Run("op:big");
    for (int i = 0; i < 30; ++i) script.Run("add:2");
    EXPECT_EQ(script.undo.GetUndoCaption(), "big");
    EXPECT_EQ(script.undo.GetUndoCount(), 31);
    script.Run("undo");
    EXPECT_EQ(script.calls.size(), 30u);
    EXPECT_EQ(script.undo.GetRedoCaption(), "big");
}

// A user who asked to see trims is told of the whole trim, for the main
// window to show: its start, a step per record taken, and its end; without
// the setting nothing is told.
TEST(UndoList, ATrimTellsItsProgressWhenTheUserAskedForIt)
{
    for (const bool shown : {true, false}) {
        UndoScript script;
        std::vector<ProgressType> told;
        const auto connection =
            script.kit.notifier.ConnectProgress([&told](ProgressType progress) { told.push_back(progress); });
        auto flags = std::make_shared<ControlFlags>(*script.kit.context.Services().GetControlFlags());
        flags->showUndoTrim = shown;
        script.kit.context.Services().SetControlFlags(std::move(flags));
        script.undo.SetLimit(100);
        FillTo(script, 200);
        EXPECT_TRUE(told.empty()) << "no trim yet";
        script.Run("add:2");
        ASSERT_LE(script.undo.GetUndoCount(), 100);
        if (shown) {
            std::vector<ProgressType> expected{ProgressType::UndoTrimStarted};
            expected.insert(expected.end(), 201 - script.undo.GetUndoCount(), ProgressType::UndoTrimStep);
            expected.push_back(ProgressType::UndoTrimEnded);
            EXPECT_EQ(told, expected);
        } else {
            EXPECT_TRUE(told.empty());
        }
    }
}

TEST(UndoList, NeverTrimsWithoutLimitOrWithFewMarkers)
{
    UndoScript unlimited;
    unlimited.undo.SetLimit(-1);
    FillTo(unlimited, 300);
    unlimited.Run("add:2");
    EXPECT_EQ(unlimited.undo.GetUndoCount(), 301);

    UndoScript fewMarkers;
    fewMarkers.undo.SetLimit(100);
    fewMarkers.Run("op:a");
    for (int i = 0; i < 300; ++i) fewMarkers.Run("add:1");
    EXPECT_EQ(fewMarkers.undo.GetUndoCount(), 301);
}

// An object that records again when its last record lets it go.
class RecordsWhenReleased : public TestScoreObject {
public:
    using TestScoreObject::TestScoreObject;
    ~RecordsWhenReleased() override { GetUndoManager()->GetUndo().Register(nullptr, nullptr, "late"); }
};

TEST(UndoList, TrimmingIsNotEnteredAgainFromWhatItReleases)
{
    UndoScript script;
    script.undo.SetLimit(20);
    for (int i = 0; i < 15; ++i) {
        script.Run("op:o" + std::to_string(i));
        script.undo.Register(nullptr, script.kit.MakeWithoutSong<RecordsWhenReleased>(TestScoreObject::Place{}), "");
    }
    for (int i = 0; i < 30; ++i) script.Run("add:1");
    EXPECT_LE(script.undo.GetUndoCount(), 40);
    EXPECT_TRUE(script.undo.GetUndoRecords().Front().IsMarker());
    EXPECT_EQ(script.undo.GetUndoCaption(), "late");
}

} // namespace
} // namespace qs
