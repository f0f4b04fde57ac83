/*
 * Enciphers and deciphers byte strings in CBC mode with OpenSSL, and turns bytes into Base64 and
 * back. Encipher and Decipher differ only in the direction they pass to Run, which picks the
 * algorithm by the key's length and checks the initialisation vector before it starts. Input that
 * does not fit raises std::invalid_argument, and a failed start of the cipher std::runtime_error.
 */
#include "engine/platform/Cipher.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace {

// The values are those that EVP_CipherInit_ex expects.
enum Direction { kDecipher = 0, kEncipher = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const EVP_CIPHER* Algorithm(Cipher cipher, std::size_t keySize) {
    const struct {
        Cipher cipher;
        const EVP_CIPHER* algorithm;
    } variants[] = {{Cipher::TripleDes, EVP_des_ede_cbc()},
                    {Cipher::TripleDes, EVP_des_ede3_cbc()},
                    {Cipher::Aes, EVP_aes_128_cbc()},
                    {Cipher::Aes, EVP_aes_192_cbc()},
                    {Cipher::Aes, EVP_aes_256_cbc()}};
    for (const auto& variant : variants) {
        // TripleDes takes keys of 16 or 24 bytes, Aes of 16, 24 or 32.
        if (variant.cipher == cipher && std::cmp_equal(EVP_CIPHER_key_length(variant.algorithm), keySize)) {
            return variant.algorithm;
        }
    }
    throw std::invalid_argument(fmt::format("this cipher takes no key of {} bytes", keySize));
}

std::string Run(Cipher cipher, Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    const EVP_CIPHER* algorithm = Algorithm(cipher, key.size());
    // OpenSSL gets only a pointer and would read past the end of a short vector. TripleDes needs 8
    // bytes and Aes 16.
    if (const int wanted = EVP_CIPHER_iv_length(algorithm); std::cmp_not_equal(wanted, iv.size())) {
        throw std::invalid_argument(fmt::format("the initialisation vector has {} bytes, not {}", iv.size(), wanted));
    }

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding makes the result longer by up to a block: 16 bytes under Aes become 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int bodySize = 0;
    int tailSize = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), algorithm, nullptr, In(key), In(iv), direction) ||
        !EVP_CipherUpdate(context.get(), Out(output), &bodySize, In(input), static_cast<int>(input.size()))) {
        throw std::runtime_error("the cipher is not available");
    }
    // When deciphering, this fails if the text is not made of whole blocks or does not end in
    // valid padding.
    if (!EVP_CipherFinal_ex(context.get(), Out(output) + bodySize, &tailSize)) {
        throw std::invalid_argument("the cipher text is broken, or was made with another key");
    }
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

std::string Encipher(Cipher cipher, std::string_view plain, std::string_view key, std::string_view iv) {
    return Run(cipher, kEncipher, plain, key, iv);
}

std::string Decipher(Cipher cipher, std::string_view secret, std::string_view key, std::string_view iv) {
    return Run(cipher, kDecipher, secret, key, iv);
}

std::string ToBase64(std::string_view bytes) {
    std::string text(EVP_ENCODE_LENGTH(bytes.size()), '\0');
    // The buffer has room to spare, also for the closing zero that OpenSSL writes, and is cut to
    // the length returned: 5 bytes give 8 characters.
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    constexpr std::size_t kMaxPadding = 2;
    std::string digits(text);
    std::erase_if(digits, [](char each) { return std::string_view(" \t\r\n").find(each) != std::string_view::npos; });
    // Without padding, find gives npos, which the minimum turns into the end of the text.
    const std::size_t paddingStart = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - paddingStart;

    // The block decoder reads padding, wherever it stands, as zeros.
    std::string bytes(digits.size(), '\0');
    const int size = EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size()));
    if (size < 0 || padding > kMaxPadding || digits.find_first_not_of('=', paddingStart) != std::string::npos) {
        throw std::invalid_argument("the text is not Base64");
    }
    // The decoder counts three bytes for every four digits: "QUI=" gives 3, and taking off 1 for
    // the padding leaves the 2 bytes "AB".
    bytes.resize(size - padding);
    return bytes;
}
