// Undo and Redo give back exactly what an edit took: every field of a clef or
// key signature, the place of an object among those of its key, and a sign
// moved or merged onto the place of another of its kind.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "qscore/markings/clef.h"
#include "qscore/markings/deltakeysig.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/transposetype.h"
#include "qscore/objects/filingplace.h"
#include "qscore/objects/iselectable.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/songmerge.h"
#include "testsupport/kitsigns.h"
#include "testsupport/songfixture.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {
namespace {

class SongUndo : public SongFixture {
protected:
    std::shared_ptr<Stave> stave = AddStave("Piano", 0);

    std::shared_ptr<KeySig> AddKeySig(Tick tick, KeySigType type)
    {
        auto key = Make<KeySig>(stave, tick, KeySigDetails{type, 0}, 0);
        song->AddToList(key);
        return key;
    }
    void Select(const std::shared_ptr<MusicObjectImpl>& object)
    {
        song->GetSelectList().AddObject(std::dynamic_pointer_cast<ISelectable>(object));
    }
    static const IPersistable* Filed(const std::shared_ptr<MusicObjectImpl>& object) { return object.get(); }
    // The objects of a list in list order.
    static std::vector<const IPersistable*> InOrder(const ObjectList& list)
    {
        std::vector<const IPersistable*> objects;
        for (const auto& [key, object] : list) objects.push_back(object.get());
        return objects;
    }
    // Undo gives the note list back as it was filed, Redo as the step left
    // it, and Undo again as it was filed.
    void ExpectUndoneRedoneUndone(const std::vector<const IPersistable*>& filed)
    {
        const auto edited = InOrder(song->GetNoteList());
        song->Undo();
        EXPECT_EQ(InOrder(song->GetNoteList()), filed);
        song->Redo();
        EXPECT_EQ(InOrder(song->GetNoteList()), edited);
        song->Undo();
        EXPECT_EQ(InOrder(song->GetNoteList()), filed);
    }
    // The list's keys and objects in list order, as a text to compare.
    static std::string Keyed(const ObjectList& list)
    {
        std::string text;
        for (const auto& [key, object] : list) text += fmt::format("{}:{} ", key, fmt::ptr(object.get()));
        return text;
    }
};

// Hide Selected, Transpose and the selection dialogs change a sign's base
// fields; undo took back only its place and type.
TEST_F(SongUndo, EveryFieldOfAClefOrKeySignatureComesBack)
{
    const std::vector<std::shared_ptr<MusicObjectImpl>> signs{AddClef(stave, 0, ClefType::Treble),
                                                              AddKeySig(0, KeySigType::GMajor)};
    for (const auto& sign : signs) {
        SCOPED_TRACE(sign->GetTypeName());
        const NotePitch pitch = sign->GetPitch();
        song->StartNewOperation("Hide selected", 1);
        sign->EditVisibility(false);
        sign->SetTripletFlag(3);
        sign->SetPitchAndAccidental({pitch + 4, SharpOrFlat::Sharp});
        song->Undo();
        EXPECT_TRUE(sign->IsVisible());
        EXPECT_EQ(sign->GetTripletFlag(), 0);
        EXPECT_EQ(sign->GetPitch(), pitch);
        EXPECT_EQ(sign->GetAccidental(), SharpOrFlat::None);
        song->Redo();
        EXPECT_FALSE(sign->IsVisible());
        EXPECT_EQ(sign->GetAccidental(), SharpOrFlat::Sharp);
    }
}

// A clef or key signature has no pitch to move: moved like a note it took
// pitch 0 and a sharp. The key signature still moves to its new key.
TEST_F(SongUndo, TransposeLeavesThePitchOfClefsAndKeySignaturesAndUndoGivesTheKeyBack)
{
    const auto clef = AddClef(stave, 0, ClefType::Treble);
    const auto key = AddKeySig(0, KeySigType::CMajor);
    Select(clef);
    Select(key);
    song->Transpose(DeltaKeySig{2, 1, true}, true, TransposeType::Chromatic);
    for (const auto& sign : std::vector<std::shared_ptr<MusicObjectImpl>>{clef, key}) {
        EXPECT_EQ(sign->GetPitch(), -1) << sign->GetTypeName();
        EXPECT_EQ(sign->GetAccidental(), SharpOrFlat::None) << sign->GetTypeName();
    }
    EXPECT_EQ(key->GetKeySigType(), KeySigType::DMajor);
    song->Undo();
    EXPECT_EQ(key->GetKeySigType(), KeySigType::CMajor);
}

// Filed again, an object went after every other of its key, and the saved
// file changed though the music did not.
TEST_F(SongUndo, AnObjectComesBackToItsPlaceAmongThoseOfItsKey)
{
    struct Case {
        const char* edit;
        void (*apply)(ISong&, const std::shared_ptr<TestScoreObject>&);
    };
    const Case cases[] = {
        {"removed",
         [](ISong& of, const std::shared_ptr<TestScoreObject>& object) {
             of.DetachFromList(std::shared_ptr<const IPersistable>(object), ShouldDelete::Yes);
         }},
        {"moved away", [](ISong&, const std::shared_ptr<TestScoreObject>& object) { object->SetTick(0); }},
    };
    Tick tick = 480;
    for (const auto& [edit, apply] : cases) {
        SCOPED_TRACE(edit);
        AddObject({.tick = tick});
        const auto middle = AddObject({.tick = tick});
        AddObject({.tick = tick});
        tick += 480;
        const auto filed = InOrder(song->GetNoteList());
        song->StartNewOperation("Edit", 1);
        apply(*song, middle);
        const auto edited = InOrder(song->GetNoteList());
        song->Undo();
        EXPECT_EQ(InOrder(song->GetNoteList()), filed);
        song->Redo();
        EXPECT_EQ(InOrder(song->GetNoteList()), edited);
    }
}

// Many objects of one key, as the beams of a song are, taken out or moved
// away in one step in any order, come back in the order they stood, and Redo
// leaves them as the step did.
TEST_F(SongUndo, ManyObjectsOfOneKeyComeBackInOrderWhateverOrderTheStepTookThem)
{
    struct Case {
        const char* order;
        std::vector<int> taken;
        bool moveAway;
    };
    const Case cases[] = {
        {"first to last", {0, 1, 2, 3, 4, 5}, false},
        {"last to first", {5, 4, 3, 2, 1, 0}, false},
        {"every other, then the rest", {1, 3, 5, 0, 2, 4}, false},
        {"from the middle out", {3, 2, 4, 1, 5}, false},
        {"moved away, some", {4, 1, 2}, true},
        {"moved away, all, last first", {5, 4, 3, 2, 1, 0}, true},
    };
    Tick tick = 480;
    for (const auto& [order, taken, moveAway] : cases) {
        SCOPED_TRACE(order);
        std::vector<std::shared_ptr<TestScoreObject>> objects;
        for (int i = 0; i < 6; ++i) objects.push_back(AddObject({.tick = tick}));
        const Tick away = tick + 240;
        tick += 480;
        const auto filed = InOrder(song->GetNoteList());
        song->StartNewOperation("Edit", 1);
        for (const int i : taken) {
            const auto& object = objects[static_cast<std::size_t>(i)];
            if (moveAway) {
                object->SetTick(away);
            } else {
                song->DetachFromList(std::shared_ptr<const IPersistable>(object), ShouldDelete::Yes);
            }
        }
        ExpectUndoneRedoneUndone(filed);
    }
}

// An object changed in a step first in what leaves its key alone (a length,
// a stem) and later moved away, as Auto Layout's passes do, while others of
// its key are changed and moved between: each comes back in the order they
// stood, whatever order the changes and the moves took them in.
TEST_F(SongUndo, ObjectsChangedThenMovedInOneStepComeBackInOrder)
{
    std::mt19937 random(90);
    Tick tick = 480;
    for (int run = 0; run < 40; ++run) {
        SCOPED_TRACE(run);
        std::vector<std::shared_ptr<TestScoreObject>> objects;
        for (int i = 0; i < 5; ++i) objects.push_back(AddObject({.tick = tick}));
        const Tick away = tick + 240;
        tick += 480;
        std::vector<std::size_t> changed{0, 1, 2, 3, 4};
        std::vector<std::size_t> moved{0, 1, 2, 3, 4};
        std::ranges::shuffle(changed, random);
        std::ranges::shuffle(moved, random);
        moved.resize(1 + random() % moved.size());
        const auto filed = InOrder(song->GetNoteList());
        song->StartNewOperation("Lay out", 1);
        for (const std::size_t i : changed) objects[i]->SetValue(run + 1);
        for (const std::size_t i : moved) objects[i]->SetTick(away);
        ExpectUndoneRedoneUndone(filed);
    }
}

// As many objects of one key as the song's beams are, changed, moved away
// and back, taken out and added to in one step in any order: the place of
// each is told past every object recorded before it, however many, also
// when more objects were filed between two records than the list keeps
// changes of. Told by the very next object past sixteen, one came back
// where a moved one had stood, and the song saved after Undo held its beams
// in another order than before.
TEST_F(SongUndo, ManyObjectsOfOneKeyComeBackInOrderWhateverTheStepDidToThem)
{
    enum class Edit { Change, MoveAway, MoveBack, TakeOut, Add, FileMany };
    constexpr std::size_t kCount = 40;
    std::mt19937 random(98);
    Tick tick = 480;
    for (int run = 0; run < 24; ++run) {
        SCOPED_TRACE(run);
        std::vector<std::shared_ptr<TestScoreObject>> objects;
        for (std::size_t i = 0; i < kCount; ++i) objects.push_back(AddObject({.tick = tick}));
        const Tick here = tick;
        const Tick away = tick + 240;
        tick += 480;
        std::vector<bool> filed(kCount, true);
        const auto before = InOrder(song->GetNoteList());
        song->StartNewOperation("Lay out", 1);
        // The first run changes them all last to first, then moves the
        // first away after the second: each place is told past 39 others.
        if (run == 0) {
            for (std::size_t i = kCount; i-- > 0;) objects[i]->SetValue(1);
            objects[1]->SetTick(away);
            objects[0]->SetTick(away);
        }
        for (int step = 0; run > 0 && step < 80; ++step) {
            const auto edit = static_cast<Edit>(random() % (run % 4 == 0 ? 6 : 5));
            const std::size_t i = random() % objects.size();
            if (!filed[i]) continue;
            const auto& object = objects[i];
            switch (edit) {
            case Edit::Change:
                object->SetValue(step + 1);
                break;
            case Edit::MoveAway:
                object->SetTick(away);
                break;
            case Edit::MoveBack:
                object->SetTick(here);
                break;
            case Edit::TakeOut:
                song->DetachFromList(std::shared_ptr<const IPersistable>(object), ShouldDelete::Yes);
                filed[i] = false;
                break;
            case Edit::Add:
                objects.push_back(AddObject({.tick = here}));
                filed.push_back(true);
                break;
            case Edit::FileMany:
                for (int added = 0; added < 1100; ++added) AddObject({.tick = tick + 240});
                break;
            }
        }
        ExpectUndoneRedoneUndone(before);
    }
}

// A clef put back before the clef of another stave under the same key was
// left out of the look-up of its own stave's signs: a clef filed there later
// stood beside it instead of taking its place.
TEST_F(SongUndo, AClefPutBackBeforeAnotherOfItsKeyIsStillTheOneALaterClefReplaces)
{
    const auto lower = AddStave("Bass", 1);
    const auto upperClef = AddClef(stave, 0, ClefType::Treble);
    const auto lowerClef = AddClef(lower, 0, ClefType::Bass);
    ASSERT_EQ(upperClef->GetKey(), lowerClef->GetKey());
    // Filing a clef where one stands asks for the signs of its stave at its tick.
    AddClef(lower, 0, ClefType::Bass);
    song->StartNewOperation("Clear", 1);
    song->DetachFromList(std::shared_ptr<const IPersistable>(upperClef), ShouldDelete::Yes);
    song->Undo();
    ASSERT_EQ(InOrder(song->GetKeySigList()), (std::vector<const IPersistable*>{Filed(upperClef), Filed(lowerClef)}));
    AddClef(stave, 0, ClefType::Alto);
    EXPECT_EQ(InOrder(song->GetKeySigList()), (std::vector<const IPersistable*>{Filed(upperClef), Filed(lowerClef)}));
    EXPECT_EQ(upperClef->GetClefType(), ClefType::Alto);
}

// Shifted onto the tick of another clef of its stave, a clef gave that one
// its data and left the song; undo could not file it back.
TEST_F(SongUndo, ASignMovedOntoAnotherOfItsKindComesBackOnUndo)
{
    const auto moved = AddClef(stave, 0, ClefType::Bass);
    const auto there = AddClef(stave, 960, ClefType::Alto);
    song->StartNewOperation("Shift", 1);
    moved->SetTick(960);
    const auto edited = InOrder(song->GetKeySigList());
    song->Undo();
    EXPECT_EQ(InOrder(song->GetKeySigList()), (std::vector<const IPersistable*>{Filed(moved), Filed(there)}));
    EXPECT_EQ(moved->GetTick(), 0);
    EXPECT_EQ(moved->GetClefType(), ClefType::Bass);
    EXPECT_EQ(there->GetClefType(), ClefType::Alto);
    song->Redo();
    EXPECT_EQ(InOrder(song->GetKeySigList()), edited);
}

// Merged onto a stave of the same name, a clef took the place of the stave's
// own as any filed clef does; beside it, it was a second one that Redo of the
// merge could not file again.
TEST_F(SongUndo, AMergedClefReplacesTheClefOfItsStaveAndRedoFilesItAgain)
{
    const auto own = AddClef(stave, 0, ClefType::Treble);
    const auto source = MakeSong();
    const ScoreServices sourceServices{source, &notifier, &undoManager};
    const auto sourceStave = qs::MakeStave(sourceServices, "Piano", 0);
    const auto merged = std::make_shared<Clef>(sourceServices, sourceStave, 0, ClefType::Bass, 100);
    source->AddToList(merged);
    song->StartNewOperation("Merge Song", 1);
    MergeSong(source.get(), song, 0, 1, &notifier, &undoManager);
    const std::vector<const IPersistable*> mergedOnly{Filed(merged)};
    EXPECT_EQ(InOrder(song->GetKeySigList()), mergedOnly);
    song->Undo();
    EXPECT_EQ(InOrder(song->GetKeySigList()), (std::vector<const IPersistable*>{Filed(own)}));
    song->Redo();
    EXPECT_EQ(InOrder(song->GetKeySigList()), mergedOnly);
}

// A clef or time signature placed at the start takes over the one of its kind
// there. Placing kept it under the replaced sign's key and Redo filed it
// under its own pitch's, so the signs at the tick changed order.
TEST_F(SongUndo, ASignPlacedOnAnotherOfItsKindIsFiledAlikeByRedo)
{
    AddClef(stave, 0, ClefType::Treble);
    AddKeySig(0, KeySigType::GMajor);
    song->AddToList(MakeTimeSigAt(Services(), 0, 4, 4));
    song->AddToList(MakeTempoAt(Services(), 0, 120));
    const auto bass = std::make_shared<Clef>(Services(), stave, 0, ClefType::Bass, 100);
    const auto threeFour = std::dynamic_pointer_cast<MusicObjectImpl>(MakeTimeSigAt(Services(), 0, 3, 4));
    for (const auto& prototype : {std::static_pointer_cast<MusicObjectImpl>(bass), threeFour}) {
        SCOPED_TRACE(prototype->GetTypeName());
        ASSERT_TRUE(FileCopyAt(*prototype, {.tick = 0, .stave = prototype->GetStave(), .pitch = 40}));
        const auto placed = Keyed(song->GetKeySigList()) + Keyed(song->GetGlobalList());
        song->Undo();
        song->Redo();
        EXPECT_EQ(Keyed(song->GetKeySigList()) + Keyed(song->GetGlobalList()), placed);
    }
}

} // namespace
} // namespace qs::test
