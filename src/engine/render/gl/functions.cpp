/*
 * Fills each pointer of the function list by asking the loader for "gl" plus its name, as
 * glBindBuffer for BindBuffer, and raises an error at the first null.
 */
#include "engine/render/gl/functions.h"

#include <fmt/core.h>

#include "engine/base/error.h"

namespace lune {

GlFunctions::GlFunctions(GlBackend::FunctionLoader loader) {
    const auto require = [loader](const char* name) {
        void* function = loader(name);
        if (!function) throw Error(fmt::format("OpenGL ES 3 is needed, but the driver has no {}", name));
        return function;
    };
#define LUNE_GL_LOAD(Type, Name) Name = reinterpret_cast<Type>(require("gl" #Name));
    LUNE_GL_FUNCTIONS(LUNE_GL_LOAD)
#undef LUNE_GL_LOAD
}

}  // namespace lune
