/*
 * Keeps the platform's answers in one global queue until the host delivers them.
 */
#include "platform/later.h"

#include <utility>
#include <vector>

#include "engine/base/error.h"

namespace lune {
namespace {

std::vector<std::function<void()>> gAnswers;

}  // namespace

void AnswerLater(std::function<void()> answer) {
    gAnswers.push_back(std::move(answer));
}

void DeliverAnswers() {
    // The queue is emptied before the first answer runs, since one that queues another would
    // otherwise invalidate the loop's iterators.
    for (const auto& answer : std::exchange(gAnswers, {})) Guarded(answer);
}

bool HasPendingAnswers() {
    return !gAnswers.empty();
}

}  // namespace lune
