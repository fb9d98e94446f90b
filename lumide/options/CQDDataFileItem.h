// CQDDataFileItem: a file item of one of the IDE's own data files that may
// start from a new document when its file is missing or unreadable (the
// line markers, the project environment); the document is written at the
// next save.
#pragma once

#include "lumdesignmodel/project/CTiFileItem.h"

class CQDDataFileItem : public CTiFileItem {
public:
    // A new document whose root is rootName, with a file object on path so
    // that a save writes it; 0 when no document can be made.
    int StartNewDocument(const Cy_XString& path, const char* rootName);
    _xmlNode* GetRoot() const { return GetDocument() ? GetDocument()->GetRootNode() : nullptr; }
};
