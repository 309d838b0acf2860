#pragma once

#include <array>
#include <string>
#include <vector>

namespace lune {

// Subjects and types are plain numbers, since ids, keys and sprite names are spelt with them.

struct DressSubjectType {
    static constexpr int eTable = 1, eGirl = 2, eBoy = 3, eMother = 4, eAlphabet = 5;
};
struct TableDressType {
    static constexpr int eTablecloth = 1, eTableOrn = 2;
};
struct GirlDressType {
    static constexpr int eHairOrn = 1, eScarf = 2, eBowl = 3;
};
struct BoyDressType {
    static constexpr int eSpoon = 1, eToy = 2, eBowl = 3;
};
struct MotherDressType {
    static constexpr int eApron = 1, eCloth = 2;
};
struct AlphabetType {
    static constexpr int eAlphabet = 1;
};

/// How many dress types each subject has, from subject 1 on.
inline constexpr std::array kDressTypeCounts{2, 3, 3, 2, 1};

enum class DressUnlockType { eNotOpen = 0, eLevel = 1, eVip = 2, eContinuousLogin = 3 };

/// One decoration of the dress catalogue.
struct DressData {
    std::string DressId;  ///< "subject_type_number"; also the name of its icon.
    int SubjectId = 0;
    int DressType = 0;
    int Num = 0;
    DressUnlockType UnlockType = DressUnlockType::eNotOpen;
    std::string UnlockCondition;  ///< A level id (0 is free), a VIP tier or a sign-in streak.
};

/// Dresses of the catalogue, which lives as long as the game.
using DressList = std::vector<const DressData*>;

std::string MakeDressId(int subjectId, int dressType, int num);

}  // namespace lune
