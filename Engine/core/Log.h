#pragma once
// The engine's logging call: one line to standard error (the platform log on a device).
// Format strings are checked at compile time, so outside text can only ever be an argument.

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace qe {

void logLine(std::string_view line);

// Where lines go; the default writes them to standard error. The platform layer may redirect them.
void setLogSink(std::function<void(std::string_view)> sink);

template <class... Args> void log(fmt::format_string<Args...> format, Args&&... args)
{
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace qe
