#pragma once
// Keeps the GL driver libraries a test has loaded mapped until the process ends.
//
// Closing the last window unloads the driver, and with it the driver's own globals; LeakSanitizer then
// finds the blocks those globals held unreferenced and reports them as our leaks, from a module it can
// no longer name. Kept loaded, the driver's memory stays reachable, and whatever it really leaks is
// named and matched by tests/support/lsan-gl-driver.supp (used by the asan test preset).
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace testsupport {

inline void KeepGlDriverLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            for (const char* part : {"_dri.so", "libEGL_mesa", "libGLX_mesa", "libgallium", "libglapi"}) {
                if (name.find(part) != std::string::npos) {
                    static_cast<std::vector<std::string>*>(out)->push_back(name);
                    break;
                }
            }
            return 0;
        },
        &drivers);
    for (const std::string& name : drivers) {
        // Already loaded: this only marks it never to be unloaded.
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace testsupport
