#include "engine/reflect/event.h"

#include "engine/reflect/class_info.h"

namespace lune {

void NamedCall::Run(const ArgList& eventArgs) const {
    const MethodInfo* info = target->Class().FindMethod(method);
    const bool passOn = info && args.IsEmpty() && info->arity == eventArgs.Size();
    target->Call(method, passOn ? eventArgs : args);
}

}  // namespace lune
