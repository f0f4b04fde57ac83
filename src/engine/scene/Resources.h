#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Element.h"

// The assets, by resource path: a file's path below the asset folder, without its extension. What is missing or
// malformed throws an AssetError that names the file.
class Resources {
public:
    // Made by `T::Load(const std::string& path)`, which returns a shared pointer, at the first asking; then cached.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Cached(typeid(T), path, [](const std::string& path) {
            return std::const_pointer_cast<std::remove_const_t<T>>(T::Load(path));
        }));
    }

    // These read the file each time.
    static std::string ReadText(std::string_view path);  // .txt
    static Element ReadXml(std::string_view path);       // .xml
    static std::string ReadFile(std::string_view file);  // named with its extension
    static std::ifstream Open(std::string_view file);    // likewise

    static bool Exists(std::string_view file);
    static std::string FullPath(std::string_view file);
    // The resource paths of the files with this extension (".svg") in a folder and below it, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
    // How many files have been read since the start.
    static int filesRead();

    // Also empties the cache.
    static void SetFolder(std::string folder);

private:
    using Loader = std::function<std::shared_ptr<void>(const std::string&)>;

    static std::shared_ptr<void> Cached(const std::type_info& type, std::string_view path, const Loader& load);
};

// A cached asset is written as its resource path; "" is none.
template <class T>
requires requires(std::string path) {
    T::Load(path);
}
struct ValueFormat<std::shared_ptr<T>> {
    static std::shared_ptr<T> Parse(std::string_view text) { return text.empty() ? nullptr : Resources::Load<T>(text); }
};
