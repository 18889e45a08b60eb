#pragma once
#include <sys/types.h>

#include <string_view>

// Writes `bytes` to `fd` until all are written, the descriptor takes nothing
// more for now (one opened non-blocking), or a write fails; a write
// interrupted by a signal goes on. What was written is taken off the front of
// `bytes`. With `offset` the bytes go to that place of the file (pwrite), and
// the offset moves on with them; without it they go where the descriptor
// stands. Returns 0 once all are written, else the errno of the write that
// stopped (EAGAIN: nothing more for now).
int writeAll(int fd, std::string_view& bytes, off_t* offset = nullptr);
