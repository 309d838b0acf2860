/*
 * Compares QZVDes with texts made by OpenSSL, in both directions, and checks that damaged input
 * throws instead of giving a wrong text.
 */
#include "core/storage/des.h"

#include <gtest/gtest.h>

#include "build_settings.h"
#include "engine/base/error.h"

namespace lune {
namespace {

TEST(Des, AgreesWithAnIndependentCipher) {
    if (std::string_view(settings::kCipherKey) != "moonfork") GTEST_SKIP() << "The texts below are for the default key";
    // From `openssl enc -des-cbc -a`, with the key as the vector too.
    const std::pair<std::string, std::string> cases[] = {
        {"", "/7Ak65ionIQ="},
        {"PlayerDiamond", "UX6cdK+LY97zdGF+KAGcjQ=="},
        {"8 bytes.", "5y2Ul47l+Vl/ia9OuFw7mQ=="},
    };
    // Padding is always added: the empty text becomes one block of 8 bytes, and a text of exactly
    // 8 bytes becomes two.
    for (const auto& [plain, cipher] : cases) {
        EXPECT_EQ(QZVDes::DesEncrypt(plain), cipher);
        EXPECT_EQ(QZVDes::DesDecrypt(cipher), plain);
    }
}

TEST(Des, RefusesDamagedInput) {
    const std::string whole = QZVDes::DesEncrypt("a text that is longer than three blocks");
    // Eight characters of Base64 hold 6 bytes, less than a block. Thirty-two hold 24 bytes, three
    // whole blocks, so only the missing padding at the end shows that the text was cut.
    for (const std::string& damaged :
         {std::string(), std::string("not Base64!"), whole.substr(0, 8), whole.substr(0, 32)}) {
        EXPECT_THROW(QZVDes::DesDecrypt(damaged), Error) << damaged;
    }
}

}  // namespace
}  // namespace lune
