// The host-stack guard and the host stack the interpreter runs on. The guard compares the
// current stack position with the one taken where the run began, so it measures real stack use
// whatever the frame sizes (they grow under sanitizers). Tested by tests/programs/robustness
// (stack_recursion, deep_recursion_large_stack and the nesting tests).
#include <malloc.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <cstdint>
#include "core/host_stack.h"
#include "core/report.h"

uintptr_t HostStackLimit;

namespace {

// The host stack per byte of interpreter stack: an interpreted call takes a few hundred bytes
// of each in an optimised build, several times more host stack under the sanitizers.
constexpr size_t HOST_BYTES_PER_POOL_BYTE = 16;

// The process's own stack as the guard sees it: the soft limit, at most 64 MB.
size_t ProcessStackBudget() {
    size_t budget = 8u << 20;
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        budget = limit.rlim_cur < (64u << 20) ? limit.rlim_cur : (64u << 20);
    return budget;
}

// Sets the limit below the current position for a stack of budget bytes.
void GuardBelowHere(size_t budget) {
    // Keep a quarter for the host library calls and reports made at the deepest point.
    uintptr_t allowed = budget - budget / 4;
    uintptr_t base = HostStackPosition();
    HostStackLimit = base > allowed ? base - allowed : 0;
}

struct HostStackRun {
    int (*Body)(void *);
    void *Argument;
    size_t StackBytes;
    sigset_t Signals;  // the caller's signal mask, which the thread takes on
    int Result;
};

void *RunOnThread(void *data) {
    auto *run = static_cast<HostStackRun *>(data);
    pthread_sigmask(SIG_SETMASK, &run->Signals, nullptr);
    GuardBelowHere(run->StackBytes);
    run->Result = run->Body(run->Argument);
    return nullptr;
}

// Starts the thread with a stack of the given size; false when the host cannot make one.
bool StartThread(pthread_t *thread, HostStackRun *run) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    bool started = pthread_attr_setstacksize(&attributes, run->StackBytes) == 0 &&
                   pthread_create(thread, &attributes, RunOnThread, run) == 0;
    pthread_attr_destroy(&attributes);
    return started;
}

}  // namespace

void HostStackInit() { GuardBelowHere(ProcessStackBudget()); }

int RunOnOwnHostStack(size_t poolSize, int (*body)(void *), void *argument) {
    size_t processBudget = ProcessStackBudget();
    size_t wanted = poolSize * HOST_BYTES_PER_POOL_BYTE;
    if (wanted > processBudget) {
        HostStackRun run{body, argument, 0, {}, 0};
        // The caller blocks every signal before the thread starts, so that signals reach the
        // thread that runs the program, as they would with one thread.
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &run.Signals);
        // The thread's blocks come from the main arena, as on one thread: an arena of its own
        // would be grown a system call at a time through start-up.
        mallopt(M_ARENA_MAX, 1);
        // A stack the host will not reserve is asked for again at half the size, as long as that
        // is more than the process has anyway.
        for (size_t bytes = wanted; bytes > processBudget; bytes /= 2) {
            run.StackBytes = bytes;
            pthread_t thread;
            if (StartThread(&thread, &run)) {
                pthread_join(thread, nullptr);
                return run.Result;
            }
        }
        pthread_sigmask(SIG_SETMASK, &run.Signals, nullptr);
    }
    // The process's own stack is enough (the default interpreter stack needs no more).
    HostStackInit();
    return body(argument);
}

void HostStackExhausted(ParserCursor *cursor) { ErrorAtCursor(cursor, "out of memory"); }
