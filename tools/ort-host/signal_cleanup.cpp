/*
 * Keeps one path in a static buffer and installs a handler on each listed signal. The handler
 * unlinks the path, restores the default action and raises the signal again, so the process ends
 * as the signal would have ended it. A new registration replaces the path; stopping clears it and
 * restores the defaults.
 */
#include "signal_cleanup.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGXFSZ};

// Only async-signal-safe state: a fixed buffer the handler reads.
char registeredPath[4096];
volatile sig_atomic_t registered = 0;

void removeAndReraise(int signalNumber) {
    if (registered != 0) {
        unlink(registeredPath);
    }
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

}  // namespace

void removeOnSignal(const char* path) {
    if (std::strlen(path) >= sizeof registeredPath) {
        return;  // too long to keep: the normal cleanup still applies
    }
    std::strcpy(registeredPath, path);
    registered = 1;
    struct sigaction action {};
    action.sa_handler = removeAndReraise;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : kSignals) {
        sigaction(signalNumber, &action, nullptr);
    }
}

void stopRemovingOnSignal() {
    registered = 0;
    for (const int signalNumber : kSignals) {
        signal(signalNumber, SIG_DFL);
    }
}
