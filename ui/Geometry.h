// Places and sizes of the forms layer. Everything is held in integer twips, exactly as set;
// only the renderer turns twips into pixels, at 15 twips a pixel.
#pragma once

namespace ui {

using Twips = int;

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(Twips t) { return t / kTwipsPerPixel; }
constexpr Twips pixelsToTwips(int px) { return px * kTwipsPerPixel; }

struct Point {
    Twips x = 0;
    Twips y = 0;
    friend bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(const Point& a, const Point& b) { return !(a == b); }
};

struct Size {
    Twips width = 0;
    Twips height = 0;
    friend bool operator==(const Size& a, const Size& b)
    {
        return a.width == b.width && a.height == b.height;
    }
    friend bool operator!=(const Size& a, const Size& b) { return !(a == b); }
};

struct Rect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;

    Twips right() const { return left + width; }
    Twips bottom() const { return top + height; }
    bool contains(Point p) const
    {
        return p.x >= left && p.x < right() && p.y >= top && p.y < bottom();
    }
    friend bool operator==(const Rect& a, const Rect& b)
    {
        return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
    }
    friend bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

} // namespace ui
