/*
 * Builds the whole export as one text in memory and then hands it to SafeFileWriter. SaveFile
 * calls BuildDocument, which has CollectObjects wrap each of the song's objects as a name with its
 * properties. The song is wrapped too, and its entry is then picked out to name and close the
 * document while the others fill the "music" array. Names and values go through CompactJson; only
 * the fixed frame is written by hand.
 */
#include "qscore/io/jsonwriter.h"

#include <algorithm>

#include "common/logger.h"
#include "common/safefilewriter.h"
#include "qscore/base/objectkinds.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/io/compactjson.h"
#include "qscore/io/jsonproperties.h"
#include "qscore/layout/istaveview.h"
#include "qscore/objects/scoreobjectptr.h"
#include "qscore/song/isong.h"
#include "qscore/song/readertext.h"
#include "qscore/song/track.h"

namespace qs {

namespace {

bool IsSongEntry(const JsonWriter::Entry& entry) { return EqualsNoCase(entry.name, "song"); }

} // namespace

// The context is kept as a plain pointer and not owned: it must be non-null and outlive every
// SaveFile, which dereferences it.
JsonWriter::JsonWriter(IQSContext* context, std::string displayName)
    : m_context(context),
      m_displayName(std::move(displayName))
{}

JsonWriter::Entry JsonWriter::WrapObject(const IPersistable* object)
{
    // A null object becomes an entry with an empty name, which BuildDocument leaves out of the
    // array.
    if (object == nullptr) {
        return {};
    }
    return {ObjectKinds::ShownName(object->GetObjectType()), JsonProperties::Of(*object)};
}

std::vector<JsonWriter::Entry> JsonWriter::CollectObjects(const ISong& song)
{
    std::vector<Entry> entries;
    for (const ObjectList* list :
         {&song.GetNoteList(), &song.GetExtrasList(), &song.GetKeySigList(), &song.GetGlobalList()}) {
        for (const auto& [key, object] : *list) {
            entries.push_back(WrapObject(object.get()));
        }
    }
    for (const auto& text : song.GetTextList()) {
        entries.push_back(WrapObject(AsPersistable(text.get())));
    }
    for (const auto& stave : song.GetStaves()) {
        entries.push_back(WrapObject(AsPersistable(stave.get())));
    }
    for (const auto& track : song.GetTracks()) {
        entries.push_back(WrapObject(track.get()));
    }
    // The song must be among the entries, since BuildDocument finds its name and properties there
    // and gives an empty text without it.
    entries.push_back(WrapObject(&song));
    return entries;
}

std::string JsonWriter::BuildDocument(const IQSContext& context, const ISong* song)
{
    if (song == nullptr) {
        return {};
    }
    const auto entries = CollectObjects(*song);
    const auto songEntry = std::ranges::find_if(entries, IsSongEntry);
    if (songEntry == entries.end()) {
        return {};
    }
    std::string out = "{\"context\": ";
    CompactJson::AppendObject(out, context.Services().Dump());
    out += ", \"data\": {";
    CompactJson::AppendString(out, songEntry->name);
    out += ": {\"music\": [";
    bool first = true;
    for (const Entry& entry : entries) {
        // The song's own entry is skipped here because its properties follow the array.
        if (entry.name.empty() || IsSongEntry(entry)) {
            continue;
        }
        // The comma depends on what has been written, not on the position in the list, so skipped
        // entries leave no stray separators.
        out += first ? "{" : ", {";
        first = false;
        CompactJson::AppendString(out, entry.name);
        out += ": ";
        CompactJson::AppendObject(out, entry.properties);
        out += "}";
    }
    out += "], \"properties\": ";
    CompactJson::AppendObject(out, songEntry->properties);
    // Closes the song's object, then "data", then the document.
    out += "}}}";
    return out;
}

bool JsonWriter::SaveFile(ISong* song, const std::filesystem::path& path, Tick /*from*/, int /*revision*/,
                          bool /*wholeSong*/, const Filter* /*filter*/)
{
    const std::string document = BuildDocument(*m_context, song);
    const auto written = SafeFileWriter::Write(path, [&document](std::ostream& out) {
        out.write(document.data(), static_cast<std::streamsize>(document.size()));
    });
    if (!written) {
        // Kept for GetFailure, through which the caller learns the reason after a false return.
        m_failure = written.error().text;
        QS_LOG(error) << "Error saving " << path.string() << " " << m_failure;
        return false;
    }
    return true;
}

} // namespace qs
