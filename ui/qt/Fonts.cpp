#include "ui/qt/Fonts.h"

#include <algorithm>
#include <cmath>

namespace ui::qt {

namespace {

struct FontMapping {
    const char* name;
    const char* family;
    const char* boldFamily;  // a family of its own for the bold face, where the host has one
};

// The host's OCR A comes as two families, "OCRA" and "OCRABold"; the bold one is the real bold
// face, which reads better than a bold made up from the regular one.
constexpr FontMapping kMappings[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic", nullptr},
    {"ＭＳ ゴシック", "IPAGothic", nullptr},
    {"OCR A Extended", "OCRA", "OCRABold"},
    {"Times New Roman", "Liberation Serif", nullptr},
    {"Lucida Console", "Liberation Mono", nullptr},
    // The screen saver's counter: a face of machine-readable figures, like OCR A.
    {"Westminster", "OCRA", "OCRABold"},
};

} // namespace

QString hostFamily(const std::string& name, bool bold)
{
    for (const FontMapping& m : kMappings)
        if (name == m.name)
            return QString::fromUtf8(bold && m.boldFamily ? m.boldFamily : m.family);
    return QString::fromStdString(name);
}

int pointsToPixels(double points) { return std::max(1, int(std::lround(points * 96.0 / 72.0))); }

QFont toQFont(const ui::Font& font)
{
    QFont f(hostFamily(font.name, font.bold));
    f.setPixelSize(pointsToPixels(font.points));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

} // namespace ui::qt
