/*
 * Passes EchoStereoVST to the plugin entry macro from the host headers; that is all this file
 * does.
 */
#include "host/PluginEntry.h"
#include "plugins/echoes/Echoes.h"

ORT_PLUGIN_ENTRY(ort::echoes::EchoStereoVST)
