// Per-user protection of small secrets (the role of CryptProtectData and
// CryptUnprotectData): a stored password is sealed with a key only this
// account can read, so another account, or a copy of the registry store
// taken elsewhere, gets nothing from it.
//
// The key is 32 random bytes in $XDG_DATA_HOME/lumetra/keys/protect.key
// ($HOME/.local/share when the variable is unset or not absolute), made
// once, the folder 0700 and the file 0600. A key file that is not a plain
// file of this account, or that grants the group or others any access, is
// refused: protection then fails rather than trusting it.
//
// A sealed blob is "LPD1", a fresh 12-byte nonce, the AES-256-GCM cipher
// text and its 16-byte tag; any change to it fails the tag.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Seals the bytes; makes the key on first use. False (blob empty) when no
// key can be made or read or the cipher fails.
bool ProtectData(std::string_view clear, std::string& blob);
// Opens a blob ProtectData made with this account's key. False (clear
// empty) for anything else: no key (none is made here), a short or
// foreign blob, or a tag that does not match.
bool UnprotectData(std::string_view blob, std::string& clear);

// The key file's path for the current environment.
std::string ProtectKeyPath();

}  // namespace plat
