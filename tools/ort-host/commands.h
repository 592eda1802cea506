// The subcommands. Each returns the exit status of a successful run and
// throws ToolError for anything the user must fix.
#pragma once

#include "options.h"

int runInfo(const Options& options);
int runProcess(const Options& options);
int runSaveChunk(const Options& options);
int runSavePreset(const Options& options);
int runTone(const Options& options);
int runDemo(const Options& options);
int runBench(const Options& options);
