#include "shell/platform/real/Modules.h"

#include <QCoreApplication>

#include <dlfcn.h>

namespace platform {

std::string besideShell(const std::string& fileName)
{
    return QCoreApplication::applicationDirPath().toStdString() + "/" + fileName;
}

base::Result<void*> loadModuleEntry(const std::string& path, const char* entry)
{
    // Never closed: the module's objects and the toolkit state it sets up live until the end.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        return base::Error{"the module " + path + " could not be loaded: " + (why ? why : "unknown error")};
    }
    dlerror();
    void* function = dlsym(module, entry);
    if (!function)
        return base::Error{"the module " + path + " has no " + entry};
    return function;
}

} // namespace platform
