#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qs {

// One chord of the guitar-tab list: its name, the title line under it and the
// lines of its diagram.
class GuitarTabDefinition {
public:
    static constexpr int kStringCount = 6;

    GuitarTabDefinition() = default;
    GuitarTabDefinition(int number, std::string name, std::string title)
        : m_number(number), m_name(std::move(name)), m_title(std::move(title))
    {
    }

    int GetNumber() const { return m_number; }
    const std::string& GetName() const { return m_name; }
    const std::string& GetTitle() const { return m_title; }
    const std::vector<std::string>& GetLines() const { return m_lines; }
    void Append(std::string line) { m_lines.push_back(std::move(line)); }

    std::string firstField = std::string(kStringCount, ' ');
    std::string secondField = std::string(kStringCount, ' ');

private:
    int m_number{0};
    std::string m_name;
    std::string m_title;
    std::vector<std::string> m_lines;
};

} // namespace qs
