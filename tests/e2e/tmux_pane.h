#pragma once
#include <filesystem>
#include <functional>
#include <string>

// Helpers for running the real program in tmux.
namespace e2e {

// `text` quoted for the shell.
std::string quote(const std::string& text);
// Runs a shell command and returns what it printed.
std::string run(const std::string& command);
bool haveTmux();

// An empty directory of this test run's own under the temporary directory,
// named "vellora-" + `name` + the process id + `part`.
std::filesystem::path freshDirectory(const std::string& name, const std::string& part);
// Removes `dir` and what it holds. A program the closing tmux hung up on may
// still be writing its page there for a moment, so it is tried again then.
void removeDirectory(const std::filesystem::path& dir);

// One tmux server of its own, with one 80 x 25 pane running `command` in
// `dir`. The pane stays after the command ends, so its last screen and
// exit status can be read.
class Pane {
public:
    Pane(const std::filesystem::path& dir, const std::string& command);
    ~Pane();
    Pane(const Pane&) = delete;
    Pane& operator=(const Pane&) = delete;

    // Types `text` literally.
    void type(const std::string& text);
    // Sends `bytes` to the program as the terminal would (a mouse report).
    void send(const std::string& bytes);
    // Keys by tmux's names: Enter, F6, End, C-Home ...
    void press(const std::string& keys);
    // The pane's rows, trailing blanks left out, one line each.
    std::string screen();
    std::string row(int n);
    // Makes the pane `columns` x `rows`.
    void resize(int columns, int rows);
    // Row `n` with the SGR sequences of its colours, as tmux writes them.
    std::string rowWithColours(int n);
    // A tmux format variable of the pane, e.g. cursor_x.
    std::string format(const std::string& variable);
    // tmux takes a program's clipboard sequence into its paste buffer.
    void allowClipboard();
    // What tmux's newest paste buffer holds.
    std::string pasteBuffer();
    // Pastes `text` into the pane as tmux does (line ends as CR), bracketed
    // when the program asked for bracketed pastes.
    void paste(const std::string& text);

    // Polls until `ready` holds, for up to ten seconds.
    bool waitUntil(const std::function<bool()>& ready);
    bool waitForText(const std::string& text);

private:
    std::string tmux(const std::string& arguments);
    static std::string lineOf(const std::string& screen, int n);
    std::filesystem::path socket_;
};

// From the input-name prompt into the editor: `name`, the output name left
// empty, a key at the hint. False when a step's screen did not come.
bool openPicture(Pane& pane, const std::string& name);

}  // namespace e2e
