// Addresses the shell hands to its web views: a file's address made from its path, and the
// addresses a view never goes to because they came from the person's typing or from an
// address file handed to them: a `javascript:` address would run its script inside whatever
// page is on show, and a few words ("rust book") are no address at all (no search engine is
// set up to take them).
#pragma once

#include <algorithm>
#include <optional>
#include <string>

namespace platform {

// "file://" and the path with every byte that is not a letter, a digit, "-._~" or "/"
// written as %XX, so that "#", "%", "?" and spaces in a file name stay part of the name.
inline std::string fileAddress(const std::string& path)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += kHex[c >> 4];
            address += kHex[c & 15];
        }
    }
    return address;
}

namespace detail {

// The text as an address bar reads it: tabs and line breaks inside are dropped, spaces and
// control characters at either end trimmed.
inline std::string addressAsRead(const std::string& text)
{
    std::string read;
    for (char c : text)
        if (c != '\t' && c != '\r' && c != '\n')
            read += c;
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t start = 0;
    while (start < read.size() && blank(read[start]))
        ++start;
    std::size_t end = read.size();
    while (end > start && blank(read[end - 1]))
        --end;
    return read.substr(start, end - start);
}

inline bool startsWithNoCase(const std::string& text, const std::string& prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

} // namespace detail

// True when the text holds nothing but blanks.
inline bool isBlankAddress(const std::string& text) { return detail::addressAsRead(text).empty(); }

// Why a view will not go to this address, or nothing when it will.
inline std::optional<std::string> refusedAddress(const std::string& text)
{
    const std::string read = detail::addressAsRead(text);
    if (detail::startsWithNoCase(read, "javascript:"))
        return "a javascript: address is not opened: it would run its script in the page on show";
    // Words with a space between them, the first of which names no site, path or scheme.
    const std::size_t space = std::min(read.find(' '), read.find("\xE3\x80\x80"));
    if (space != std::string::npos && read.find_first_of("./:\\", 0) > space)
        return "\"" + read + "\" is not an address (no search engine is set up); type an address "
               "such as example.com";
    return std::nullopt;
}

} // namespace platform
