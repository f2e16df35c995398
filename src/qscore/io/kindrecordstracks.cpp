// The records of a track's list and the extras list, and the stave's
// sub-records: each kind's record hands the object or the record to the
// writer's or the reader's function for it.
#include "qscore/io/bytereader.h"
#include "qscore/io/kindrecords.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/recordinput.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/guitartab.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/ornament.h"
#include "qscore/markings/regionimpl.h"
#include "qscore/markings/text.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/objects/eventimpl.h"
#include "qscore/objects/note.h"
#include "qscore/objects/symbol.h"

namespace qs::io {

namespace {

// The object as its kind's class; the class number it was found by names it.
template <class Kind>
const Kind& As(const MusicObjectImpl& object)
{
    // The cast is unchecked, so the object must really be a Kind; with another class the save
    // function would read it as the wrong type. Each record below that uses As is therefore right
    // only for objects of the class it names there.
    return static_cast<const Kind&>(object);
}

} // namespace

// The lambdas capture nothing and keep no state: what a save or load needs comes in through their
// arguments.
const KindFileRecord KindRecords::kNote{[](QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object) {
                                            writer.SaveNoteRecord(out, As<Note>(object));
                                        },
                                        [](QS2FileReader& reader, RecordInput& record) {
                                            // ProcessNote gets record.in besides the payload, so
                                            // it can reach the input itself, unlike the kinds that
                                            // are handed the payload alone. Code that runs after
                                            // it should not assume that the input still stands
                                            // where it did.
                                            reader.ProcessNote(record.in, record.payload, -1, record.track);
                                        }};

const KindFileRecord KindRecords::kOrnament{[](QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object) {
                                                writer.SaveOrnament(out, As<Ornament>(object));
                                            },
                                            [](QS2FileReader& reader, RecordInput& record) {
                                                // Ornaments of older files were stored as notes.
                                                if (reader.m_revision < 33) {
                                                    // The call is the one kNote makes, so an ornament
                                                    // record of revision 32 takes the note path, while
                                                    // one of revision 33 goes to ProcessOrnament. Saving
                                                    // has no such split and goes through SaveOrnament.
                                                    reader.ProcessNote(record.in, record.payload, -1, record.track);
                                                } else {
                                                    reader.ProcessOrnament(record.payload, record.track);
                                                }
                                            }};

const KindFileRecord KindRecords::kBeam{
    [](QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object) {
        writer.SaveBeam(out, As<Beam>(object));
    },
    [](QS2FileReader& reader, RecordInput& record) { reader.ProcessBeam(record.payload, record.track); }};

const KindFileRecord KindRecords::kConnector{[](QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object) {
                                                 writer.SaveConnector(out, As<TieImpl>(object));
                                             },
                                             [](QS2FileReader& reader, RecordInput& record) {
                                                 // The record's code is passed on here, as it is for
                                                 // regions, but not for beams, lyrics or text. The
                                                 // writing side gets no code and has the TieImpl to
                                                 // go by.
                                                 reader.ProcessConnector(record.payload, record.code, record.track);
                                             }};

const KindFileRecord KindRecords::kLyric{
    [](QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object) {
        writer.SaveLyric(out, As<Lyric>(object));
    },
    [](QS2FileReader& reader, RecordInput& record) { reader.ProcessLyric(record.payload, record.track); }};

const KindFileRecord KindRecords::kText{
    [](QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object) {
        writer.SaveText(out, As<Text>(object));
    },
    [](QS2FileReader& reader, RecordInput& record) { reader.ProcessText(record.payload, record.track); }};

const KindFileRecord KindRecords::kSymbol{
    [](QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object) {
        writer.SaveSymbol(out, As<Symbol>(object));
    },
    [](QS2FileReader& reader, RecordInput& record) { reader.ProcessSymbol(record.payload, record.track); }};

const KindFileRecord KindRecords::kGuitarTab{
    [](QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object) {
        writer.SaveGuitarTab(out, As<GuitarTab>(object));
    },
    [](QS2FileReader& reader, RecordInput& record) { reader.ProcessGuitarTab(record.payload, record.track); }};

// Shared by the four event kinds below, so their objects must all derive from EventImpl. It is not
// told which kind's record called it: a pitch wheel and a SysEx reach SaveMidiEvent by the same
// call and differ in the object alone.
void KindRecords::WriteMidiEvent(QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object)
{
    writer.SaveMidiEvent(out, As<EventImpl>(object));
}

// Writing is common to these four kinds but reading is not: each has its own Process function, so
// a change to what SaveMidiEvent puts out has to be matched in the reader of each kind it touches.
const KindFileRecord KindRecords::kEvent{&WriteMidiEvent, [](QS2FileReader& reader, RecordInput& record) {
                                             reader.ProcessControlChange(record.payload, record.track);
                                         }};

const KindFileRecord KindRecords::kChannelPressure{&WriteMidiEvent, [](QS2FileReader& reader, RecordInput& record) {
                                                       reader.ProcessChannelPressure(record.payload, record.track);
                                                   }};

const KindFileRecord KindRecords::kPitchWheel{&WriteMidiEvent, [](QS2FileReader& reader, RecordInput& record) {
                                                  reader.ProcessPitchWheel(record.payload, record.track);
                                              }};

const KindFileRecord KindRecords::kSysEx{&WriteMidiEvent, [](QS2FileReader& reader, RecordInput& record) {
                                             // As with notes, record.in is passed too; a MIDI
                                             // system exclusive message has no fixed length.
                                             reader.ProcessSysEx(record.in, record.payload, record.track);
                                         }};

const KindFileRecord KindRecords::kRegion{[](QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object) {
                                              writer.SaveRegionObject(out, As<RegionImpl>(object));
                                          },
                                          [](QS2FileReader& reader, RecordInput& record) {
                                              // The code travels with the payload, as for
                                              // connectors, so that one function can take records
                                              // of more than one code.
                                              reader.ProcessRegionObject(record.payload, record.code, record.track);
                                          }};

// Just the writer is given, so the reading function keeps its default and a key signature cannot
// be loaded through this record. SaveKeySig takes the object as the base class, which is why As is
// not used.
const KindFileRecord KindRecords::kKeySig{
    [](QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object) { writer.SaveKeySig(out, object); }};

// As for key signatures, the record serves saving alone and hands the object on uncast.
const KindFileRecord KindRecords::kClef{
    [](QS2FileWriter& writer, ByteWriter& out, const MusicObjectImpl& object) { writer.SaveClef(out, object); }};

} // namespace qs::io
