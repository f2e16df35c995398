/*
 * Checks that the editor list hands back the matching editor class for seven marking kinds, from
 * time signature to multi-bar rest. The single test asks one list for each ObjectType in turn and
 * looks at the dynamic type of the result; no editor's Edit is called.
 */
#include <gtest/gtest.h>

#include <memory>

#include "qscore/editors/markings/multibarrestregioneditor.h"
#include "qscore/editors/markings/repeatcontinueeditor.h"
#include "qscore/editors/markings/repeatregioneditor.h"
#include "qscore/editors/markings/scaleregioneditor.h"
#include "qscore/editors/markings/tempoeditor.h"
#include "qscore/editors/markings/timesigeditor.h"
#include "qscore/editors/markings/tripleteditor.h"
#include "testsupport/editors/markingeditorfixture.h"

namespace qs::test {
namespace {

class MarkingEditorsTest : public MarkingEditorFixture {};

template <class Editor>
bool IsA(const std::unique_ptr<dlg::IEditor>& editor)
{
    // The pointer form of dynamic_cast gives null both for an empty pointer and for an object of
    // another class. A kind that gets no editor thus fails its expectation instead of crashing the
    // test.
    return dynamic_cast<const Editor*>(editor.get()) != nullptr;
}

TEST_F(MarkingEditorsTest, EachKindGetsItsOwnEditor)
{
    const auto editors = Editors();
    EXPECT_TRUE(IsA<dlg::TimeSigEditor>(editors.MakeEditor(ObjectType::TimeSig)));
    EXPECT_TRUE(IsA<dlg::TempoEditor>(editors.MakeEditor(ObjectType::Tempo)));
    EXPECT_TRUE(IsA<dlg::TripletEditor>(editors.MakeEditor(ObjectType::Triplet)));
    EXPECT_TRUE(IsA<dlg::RepeatRegionEditor>(editors.MakeEditor(ObjectType::RepeatRegion)));
    EXPECT_TRUE(IsA<dlg::RepeatContinueEditor>(editors.MakeEditor(ObjectType::RepeatContinue)));
    EXPECT_TRUE(IsA<dlg::ScaleRegionEditor>(editors.MakeEditor(ObjectType::ScaleRegion)));
    EXPECT_TRUE(IsA<dlg::MultiBarRestRegionEditor>(editors.MakeEditor(ObjectType::MultiBarRestRegion)));
}

} // namespace
} // namespace qs::test
