#pragma once

// The synopsis `ort-host --help` prints.
extern const char* const kUsage;
