#include "engine/base/late_library.h"

#include <dlfcn.h>

#include "engine/base/error.h"

namespace lune {

LateLibrary::LateLibrary(const char* file) : mHandle(dlopen(file, RTLD_LAZY)) {
    if (!mHandle) throw Error(dlerror());
}

void* LateLibrary::Find(const char* function) const {
    void* address = dlsym(mHandle, function);
    if (!address) throw Error(dlerror());
    return address;
}

}  // namespace lune
