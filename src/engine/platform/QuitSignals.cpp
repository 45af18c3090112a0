#include "engine/platform/QuitSignals.h"

#include <csignal>

#if defined(__unix__) || defined(__APPLE__)
#define CRITTER_HAS_SIGACTION 1
#endif

namespace engine {

namespace {

volatile std::sig_atomic_t g_quitSignal = 0;

#ifdef CRITTER_HAS_SIGACTION
struct sigaction g_previousInt {};
struct sigaction g_previousTerm {};
bool g_installed = false;

void OnQuitSignal(int) { g_quitSignal = 1; }
#else
void OnQuitSignal(int signal) {
    g_quitSignal = 1;
    std::signal(signal, SIG_DFL);
}
#endif

} // namespace

void QuitSignals::Install() {
#ifdef CRITTER_HAS_SIGACTION
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Once taken, the handler gives way to the default: a second signal ends the process.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    // Installing again (after a signal was taken) keeps what was there before the first time.
    struct sigaction previousInt {}, previousTerm {};
    sigaction(SIGINT, &action, &previousInt);
    sigaction(SIGTERM, &action, &previousTerm);
    if (!g_installed) {
        g_previousInt = previousInt;
        g_previousTerm = previousTerm;
        g_installed = true;
    }
#else
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
#endif
}

void QuitSignals::Uninstall() {
#ifdef CRITTER_HAS_SIGACTION
    if (!g_installed) return;
    sigaction(SIGINT, &g_previousInt, nullptr);
    sigaction(SIGTERM, &g_previousTerm, nullptr);
    g_installed = false;
#else
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
#endif
    g_quitSignal = 0;
}

bool QuitSignals::Take() {
    if (g_quitSignal == 0) return false;
    g_quitSignal = 0;
    return true;
}

} // namespace engine
