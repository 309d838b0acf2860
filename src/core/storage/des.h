#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lune {

/// The cipher of the save file and the configuration: DES in CBC mode with PKCS#7 padding.
///
/// It only keeps casual eyes out. The key doubles as the vector and there is no salt, so equal texts encipher alike,
/// which is how the store finds a key's row. Deciphering damaged input raises an error.
class QZVDes {
public:
    using Bytes = std::vector<std::uint8_t>;

    QZVDes() = delete;

    static Bytes DesEncrypt(std::span<const std::uint8_t> plain);
    static Bytes DesDecrypt(std::span<const std::uint8_t> cipher);

    /// The forms for text, whose enciphered side is Base64.
    static std::string DesEncrypt(std::string_view plain);
    static std::string DesDecrypt(std::string_view base64);

    static std::span<const std::uint8_t> BytesOf(std::string_view text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }
};

}  // namespace lune
