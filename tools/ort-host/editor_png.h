// An editor's pixels as a PNG file, 8-bit RGB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// pixels: width x height values 0x00RRGGBB, row by row. Writes through a
// PendingFile, so `path` is either untouched or complete; throws ToolError.
void writeEditorPng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels,
                    bool overwrite);
