/*
 * Keeps one raw pointer per hook interface, null at start; set() replaces it and get() hands it
 * back untested, so callers must check for null and the registered object must outlive its
 * registration.
 */
#include "app/ScreenHooks.h"

namespace {

TutorialHooks* tutorial = nullptr;
PlatformHooks* platformHooks = nullptr;
TraceCommands* traceCommands = nullptr;

}  // namespace

void TutorialHooks::set(TutorialHooks* hooks) { tutorial = hooks; }
TutorialHooks* TutorialHooks::get() { return tutorial; }
void PlatformHooks::set(PlatformHooks* hooks) { platformHooks = hooks; }
PlatformHooks* PlatformHooks::get() { return platformHooks; }
void TraceCommands::set(TraceCommands* commands) { traceCommands = commands; }
TraceCommands* TraceCommands::get() { return traceCommands; }
