// A temporary output must not outlive an interrupted or crashing run (the
// plug-in may crash it). While one path is registered, SIGINT, SIGTERM,
// SIGHUP and the crash signals remove that file, then end the process as
// the signal would have.
#pragma once

void removeOnSignal(const char* path);
void stopRemovingOnSignal();
