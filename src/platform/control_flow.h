#pragma once

// The base of the exceptions that steer the program rather than report a
// fault: each unwinds to the fixed point that catches it (the end of an
// operation, the title screen, program start, the end of the run). They do
// not derive from std::exception, so no handler of faults takes them by
// mistake. One that reaches main is a fault of the program: main keeps the
// open page and says which one escaped.
struct ControlFlow {
    virtual ~ControlFlow() = default;
    // What unwound, for the line main writes when one escapes.
    virtual const char* what() const noexcept = 0;
};
