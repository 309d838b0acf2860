/*
 * Dresses the board: table cloth, table ornament, the two characters' items and the letter skin.
 * FindDecorations looks up the nodes first; InitDress then applies what the dress model says is
 * worn, and ChangeDress applies a single item according to its subject. A table cloth can bring
 * its own backdrop, which ChangeTestSkin loads.
 */
#include <fmt/format.h>

#include "economy/dress/dress_model.h"
#include "engine/animation/skeleton.h"
#include "engine/base/text.h"
#include "engine/render/texture.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture_widget.h"
#include "levels/logic/level_base.h"
#include "levels/screen/ui_level.h"

namespace lune {
namespace {

// A backdrop node and the bare name of its texture. ChangeTestSkin puts the folder in front, so
// both folders need a texture of each name.
struct BackdropPiece {
    const char* path;
    const char* texture;
};

constexpr BackdropPiece kBackdropPieces[] = {
    {"Bg/Bg", "Bg3"}, {"Bg/Table/Bg", "Bg4"}, {"Left/OrnLeft", "Orn2"}, {"Right/OrnRight", "Orn1"}};
constexpr Vec3 kPlainClothPlace{-12, 35, 0};
constexpr Vec3 kFestiveClothPlace{-2, 32, 0};

/// These cloths come with a scene of their own.
bool IsFestiveCloth(std::string_view texPath) {
    // The whole word before the digit has to match: "Textures/Tablecloth4" passes,
    // "Textures/Tablecloth14" does not.
    return texPath.ends_with("Tablecloth4") || texPath.ends_with("Tablecloth5");
}

std::string ClothPath(int num) {
    return fmt::format("Textures/Tablecloth{}", num);
}

std::string OrnamentSprite(int num) {
    return fmt::format("TableOrn{}", num);
}

}  // namespace

void QZVUILevel::FindDecorations() {
    mTableclothTex = QZVGetChild<TextureWidget>("Bg/Table/Tablecloth");
    mTableOrnSprite = QZVGetChild<Sprite>("Bg/Table/Orn");
    mTibboGirlUpperAni = QZVGetChild<Skeleton>("Bg/TibboGirl/BodyUpper");
    mTibboBoyUpperAni = QZVGetChild<Skeleton>("Bg/TibboBoy/BodyUpper");
    // Appends without clearing, so a second run on the same board would list the tiles twice.
    for (const Ref<Node>& group : QZVGetChild("Bg/Dish/Word")->Children()) {
        for (const Ref<Node>& tile : group->Children()) mWordSpriteList.push_back(tile->Get<Sprite>());
    }
    mGirlSlotMap = {{"2_1", "GIRL_tf"}, {"2_2", "GIRL_wj"}, {"2_3", "CAO|BOY_wan2"}};
    mBoySlotMap = {{"3_1", "BOY_sz"}, {"3_2", "che"}, {"3_3", "cw|BOY_wan"}};
}

// Cloth and ornament are set directly, because having nothing worn must clear them, which
// ChangeDress cannot express. The backdrop is not touched here.
void QZVUILevel::InitDress() {
    QZVDressModel& dresses = QZVDressModel::Inst();
    const DressData* cloth = dresses.GetWornDress(DressSubjectType::eTable, TableDressType::eTablecloth);
    ChangeTablecloth(cloth ? ClothPath(cloth->Num) : "");
    const DressData* ornament = dresses.GetWornDress(DressSubjectType::eTable, TableDressType::eTableOrn);
    ChangeTableOrn(ornament ? OrnamentSprite(ornament->Num) : "");

    for (const int subject :
         {DressSubjectType::eGirl, DressSubjectType::eBoy, DressSubjectType::eAlphabet, DressSubjectType::eMother}) {
        // Types count from 1 but the table from 0, so subject 2 reads entry 1.
        for (int type = 1; type <= At(kDressTypeCounts, subject - 1); ++type) {
            if (const DressData* worn = dresses.GetWornDress(subject, type)) ChangeDress(*worn);
        }
    }
}

void QZVUILevel::ChangeDress(const DressData& data) {
    switch (data.SubjectId) {
        case DressSubjectType::eTable:
            if (data.DressType == TableDressType::eTableOrn) {
                ChangeTableOrn(OrnamentSprite(data.Num));
            } else if (data.DressType == TableDressType::eTablecloth) {
                ChangeTablecloth(ClothPath(data.Num));
                ChangeTestSkin(data.Num);
            }
            break;
        case DressSubjectType::eGirl:
        case DressSubjectType::eBoy: ChangeSpineDress(data); break;
        case DressSubjectType::eMother: ChangeMotherDress(data); break;
        case DressSubjectType::eAlphabet: ChangeAlphabet(data); break;
    }
}

void QZVUILevel::ChangeTestSkin(int tableclothNum) {
    if (tableclothNum < 0) {
        tableclothNum = QZVDressModel::Inst().ReadCurrentDress(DressSubjectType::eTable, TableDressType::eTablecloth);
    }
    // For the first piece, cloth 4 gives "Textures/TableTest/Bg3" and cloth 2 gives
    // "Textures/Bg3".
    const std::string folder = IsFestiveCloth(ClothPath(tableclothNum)) ? "Textures/TableTest/" : "Textures/";
    for (const BackdropPiece& piece : kBackdropPieces) {
        QZVGetChild<TextureWidget>(piece.path)->LoadTexture(folder + piece.texture);
    }
}

void QZVUILevel::ChangeTablecloth(const std::string& texPath) {
    if (texPath.empty()) {
        mTableclothTex->SetTexture(nullptr);
        return;
    }
    mTableclothTex->LoadTexture(texPath);
    const bool isLoaded = mTableclothTex->GetTexture() != nullptr;
    // If no texture was loaded, the cloth takes the plain place and its size is left alone, as
    // there is no picture to measure.
    mTableclothTex->Owner().SetLocalPosition(isLoaded && IsFestiveCloth(texPath) ? kFestiveClothPlace
                                                                                 : kPlainClothPlace);
    if (isLoaded) mTableclothTex->SizeToPicture();
}

void QZVUILevel::ChangeTableOrn(const std::string& spriteName) {
    mTableOrnSprite->SetSpriteName(spriteName);
    if (!spriteName.empty()) mTableOrnSprite->SizeToPicture();
}

void QZVUILevel::ChangeSpineDress(const DressData& data) {
    const bool isGirl = data.SubjectId == DressSubjectType::eGirl;
    const Ref<Skeleton>& skeleton = isGirl ? mTibboGirlUpperAni : mTibboBoyUpperAni;
    const auto& slotMap = isGirl ? mGirlSlotMap : mBoySlotMap;
    // Subject 2 with type 3 makes the key "2_3", whose entry names two slots. A type without an
    // entry changes nothing.
    const auto entry = slotMap.find(fmt::format("{}_{}", data.SubjectId, data.DressType));
    if (!skeleton || entry == slotMap.end()) return;

    // A bowl is in two halves, with the food between them.
    const std::vector<std::string> slots = Split(entry->second, '|');
    // With one slot, front and back are the same and only the plain DressId is set; with two, the
    // first takes the "_2" attachment.
    if (slots.size() > 1) skeleton->SetAttachment(slots.front(), data.DressId + "_2");
    skeleton->SetAttachment(slots.back(), data.DressId);
}

void QZVUILevel::ChangeAlphabet(const DressData& data) {
    const std::string skin = std::to_string(data.Num);
    // The first character of a sprite name is the skin number, so skins must have a single digit.
    // The first tile speaks for all of them, and when it already matches, the level logic is not
    // told either.
    if (mWordSpriteList.empty() || mWordSpriteList.front()->SpriteName().substr(0, 1) == skin) return;

    for (const Ref<Sprite>& tile : mWordSpriteList) {
        // The scale is saved and put back, so that a tile keeps its own scale through the change
        // of picture.
        const Vec3 scale = tile->Owner().LocalScale();
        tile->SetSpriteName(skin + tile->SpriteName().substr(1));
        tile->SizeToPicture();
        tile->Owner().SetLocalScale(scale);
    }
    if (!mLevelLogic) return;
    mLevelLogic->ChangeLetterSkin(data);
    mLevelLogic->RefreshLineColor(data);
}

}  // namespace lune
