// The demonstration's documents: a text with a few properties (a name, the
// size, weight, alignment and colour of its letters, a category and a
// priority), read from and written to a file of UTF-8 lines: the
// properties first, one "#key: value" line each, then the text.
// DemoTextDocument (*.txt) and DemoNoteDocument (*.note) differ only in
// how their views show them.
#pragma once

#include "lummfc/docview/CDocument.h"

namespace demo {

struct DocumentProperties {
    CString name;
    int size = 12;      // points, 8 to 36
    int bold = 0;       // BST_UNCHECKED or BST_CHECKED
    int align = 0;      // 0 left, 1 centre, 2 right
    int colour = 0;     // index of kColourNames
    int category = 0;   // index of kCategoryNames
    int priority = 5;   // 0 to 10
    bool operator==(const DocumentProperties&) const = default;
};

inline constexpr const char16_t* kColourNames[] = {u"Black", u"Blue", u"Red"};
inline constexpr const char16_t* kCategoryNames[] = {u"General", u"Work", u"Personal"};
inline constexpr int kColourCount = 3;
inline constexpr int kCategoryCount = 3;
COLORREF ColourOf(int index);

// The file's bytes for these properties and text, and back; parsing takes
// what it understands and keeps defaults for the rest (a plain text file
// is all text).
std::string FormatDocumentFile(const DocumentProperties& properties, const CString& text);
void ParseDocumentFile(std::string_view bytes, DocumentProperties& properties, CString& text);

class DemoDocument : public CDocument {
    LUM_DECLARE_DYNAMIC(DemoDocument)
public:
    const CString& GetText() const { return m_text; }
    void SetText(const CString& text);
    const DocumentProperties& GetProperties() const { return m_properties; }
    void SetProperties(const DocumentProperties& properties);

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCWSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCWSTR lpszPathName) override;
    void DeleteContents() override;

protected:
    void OnAppendLine();
    void OnUpperCase();
    void OnUpdateNeedsText(CCmdUI* pCmdUI);
    void OnUpdateFileSave(CCmdUI* pCmdUI);
    LUM_DECLARE_MESSAGE_MAP()

    CString m_text;
    DocumentProperties m_properties;
};

class DemoTextDocument : public DemoDocument {
    LUM_DECLARE_DYNCREATE(DemoTextDocument)
};

class DemoNoteDocument : public DemoDocument {
    LUM_DECLARE_DYNCREATE(DemoNoteDocument)
};

}  // namespace demo
