/*
 * Gives dialogs and commands one abstract store for remembered state; the class holds no data, so
 * an implementation supplies the storage. The select filter, the edit-selected arguments and the
 * fonts come back by value, so a changed copy must go back through a setter to count. The value
 * map and the preferences arguments are instead edited in place, through a reference or a pointer.
 */
#pragma once

#include <map>
#include <string>

#include "common/logfont.h"
#include "common/musictypes.h"
#include "qscore/context/dialogargs/addstaveargs.h"
#include "qscore/context/dialogargs/editselectedargs.h"
#include "qscore/context/dialogargs/preferencesargs.h"
#include "qscore/context/dialogargs/selectfilter.h"

namespace qs {

// Forward declarations are enough here because only pointers to these types cross the interface.
class GuitarTabDefinition;
class SymbolDefinition;

// What the dialogs and commands keep between uses: saved values, the
// dialogs' records, the select filter, the chosen fonts, symbol and guitar
// tab, and the answers the user chose not to be asked again.
class IDialogMemory {
public:
    using ValueMap = std::map<std::string, int>;

    virtual ~IDialogMemory() = default;

    virtual void SetSavedTick(Tick tick) = 0;
    virtual Tick GetSavedTick() const = 0;
    virtual int GetSavedValue() const = 0;
    virtual void SetSavedValue(int value) = 0;
    virtual const ValueMap& GetValueMap() const = 0;
    // Indexing this map with operator[] inserts a missing key with value 0; use find to test for
    // one.
    virtual ValueMap& GetValueMap() = 0;

    // Const method, yet the record it points to stays writable.
    virtual data::AddStaveArgs* GetAddStaveArgs() const = 0;
    virtual void SetAddStaveArgs(const data::AddStaveArgs& args) = 0;
    virtual const data::PreferencesArgs* GetPreferencesArgs() const = 0;
    // There is no matching setter: changes go through this pointer.
    virtual data::PreferencesArgs* GetPreferencesArgs() = 0;
    virtual dlg::SelectFilter GetSelectFilter() const = 0;
    virtual void SetSelectFilter(const dlg::SelectFilter& filter) = 0;
    virtual data::EditSelectedArgs GetEditSelectedArgs() const = 0;
    virtual void SetEditSelectedArgs(const data::EditSelectedArgs& args) = 0;

    virtual LogFont GetCurrentFont() const = 0;
    virtual void SetCurrentFont(const LogFont& font) = 0;
    virtual LogFont GetTabFont() const = 0;
    virtual void SetTabFont(const LogFont& font) = 0;
    // Read-only here, unlike the two fonts above.
    virtual LogFont GetDefaultFont() const = 0;

    virtual const GuitarTabDefinition* GetCurrentGuitarTab() const = 0;
    virtual void SetCurrentGuitarTab(const GuitarTabDefinition* tab) = 0;
    virtual const SymbolDefinition* GetCurrentSymbol() const = 0;
    virtual void SetCurrentSymbol(const SymbolDefinition* symbol) = 0;

    virtual bool GetDisableWarning() const = 0;
    virtual void SetDisableWarning(bool value) = 0;
    virtual bool GetUseSavedLocation() const = 0;
    virtual void SetUseSavedLocation(bool value) = 0;
    virtual int GetNumFilesToDisplay() const = 0;
    virtual void SetNumFilesToDisplay(int count) = 0;
    virtual unsigned int GetClipboardFormat() const = 0;
    virtual void SetClipboardFormat(unsigned int format) = 0;
};

} // namespace qs
