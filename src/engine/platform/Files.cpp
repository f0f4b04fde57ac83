/*
 * Reads and writes whole files through POSIX descriptors. OpenFile turns a failed call into
 * std::system_error; ReadFile makes that an empty optional, while the writers pass it on.
 * ReplaceFile writes a neighbouring file, syncs it and only then renames it over the target, so a
 * reader finds either the old bytes or the new ones.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

constexpr mode_t kFileMode = 0666;  // before the user's umask
constexpr std::size_t kReadChunk = 16 * 1024;

// A file descriptor whose every failure is an exception that names the file.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {
        Check(_descriptor);
    }
    ~OpenFile() {
        if (_descriptor >= 0) close(_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() {
        std::string bytes;
        char chunk[kReadChunk];
        while (const ssize_t count = read(_descriptor, chunk, sizeof chunk)) bytes.append(chunk, Transferred(count));
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) bytes.remove_prefix(Transferred(write(_descriptor, bytes.data(), bytes.size())));
    }

    void SyncAndClose() {
        Check(fsync(_descriptor));
        // The member becomes -1 before the result is checked, so a failed close does not lead the
        // destructor to close the same number again, which may by then belong to another file.
        Check(close(std::exchange(_descriptor, -1)));
    }

private:
    void Check(ssize_t result) const {
        if (result < 0) throw std::system_error(errno, std::generic_category(), _path);
    }

    // An interrupted call counts as zero bytes moved, so the loops of ReadAll and WriteAll simply
    // try again.
    std::size_t Transferred(ssize_t result) const {
        if (result < 0 && errno == EINTR) return 0;
        Check(result);
        return static_cast<std::size_t>(result);
    }

    std::string _path;
    int _descriptor;
};

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    try {
        return OpenFile(path, O_RDONLY).ReadAll();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string unfinished = path + ".unfinished";
    // A bare name such as "a.txt" has no parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    WriteAndSync(unfinished, bytes);
    try {
        std::filesystem::rename(unfinished, path);
    } catch (const std::system_error&) {
        unlink(unfinished.c_str());
        throw;
    }
}

void WriteAndSync(const std::string& path, std::string_view bytes) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    try {
        file.WriteAll(bytes);
        file.SyncAndClose();
    } catch (const std::system_error&) {
        unlink(path.c_str());
        throw;
    }
}

void SyncFolder(const std::string& folder) {
    OpenFile(folder, O_RDONLY | O_DIRECTORY).SyncAndClose();
}
