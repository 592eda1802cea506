// Which parameter a --set means.
#pragma once

#include <string>
#include <vector>

// `key` is an index when it is all digits, otherwise a name compared with
// each of `names` without case and padding. A name that matches none, or
// more than one, parameter is refused: guessing would set the wrong one.
int resolveParameter(const std::string& key, const std::vector<std::string>& names);
