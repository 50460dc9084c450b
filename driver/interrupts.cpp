// Ctrl-C in interactive mode (interrupts.h). The handler only raises the interrupt; everything
// else happens where the interpreter looks: at loop passes and calls, and in the line readers.
#include "driver/interrupts.h"
#include <pthread.h>
#include <unistd.h>
#include <csignal>
#include "core/report.h"
#include "driver/run_budget.h"

namespace {

pthread_t InterpretingThread;
// The terminal echoes "^C" where its cursor stands, at the start of the line below the statement;
// the report's caret line is written over it.
bool EchoOnScreen;

void OnInterrupt(int signal) {
    // A blocked read returns early only on the thread that takes the signal.
    if (!pthread_equal(pthread_self(), InterpretingThread)) {
        pthread_kill(InterpretingThread, signal);
        return;
    }
    RaiseRunInterrupt();
}

}  // namespace

void CatchInterrupts() {
    // A session started with interrupts ignored (in the background of a script) keeps them so.
    struct sigaction previous {};
    if (sigaction(SIGINT, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
        return;
    InterpretingThread = pthread_self();
    EchoOnScreen = isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a read waiting for the terminal returns with EINTR
    sigaction(SIGINT, &action, nullptr);
}

void ReportInterrupt(ParserCursor *cursor) {
    if (EchoOnScreen)
        ConsolePrint("\r");
    ErrorAtCursor(cursor, "interrupted");
}

void AbandonInputIfInterrupted() {
    if (!TakeRunInterrupt())
        return;
    ConsolePrint("\n");
    // Back to the interactive loop, which drops the lines of the unfinished statement.
    ExitInterpreter(ExitStatus);
}
