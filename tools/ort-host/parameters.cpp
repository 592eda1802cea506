/*
 * Turns a --set key into a parameter index. An all-digit key is read as an index and checked
 * against the range. Any other key is compared with the plug-in's names, trimmed and without case,
 * and exactly one match is required.
 */
#include "parameters.h"

#include "number_parsing.h"
#include "text_trim.h"
#include "tool_error.h"

namespace {

std::string listOfIndices(const std::vector<int>& indices) {
    std::string text;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i > 0) {
            // Commas between items and "and" before the last: {2, 5, 7} gives "2, 5 and 7", and
            // {3, 4} gives "3 and 4".
            text += i + 1 == indices.size() ? " and " : ", ";
        }
        text += std::to_string(indices[i]);
    }
    return text;
}

}  // namespace

int resolveParameter(const std::string& key, const std::vector<std::string>& names) {
    const int count = static_cast<int>(names.size());
    if (key.find_first_not_of("0123456789") == std::string::npos) {
        const auto index = parseWholeNumber(key);
        // A key that parseWholeNumber cannot read gets the same out-of-range error as an index at
        // or past `count`; with 3 names, "3" is refused with "parameters 0 to 2".
        if (index && *index < count) {
            return *index;
        }
        if (count == 0) {
            throw ToolError("parameter index " + key + " is out of range: the plug-in has no parameters");
        }
        throw ToolError("parameter index " + key + " is out of range: the plug-in has parameters 0 to " +
                        std::to_string(count - 1));
    }
    const std::string wanted = trimBlanks(key);
    std::vector<int> matches;
    for (int i = 0; i < count; ++i) {
        if (equalIgnoringCase(trimBlanks(names[i]), wanted)) {
            matches.push_back(i);
        }
    }
    if (matches.empty()) {
        throw ToolError("no parameter named \"" + wanted + "\"; give it by index (see ort-host info)");
    }
    if (matches.size() > 1) {
        throw ToolError("\"" + wanted + "\" names parameters " + listOfIndices(matches) + "; give it by index");
    }
    return matches.front();
}
