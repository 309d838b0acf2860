/*
 * Enciphers bytes in padded blocks of 8, with text forms that wrap the byte forms in Base64. Each
 * call works on its own copy of one keyed state, so calls do not influence each other. Deciphering
 * checks the length first and the padding last, and throws rather than return bytes that fail
 * either check.
 */
#include "core/storage/des.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <algorithm>

#include "build_settings.h"
#include "engine/base/error.h"

namespace lune {
namespace {

constexpr std::string_view DES_KEY = settings::kCipherKey;
static_assert(DES_KEY.size() == DES_KEY_SIZE, "the cipher key must be 8 bytes long");

using Cipher = struct CBC_CTX(des_ctx, DES_BLOCK_SIZE);

// CBC overwrites the vector with each block it handles, so callers get a copy and the keyed
// original stays unchanged. The key schedule is computed once, at the first call.
Cipher FreshCipher() {
    static const Cipher keyed = [] {
        Cipher cipher{};
        des_set_key(&cipher.ctx, QZVDes::BytesOf(DES_KEY).data());
        std::ranges::copy(DES_KEY, cipher.iv);
        return cipher;
    }();
    return keyed;
}

}  // namespace

QZVDes::Bytes QZVDes::DesEncrypt(std::span<const std::uint8_t> plain) {
    // Between 1 and 8 bytes are added, each holding their number: 5 bytes gain three 3s, and 8
    // bytes gain eight 8s. A full last block is padded too, so the last byte can always be read as
    // a padding length.
    const std::size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    Bytes bytes(plain.size() + padding, static_cast<std::uint8_t>(padding));
    std::ranges::copy(plain, bytes.begin());

    Cipher cipher = FreshCipher();
    CBC_ENCRYPT(&cipher, des_encrypt, bytes.size(), bytes.data(), bytes.data());
    return bytes;
}

QZVDes::Bytes QZVDes::DesDecrypt(std::span<const std::uint8_t> cipher) {
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) throw Error("the enciphered data is cut short");

    Bytes bytes(cipher.size());
    Cipher state = FreshCipher();
    CBC_DECRYPT(&state, des_decrypt, bytes.size(), bytes.data(), cipher.data());

    const std::uint8_t padding = bytes.back();
    // The range is tested first, because the count steps back from the end by that many bytes.
    if (padding == 0 || padding > DES_BLOCK_SIZE ||
        std::count(bytes.end() - padding, bytes.end(), padding) != padding) {
        throw Error("the data is damaged or was enciphered with another key");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string QZVDes::DesEncrypt(std::string_view plain) {
    const Bytes cipher = DesEncrypt(BytesOf(plain));
    std::string text(BASE64_ENCODE_RAW_LENGTH(cipher.size()), '\0');
    base64_encode_raw(text.data(), cipher.size(), cipher.data());
    return text;
}

std::string QZVDes::DesDecrypt(std::string_view base64) {
    // This size is an upper bound, and the decoder sets `length` to the real one: 12 characters
    // reserve 9 bytes, of which a single cipher block fills 8.
    Bytes cipher(BASE64_DECODE_LENGTH(base64.size()));
    std::size_t length = cipher.size();
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    if (!base64_decode_update(&decoder, &length, cipher.data(), base64.size(), base64.data()) ||
        !base64_decode_final(&decoder)) {
        throw Error("the text is not Base64");
    }
    const Bytes plain = DesDecrypt(std::span(cipher.data(), length));
    return {plain.begin(), plain.end()};
}

}  // namespace lune
