// The application's profile kept in memory, for the contents editors'
// tests of the placement their dialogs keep between openings.
#pragma once

#include "lummfc/frame/CAppLink.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace contents_test {

// Keeps binary profile entries in a map keyed by section and entry, so that what one dialog writes
// the next can read without touching a real profile. The remaining overrides give fixed, neutral
// answers.
class ProfileInMemory : public CAppLink {
public:
    CCmdTarget* GetAppCmdTarget() override { return nullptr; }
    CWnd* GetMainWnd() override { return nullptr; }
    void OnMainWndDestroyed(CWnd*) override {}
    BOOL SaveAllModified() override { return TRUE; }
    void CloseAllDocuments(BOOL) override {}
    void AddToRecentFileList(const char16_t*) override {}
    BOOL DoPromptFileName(CString&, UINT, DWORD, BOOL, CDocTemplate*) override { return FALSE; }
    CString GetAppName() override { return CString(u"ContentsTests"); }
    BOOL GetProfileBinary(const char16_t* section, const char16_t* entry, std::vector<BYTE>& data) override
    {
        // Looked up with find, since operator[] would create an empty entry on a miss. On FALSE
        // the caller's data is left as it was.
        const auto at = stored.find({section, entry});
        if (at == stored.end())
            return FALSE;
        data = at->second;
        return TRUE;
    }
    BOOL WriteProfileBinary(const char16_t* section, const char16_t* entry, const BYTE* data, UINT bytes) override
    {
        // Copies the bytes, so the caller's buffer may go afterwards; a second write replaces the
        // first.
        stored[{section, entry}] = std::vector<BYTE>(data, data + bytes);
        return TRUE;
    }
    std::map<std::pair<std::u16string, std::u16string>, std::vector<BYTE>> stored;
};

}  // namespace contents_test
