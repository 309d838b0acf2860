#include "engine/scene/ref.h"

#include <memory>
#include <string_view>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace lune {
namespace {

std::int64_t gLastId = 0;

}  // namespace

// A lifeline is owned by its holders together; a plain count is used because handles are copied all the time.
Object::Object() : mLifeline(std::make_unique<detail::Lifeline>(++gLastId).release()) {}

Object::~Object() {
    MarkDead();
    detail::Lifeline::Release(mLifeline);
}

// Inlined, it makes g++ 12 suspect a use after free wherever two handles to one object die in a row.
[[gnu::noinline]] void detail::Lifeline::Release(Lifeline* line) {
    if (--line->holders == 0) std::default_delete<Lifeline>()(line);
}

void detail::ThrowUnusable(bool empty, const char* function) {
    // The compiler's text for the function ends in "T = lune::Label]", which names what was missing.
    std::string_view type = function;
    type = type.substr(type.find_last_of(": ") + 1);
    type.remove_suffix(type.ends_with(']') ? 1 : 0);
    throw Error(fmt::format("Used {} reference to a {}", empty ? "an empty" : "a dead", type));
}

}  // namespace lune
