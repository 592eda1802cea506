// Strict number reading for command-line values: the whole text must be the
// number, so "0.5x", "" and " 1" are refused rather than half-read.
#pragma once

#include <optional>
#include <string>

// A decimal (or hexadecimal floating) number that is finite; no inf, no nan.
std::optional<double> parseFiniteNumber(const std::string& text);

// Decimal digits only (no sign), small enough for an int.
std::optional<int> parseWholeNumber(const std::string& text);
