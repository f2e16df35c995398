#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/displayobjecttype.h"
#include "common/musictypes.h"
#include "common/objecttype.h"
#include "qscore/base/scoreservices.h"

namespace qs {

class IQSContext;
class KindGestures;
class KindRenderer;
class MusicObjectImpl;
class Stave;
class Track;

namespace io {
class ByteWriter;
class QS2FileReader;
class QS2FileWriter;
struct RecordInput;
} // namespace io

namespace dlg {
class IEditor;
struct EditorContext;
} // namespace dlg

// Where a sample of a kind is made: the song's services, a track and a stave
// of that song (a stave with its clef), a tick on the song's first line, and
// the context whose default font and support lists a text or a sign names.
struct KindSample {
    ScoreServices services;
    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    Tick tick{};
    IQSContext* context{nullptr};
};

// How a kind goes into the song file and comes back: its record in the list
// its objects are filed in (an entry of the tempo list for a kind of the
// global list, a record of a track's list for the others). A kind of the
// stave list or the play markers is written with the stave list or the song
// record and has neither.
struct KindFileRecord {
    void (*write)(io::QS2FileWriter& writer, io::ByteWriter& out, const MusicObjectImpl& object) = nullptr;
    void (*read)(io::QS2FileReader& reader, io::RecordInput& record) = nullptr;
    // A kind of the global list that older files kept in a track's list.
    void (*readFromTrack)(io::QS2FileReader& reader, io::RecordInput& record) = nullptr;
};

// Everything the program needs of one kind of score object, in one place:
// the pieces each area supplies are named here by pointer, so that the areas
// that read the record need not include those that supply it. The program's
// one list of them is program/everykind.cpp; ObjectKinds finds them.
struct ObjectKind {
    ObjectType type{};
    // The number GetClassNumber answers, by which the tables find the kind.
    int classNumber{};
    DisplayObjectType displayType{};
    // The song's list that files it (ListType).
    int list{};
    // The name users see in the JSON export and the logs, for a kind whose
    // type the shared table of names (ObjectTypeUtils) does not name; empty
    // for the kinds it names.
    std::string_view shownName{};
    // One object of the kind filed in the sample's song as the program files
    // one, with what it joins (a tie's two notes, a stave's clef and key
    // signature), for the test over every kind.
    std::shared_ptr<MusicObjectImpl> (*makeSample)(const KindSample& where) = nullptr;
    KindFileRecord file;
    // Whether an object may go into the song's lists: a rule on its values
    // that every filing keeps (none: always).
    bool (*isFileable)(const MusicObjectImpl& object) = nullptr;
    // Its fields in the JSON export, those every score object has among them.
    std::map<std::string, std::string> (*jsonFields)(const MusicObjectImpl& object) = nullptr;
    // Makes and paints its parts on a page; none for a kind never drawn.
    const KindRenderer* renderer = nullptr;
    // What the mouse does to it; none for the plain gestures.
    const KindGestures* gestures = nullptr;
    // The editor of its dialog; none for a kind without one.
    std::unique_ptr<dlg::IEditor> (*makeEditor)(const dlg::EditorContext& editors) = nullptr;
    // A kind with a dialog of its own edits the object through it; empty when
    // nothing ran.
    std::optional<bool> (*editWithOwnDialog)(const dlg::EditorContext& editors, MusicObjectImpl& object) = nullptr;
};

} // namespace qs
