// The handle of the plug-in library itself: on Windows the module instance
// the library entry receives, on Linux the base address of the loaded
// object. Editors find their embedded resources through it.
#pragma once

namespace ort {

void* moduleHandle();

}  // namespace ort
