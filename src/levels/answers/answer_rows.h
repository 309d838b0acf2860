#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace lune {

class Answer;

/// The rows of a level, in the order of its answer list. Each knows its own word.
using AnswerRows = std::vector<Ref<Answer>>;

}  // namespace lune
