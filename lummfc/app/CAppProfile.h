// CAppProfile: the application's profile, the per-user settings every
// part of the IDE keeps (recent lists, bar and window placements, pane
// layouts). With a registry key set, a section is the key
// HKEY_CURRENT_USER\Software\<registry key>\<profile name>\<section> and an
// entry a value in it; without one there is no profile (reads give the
// default, writes fail). CWinApp is a profile, so the IDE calls these on
// the application object.
//
// Stored values come from a file anyone could have edited: a value of the
// wrong type or size, a text that is not whole UTF-16, or one longer than
// the bounds below reads as absent.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <vector>

class CAppProfile {
public:
    // The longest text and binary value read back, in UTF-16 units and bytes.
    static constexpr uint32_t kMaxStringUnits = 32768;
    static constexpr uint32_t kMaxBinaryBytes = 1u << 20;

    CAppProfile() = default;
    virtual ~CAppProfile() = default;

    // The key under HKEY_CURRENT_USER\Software that holds the profile.
    void SetRegistryKey(const char16_t* registryKey);
    // HKEY_CURRENT_USER\Software\<key>\<profile>; empty without a key.
    CString GetAppRegistryPath() const;

    UINT GetProfileInt(const char16_t* section, const char16_t* entry, int defaultValue) const;
    BOOL WriteProfileInt(const char16_t* section, const char16_t* entry, int value);
    CString GetProfileString(const char16_t* section, const char16_t* entry,
                             const char16_t* defaultValue = nullptr) const;
    // A null value deletes the entry; a null entry deletes the section.
    BOOL WriteProfileString(const char16_t* section, const char16_t* entry, const char16_t* value);
    // TRUE with the bytes in *data (new[], the caller deletes) and their
    // count in *bytes; FALSE with null and 0 when absent.
    BOOL GetProfileBinary(const char16_t* section, const char16_t* entry, BYTE** data, UINT* bytes) const;
    BOOL GetProfileBinary(const char16_t* section, const char16_t* entry, std::vector<BYTE>& data) const;
    BOOL WriteProfileBinary(const char16_t* section, const char16_t* entry, const BYTE* data, UINT bytes);

    CString m_pszRegistryKey;
    // The application's name until the IDE names its profile.
    CString m_pszProfileName;

protected:
    // The stored bytes of an entry when it holds a value of this type of at
    // most limit bytes. The registry's; a test or a fuzz target may answer
    // from elsewhere, and the checks of the readers above still apply.
    virtual bool ReadStoredValue(const char16_t* section, const char16_t* entry, uint32_t type, uint32_t limit,
                                 std::vector<BYTE>& out) const;

private:
    BOOL WriteValue(const char16_t* section, const char16_t* entry, uint32_t type, const BYTE* data,
                    uint32_t size);
};
