// The terminal line reader behind `tarvo -i`: libedit's editor with emacs key bindings (cursor
// keys, backspace, Ctrl-A, Ctrl-E, Ctrl-U; ~/.editrc applies) and a history of the lines typed in
// this run, recalled with the up and down keys. Nothing is saved between runs. It changes how a
// line is typed, never what the interpreter receives or writes: the prompts, the split of long
// lines into pieces and every output are those of the piped path in ReadInputLine.
// Tested by tests/terminal/edited_session.sh under a pseudo-terminal.
#ifdef TARVO_HAVE_LIBEDIT
#include "driver/line_input.h"
#include "driver/run_budget.h"
#include <histedit.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

constexpr int HISTORY_SIZE = 1000;

enum class EditingState { Undecided, Editing, Plain, Ended };

EditingState State = EditingState::Undecided;  // whether lines come from the editor
EditLine *Editor;                              // the line editor while State is Editing
History *LineHistory;                          // the non-blank lines typed in this run
std::string PromptText;                        // the prompt the editor shows for the line it reads
std::string EditedLine;                        // the last line the editor delivered, newline included
size_t DeliveredBytes;                         // how much of EditedLine has been handed out

// The editor decodes and shows typed characters in the user's character set; the interpreter runs
// in the C locale, in which the editor would drop every byte beyond ASCII. A plain C locale is
// taken as UTF-8, which is what terminals speak today. The interpreter's locale is back in force
// as soon as the editor returns.
class EditingLocale {
public:
    EditingLocale() : Saved(std::setlocale(LC_CTYPE, nullptr)) {
        const char *chosen = std::setlocale(LC_CTYPE, "");
        if (chosen == nullptr || std::strcmp(chosen, "C") == 0 || std::strcmp(chosen, "POSIX") == 0)
            std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    ~EditingLocale() { std::setlocale(LC_CTYPE, Saved.c_str()); }
    EditingLocale(const EditingLocale &) = delete;
    EditingLocale &operator=(const EditingLocale &) = delete;

private:
    std::string Saved;
};

char *ShowPrompt(EditLine *) { return PromptText.data(); }

// The editor's own reader would read the terminal past stdin's buffer. Reading through it keeps
// one stream for the interpreter and the interpreted program: what the program's own reads left
// there (scanf leaves the newline) begins the next line, as with fgets. Returns 1 with a
// character, 0 at the end of input, -1 on a read error.
int ReadTerminalCharacter(EditLine *, wchar_t *character) {
    std::mbstate_t state{};
    for (;;) {
        int byte = std::fgetc(stdin);
        if (byte == EOF) {
            // A signal the editor handles (window size, resumption) interrupts the read; Ctrl-C
            // ends it, and ReadInputLine drops the line.
            if (std::ferror(stdin) && errno == EINTR && !RunInterruptWaiting()) {
                std::clearerr(stdin);
                continue;
            }
            *character = L'\0';
            return std::ferror(stdin) ? -1 : 0;
        }
        char narrow = static_cast<char>(byte);
        size_t used = std::mbrtowc(character, &narrow, 1, &state);
        if (used == static_cast<size_t>(-2))
            continue;  // more bytes of the same character follow
        if (used == static_cast<size_t>(-1)) {
            state = std::mbstate_t{};  // not a character of this set: dropped, as the editor does
            continue;
        }
        return 1;
    }
}

// Ctrl-D: on an empty line it ends the input without writing "^D" (the editor's own binding
// writes it), so the screen shows what a plain terminal shows; elsewhere it deletes the character
// under the cursor.
unsigned char EndOrDeleteCharacter(EditLine *editor, int) {
    const LineInfo *line = el_line(editor);
    if (line->buffer == line->lastchar)
        return CC_EOF;
    if (line->cursor == line->lastchar)
        return CC_NORM;
    el_cursor(editor, 1);
    el_deletestr(editor, 1);
    return CC_REFRESH;
}

bool StartEditing() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        return false;
    EditingLocale locale;
    Editor = el_init("tarvo", stdin, stdout, stderr);
    if (Editor == nullptr)
        return false;
    LineHistory = history_init();
    if (LineHistory == nullptr) {
        el_end(Editor);
        return false;
    }
    HistEvent event;
    history(LineHistory, &event, H_SETSIZE, HISTORY_SIZE);
    history(LineHistory, &event, H_SETUNIQUE, 1);
    el_set(Editor, EL_EDITOR, "emacs");
    el_set(Editor, EL_SIGNAL, 1);  // the terminal is restored when a signal ends the run mid-line
    el_set(Editor, EL_PROMPT, ShowPrompt);
    el_set(Editor, EL_HIST, history, LineHistory);
    el_set(Editor, EL_GETCFN, ReadTerminalCharacter);
    // The wide form keeps these static texts; the narrow one would copy them and never free them.
    el_wset(Editor, EL_ADDFN, L"tarvo-end-or-delete", L"end the input on an empty line, else delete a character",
            EndOrDeleteCharacter);
    el_wset(Editor, EL_BIND, L"^D", L"tarvo-end-or-delete", static_cast<const wchar_t *>(nullptr));
    el_source(Editor, nullptr);
    return true;
}

// After the end of input the editor is released; later requests meet the end again, as fgets does.
void EndEditing() {
    el_end(Editor);
    history_end(LineHistory);
    Editor = nullptr;
    LineHistory = nullptr;
    State = EditingState::Ended;
}

// Lines of blanks are not worth recalling.
void RememberLine() {
    if (EditedLine.find_first_not_of(" \t\r\n") == std::string::npos)
        return;
    HistEvent event;
    history(LineHistory, &event, H_ENTER, EditedLine.c_str());
}

// Reads one line with the editor behind the prompt; false at the end of input (Ctrl-D on an
// empty line).
bool EditNextLine(const char *prompt) {
    if (State == EditingState::Ended)
        return false;
    std::fflush(stdout);  // what the program wrote comes before the prompt
    PromptText = prompt != nullptr ? prompt : "";
    EditingLocale locale;
    int count = 0;
    const char *line = el_gets(Editor, &count);
    if (line == nullptr && RunInterruptWaiting())
        return false;
    if (line == nullptr || *line == '\0') {
        EndEditing();
        return false;
    }
    EditedLine.assign(line);
    DeliveredBytes = 0;
    RememberLine();
    return true;
}

// Hands out what fgets would: the bytes up to and including the next newline, at most
// maxLength - 1 of them, then a NUL.
char *TakePiece(char *buffer, int maxLength) {
    size_t room = maxLength > 1 ? static_cast<size_t>(maxLength - 1) : 0;
    size_t newline = EditedLine.find('\n', DeliveredBytes);
    size_t lineEnd = newline == std::string::npos ? EditedLine.size() : newline + 1;
    size_t length = std::min(room, lineEnd - DeliveredBytes);
    std::memcpy(buffer, EditedLine.data() + DeliveredBytes, length);
    buffer[length] = '\0';
    DeliveredBytes += length;
    return buffer;
}

}  // namespace

bool TerminalEditingActive() {
    if (State == EditingState::Undecided)
        State = StartEditing() ? EditingState::Editing : EditingState::Plain;
    return State != EditingState::Plain;
}

char *ReadEditedLine(char *buffer, int maxLength, const char *prompt) {
    if (DeliveredBytes < EditedLine.size()) {
        // The rest of a line longer than the buffer, behind its prompt as on the piped path.
        if (prompt != nullptr)
            std::printf("%s", prompt);
        std::fflush(stdout);
    } else if (!EditNextLine(prompt)) {
        return nullptr;
    }
    return TakePiece(buffer, maxLength);
}

#endif
