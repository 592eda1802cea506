// Plug-ins pad their texts (" Volume "); comparisons ignore the padding.
#pragma once

#include <string>

// Without leading and trailing spaces and tabs.
std::string trimBlanks(const std::string& text);

// ASCII letters compared without case; other bytes must be equal.
bool equalIgnoringCase(const std::string& a, const std::string& b);
