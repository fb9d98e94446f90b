// The signed list that lets the component update install a file. The
// update installs or starts nothing that the list does not name with its
// SHA-256, and takes the list only when its Ed25519 signature verifies with
// the engine's update key.
//
// The list is text, one file a line: the SHA-256 in 64 hexadecimal digits,
// blanks, then the file's name as the update saves it ("Grid.dll",
// "blue.jtheme"). Empty lines and lines starting with "#" are skipped. The
// signature is a separate file holding the 64 signature bytes in Base64,
// made over the list's bytes exactly as served.
//
// The key is a setting of the process: the engine ships a built-in one, a
// host that signs its own updates sets its key's 32 bytes in Base64. The
// list itself is the platform's (plat::UpdateManifest), which the script
// runtime's engine update checks its setup with too.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/crypto/UpdateManifest.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class Cy_Buffer;

class Cy_UpdateManifest {
public:
    // The names the update fetches the list and its signature under, next
    // to the files of the update location.
    static constexpr const char* kListName = plat::UpdateManifest::kListName;
    static constexpr const char* kSignatureName = plat::UpdateManifest::kSignatureName;

    // The update key in Base64 (the built-in one until set).
    static Cy_XString GetPublicKey();
    // Replaces the update key; an empty text restores the built-in one. 0,
    // or -1 (nothing changed) for a text that is not 32 bytes in Base64.
    [[nodiscard]] static int32_t SetPublicKey(const Cy_XString& base64);

    // Takes the list when the signature verifies with the update key: 0;
    // -1 (the list stays empty) for a bad signature, key or list line.
    [[nodiscard]] int32_t Load(std::string_view list, std::string_view signatureBase64);
    bool IsLoaded() const { return m_list.IsLoaded(); }
    // 1 when the list names the file with the SHA-256 of data.
    int IsListed(const Cy_XString& name, const unsigned char* data, size_t length) const;
    int IsListed(const Cy_XString& name, const Cy_Buffer& data) const;
    // 1 when the file at path has the SHA-256 the list names for name.
    int IsFileListed(const Cy_XString& name, const std::string& path) const;

    // The SHA-256 of data in lower-case hexadecimal; empty on failure.
    static std::string Sha256Hex(const unsigned char* data, size_t length)
    {
        return plat::UpdateManifest::Sha256Hex(data, length);
    }

private:
    plat::UpdateManifest m_list;
};
