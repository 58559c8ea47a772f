// The "key file" layout that desktop entries and mimeapps.list share: lines of "key=value"
// under "[group]" headings, "#" comments and blank lines, spaces around keys and values not
// counted. Plain C++.
#pragma once

#include <functional>
#include <string>

namespace host {

std::string trimmed(const std::string& s);

// Calls visit(key, value) for every key of the group `group` (each group of that name, in
// order); returns whether the text has such a group.
bool forEachKey(const std::string& text, const std::string& group,
                const std::function<void(const std::string& key, const std::string& value)>& visit);

} // namespace host
