#include "shell/startup/PointerPicture.h"


#include <cstdio>

namespace startup {

ui::Picture loadPointerPicture(platform::Services& services)
{
    const std::string path = services.path(kPointerFile);
    base::Result<ui::Picture> picture = services.pictures.load(path);
    if (!picture) {
        std::fprintf(stderr, "mirel: keeping the standard mouse pointer: %s\n",
                     picture.error().message.c_str());
        return {};
    }
    return picture.value();
}

} // namespace startup
