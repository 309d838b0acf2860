#pragma once

#include <string>
#include <vector>

#include "core/game/module.h"
#include "engine/base/math.h"
#include "engine/base/singleton.h"

namespace lune {

/// The escape mode's riddles and the player's progress through them. A riddle's id is its row, counted from 0.
class QZVEscapeModeModel : public QZVIModule, public Singleton<QZVEscapeModeModel> {
public:
    static constexpr int PROP_BOOM_DIAMOND = 60;
    static constexpr int PROP_HINT_DIAMOND = 60;

    /// Refuses a riddle that does not fit the keyboard, naming its row.
    Task OnInit() override;

    /// The id of the next riddle, which is also the number of those passed.
    int ReadEscapeLevel() const;
    void SaveEscapeLevel(int levelId);
    void PassEscapeLevel();
    /// The highest id, despite its name: one less than the number of riddles.
    int GetLevelCount() const;

    int GetResId(int uniqueId) const;
    /// In upper case.
    std::string GetAnswer(int uniqueId) const;
    /// Up to three, ending before the first empty one.
    std::vector<std::string> GetHint(int uniqueId) const;
    /// The texts of the room's clues, joined by "|".
    std::string GetClue(int uniqueId) const;
    /// Rows, then columns.
    Vec2 GetKeyboardSize(int uniqueId) const;

    int ReadBestScore() const;
    void SaveBestScore(int score);
    /// Never true once the first riddle has been passed.
    bool ReadIsNeedGuide() const;
    void SaveNeedGuide(bool isNeed);

    /// Tells the guide what the player did, if it is due.
    void NotifyGuide(const std::string& event) const;

private:
    void CheckRiddle(int uniqueId) const;
};

}  // namespace lune
