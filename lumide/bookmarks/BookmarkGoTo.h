// BookmarkGoTo: going to a bookmark opens its file by its kind (a form at
// its source or script page, a script or text file as text, a style sheet
// in its CSS view, an application file at its source or script view, the
// global variables at their source view), puts the file's markers back on
// the editor and moves it to the line. A file the project tree does not
// hold is refused with a message.
#pragma once

#include "lumide/core/FileOpenSite.h"

struct _xmlNode;
class BookmarkEditorSync;

namespace lumide::bookmarks {

inline constexpr UINT kIdsFileNotExist = 16548;
inline constexpr const char16_t* kFileNotExistText = u"File is not exist. Cannot open.\n\"%s\"";
inline constexpr UINT kIdsAdlSourceOpen = 16553;
inline constexpr const char16_t* kAdlSourceOpenText = u"Cannot open file. ADL source editor opened.\n\"%s\"";

}  // namespace lumide::bookmarks

class BookmarkGoTo {
public:
    BookmarkGoTo(lumide::FileOpenSite& site, BookmarkEditorSync& sync) : m_site(site), m_sync(sync) {}

    // True when the bookmark's editor was reached.
    bool GoToBookmark(_xmlNode* bookmark);

private:
    lumide::OpenedView OpenByKind(const CString& file, const CString& type);
    void Refuse(UINT id, const char16_t* fallback, const CString& file);

    lumide::FileOpenSite& m_site;
    BookmarkEditorSync& m_sync;
};
