/*
 * Reads the key-file layout one line at a time. trimmed() strips spaces, tabs and carriage returns
 * from both ends of a string. forEachKey tracks whether the latest heading is the wanted group and
 * passes each key=value line under it to the caller.
 */
#include "shell/host/KeyFile.h"

#include <algorithm>

namespace host {

std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

bool forEachKey(const std::string& text, const std::string& group,
                const std::function<void(const std::string& key, const std::string& value)>& visit)
{
    const std::string heading = "[" + group + "]";
    bool inGroup = false;
    bool sawGroup = false;
    for (size_t start = 0; start < text.size();) {
        // A last line with no newline ends at text.size(); start then moves past the end, which
        // stops the loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == '#')
            continue;
        // Any other heading turns inGroup off, so keys of later, differently named groups are
        // skipped; sawGroup stays true once set.
        if (line[0] == '[') {
            inGroup = line == heading;
            sawGroup = sawGroup || inGroup;
            continue;
        }
        const auto equals = line.find('=');
        if (inGroup && equals != std::string::npos)
            visit(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
    }
    return sawGroup;
}

} // namespace host
