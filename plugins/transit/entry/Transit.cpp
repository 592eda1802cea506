/*
 * Exposes TransitVST as the plugin's entry through the shared entry macro.
 */
#include "host/PluginEntry.h"
#include "plugins/transit/Transit.h"

ORT_PLUGIN_ENTRY(ort::transit::TransitVST)
