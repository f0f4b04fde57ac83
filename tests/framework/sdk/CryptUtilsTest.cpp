/*
 * Compares digests, checksums and two ciphers with fixed vectors, then checks the text forms built
 * on them by round trips and by the errors they raise. Binary keys and data are written in hex and
 * turned into raw strings by a helper. The plain tests need no engine. The digest test at the end
 * runs in a fixture, because its callbacks arrive only while the scene steps.
 */
#include "framework/sdk/CryptUtils.h"

#include <map>

#include "engine/platform/Cipher.h"
#include "engine/platform/Digest.h"
#include "support/EngineTest.h"

namespace {

using Type = CryptUtils::EncryptType;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;
using CryptUtilsTest = EngineTest;

// Takes two digits at a time, so "6100" gives the bytes 0x61 and 0x00. The digits must come in
// pairs, since a lone last one would be read as a byte of its own.
std::string Bytes(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

TEST(CryptUtils, ChecksumsMatchThePublishedVectors) {
    // RFC 1321, and the check value of the CRC catalogue.
    EXPECT_EQ(CryptUtils::Md5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(CryptUtils::Md5("message digest"), "F96B697D7CB7938D525A2F31AAF161D0");
    EXPECT_EQ(CryptUtils::CRC32(""), 0);
    // This value is too large for a 32-bit int, so the cast gives the negative number with the
    // same bits.
    EXPECT_EQ(CryptUtils::CRC32("123456789"), static_cast<int>(0xCBF43926));
    // The Base64 text holds the four bytes lowest first: 26 39 F4 CB.
    EXPECT_EQ(CryptUtils::CRC32Base64("123456789"), "Jjn0yw==");
    // In UTF-16LE the letter is 61 00 and U+7F51 is 51 7F, with no byte order mark in front.
    EXPECT_EQ(CryptUtils::Md5("a网", "UTF-16LE"), CryptUtils::Md5(Bytes("6100517F")));
}

TEST(CryptUtils, CiphersMatchThePublishedVectors) {
    // The first two blocks of NIST's CBC examples (SP 800-38A); a block of padding follows them here.
    const std::string plain = Bytes("6BC1BEE22E409F96E93D7E117393172AAE2D8A571E03AC9C9EB76FAC45AF8E51");
    const std::string aesKey = Bytes("2B96DC16D895EAC5D16AA9E46EF442DD"),
                      aesIv = Bytes("000102030405060708090A0B0C0D0E0F");
    const std::string aes = CryptUtils::AESEncrypt(plain, aesKey, aesIv);
    EXPECT_THAT(ToHex(aes), StartsWith("7649ABAC8119B246CEE98E9B12E9197D5086CB9B507219EE95DB113A917678B2"));
    EXPECT_EQ(aes.size(), 48);
    EXPECT_EQ(CryptUtils::AESDecrypt(aes, aesKey, aesIv), plain);

    const std::string desKey = Bytes("0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123"),
                      desIv = Bytes("F69F2445DF4F9B17");
    const std::string des = CryptUtils::TripleDESEncrypt(plain, desKey, desIv);
    // Blocks are 8 bytes here, so these 32 hex digits cover the first two of them.
    EXPECT_THAT(ToHex(des), StartsWith("2079C3D53AA763E193B79E2569AB5262"));
    EXPECT_EQ(CryptUtils::TripleDESDecrypt(des, desKey, desIv), plain);
}

TEST(CryptUtils, TextsComeBackThroughEachFormAndBadInputIsRefused) {
    const std::string key = "sixteen byte key", longIv = "0123456789abcdef", shortIv = "01234567";
    for (const std::string text : {"", "网球 duel"}) {
        // C takes an 8-byte vector and T a 16-byte one. Each line pairs a form's own function with
        // the general one, so both routes must agree.
        EXPECT_EQ(CryptUtils::Decrypt(CryptUtils::EncryptC(text, key, shortIv), key, shortIv, "C"), text);
        EXPECT_EQ(CryptUtils::DecryptT(CryptUtils::Encrypt(text, key, longIv, "T"), key, longIv), text);
    }
    EXPECT_NE(CryptUtils::EncryptT("masked", key, longIv), ToBase64(CryptUtils::AESEncrypt("masked", key, longIv)));
    EXPECT_EQ(CryptUtils::Encrypt("as it is", "", "", Type::N), "as it is");
    // Type value 4 gives an empty string without an error, while the unknown name "t" below
    // throws.
    EXPECT_EQ(CryptUtils::Encrypt("lost", key, longIv, static_cast<Type>(4)), "");

    const auto refused = [](const char* why) { return ThrowsMessage<std::invalid_argument>(HasSubstr(why)); };
    EXPECT_THAT([&] { CryptUtils::Encrypt("a", key, longIv, "t"); }, refused("no encryption type"));
    EXPECT_THAT([&] { CryptUtils::EncryptT("a", "short", longIv); }, refused("key of 5 bytes"));
    EXPECT_THAT([&] { CryptUtils::EncryptT("a", key, shortIv); }, refused("vector"));
    // In turn: characters outside the alphabet, missing padding, padding in the middle, and
    // nothing but padding.
    for (const char* text : {"!!!!", "QQ", "Q=Q=", "===="}) {
        EXPECT_THAT([&] { CryptUtils::DecryptT(text, key, longIv); }, refused("Base64")) << text;
    }
    // This is valid Base64 for the three bytes ABC, so it passes that check and fails later, not
    // being a whole cipher block.
    EXPECT_THAT([&] { CryptUtils::DecryptT("QUJD", key, longIv); }, refused("broken"));
}

TEST_F(CryptUtilsTest, TwoDigestsAtOnceEachHandBackTheirOwn) {
    std::map<std::string, std::string> digests;
    for (const std::string& bytes : {std::string(1'000'000, 'a'), std::string("abc")}) {
        // The callback runs after the loop's strings are gone, so it keeps its own copy of the
        // name.
        CryptUtils::Md5Asyn(bytes,
                            [&, name = bytes.substr(0, 3)](const std::string& digest) { digests[name] = digest; });
    }
    // No callback may run before the first step, even for the three-byte text.
    EXPECT_TRUE(digests.empty());
    while (scene().Find("__MD5Thread__")) Step();
    EXPECT_EQ(digests["aaa"], "7707D6AE4E027C70EEA2A935C2296F21");
    EXPECT_EQ(digests["abc"], "900150983CD24FB0D6963F7D28E17F72");
}

}  // namespace
