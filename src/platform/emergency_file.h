#pragma once
#include <sys/types.h>

#include <cstddef>
#include <string>

// The files an emergency copy of a page goes to: `BASE` (a picture's name
// with ".save" added), or where that name is taken, `BASE.1`, `BASE.2`, ...
// A copy never replaces a file, never goes through a link and is as private
// as its picture.
namespace emergency_file {

// The highest number a copy's name takes.
constexpr int lastNumber = 999;

// Writes `size` bytes to the first free name of `base`, `base.1`, ...,
// created as a new file (O_CREAT | O_EXCL | O_NOFOLLOW) with the permission
// bits `mode`. Returns the number of the name used (0 for `base` itself), or
// -1 with errno set, no file left behind. Makes only async-signal-safe calls,
// so a crash handler can use it.
int write(const char* base, const void* bytes, std::size_t size, mode_t mode);

// `base` with ".number" added (a number of 0 adds nothing) into `out`;
// false when it does not fit in `capacity` bytes. Async-signal-safe.
bool composeName(const char* base, int number, char* out, std::size_t capacity);

// The name with number `number` (0: `base` itself).
std::string nameOf(const std::string& base, int number);

// The permission bits of the picture `picture`, or for a picture not on
// disk, those a save would give it (0666 less the umask).
mode_t modeFor(const std::string& picture);

// The first existing copy of `base` in its directory (the name itself or a
// numbered one, the lowest number first), or "" when there is none.
std::string findExisting(const std::string& base);

}  // namespace emergency_file
