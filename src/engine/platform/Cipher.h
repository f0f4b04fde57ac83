#pragma once

#include <string>
#include <string_view>

// Block ciphers in CBC mode with PKCS #7 block completion.
enum class Cipher {
    TripleDes,  // a key of 16 or 24 bytes, a vector of 8
    Aes,        // a key of 16, 24 or 32 bytes, a vector of 16
};

// Both throw std::invalid_argument for a key or vector of the wrong length, and Decipher for a broken cipher text.
std::string Encipher(Cipher cipher, std::string_view plain, std::string_view key, std::string_view iv);
std::string Decipher(Cipher cipher, std::string_view secret, std::string_view key, std::string_view iv);

std::string ToBase64(std::string_view bytes);
// Skips white space; throws std::invalid_argument for anything else that is not Base64.
std::string FromBase64(std::string_view text);
