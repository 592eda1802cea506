// The one kind of failure ort-host reports to the user: main prints
// "ort-host: <what>" as a single line on stderr and exits with status 2.
#pragma once

#include <stdexcept>
#include <string>

class ToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
