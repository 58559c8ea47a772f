// Loads pictures with QImageReader into the renderer's QtPictureData (bitmap, JPEG, GIF, PNG,
// icon and cursor files; the kind is decided by the file's first bytes, not its name; a cursor
// keeps its hotspot) and saves them as a bitmap, or as an icon when the picture came from an
// icon or cursor file. A save goes to a temporary file that replaces the target only when
// complete.
#pragma once

#include "shell/platform/HostServices.h"

namespace platform {

class QtPictureService final : public PictureService {
public:
    base::Result<ui::Picture> load(const std::string& path) override;
    base::Status save(const ui::Picture& picture, const std::string& path) override;
};

} // namespace platform
