#pragma once

#include <functional>

namespace lune {

/// Queues an answer of the platform. Answers never arrive inside the request: they run between frames, in order.
void AnswerLater(std::function<void()> answer);

/// Runs the answers queued so far; those that they queue in turn wait for the next call. An error in one is logged.
void DeliverAnswers();

bool HasPendingAnswers();

}  // namespace lune
