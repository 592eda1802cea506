/*
 * Hands StasisStereoVST to the shared plugin entry macro.
 */
#include "host/PluginEntry.h"
#include "plugins/stasis/Stasis.h"

ORT_PLUGIN_ENTRY(ort::stasis::StasisStereoVST)
