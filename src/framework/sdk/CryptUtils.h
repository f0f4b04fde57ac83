#pragma once

#include <future>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

// Checksums and ciphers. Bytes travel in strings, and a text is UTF-8 unless an encoding is named. A file that cannot
// be read, a key or vector of the wrong length and a broken cipher text all throw.
class CryptUtils {
public:
    enum class EncryptType { C = 1, T = 2, N = 3 };  // Triple-DES, AES, none

    using DigestCallback = Callback<void(const std::string& digest)>;

    // Works out one digest on a worker thread, hands it over on the main one, and then removes its node.
    class MD5Thread final : public Component {
    public:
        std::string bytes;
        DigestCallback onFinished;

    private:
        void OnStart() override;
        void OnUpdate() override;

        std::future<std::string> _digest;
    };

    // Digests are 32 upper-case hexadecimal characters.
    static std::string Md5(std::string_view bytes);
    static std::string Md5(std::string_view text, const std::string& encoding);
    static std::string Md5FromFile(const std::string& filePath);
    static void Md5Asyn(std::string bytes, DigestCallback onfinished);
    static void Md5FromFileAsyn(const std::string& filePath, DigestCallback onfinished);

    static int CRC32(std::string_view bytes);
    static int CRC32(std::string_view text, const std::string& encoding);
    static int CRC32FromFile(const std::string& filePath);
    // Of the checksum's four bytes, least significant first.
    static std::string CRC32Base64(std::string_view bytes);
    static std::string CRC32Base64(std::string_view text, const std::string& encoding);
    static std::string CRC32Base64FromFile(const std::string& filePath);

    // From a text to Base64 and back. The password and the vector are ASCII.
    static std::string EncryptC(std::string_view content, std::string_view pw, std::string_view iv);
    static std::string DecryptC(std::string_view content, std::string_view pw, std::string_view iv);
    static std::string EncryptT(std::string_view content, std::string_view pw, std::string_view iv);
    static std::string DecryptT(std::string_view content, std::string_view pw, std::string_view iv);
    // A number that is no type gives "", while a name that is none throws.
    static std::string Encrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type);
    static std::string Decrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type);
    static std::string Encrypt(std::string_view content, std::string_view pw, std::string_view iv,
                               std::string_view typeName);
    static std::string Decrypt(std::string_view content, std::string_view pw, std::string_view iv,
                               std::string_view typeName);

    static std::string TripleDESEncrypt(std::string_view data, std::string_view key, std::string_view iv);
    static std::string TripleDESDecrypt(std::string_view data, std::string_view key, std::string_view iv);
    static std::string AESEncrypt(std::string_view data, std::string_view key, std::string_view iv);
    static std::string AESDecrypt(std::string_view data, std::string_view key, std::string_view iv);
};
