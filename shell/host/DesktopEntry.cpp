#include "shell/host/DesktopEntry.h"

#include "base/FileByPath.h"
#include "shell/host/KeyFile.h"

namespace host {

namespace {

// Far more than any real entry; a larger file is not one.
constexpr std::size_t kMaxEntryBytes = 1 << 20;

// The escapes every string value may hold.
std::string unescapeValue(const std::string& value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        switch (value[++i]) {
        case 's': out += ' '; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        default: out += '\\'; out += value[i]; break;
        }
    }
    return out;
}

struct Word {
    std::string text;
    bool quoted = false;
};

base::Result<std::vector<Word>> words(const std::string& exec)
{
    std::vector<Word> out;
    std::size_t i = 0;
    while (i < exec.size()) {
        if (exec[i] == ' ' || exec[i] == '\t') {
            ++i;
            continue;
        }
        Word w;
        if (exec[i] == '"') {
            w.quoted = true;
            for (++i; i < exec.size() && exec[i] != '"'; ++i) {
                if (exec[i] == '\\' && i + 1 < exec.size())
                    ++i;
                w.text += exec[i];
            }
            if (i == exec.size())
                return base::Error{"has an Exec line with no closing quote"};
            ++i;
        } else {
            for (; i < exec.size() && exec[i] != ' ' && exec[i] != '\t'; ++i)
                w.text += exec[i];
        }
        out.push_back(std::move(w));
    }
    return out;
}

} // namespace

std::vector<std::string> splitList(const std::string& text, char separator)
{
    std::vector<std::string> items;
    std::string item;
    for (const char c : text + separator) {
        if (c != separator) {
            item += c;
            continue;
        }
        if (!item.empty())
            items.push_back(item);
        item.clear();
    }
    return items;
}

bool isDesktopEntryFile(const std::string& path)
{
    const std::string suffix = ".desktop";
    return path.size() > suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

base::Result<DesktopEntry> readDesktopEntry(const std::string& file)
{
    // Never waits on a pipe or reads a device that happens to be named like an entry.
    const base::Result<std::string> text = base::readRegularFile(file, kMaxEntryBytes);
    if (!text)
        return base::Error{"the desktop entry \"" + file + "\" " + text.error().message};
    return parseDesktopEntry(*text, file);
}

base::Result<DesktopEntry> parseDesktopEntry(const std::string& text, const std::string& file)
{
    // No text file holds one; passed on, it would cut an argument short without a word.
    if (text.find('\0') != std::string::npos)
        return base::Error{"\"" + file + "\" is not a valid desktop entry: it holds a NUL byte"};

    DesktopEntry entry;
    const bool sawGroup = forEachKey(text, "Desktop Entry", [&entry](const std::string& key, const std::string& raw) {
        const std::string value = unescapeValue(raw);
        if (key == "Type")
            entry.type = value;
        else if (key == "Name")
            entry.name = value;
        else if (key == "Name[ja_JP]" || (key == "Name[ja]" && entry.japaneseName.empty()))
            entry.japaneseName = value;
        else if (key == "Exec")
            entry.exec = value;
        else if (key == "Path")
            entry.path = value;
        else if (key == "Icon")
            entry.icon = value;
        else if (key == "Terminal")
            entry.terminal = value == "true";
        else if (key == "Hidden")
            entry.hidden = value == "true";
        else if (key == "TryExec")
            entry.tryExec = value;
        else if (key == "OnlyShowIn")
            entry.onlyShowIn = splitList(value, ';');
        else if (key == "NotShowIn")
            entry.notShowIn = splitList(value, ';');
    });
    if (!sawGroup)
        return base::Error{"\"" + file + "\" is not a desktop entry (it has no [Desktop Entry] group)"};
    return entry;
}

std::string desktopEntryName(const std::string& text)
{
    std::string file = trimmed(text);
    if (!file.empty() && file[0] == '"')
        file = file.substr(1, file.find('"', 1) - 1);
    // A path with spaces in it may be written unquoted: the longest entry-named prefix.
    while (!isDesktopEntryFile(file) && file.find(' ') != std::string::npos)
        file.resize(file.rfind(' '));
    if (!isDesktopEntryFile(file))
        return {};
    const base::Result<DesktopEntry> entry = readDesktopEntry(file);
    if (!entry)
        return {};
    return entry->japaneseName.empty() ? entry->name : entry->japaneseName;
}

base::Result<std::vector<std::string>> splitExec(const DesktopEntry& entry, const std::string& file,
                                                 const std::vector<std::string>& extra)
{
    const base::Result<std::vector<Word>> split = words(entry.exec);
    if (!split)
        return base::Error{"\"" + file + "\" " + split.error().message};
    std::vector<std::string> out;
    bool tookFiles = false;
    for (const Word& w : *split) {
        // A code that is the whole word may stand for several arguments, or none.
        if (!w.quoted && (w.text == "%F" || w.text == "%U")) {
            out.insert(out.end(), extra.begin(), extra.end());
            tookFiles = true;
            continue;
        }
        if (!w.quoted && w.text == "%i") {
            if (!entry.icon.empty()) {
                out.push_back("--icon");
                out.push_back(entry.icon);
            }
            continue;
        }
        std::string arg;
        bool onlyCodes = true;
        for (std::size_t i = 0; i < w.text.size(); ++i) {
            if (w.text[i] != '%' || i + 1 == w.text.size()) {
                arg += w.text[i];
                onlyCodes = false;
                continue;
            }
            switch (w.text[++i]) {
            case '%': arg += '%'; onlyCodes = false; break;
            case 'f':
            case 'u':
            case 'F':
            case 'U':
                if (!extra.empty())
                    arg += extra.front();
                tookFiles = true;
                break;
            case 'c': arg += entry.name; break;
            case 'k': arg += file; break;
            default: break;  // %d %D %n %N %v %m and unknown codes stand for nothing
            }
        }
        if (!arg.empty() || !onlyCodes || w.quoted)
            out.push_back(arg);
    }
    if (!tookFiles)
        out.insert(out.end(), extra.begin(), extra.end());
    if (out.empty() || out.front().empty())
        return base::Error{"\"" + file + "\" has no program in its Exec line"};
    return out;
}

base::Result<HostCommand> desktopEntryCommand(const std::string& file, const HostEnvironment& host,
                                              const std::vector<std::string>& extra)
{
    const base::Result<DesktopEntry> entry = readDesktopEntry(file);
    if (!entry)
        return entry.error();
    return entryCommand(*entry, file, host, extra);
}

base::Result<HostCommand> entryCommand(const DesktopEntry& entry, const std::string& file,
                                       const HostEnvironment& host, const std::vector<std::string>& extra)
{
    if (!entry.type.empty() && entry.type != "Application")
        return base::Error{"\"" + file + "\" is a desktop entry of type " + entry.type + ", not a program"};
    const base::Result<std::vector<std::string>> line = splitExec(entry, file, extra);
    if (!line)
        return line.error();

    const std::string& name = line->front();
    const std::string program = name.find('/') == std::string::npos ? host.findProgram(name) : name;
    if (program.empty())
        return base::Error{"\"" + file + "\" starts \"" + name + "\", which is not installed"};
    const std::vector<std::string> arguments(line->begin() + 1, line->end());
    if (!entry.terminal)
        return HostCommand{program, arguments, entry.path};
    base::Result<HostCommand> wrapped = inTerminal(host, program, arguments);
    if (!wrapped)
        return wrapped.error();
    HostCommand command = std::move(wrapped).value();
    command.workingDirectory = entry.path;
    return command;
}

} // namespace host
