/*
 * Numbers the quests from 1 and lists them for loops.
 */
#pragma once

#include <array>

namespace lune {

/// The five long-running goals.
enum class QZVQuestType { CookPoint = 1, PassSpecialLevel = 2, GetGragonFly = 3, FillCandyJar = 4, CollectDress = 5 };

// Saved progress follows this order: quest n is at index n - 1.
inline constexpr std::array kQuestTypes{QZVQuestType::CookPoint, QZVQuestType::PassSpecialLevel,
                                        QZVQuestType::GetGragonFly, QZVQuestType::FillCandyJar,
                                        QZVQuestType::CollectDress};

}  // namespace lune
