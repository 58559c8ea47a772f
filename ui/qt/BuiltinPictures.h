// The pictures that ship inside the program, drawn with QPainter: the close box ("close",
// 25 × 25), the fold arrows ("arrowLeft", "arrowRight", 20 × 20) and the logo ("logo",
// 290 × 94). The picture registry starts with these.
#pragma once

#include <QImage>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ui::qt {

std::vector<std::pair<std::string, std::function<QImage()>>> standardPictures();

QImage drawClosePicture();
QImage drawArrowPicture(Qt::ArrowType direction);
QImage drawLogoPicture();

} // namespace ui::qt
