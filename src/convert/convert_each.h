#pragma once
#include <ostream>

#include "convert/command_line.h"

// Converts each of the command line's inputs into a file beside it, going
// on past a failure: one line on `errors` for each input that failed and,
// with `progress` (standard error is a terminal), a line that counts the
// inputs as they go (`12/340 FLOW.IMG`), rewritten in place. Returns the
// exit status: 0, or 1 when any input failed.
int convertEach(const CommandLine& line, std::ostream& errors, bool progress);
