// Package addresses: the on-disk names of downloads.
#include "lumcore/PlatformLib/Resource/Cy_PackageAddress.h"

#include <openssl/evp.h>

#include <string>
#include <string_view>

namespace {

// Turns the URL of a download into the file name and the folder name it is kept under. Both
// results depend on the URL text alone, and an empty result means that no usable name could be
// made.
std::string_view View(const Cy_XString& text)
{
    return text.GetString() ? std::string_view(text.GetString(), size_t(text.GetLength())) : std::string_view();
}

Cy_XString Make(std::string_view text)
{
    return Cy_XString(text.data(), int(text.size()));
}

}  // namespace

Cy_XString CyPackageFileName(const Cy_XString& url)
{
    std::string_view text = View(url);
    // The query goes first because it may hold slashes: "x/theme.zip?p=/b" gives "theme.zip",
    // where looking for the last slash first would give "b".
    text = text.substr(0, text.find_first_of("?#"));
    const size_t cut = text.find_last_of("/\\");
    const std::string_view name = cut == std::string_view::npos ? text : text.substr(cut + 1);
    if (name.empty() || name == "." || name == "..")
        return Cy_XString();
    // The cast matters where char is signed: bytes from 0x80 up would be negative, count as below
    // 0x20 and be refused.
    for (const char c : name)
        if (c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return Cy_XString();
    return Make(name);
}

Cy_XString CyPackageFolderName(const Cy_XString& url)
{
    const std::string_view text = View(url);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1 || length < 8)
        return Cy_XString();
    static const char kHex[] = "0123456789abcdef";
    std::string name;
    for (unsigned int i = 0; i < 8; ++i) {
        // The high half comes first, so a byte 0x3F adds "3f".
        name += kHex[digest[i] >> 4];
        name += kHex[digest[i] & 15];
    }
    return Make(name);
}
