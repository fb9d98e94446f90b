// Passwords as the adaptors keep them in the registry: protected for the
// current user (plat::ProtectData) and written as text, "lpd1:" followed
// by the sealed blob in Base64.
//
// A stored value that does not open (no "lpd1:" prefix, bad Base64, a
// foreign key or a changed byte) is taken unchanged, as a password saved
// in the clear by an older build would be; the next save protects it.
#pragma once

#include "lumstrings/strings/CString.h"

namespace lumvcs {

// The stored form of a password; false, with stored emptied, when it
// cannot be protected: the clear text is never the fallback.
bool ProtectSecretText(const CString& clear, CString& stored);
// The password a stored value holds, or the value itself.
CString UnprotectSecretText(const CString& stored);

}  // namespace lumvcs
