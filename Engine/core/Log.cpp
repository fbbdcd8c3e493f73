/*
 * Sends each log line to the one installed sink, or to standard error while none is set;
 * installing an empty function restores standard error.
 */
#include "core/Log.h"

#include <cstdio>

namespace qe {

namespace {
std::function<void(std::string_view)>& sink()
{
    static std::function<void(std::string_view)> current;
    return current;
}
} // namespace

void setLogSink(std::function<void(std::string_view)> s)
{
    sink() = std::move(s);
}

void logLine(std::string_view line)
{
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace qe
