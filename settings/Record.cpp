/*
 * Parses and formats the two-field settings record, and reads a field's text as an int.
 * RecordParser walks the text once with a position that only moves forward. parse reads field 1,
 * requires a comma or line end, reads field 2, and ignores whatever follows. A field that starts
 * with a quote goes through quotedField, which turns "" into one quote. formatRecord doubles
 * quotes again through appendField, so a quoted value survives a round trip.
 */
#include "settings/Record.h"

#include <limits>

namespace settings {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

class RecordParser {
public:
    explicit RecordParser(std::string_view text) : m_text(text) {}

    base::Result<Record> parse()
    {
        skipBlanks();
        if (atEnd())
            return base::Error{"is empty"};
        auto first = field(1);
        if (!first.ok())
            return first.error();
        // Both field readers stop only at a separator or the end, so in practice this refuses text
        // that ends right after field 1.
        if (atEnd() || !isSeparator(m_text[m_pos]))
            return base::Error{"holds only one field"};
        if (m_text[m_pos] == '\r' || m_text[m_pos] == '\n') {
            // A line end ends the first field too; the second may stand on the next line.
            skipLineEnd();
        } else {
            ++m_pos;
        }
        skipBlanks();
        // Text ending after the comma, such as "x," or "x,  ", is refused rather than read as an
        // empty second field.
        if (atEnd())
            return base::Error{"holds only one field"};
        auto second = field(2);
        if (!second.ok())
            return second.error();
        return Record{std::move(first.value()), std::move(second.value())};
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    static bool isSeparator(char c) { return c == ',' || isLineEnd(c); }

    void skipBlanks()
    {
        while (!atEnd() && isBlank(m_text[m_pos]))
            ++m_pos;
    }

    void skipLineEnd()
    {
        if (m_text[m_pos] == '\r')
            ++m_pos;
        if (!atEnd() && m_text[m_pos] == '\n')
            ++m_pos;
    }

    base::Result<Field> field(int number)
    {
        skipBlanks();
        if (!atEnd() && m_text[m_pos] == '"')
            return quotedField(number);
        const size_t start = m_pos;
        while (!atEnd() && !isSeparator(m_text[m_pos]))
            ++m_pos;
        size_t end = m_pos;
        // Leading blanks were skipped earlier, and trailing ones are trimmed only for unquoted
        // fields: " 12 ," gives "12".
        while (end > start && isBlank(m_text[end - 1]))
            --end;
        // An unquoted field may be empty, as the second one in "x,\n" is.
        return Field{std::string(m_text.substr(start, end - start)), false};
    }

    base::Result<Field> quotedField(int number)
    {
        const std::string name = "field " + std::to_string(number);
        std::string value;
        // Steps past the opening quote. Each pass copies up to the next quote, and a quote
        // followed directly by another adds one literal quote: "a""b" gives a"b.
        ++m_pos;
        for (;;) {
            const size_t quote = m_text.find('"', m_pos);
            if (quote == std::string_view::npos)
                return base::Error{"has no closing quote in " + name};
            value.append(m_text.substr(m_pos, quote - m_pos));
            m_pos = quote + 1;
            if (atEnd() || m_text[m_pos] != '"')
                break;
            value.push_back('"');
            ++m_pos;
        }
        skipBlanks();
        // Blanks may follow the closing quote, but anything else before a comma, a line end or the
        // end is an error.
        if (!atEnd() && !isSeparator(m_text[m_pos]))
            return base::Error{"has text after the closing quote of " + name};
        return Field{std::move(value), true};
    }

    std::string_view m_text;
    size_t m_pos = 0;
};

void appendField(std::string& line, const Field& field)
{
    // Unquoted text is written exactly as held, with nothing escaped.
    if (!field.quoted) {
        line += field.text;
        return;
    }
    line.push_back('"');
    for (char c : field.text) {
        if (c == '"')
            line.push_back('"');
        line.push_back(c);
    }
    line.push_back('"');
}

} // namespace

std::string formatRecord(const Record& record)
{
    std::string line;
    appendField(line, record.first);
    line.push_back(',');
    appendField(line, record.second);
    // shownLine in Settings.cpp relies on these two bytes always ending the line.
    line += "\r\n";
    return line;
}

base::Result<Record> parseRecord(std::string_view text)
{
    return RecordParser(text).parse();
}

std::optional<int> wholeNumber(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    std::string_view digits = text.substr(begin, end - begin);
    bool negative = false;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty())
        return std::nullopt;
    // Digits build up in a long long, and the loop stops once the value passes INT_MAX + 1 (the
    // magnitude of INT_MIN), so a long digit string cannot overflow.
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // The sign is applied only now, so "-2147483648" fits while "+2147483648" is refused here.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace settings
