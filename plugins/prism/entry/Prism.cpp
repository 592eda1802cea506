/*
 * Exports the mono Prism build as the plugin entry point.
 */
#include "host/PluginEntry.h"
#include "plugins/prism/Prism.h"

ORT_PLUGIN_ENTRY(ort::prism::PrismeVST)
