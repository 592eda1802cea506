/*
 * Plug-in entry point that exports the stereo gain and drive test effect.
 */
#include "host/PluginEntry.h"
#include "tests/effect/TestEffect.h"

ORT_PLUGIN_ENTRY(ort::test::TestEffect<2>)
