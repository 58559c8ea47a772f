// Writes the program's own cursor and sounds into a folder, made here from nothing:
//   defl.cur   the arrow pointer, 32 x 32, 32-bit colour with a mask, hotspot at the tip
//   start.wav  a rising three-note chime, 16-bit PCM mono
//   exit.wav   the same chime falling
// Usage: make_assets FOLDER
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(Bytes& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

bool writeFile(const std::string& path, const Bytes& bytes)
{
    // Write beside, then rename: a failed run never leaves a half-written file in place.
    const std::string partial = path + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            return false;
    }
    return std::rename(partial.c_str(), path.c_str()) == 0;
}

// The arrow: 'X' outline, '.' fill, anything else clear. The tip is the top-left pixel.
const char* const arrow[] = {
    "X",
    "XX",
    "X.X",
    "X..X",
    "X...X",
    "X....X",
    "X.....X",
    "X......X",
    "X.......X",
    "X........X",
    "X.........X",
    "X......XXXXX",
    "X...X..X",
    "X..XX..X",
    "X.X  X..X",
    "XX   X..X",
    "X     X..X",
    "      X..X",
    "       X..X",
    "       X..X",
    "        XX",
};

Bytes cursorFile()
{
    constexpr int size = 32;
    const int rows = static_cast<int>(sizeof arrow / sizeof arrow[0]);
    auto at = [&](int x, int y) -> char {
        if (y >= rows)
            return ' ';
        const std::string row = arrow[y];
        return x < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(x)] : ' ';
    };

    Bytes image;
    // BITMAPINFOHEADER; the height counts the colour rows and the mask rows.
    put32(image, 40);
    put32(image, size);
    put32(image, size * 2);
    put16(image, 1);
    put16(image, 32);
    put32(image, 0);
    put32(image, size * size * 4 + size * 4);
    put32(image, 0);
    put32(image, 0);
    put32(image, 0);
    put32(image, 0);
    for (int y = size - 1; y >= 0; --y) {  // colour rows, bottom up, BGRA
        for (int x = 0; x < size; ++x) {
            const char c = at(x, y);
            const std::uint8_t v = c == '.' ? 0xFF : 0x00;
            const std::uint8_t a = (c == 'X' || c == '.') ? 0xFF : 0x00;
            image.insert(image.end(), {v, v, v, a});
        }
    }
    for (int y = size - 1; y >= 0; --y) {  // mask rows: a set bit is clear
        std::uint32_t bits = 0;
        for (int x = 0; x < size; ++x) {
            const char c = at(x, y);
            if (c != 'X' && c != '.')
                bits |= 0x80000000u >> x;
        }
        image.insert(image.end(), {static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
                                   static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)});
    }

    Bytes file;
    put16(file, 0);
    put16(file, 2);  // a cursor
    put16(file, 1);
    file.push_back(size);
    file.push_back(size);
    file.push_back(0);
    file.push_back(0);
    put16(file, 0);  // hotspot x
    put16(file, 0);  // hotspot y
    put32(file, static_cast<std::uint32_t>(image.size()));
    put32(file, 6 + 16);
    file.insert(file.end(), image.begin(), image.end());
    return file;
}

// Three soft bell-like notes, each starting 150 ms after the one before and dying away.
Bytes chime(const std::vector<double>& notesHz)
{
    constexpr int rate = 22050;
    constexpr double length = 0.8;
    constexpr double pi = 3.14159265358979323846;
    const int frames = static_cast<int>(rate * length);
    std::vector<double> mix(static_cast<std::size_t>(frames), 0.0);
    for (std::size_t n = 0; n < notesHz.size(); ++n) {
        const int start = static_cast<int>(rate * 0.15 * static_cast<double>(n));
        for (int i = start; i < frames; ++i) {
            const double t = static_cast<double>(i - start) / rate;
            const double attack = std::min(1.0, t / 0.008);
            const double envelope = attack * std::exp(-t * 5.0);
            const double f = notesHz[n];
            mix[static_cast<std::size_t>(i)] +=
                envelope * (std::sin(2 * pi * f * t) + 0.3 * std::sin(4 * pi * f * t) * std::exp(-t * 6.0));
        }
    }
    double peak = 0;
    for (double v : mix)
        peak = std::max(peak, std::fabs(v));
    // A short fade at the end, so that the last sample is silent and nothing clicks.
    const int fade = rate / 50;
    for (int i = 0; i < fade; ++i)
        mix[static_cast<std::size_t>(frames - 1 - i)] *= static_cast<double>(i) / fade;

    Bytes data;
    for (double v : mix)
        put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v / peak * 0.55 * 32767))));

    Bytes file = {'R', 'I', 'F', 'F'};
    put32(file, static_cast<std::uint32_t>(36 + data.size()));
    file.insert(file.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(file, 16);
    put16(file, 1);  // PCM
    put16(file, 1);  // mono
    put32(file, rate);
    put32(file, rate * 2);
    put16(file, 2);
    put16(file, 16);
    file.insert(file.end(), {'d', 'a', 't', 'a'});
    put32(file, static_cast<std::uint32_t>(data.size()));
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const double c5 = 523.25, e5 = 659.26, g5 = 783.99;
    const struct {
        const char* name;
        Bytes bytes;
    } files[] = {
        {"defl.cur", cursorFile()},
        {"start.wav", chime({c5, e5, g5})},
        {"exit.wav", chime({g5, e5, c5})},
    };
    for (const auto& f : files) {
        if (!writeFile(folder + "/" + f.name, f.bytes)) {
            std::fprintf(stderr, "make_assets: cannot write %s/%s\n", folder.c_str(), f.name);
            return 1;
        }
    }
    return 0;
}
