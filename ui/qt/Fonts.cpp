#include "ui/qt/Fonts.h"

#include <algorithm>
#include <cmath>

namespace ui::qt {

namespace {

struct FontMapping {
    const char* name;
    const char* family;
    const char* boldFamily;  // a family of its own for the bold face, where the host has one
    int stretch;             // width of the glyphs in percent of the host face's own
    int size;                // pixel size in percent of the size the forms ask for
};

// The host's OCR A comes as two families, "OCRA" and "OCRABold"; the bold one is the real bold
// face, which reads better than a bold made up from the regular one. Its glyphs are wider than
// the face the forms were laid out with: at full width a ten-letter caption such as "HTMLeditor"
// overruns its 129-pixel button, so the face is drawn at 88 % of its width.
constexpr int kOcrStretch = 88;

// Lucida Console's line is one em high; Liberation Mono's reaches 1.16 em, and its glyphs are as
// wide. At the size asked for, "TinyplayL.1" overruns its box at the right and its descenders at
// the bottom, so the face is drawn at 88 % of the size, which gives the line the height the
// forms were laid out for.
constexpr int kMonoSize = 88;

constexpr FontMapping kMappings[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic", nullptr, 100, 100},
    {"ＭＳ ゴシック", "IPAGothic", nullptr, 100, 100},
    {"OCR A Extended", "OCRA", "OCRABold", kOcrStretch, 100},
    {"Times New Roman", "Liberation Serif", nullptr, 100, 100},
    {"Lucida Console", "Liberation Mono", nullptr, 100, kMonoSize},
    // The screen saver's counter: a face of machine-readable figures, like OCR A.
    {"Westminster", "OCRA", "OCRABold", kOcrStretch, 100},
    // The saver's clock and the race's title and button: an informal, rounded sans.
    {"Tempus Sans ITC", "Comic Neue", nullptr, 100, 100},
};

const FontMapping* mappingOf(const std::string& name)
{
    for (const FontMapping& m : kMappings)
        if (name == m.name)
            return &m;
    return nullptr;
}

QString familyOf(const FontMapping* m, const std::string& name, bool bold)
{
    if (m)
        return QString::fromUtf8(bold && m->boldFamily ? m->boldFamily : m->family);
    return QString::fromStdString(name);
}

} // namespace

QString hostFamily(const std::string& name, bool bold)
{
    return familyOf(mappingOf(name), name, bold);
}

int pointsToPixels(double points) { return std::max(1, int(std::lround(points * 96.0 / 72.0))); }

QFont toQFont(const ui::Font& font)
{
    const FontMapping* mapping = mappingOf(font.name);
    QFont f(familyOf(mapping, font.name, font.bold));
    const int size = mapping ? mapping->size : 100;
    f.setPixelSize(pointsToPixels(font.points * size / 100.0));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    if (mapping && mapping->stretch != 100)
        f.setStretch(mapping->stretch);
    return f;
}

} // namespace ui::qt
