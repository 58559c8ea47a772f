#include "shell/startup/PointerPicture.h"


#include <iostream>

namespace startup {

ui::Picture loadPointerPicture(platform::Services& services)
{
    const std::string path = services.path(kPointerFile);
    base::Result<ui::Picture> picture = services.pictures.load(path);
    if (!picture) {
        std::cerr << "mirel: keeping the standard mouse pointer: " << picture.error().message << '\n';
        return {};
    }
    return picture.value();
}

} // namespace startup
