/*
 * Converts UTF-8 with one iconv call into a buffer sized beforehand, and throws unless the result
 * is exact.
 */
#include "engine/platform/TextEncoding.h"

#include <iconv.h>

#include <stdexcept>

std::string EncodeText(std::string_view text, const std::string& encoding) {
    constexpr std::size_t kMostBytesPerCharacter = 8;

    const iconv_t converter = iconv_open(encoding.c_str(), "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::invalid_argument("unknown text encoding " + encoding);

    std::string input(text);
    // Three bytes of input get (3 + 1) * 8 = 32; the extra share leaves room for a prefix such as
    // a byte order mark.
    std::string output((input.size() + 1) * kMostBytesPerCharacter, '\0');
    char* from = input.data();
    char* to = output.data();
    std::size_t unread = input.size();
    std::size_t room = output.size();
    // A positive result counts characters that were replaced by others, so only zero is exact.
    const bool exact = iconv(converter, &from, &unread, &to, &room) == 0;
    iconv_close(converter);

    if (!exact) throw std::invalid_argument("the text cannot be written in " + encoding);
    output.resize(output.size() - room);
    return output;
}
