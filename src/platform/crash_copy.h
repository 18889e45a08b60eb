#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

// The emergency copy a crash signal makes. Everything it needs is prepared
// here in advance, so that the handler only opens, writes and closes files.
namespace crash_copy {

// From now on a crash keeps the `size` bytes at `page` while `*open` is
// true and they differ from the `size` bytes at `unchanged` (the page as the
// picture file holds it): as an emergency copy (see emergency_file) of
// `beside`, or where that fails, of `inHome` ("" for no second place), with
// permission bits `mode`. The memory pointed to must outlive disarm().
void arm(const std::uint8_t* page, const std::uint8_t* unchanged, std::size_t size, const bool* open,
         const std::string& beside, const std::string& inHome, mode_t mode);
// A crash keeps nothing any more.
void disarm();

// For a crash handler: writes the copy where one is due.
void keep();
// For a crash handler, after keep(): writes to `fd` the line that says where
// the copy went, or nothing when none was made.
void report(int fd);

}  // namespace crash_copy
