#pragma once

#include <string>
#include <vector>

// The whole file, or a ToolError naming it.
std::vector<char> readWholeFile(const std::string& path);
