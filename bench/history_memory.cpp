// What a full undo history costs in memory: 1,000 steps that each change
// every line of the page, kept by the editor's History, with every heap
// allocation counted at its real size. Not a timed test: it prints the
// bytes and fails (exit status 1) when the history holds 8 MB or more.
//
//     cmake --build build --target history_bench && ./build/history_bench
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "core/history.h"

namespace {

// Heap bytes in use, as the allocator hands them out (its own rounding included).
std::size_t liveBytes = 0;

void* allocate(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    liveBytes += malloc_usable_size(p);
    return p;
}

void release(void* p) noexcept {
    if (!p) return;
    liveBytes -= malloc_usable_size(p);
    std::free(p);
}

constexpr std::size_t bound = 8'000'000;

// A page whose every line differs from the same line of the page made for
// `step - 1`, so each step changes all 88 lines.
void fillPage(Document& document, int step) {
    for (int n = 1; n <= Document::lineCount; ++n) {
        Line line;
        for (int c = 0; c < Document::lineLength; ++c) line[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(33 + (step + n + c) % 90);
        document.setLine(n, line);
    }
}

PageLines pageOf(const Document& document) {
    PageLines page;
    for (int n = 1; n <= Document::lineCount; ++n) page[static_cast<std::size_t>(n - 1)] = document.line(n);
    return page;
}

// Fills a history with `steps` keys of `kind`; for the typing kind each run
// is 88 keys of one line each, ended by a key that changes nothing.
std::size_t measure(const char* what, StepKind kind, int steps) {
    Document document;
    const std::size_t baseline = liveBytes;
    auto* history = new History;
    for (int step = 1; step <= steps; ++step) {
        if (kind == StepKind::single) {
            const PageLines before = pageOf(document);
            fillPage(document, step);
            history->record(kind, before, pageOf(document), {1, 1}, {1, 1});
            continue;
        }
        Document next;
        fillPage(next, step);
        for (int n = 1; n <= Document::lineCount; ++n) {
            const PageLines before = pageOf(document);
            document.setLine(n, next.line(n));
            history->record(kind, before, pageOf(document), {n, 1}, {n, 2});
        }
        const PageLines page = pageOf(document);
        history->record(StepKind::single, page, page, {1, 1}, {1, 1});
    }
    const std::size_t held = liveBytes - baseline;
    std::printf("%-34s %5zu steps kept  %9zu bytes on the heap  (%zu counted by the history)  %s\n", what,
                history->undoCount(), held, history->heldBytes(), held < bound ? "under 8 MB" : "8 MB OR MORE");
    delete history;
    return held;
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

int main() {
    const int steps = static_cast<int>(History::stepLimit) + 200;
    bool within = true;
    within &= measure("full-page steps (CLS, Ctrl-L)", StepKind::single, steps) < bound;
    within &= measure("typing runs over every line", StepKind::typing, steps) < bound;
    return within ? 0 : 1;
}
