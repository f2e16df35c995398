// Undo and Redo give back exactly what an edit took: every field of a clef or
// key signature, the place of an object among those of its key, and a sign
// moved or merged onto the place of another of its kind.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qscore/markings/clef.h"
#include "qscore/markings/deltakeysig.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/transposetype.h"
#include "qscore/objects/iselectable.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/songmerge.h"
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

} // namespace
} // namespace qs::test
