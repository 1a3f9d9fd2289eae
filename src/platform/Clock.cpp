/*
 * Clock::current returns the clock given to install, or a shared system clock while none is
 * installed.
 */
#include "platform/Clock.h"

namespace platform {
namespace {
SystemClock g_system;
// Not owned here: the caller keeps it alive until install(nullptr) restores g_system.
Clock *g_current = nullptr;
}

Clock &Clock::current() { return g_current ? *g_current : g_system; }
void Clock::install(Clock *clock) { g_current = clock; }

} // namespace platform
