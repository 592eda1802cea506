/*
 * Plug-in entry point that exports the editor test effect.
 */
#include "host/PluginEntry.h"
#include "tests/effect/editor/EditorTestEffect.h"

ORT_PLUGIN_ENTRY(ort::test::EditorTestEffect)
