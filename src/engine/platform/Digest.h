#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The CRC-32 of zip and PNG.
std::uint32_t Crc32(std::string_view bytes);

// The 16 bytes of the MD5 digest. Safe on any thread.
std::string Md5(std::string_view bytes);

// Two upper-case hexadecimal digits for each byte.
std::string ToHex(std::string_view bytes);
