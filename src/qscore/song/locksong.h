#pragma once

#include <memory>
#include <source_location>
#include <string_view>

namespace qs {

class ISong;

// How a song that is gone is reported: as an error, or at debug level where
// an object outliving its song is part of the normal course.
enum class SongLossLog { Error, Debug };

// What is logged when a song is gone.
inline constexpr std::string_view kSongLockFailure = "attempting to lock song";

// The song behind the reference. When it is gone the text is logged, as if
// from the caller so that the record names the operation that failed, and the
// result is empty.
std::shared_ptr<ISong> LockSong(const std::weak_ptr<ISong>& song, std::string_view failureText = kSongLockFailure,
                                SongLossLog level = SongLossLog::Error,
                                std::source_location where = std::source_location::current());

} // namespace qs
