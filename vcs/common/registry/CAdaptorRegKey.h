// CAdaptorRegKey: the registry key holder the adaptors use for every
// registry access. It holds at most one open key; opening another into
// the same holder, Close and destruction close it. Results are 1 on
// success and 0 on failure.
//
// The machine part of the registry (HKEY_LOCAL_MACHINE and the other
// read-only roots) is opened for reading: an adaptor only reads its tools'
// locations there. A subkey named by outside text (a repository URL) is
// given as a name part of its own, which may not hold "\": such a name
// cannot be a key of its own and the open fails. A "/" in a name is fine.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/registry/Registry.h"

class CAdaptorRegKey {
public:
    CAdaptorRegKey() = default;
    ~CAdaptorRegKey() { Close(); }
    CAdaptorRegKey(const CAdaptorRegKey&) = delete;
    CAdaptorRegKey& operator=(const CAdaptorRegKey&) = delete;

    // Opens the subkey; when that fails and create is set, Create instead.
    int Open(plat::HKEY root, const CString& subKey, int create);
    // Opens subKey + "\" + namePart the same way; 0 (nothing opened or
    // made) when namePart is empty or holds "\".
    int Open(plat::HKEY root, const CString& subKey, const CString& namePart, int create);
    // Creates the subkey, or opens it when it is there.
    int Create(plat::HKEY root, const CString& subKey);

    // A string value of at most 255 characters; the string is unchanged
    // when no key is held or the value does not read.
    int ReadString(const CString& name, CString& value);
    // Stored as REG_SZ with its terminating zero, then flushed.
    int WriteString(const CString& name, const CString& text);
    int DeleteValue(const CString& name);
    // The name of the subkey at index; 0 past the last one.
    int EnumSubKey(int index, CString& name);
    void Close();

    plat::HKEY GetHandle() const { return m_key; }

    // Whether a name part may name a subkey of its own.
    static bool IsKeyNamePart(const CString& namePart);

private:
    plat::HKEY m_key = nullptr;
};
