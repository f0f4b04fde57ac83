/*
 * Computes MD5 and CRC-32 checksums and enciphers text with Triple-DES or AES. The text, encoding
 * and file variants reduce their input to bytes and pass it to the byte overloads. Encrypt and
 * Decrypt look up a form by type and wrap the cipher in a byte mask and Base64, while the
 * functions named after a cipher use it bare. Asynchronous digests run through a temporary node
 * whose component polls a worker thread.
 */
#include "framework/sdk/CryptUtils.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/platform/Cipher.h"
#include "engine/platform/Digest.h"
#include "engine/platform/Files.h"
#include "engine/platform/TextEncoding.h"
#include "engine/scene/Scene.h"

namespace {

using EncryptType = CryptUtils::EncryptType;

// A cipher, and the masks for the bytes at even and odd positions. The masks are part of the format, not a secret.
struct Form {
    EncryptType type;
    Cipher cipher;
    char masks[2];

    // XOR undoes itself, so the same call masks before enciphering and unmasks after deciphering.
    // Under C, "AB" (0x41 0x42) becomes 0x74 0x28.
    std::string Masked(std::string bytes) const {
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= masks[i % 2];
        return bytes;
    }
};

constexpr Form kForms[] = {{EncryptType::C, Cipher::TripleDes, {0x35, 0x6A}},
                           {EncryptType::T, Cipher::Aes, {0x4D, 0x17}}};

// Null for N as well as for a number that is no type, so callers must tell the two apart.
const Form* FormOf(EncryptType type) {
    for (const Form& form : kForms) {
        if (form.type == type) return &form;
    }
    return nullptr;
}

// Names are matched exactly: "c" throws.
EncryptType TypeNamed(std::string_view name) {
    if (name == "C") return EncryptType::C;
    if (name == "T") return EncryptType::T;
    if (name == "N") return EncryptType::N;
    throw std::invalid_argument(fmt::format("\"{}\" is no encryption type", name));
}

std::string Ascii(std::string_view text) {
    return EncodeText(text, "ASCII");
}

std::string WholeFile(const std::string& path) {
    auto bytes = ReadFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    return std::move(*bytes);
}

}  // namespace

// The task owns the bytes it hashes, so it shares nothing with the component, whose own string is
// given up here. A future from std::async waits for its task when destroyed, so removing the
// component early blocks until the digest is done.
void CryptUtils::MD5Thread::OnStart() {
    _digest = std::async(std::launch::async, [data = std::move(bytes)] { return Md5(data); });
}

void CryptUtils::MD5Thread::OnUpdate() {
    // A zero wait only polls, so an unfinished digest does not hold up the frame.
    if (_digest.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // Requested first, so the node is still removed when get() rethrows an exception from the
    // worker or the callback throws.
    node().Destroy();
    onFinished(_digest.get());
}

std::string CryptUtils::Md5(std::string_view bytes) {
    // The leading :: selects the engine's function; without it the name would find this class's
    // own overloads.
    return ToHex(::Md5(bytes));
}

std::string CryptUtils::Md5(std::string_view text, const std::string& encoding) {
    return Md5(EncodeText(text, encoding));
}

std::string CryptUtils::Md5FromFile(const std::string& filePath) {
    return Md5(WholeFile(filePath));
}

// The fields are filled in after Add returns, so OnStart must not run before this function ends.
// Keeping the node across scenes lets a digest outlast a scene change.
void CryptUtils::Md5Asyn(std::string bytes, DigestCallback onfinished) {
    Node& node = Scene::Get().Create("__MD5Thread__");
    node.KeepAcrossScenes();
    auto& worker = node.Add<MD5Thread>();
    worker.bytes = std::move(bytes);
    worker.onFinished = std::move(onfinished);
}

// The file is read on the calling thread and only the hashing moves to the worker, so a failed
// read throws here and the callback is not called.
void CryptUtils::Md5FromFileAsyn(const std::string& filePath, DigestCallback onfinished) {
    Md5Asyn(WholeFile(filePath), std::move(onfinished));
}

// The 32 bits are kept but read as signed, so a checksum of 0xFFFFFFFF comes back as -1.
int CryptUtils::CRC32(std::string_view bytes) {
    return static_cast<int>(Crc32(bytes));
}

int CryptUtils::CRC32(std::string_view text, const std::string& encoding) {
    return CRC32(EncodeText(text, encoding));
}

int CryptUtils::CRC32FromFile(const std::string& filePath) {
    return CRC32(WholeFile(filePath));
}

std::string CryptUtils::CRC32Base64(std::string_view bytes) {
    std::string checksum;
    // The loop stops at four bytes and not when rest reaches zero, so small checksums keep their
    // zero bytes. 0x12345678 is written as 78 56 34 12, giving eight Base64 characters.
    for (std::uint32_t rest = Crc32(bytes); checksum.size() < sizeof rest; rest >>= 8)
        checksum += static_cast<char>(rest);
    return ToBase64(checksum);
}

std::string CryptUtils::CRC32Base64(std::string_view text, const std::string& encoding) {
    return CRC32Base64(EncodeText(text, encoding));
}

std::string CryptUtils::CRC32Base64FromFile(const std::string& filePath) {
    return CRC32Base64(WholeFile(filePath));
}

std::string CryptUtils::EncryptC(std::string_view content, std::string_view pw, std::string_view iv) {
    return Encrypt(content, pw, iv, EncryptType::C);
}

std::string CryptUtils::DecryptC(std::string_view content, std::string_view pw, std::string_view iv) {
    return Decrypt(content, pw, iv, EncryptType::C);
}

std::string CryptUtils::EncryptT(std::string_view content, std::string_view pw, std::string_view iv) {
    return Encrypt(content, pw, iv, EncryptType::T);
}

std::string CryptUtils::DecryptT(std::string_view content, std::string_view pw, std::string_view iv) {
    return Decrypt(content, pw, iv, EncryptType::T);
}

// Masks, then enciphers, then encodes; Decrypt must undo these steps in exactly the reverse order.
// N returns the content unchanged, without Base64, and ignores the password and vector.
std::string CryptUtils::Encrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type) {
    const Form* form = FormOf(type);
    if (!form) return std::string(type == EncryptType::N ? content : "");
    return ToBase64(Encipher(form->cipher, form->Masked(std::string(content)), Ascii(pw), Ascii(iv)));
}

std::string CryptUtils::Decrypt(std::string_view content, std::string_view pw, std::string_view iv, EncryptType type) {
    const Form* form = FormOf(type);
    if (!form) return std::string(type == EncryptType::N ? content : "");
    return form->Masked(Decipher(form->cipher, FromBase64(content), Ascii(pw), Ascii(iv)));
}

std::string CryptUtils::Encrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                std::string_view typeName) {
    return Encrypt(content, pw, iv, TypeNamed(typeName));
}

std::string CryptUtils::Decrypt(std::string_view content, std::string_view pw, std::string_view iv,
                                std::string_view typeName) {
    return Decrypt(content, pw, iv, TypeNamed(typeName));
}

// Unlike EncryptC, this adds no mask and no Base64 and passes the key and vector bytes as given,
// so DecryptC cannot read its result. The same holds between AESEncrypt and DecryptT.
std::string CryptUtils::TripleDESEncrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return Encipher(Cipher::TripleDes, data, key, iv);
}

std::string CryptUtils::TripleDESDecrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return Decipher(Cipher::TripleDes, data, key, iv);
}

std::string CryptUtils::AESEncrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return Encipher(Cipher::Aes, data, key, iv);
}

std::string CryptUtils::AESDecrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return Decipher(Cipher::Aes, data, key, iv);
}
