#pragma once
#include <stdexcept>
#include <string>

#include "platform/control_flow.h"

// Where a failure happened, as the recovery tells places apart.
enum class FailurePlace { printerOutput, inputOpen, inputRead, outputOpen, outputWrite, elsewhere };

// What kind of failure it was; only a missing file is told apart.
enum class FailureKind { fileNotFound, other };

// Thrown by every service call that fails (files, listing, printer).
struct ServiceFailure : std::runtime_error {
    ServiceFailure(FailureKind kind, const std::string& what) : std::runtime_error(what), kind(kind) {}
    FailureKind kind;
};

// The user gave up a failed step: unwinds to the fixed point of that place.
struct AbandonOperation : ControlFlow {
    explicit AbandonOperation(FailurePlace place) : place(place) {}
    const char* what() const noexcept override { return "a step given up reached no place to go on from"; }
    FailurePlace place;
};

// An unclassified failure: unwinds to program start; the page is lost.
struct StartOver : ControlFlow {
    const char* what() const noexcept override { return "a start over reached no program start"; }
};
