// Documents and their files: reading through Serialize, and writing
// through it into a temporary file beside the target that replaces it
// only whole, so a failed save leaves the previous file.
#include "lummfc/docview/CDocument.h"

#include "lummfc/file/CArchive.h"
#include "lummfc/file/CFile.h"
#include "platform/debug/DebugOutput.h"
#include "platform/file/File.h"

#include <unistd.h>

#include <string>

BOOL LumIsReadOnlyFile(const CString& path)
{
    const std::string native = path.ToUtf8();
    return ::access(native.c_str(), F_OK) == 0 && ::access(native.c_str(), W_OK) != 0;
}

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::OnOpenDocument(LPCWSTR lpszPathName)
{
    CFile file;
    if (!lpszPathName || !file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite)) {
        const std::string note = "CDocument::OnOpenDocument: cannot open \"" +
                                 CString(lpszPathName).ToUtf8() + "\"\n";
        plat::OutputDebugStringA(note.c_str());
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(TRUE);
    {
        CArchive archive(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        Serialize(archive);
        archive.Close();
    }
    file.Close();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCWSTR lpszPathName)
{
    if (!lpszPathName || !*lpszPathName)
        return FALSE;
    const CString target(lpszPathName);
    const CString temporary(target.str() + u".saving");
    CFile file;
    if (!file.Open(temporary, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive))
        return FALSE;
    bool written = true;
    {
        CArchive archive(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        Serialize(archive);
        written = archive.Flush() != FALSE;
        archive.Close();
    }
    written = written && file.Flush();
    file.Close();
    // The old file is replaced only by the whole new one.
    if (!written || !plat::MoveFile(temporary.ToUtf8().c_str(), target.ToUtf8().c_str(), true)) {
        CFile::Remove(temporary);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}
