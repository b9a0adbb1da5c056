#pragma once
// The process's environment variables.

#include <optional>
#include <string>

// The value of the environment variable `name`; nothing when it is not set.
std::optional<std::string> EnvironmentValue(const std::string& name);
