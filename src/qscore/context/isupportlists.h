#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qscore/context/recordpatchmap.h"
#include "qscore/context/stringresources.h"

namespace qs {

class GuitarTabDefinition;
class NoteValueNames;
class SymbolDefinition;

// The lists read from the support folder at start-up (drums, patches,
// controllers, note names, texts) and the symbol and guitar-tab definitions.
class ISupportLists {
public:
    using SymbolList = std::vector<std::shared_ptr<SymbolDefinition>>;
    using GuitarTabList = std::vector<std::shared_ptr<GuitarTabDefinition>>;

    virtual ~ISupportLists() = default;

    virtual std::vector<std::string> GetDrumList() const = 0;
    virtual std::vector<std::string> GetPatchList() const = 0;
    virtual RecordPatchMap GetRecordPatchList() const = 0;
    virtual std::vector<std::string> GetControlList() const = 0;
    virtual NoteValueNames* GetNoteNames() const = 0;
    virtual StringResources* GetStringResources() const = 0;
    virtual const SymbolList& GetSymbols() const = 0;
    virtual SymbolList& GetSymbols() = 0;
    virtual const GuitarTabList& GetGuitarTabs() const = 0;
    virtual GuitarTabList& GetGuitarTabs() = 0;
};

} // namespace qs
