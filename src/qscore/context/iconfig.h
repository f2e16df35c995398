#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "common/geom/point.h"
#include "common/geom/rect.h"

namespace qs {

// The persistent settings: typed getters with defaults and setters over dotted
// keys ("Section.Key"). Getters never write; setters never save the file.
class IConfig {
public:
    virtual ~IConfig() = default;

    // Reads the whole stream as INFO text, replacing every value; a parse error
    // leaves the old values and propagates.
    virtual void Load(std::istream& in) = 0;
    virtual void Load2(std::istream& in) = 0;
    // Writes the tree as INFO text; a failed stream raises "write error".
    virtual void Save(std::ostream& out, char indentChar, int indentCount) = 0;

    virtual std::optional<bool> GetTriBool(const std::string& key, std::optional<bool> def) const = 0;
    virtual geom::Rect<int> GetRect(const std::string& key, const geom::Rect<int>& def) const = 0;
    virtual geom::Point<int> GetPoint(const std::string& key, const geom::Point<int>& def) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& def) const = 0;
    virtual std::string GetString(const std::string& key, const char* def) const = 0;
    virtual unsigned char GetUChar(const std::string& key, unsigned char def) const = 0;
    virtual short GetShort(const std::string& key, short def) const = 0;
    virtual unsigned int GetUInt(const std::string& key, unsigned int def) const = 0;
    virtual double GetDouble(const std::string& key, double def) const = 0;
    virtual int GetInt(const std::string& key, int def) const = 0;
    virtual bool GetBool(const std::string& key, bool def) const = 0;

    virtual void SetTriBool(const std::string& key, std::optional<bool> value) = 0;
    virtual void SetRect(const std::string& key, const geom::Rect<int>& value) = 0;
    virtual void SetPoint(const std::string& key, const geom::Point<int>& value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetString(const std::string& key, const char* value) = 0;
    virtual void SetUChar(const std::string& key, unsigned char value) = 0;
    virtual void SetShort(const std::string& key, short value) = 0;
    virtual void SetUInt(const std::string& key, unsigned int value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    // Sets the key to the text and drops every key under it ("Section.Key"
    // under "Section").
    virtual void SetStringDroppingKeysUnder(const std::string& key, const std::string& value) = 0;

    virtual bool IsValid(int what) const = 0;
    virtual bool IsValid2(int what) const = 0;
};

} // namespace qs
