#pragma once
#include <cstddef>
#include <optional>
#include <string>

// Reads the start of the file `name` given on the command line: at most
// `upTo` bytes of it, or nothing when there is no such file yet but the
// directory it would be made in exists. Throws ServiceFailure, its text
// naming the file and why ("PIC.IMG: is a directory"), for a directory, a
// file that is not a regular file, one that cannot be read, and a missing
// file in a missing directory. FIFOs and devices are never waited on.
std::optional<std::string> readNamedFile(const std::string& name, std::size_t upTo);
