/*
 * Checksums and digests of byte strings: the CRC is computed here with a table, MD5 comes from
 * OpenSSL.
 */
#include "engine/platform/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace {

constexpr std::uint32_t kCrcPolynomial = 0xEDB88320;

// Entry n is what eight single-bit steps make of the byte n, worked out at compile time, so Crc32
// needs one lookup a byte.
constexpr auto kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kCrcPolynomial : 0);
        table[byte] = crc;
    }
    return table;
}();

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = ~0u;
    for (const unsigned char byte : bytes) crc = (crc >> 8) ^ kCrcTable[(crc ^ byte) & 0xFF];
    return ~crc;
}

std::string Md5(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return std::string(digest, digest + size);
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    // The unsigned type matters: as a negative char, the byte 0xE9 would print as -17 in place of
    // E9.
    for (const unsigned char byte : bytes) hex += fmt::format("{:02X}", byte);
    return hex;
}
