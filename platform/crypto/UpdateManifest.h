// The signed list that lets an update install or start a file. Nothing is
// installed or started that the list does not name with its SHA-256, and
// the list counts only when its Ed25519 signature verifies with the
// process's update key.
//
// The list is text, one file a line: the SHA-256 in 64 hexadecimal digits,
// blanks, then the file's name as the update saves it ("Grid.dll",
// "lumsetup"). Empty lines and lines starting with "#" are skipped; names
// compare without regard to ASCII case. The signature is a separate file
// holding the 64 signature bytes in Base64, made over the list's bytes
// exactly as served.
//
// The key is a setting of the process, shared by every engine library in
// it: the built-in one until a host that signs its own updates sets its
// key's 32 bytes in Base64.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace plat {

class UpdateManifest {
public:
    // The names the list and its signature are fetched under, beside the
    // files they name.
    static constexpr const char* kListName = "lumupdate.manifest";
    static constexpr const char* kSignatureName = "lumupdate.manifest.sig";
    // Neither file is larger than this.
    static constexpr size_t kMaxFileBytes = size_t(1) << 20;

    // The update key in Base64.
    static std::string GetPublicKey();
    // Replaces the update key; an empty text restores the built-in one.
    // False (nothing changed) for a text that is not 32 bytes in Base64.
    static bool SetPublicKey(std::string_view base64);

    // Takes the list when the signature verifies: true; false (the list
    // stays empty) for a bad signature, key, size or list line.
    bool Load(std::string_view list, std::string_view signatureBase64);
    bool IsLoaded() const { return m_loaded; }
    // Whether the list names the file with the SHA-256 of data.
    bool IsListed(std::string_view name, const unsigned char* data, size_t length) const;
    // Whether the file at path has the SHA-256 the list names for name.
    bool IsFileListed(std::string_view name, const std::string& path) const;

    // The SHA-256 of data in lower-case hexadecimal; empty on failure.
    static std::string Sha256Hex(const unsigned char* data, size_t length);

private:
    std::map<std::string, std::string> m_hashes;  // lower-case name -> hex
    bool m_loaded = false;
};

}  // namespace plat
