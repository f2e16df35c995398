#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/musictypes.h"
#include "qscore/layout/songdefinitions.h"

namespace platform {
class IUserInteraction;
}

namespace qs {
class Filter;
class ISong;
} // namespace qs

namespace qs::io {

// Makes the empty song that a reader fills; the reader calls it once.
using SongFactory = std::function<std::shared_ptr<ISong>()>;

// The kinds of objects a load made and how many of each, ordered by kind.
using LoadCounts = std::map<std::string, unsigned>;

// What a load hands back as one value: the song (empty when none was made,
// holding the settings its file stores), the counts, whether the load
// succeeded, and the definitions the file brings. A reader changes nothing of
// the program: the definitions join its lists only when the song is taken.
struct LoadResult {
    std::shared_ptr<ISong> song;
    LoadCounts counts;
    bool ok{false};
    SongDefinitions definitions;
    // Why the file was refused; empty when it was not.
    std::string failure;
    // What a file that was read had to leave out of its damaged parts, one text each.
    std::vector<std::string> damage;
    // What a file that was read held damaged but could still be read whole,
    // and how it was read, one text each: nothing of it was left out.
    std::vector<std::string> repaired;
    // What a sound file that was read holds that the song keeps, or hears,
    // otherwise than its tracks read alone say, one text each: nothing of it
    // was damaged or left out.
    std::vector<std::string> remarks;

    // A caller that needs only the song, its counts and whether the load
    // succeeded unpacks those three: auto [song, counts, ok] = reader.LoadFile(...).
    template <std::size_t I>
    [[nodiscard]] const auto& get() const&
    {
        return Field<I>(*this);
    }
    template <std::size_t I>
    [[nodiscard]] auto& get() &
    {
        return Field<I>(*this);
    }
    template <std::size_t I>
    [[nodiscard]] auto&& get() &&
    {
        return std::move(Field<I>(*this));
    }

private:
    template <std::size_t I, class Self>
    static auto& Field(Self& self)
    {
        static_assert(I < 3, "a load unpacks as song, counts and ok");
        if constexpr (I == 0) {
            return self.song;
        } else if constexpr (I == 1) {
            return self.counts;
        } else {
            return self.ok;
        }
    }
};

// Makes a song from a file. One reader serves one load on the user-interface
// thread and is then dropped.
class IFileReader {
public:
    virtual ~IFileReader() = default;

    // Where the report of a problem shows its message box when "Debug.ShowError" is on; none by default.
    virtual void SetUserInteraction(platform::IUserInteraction* userInteraction) = 0;

    // With relativeToBar set, ticks in the file count from the start of `bar`;
    // `tick` is added to every tick read. A null filter keeps everything.
    virtual LoadResult LoadFile(const std::filesystem::path& path, const SongFactory& makeSong, Bar bar, Tick tick,
                                bool relativeToBar, const Filter* filter) = 0;
};

} // namespace qs::io

template <>
struct std::tuple_size<qs::io::LoadResult> : std::integral_constant<std::size_t, 3> {};
template <>
struct std::tuple_element<0, qs::io::LoadResult> {
    using type = std::shared_ptr<qs::ISong>;
};
template <>
struct std::tuple_element<1, qs::io::LoadResult> {
    using type = qs::io::LoadCounts;
};
template <>
struct std::tuple_element<2, qs::io::LoadResult> {
    using type = bool;
};
