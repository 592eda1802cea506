/*
 * Plug-in entry point that exports the stereo bank test effect.
 */
#include "host/PluginEntry.h"
#include "tests/effect/BankTestEffect.h"

ORT_PLUGIN_ENTRY(ort::test::BankTestEffect<2>)
