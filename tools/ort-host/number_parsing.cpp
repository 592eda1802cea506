#include "number_parsing.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

std::optional<double> parseFiniteNumber(const std::string& text) {
    // strtod would quietly skip leading blanks; a value typed with them is
    // more likely a quoting slip than intent.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> parseWholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 9) {
        return std::nullopt;  // nine digits always fit an int
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}
