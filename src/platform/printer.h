#pragma once
#include <functional>
#include <string_view>
#include <utility>

// What a printer does while its destination takes nothing for now: it waits
// until `fd` is ready for `events` (poll()'s POLLOUT or POLLIN) and returns,
// and the printer tries again; or it throws, and the printout is given up.
using DestinationWait = std::function<void(int fd, short events)>;

// The printer a printout goes to. A printout is open() ... close(); every
// call that fails throws ServiceFailure and may be called again to repeat
// the step. The bytes go out unchanged: the service never adds line ends
// of its own, however long a line grows.
class Printer {
public:
    virtual ~Printer() = default;

    // Starts a printout: the destination is opened.
    virtual void open() = 0;
    virtual bool isOpen() const = 0;
    // Sends `bytes`, followed by the printer line end (CR LF) when `newline`.
    virtual void printerWrite(std::string_view bytes, bool newline = false) = 0;
    // Ends the printout: everything sent reaches the destination. When that
    // fails the printout stays open, so that close() can be tried again.
    virtual void close() = 0;
    // Ends the printout where it stands: nothing more is delivered.
    virtual void abandon() = 0;

    // How the printer waits for a destination that takes nothing for now;
    // without one it waits on the destination alone.
    void setDestinationWait(DestinationWait wait) { wait_ = std::move(wait); }

protected:
    const DestinationWait& destinationWait() const { return wait_; }

private:
    DestinationWait wait_;
};

// The printer line end.
constexpr std::string_view printerLineEnd = "\r\n";
