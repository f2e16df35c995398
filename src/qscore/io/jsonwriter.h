#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/musictypes.h"
#include "qscore/io/ifilewriter.h"

namespace qs {

class Filter;
class IPersistable;
class IQSContext;
class ISong;

// Exports a whole song with the context's settings as one JSON document:
// {"context": settings, "data": {"Song": {"music": [entries], "properties": song}}},
// where every entry is {"<type name>": properties} of one object, in the
// order of the song's lists. There is no reader for it.
class JsonWriter : public io::IFileWriter {
public:
    // One object's entry: its type's display name and its properties; an
    // empty name for no object.
    struct Entry {
        std::string name;
        std::map<std::string, std::string> properties;
    };

    JsonWriter(IQSContext* context, std::string displayName);

    // Only song and path are used. True when the file was written whole.
    bool SaveFile(ISong* song, const std::filesystem::path& path, Tick from, int revision, bool wholeSong,
                  const Filter* filter) override;
    [[nodiscard]] std::string GetFailure() const override { return m_failure; }
    // Its failures are told by the caller alone.
    void SetUserInteraction(platform::IUserInteraction* /*userInteraction*/) override {}

    // The document; empty without a song.
    [[nodiscard]] static std::string BuildDocument(const IQSContext& context, const ISong* song);
    // Entries of the note, extras, key-signature and global lists (in key
    // order), the texts, staves and tracks, then the song itself.
    [[nodiscard]] static std::vector<Entry> CollectObjects(const ISong& song);
    [[nodiscard]] static Entry WrapObject(const IPersistable* object);

private:
    IQSContext* m_context;
    std::string m_displayName;
    std::string m_failure;
};

} // namespace qs
