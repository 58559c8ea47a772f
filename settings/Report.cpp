/*
 * Keeps one process-wide sink in a function-local static. report hands each line to that sink when
 * one is set, and otherwise prints the line with a newline to standard error.
 */
#include "settings/Report.h"

#include <cstdio>
#include <utility>

namespace settings {
namespace {

ReportSink& currentSink()
{
    static ReportSink sink;
    return sink;
}

} // namespace

ReportSink setReportSink(ReportSink sink)
{
    return std::exchange(currentSink(), std::move(sink));
}

void report(std::string_view line)
{
    if (const ReportSink& sink = currentSink()) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace settings
