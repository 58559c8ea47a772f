#include "shell/host/KeyFile.h"

#include <sstream>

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
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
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
