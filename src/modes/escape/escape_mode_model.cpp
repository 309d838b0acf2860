/*
 * Reads riddles from the config list by row and keeps level, best score and guide flag in the
 * key-value store. OnInit runs each row through CheckRiddle, so that Keyboard::Init can later rely
 * on an answer that fits its grid. The stored level serves both as the next riddle's id and as the
 * count of those passed, and the guide depends on it too.
 */
#include "modes/escape/escape_mode_model.h"

#include <fmt/core.h>

#include <cmath>

#include "core/config/game_config_helper.h"
#include "core/event.h"
#include "core/helper.h"
#include "core/storage/def_sync_data.h"
#include "engine/base/text.h"
#include "modes/escape/keyboard/keyboard.h"

namespace lune {
namespace {

constexpr const char* kRiddleList = "EscapeModeGroupCfg";
constexpr const char* kEscapeLevelKey = "EscapeModeFinishLevel";
constexpr const char* kEscapeBestScoreKey = "EscapeModeBestScore";
constexpr const char* kEscapeGuideKey = "EMNeedGuide";
constexpr const char* kDefaultKeyboard = "3,3";
constexpr int kMostHints = 3;

}  // namespace

Task QZVEscapeModeModel::OnInit() {
    // The bound is inclusive because GetLevelCount() is the highest id: ten rows give 9, and ids 0
    // to 9 are checked.
    for (int id = 0; id <= GetLevelCount(); ++id) CheckRiddle(id);
    co_return;
}

void QZVEscapeModeModel::CheckRiddle(int uniqueId) const {
    const ConfigRow row = Config().Row(kRiddleList, uniqueId);
    const std::string answer = GetAnswer(uniqueId);
    const std::vector<std::string> size = Split(row.Str("Keyboard", kDefaultKeyboard), ',');
    const auto rows = TryParseFloat(size.front());
    const auto columns = TryParseFloat(size.back());
    // The size test comes first because front() and back() are the same element for a lone "3",
    // which would otherwise pass as 3 by 3. Both numbers must have parsed before they are
    // dereferenced.
    const bool fits =
        size.size() == 2 && rows && columns && Keyboard::Fits(answer, std::lrint(*rows), std::lrint(*columns));
    row.Require(fits, fmt::format("\"{}\" does not fit a keyboard of {}", answer, Join(size, ",")));
}

int QZVEscapeModeModel::ReadEscapeLevel() const {
    return Store().getIntDataByKey(kEscapeLevelKey, 0);
}

void QZVEscapeModeModel::SaveEscapeLevel(int levelId) {
    Store().setIntDataByKey(kEscapeLevelKey, levelId);
}

void QZVEscapeModeModel::PassEscapeLevel() {
    // There is no cap here: with ten riddles, passing id 9 stores 10, an id without a row.
    SaveEscapeLevel(ReadEscapeLevel() + 1);
}

int QZVEscapeModeModel::GetLevelCount() const {
    return Config().getListSize(kRiddleList) - 1;
}

int QZVEscapeModeModel::GetResId(int uniqueId) const {
    return Config().getIntValue(kRiddleList, "ResId", uniqueId, 1);
}

std::string QZVEscapeModeModel::GetAnswer(int uniqueId) const {
    // The keys carry only capitals and Keyboard compares the typed word exactly, so a lower-case
    // answer could not be matched.
    return ToUpper(Config().getStrValue(kRiddleList, "Answer", uniqueId, ""));
}

std::vector<std::string> QZVEscapeModeModel::GetHint(int uniqueId) const {
    std::vector<std::string> hints;
    for (int number = 1; number <= kMostHints; ++number) {
        std::string hint = Config().getStrValue(kRiddleList, fmt::format("Hint{}", number), uniqueId, "");
        // A gap ends the list: with Hint1 and Hint3 filled but Hint2 empty, only Hint1 is
        // returned.
        if (hint.empty()) break;
        hints.push_back(std::move(hint));
    }
    return hints;
}

std::string QZVEscapeModeModel::GetClue(int uniqueId) const {
    return Config().getStrValue(kRiddleList, "Clue", uniqueId, "");
}

Vec2 QZVEscapeModeModel::GetKeyboardSize(int uniqueId) const {
    return QZVHelper::String2Vector2(Config().getStrValue(kRiddleList, "Keyboard", uniqueId, kDefaultKeyboard));
}

int QZVEscapeModeModel::ReadBestScore() const {
    return Store().getIntDataByKey(kEscapeBestScoreKey, 0);
}

void QZVEscapeModeModel::SaveBestScore(int score) {
    Store().setIntDataByKey(kEscapeBestScoreKey, score);
}

bool QZVEscapeModeModel::ReadIsNeedGuide() const {
    // The flag counts as true until something is saved, so a new player at level 0 gets the guide.
    return Store().getBoolDataByKey(kEscapeGuideKey, true) && ReadEscapeLevel() == 0;
}

void QZVEscapeModeModel::SaveNeedGuide(bool isNeed) {
    Store().setBoolDataByKey(kEscapeGuideKey, isNeed);
}

void QZVEscapeModeModel::NotifyGuide(const std::string& event) const {
    if (ReadIsNeedGuide()) QZVEvent::EMGuideEvent.Raise(event);
}

}  // namespace lune
