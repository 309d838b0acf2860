/*
 * Tests reading configuration, from single cells up to the modules that load whole files. Most
 * tests put their own JSON in place with UseConfig and read it back, with fallbacks that show
 * whether a cell was accepted. The others use the shipped files, or write damaged ones into the
 * save folder, and check what the module's start does with them.
 */
#include <gmock/gmock.h>

#include "build_settings.h"
#include "core/config/app_model.h"
#include "core/config/game_config_helper.h"
#include "core/config/path.h"
#include "core/config/word_hole_config_helper.h"
#include "core/helper.h"
#include "core/storage/des.h"
#include "engine/base/files.h"
#include "support/model_test.h"

namespace lune {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using ConfigTest = ModelTest;

TEST_F(ConfigTest, EachReadTakesOnlyItsOwnKindsOfCell) {
    struct Case {
        std::string cell;
        int asInt;
        int64_t asLong;
        float asFloat;
        std::string asText;
    };
    // A -1 or "none" marks a read that refuses the cell and gives its fallback. So 5.0 is no
    // integer but still reads as the text "5", 4294967296 is one more than 32 bits can hold, and a
    // quoted number is a long when it ends in L.
    const Case cases[] = {
        {"5", 5, 5, 5, "5"},
        {"5.0", -1, -1, 5, "5"},
        {"-0.25", -1, -1, -0.25f, "-0.25"},
        {"4294967296", -1, 4294967296, 4294967296.0f, "4294967296"},
        {R"("5")", -1, -1, -1, "5"},
        {R"("123L")", -1, 123, -1, "123L"},
        {"true", -1, -1, -1, "none"},
        {"[5]", -1, -1, -1, "none"},
        {"null", -1, -1, -1, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        UseConfig(R"({"List": [{"Cell": )" + c.cell + "}]}");
        const ConfigRow row = Config().Row("List");
        EXPECT_EQ(row.Int("Cell", -1), c.asInt);
        EXPECT_EQ(row.Long("Cell", -1), c.asLong);
        EXPECT_EQ(row.Float("Cell", -1), c.asFloat);
        EXPECT_EQ(row.Str("Cell", "none"), c.asText);
    }
}

// The list has one row, so rows 1 and -1 are both outside it and give the fallback 7. A list that
// is null has size -1, whereas an absent one throws. A configuration that was not loaded gives
// size -1 too, but throws when a cell is read.
TEST_F(ConfigTest, AMissingCellGivesTheFallbackButAMissingListIsAnError) {
    UseConfig(R"({"List": [{"Cell": 1}], "Null": null})");
    EXPECT_EQ(Config().getIntValue("List", "Other", 7), 7);
    EXPECT_EQ(Config().getIntValue("List", "Cell", 1, 7), 7);
    EXPECT_EQ(Config().getIntValue("List", "Cell", -1, 7), 7);
    EXPECT_EQ(Config().getListSize("Null"), -1);
    EXPECT_THROW(Config().getListSize("Absent"), Error);

    const QZVGameConfig unloaded;
    EXPECT_EQ(unloaded.getListSize("List"), -1);
    EXPECT_THROW(unloaded.getIntValue("List", "Cell", 0), Error);
}

TEST_F(ConfigTest, AFileThatCannotBeUsedStopsItsModuleAndIsNamed) {
    const std::string whole = *QZVGameConfig::loadFile(GameConfigHelper::GAME_CONFIG_PATH);
    // Properly encrypted but cut-off JSON gets past the decryption and must fail in the parser.
    const QZVDes::Bytes notJson = QZVDes::DesEncrypt(QZVDes::BytesOf("{\"List\": ["));
    // The module now looks in the save folder, where its file does not exist yet.
    QZVPath::mSettingPath = QZVHelper::getSavePath();
    const std::string file = QZVPath::mSettingPath + WordHoleConfigHelper::GAME_CONFIG_PATH;
    const auto start = [] { Start<WordHoleConfigHelper>(); };
    {
        const ExpectedError missing(file);
        EXPECT_THAT(start, ThrowsMessage<Error>(HasSubstr(file)));
    }
    Files::MakeFolders(QZVPath::mSettingPath + "Data");
    // DES works in blocks of 8 bytes: 61 is no multiple of that, while 64 is and so gets further.
    // The empty file and the one of repeated letters cover input that was not cut from a real
    // file.
    for (const std::string& damaged : {std::string(), whole.substr(0, 61), whole.substr(0, 64), std::string(64, 'k'),
                                       std::string(notJson.begin(), notJson.end())}) {
        Files::Write(file, damaged);
        EXPECT_THAT(start, ThrowsMessage<Error>(HasSubstr(file)));
    }
}

TEST_F(ConfigTest, TheShippedAppSettingsFollowTheBuildSettings) {
    Start<QZVAppModel>();
    EXPECT_EQ(QZVAppModel::Inst().GetServerUrlPrefix(), settings::kReportServer);
    EXPECT_EQ(QZVAppModel::Inst().getAppCfg("QZVGPUrl"), settings::kStoreLink);
}

// Three letters are cut after a match on "num", so "number" becomes "ber". The second "b" throws;
// the two settings read before it stay, and "c" is not reached. The server address is not among
// them, so asking for it throws as well.
TEST_F(ConfigTest, AppSettingsLoseTheirNumberPrefixAndStopAtARepeatedName) {
    UseConfig(R"({"AppCfg": [{"Name": "b", "Value": "num42"}, {"Name": "a", "Value": "number"}, {"Name": "b"},
                             {"Name": "c"}]})");
    EXPECT_THROW(Start<QZVAppModel>(), Error);
    EXPECT_EQ(QZVAppModel::Inst().getAppCfgDic(), (QZVAppModel::Settings{{"b", "42"}, {"a", "ber"}}));
    EXPECT_THROW(QZVAppModel::Inst().GetServerUrlPrefix(), Error);
}

}  // namespace
}  // namespace lune
