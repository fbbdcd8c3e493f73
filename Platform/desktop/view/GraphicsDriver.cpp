#include "view/GraphicsDriver.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace {

// The drivers live in a "dri" folder of the library path.
bool isGraphicsDriver(const std::string& path)
{
    return path.find("/dri/") != std::string::npos;
}

int collectDriver(dl_phdr_info* info, size_t, void* found)
{
    if (info->dlpi_name && isGraphicsDriver(info->dlpi_name)) {
        static_cast<std::vector<std::string>*>(found)->push_back(info->dlpi_name);
    }
    return 0;
}

} // namespace

void keepGraphicsDriverLoaded()
{
    // Collected first: opening a library while the list of loaded ones is walked could wait for itself.
    std::vector<std::string> drivers;
    dl_iterate_phdr(collectDriver, &drivers);
    for (const std::string& driver : drivers) {
        // Already loaded, so this only marks it never to be unloaded; the handle is not closed on purpose.
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}
