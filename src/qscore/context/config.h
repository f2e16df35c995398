/*
 * Declares the property-tree implementation of IConfig. Callers load text into the tree, read and
 * change typed values by dotted key, and save the tree as text again; changes stay in memory until
 * Save is called. The listening connections are made in the constructor and cut in the destructor,
 * so they span the object's whole life.
 */
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <boost/signals2/connection.hpp>

#include <vector>

#include "qscore/context/iconfig.h"

namespace qs {

class INotifier;

// The settings tree, read from and written to INFO text. The context's own
// setters announce a few values as text keys; the store listens to them so that
// they reach the file at the next save.
class Config : public IConfig {
public:
    // The notifier may be null; it is used during construction only, to connect the callbacks.
    explicit Config(INotifier* notifier);
    ~Config() override;
    // The callbacks hold the address of this object, so a copy would share connections that still
    // write to the original.
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    void Load(std::istream& in) override;
    void Load2(std::istream& in) override;
    // Throws a ptree_error when the stream fails; a negative indentCount counts as 0.
    void Save(std::ostream& out, char indentChar, int indentCount) override;

    // An empty optional is the third state, stored as "indeterminate".
    std::optional<bool> GetTriBool(const std::string& key, std::optional<bool> def) const override;
    geom::Rect<int> GetRect(const std::string& key, const geom::Rect<int>& def) const override;
    geom::Point<int> GetPoint(const std::string& key, const geom::Point<int>& def) const override;
    std::string GetString(const std::string& key, const std::string& def) const override;
    std::string GetString(const std::string& key, const char* def) const override;
    unsigned char GetUChar(const std::string& key, unsigned char def) const override;
    short GetShort(const std::string& key, short def) const override;
    unsigned int GetUInt(const std::string& key, unsigned int def) const override;
    double GetDouble(const std::string& key, double def) const override;
    int GetInt(const std::string& key, int def) const override;
    bool GetBool(const std::string& key, bool def) const override;

    void SetTriBool(const std::string& key, std::optional<bool> value) override;
    void SetRect(const std::string& key, const geom::Rect<int>& value) override;
    void SetPoint(const std::string& key, const geom::Point<int>& value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetString(const std::string& key, const char* value) override;
    void SetUChar(const std::string& key, unsigned char value) override;
    void SetShort(const std::string& key, short value) override;
    void SetUInt(const std::string& key, unsigned int value) override;
    void SetInt(const std::string& key, int value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetStringDroppingKeysUnder(const std::string& key, const std::string& value) override;

    bool IsValid(int what) const override;
    bool IsValid2(int what) const override;

private:
    // Both templates are defined in the source file, so they can be instantiated only there; a new
    // value type needs its own public method.
    template <typename T>
    T Get(const std::string& key, T def) const;
    template <typename T>
    void Set(const std::string& key, const T& value);

    void ConnectContextKeys();
    void ConnectFlag(const std::string& notifierKey, const std::string& configKey);

    // Holds text whatever the type: a number is converted on each read, so one key can be read as
    // several types.
    boost::property_tree::ptree m_tree;
    // Not owned.
    INotifier* m_notifier{nullptr};
    std::vector<boost::signals2::connection> m_connections;
};

} // namespace qs
