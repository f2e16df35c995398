/*
 * Looks commands up by id, answers whether they may run, and runs them. Dispatch asks IsEnabled at
 * the moment of the call, so a state shown earlier in a menu does not count.
 */
#include "qscore/windows/commandtable.h"

#include "common/logger.h"

namespace qs {

const CommandTable::Command* CommandTable::Find(int id) const
{
    const auto found = m_commands.find(id);
    return found == m_commands.end() ? nullptr : &found->second;
}

bool CommandTable::IsEnabled(int id) const
{
    const auto* command = Find(id);
    if (!command) {
        // Asked before the table is filled, every id is unknown yet.
        if (!m_commands.empty() && m_reportedUnknown.insert(id).second) QS_LOG(error) << "no command " << id;
        return false;
    }
    if (!command->handler) return false;
    // Without a playing check, song-changing commands are not held back here.
    if (command->changesSong && m_isPlaying && m_isPlaying()) return false;
    return !command->enabler || command->enabler();
}

bool CommandTable::IsChecked(int id) const
{
    const auto* command = Find(id);
    return command && command->checked && command->checked();
}

bool CommandTable::Dispatch(int id) const
{
    if (!IsEnabled(id)) return false;
    // IsEnabled has just shown that the id and its handler exist.
    Find(id)->handler();
    return true;
}

} // namespace qs
