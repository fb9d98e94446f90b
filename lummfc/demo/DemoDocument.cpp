// The documents' file format and their commands.
#include "lummfc/demo/DemoDocument.h"

#include "lummfc/demo/DemoIds.h"
#include "lummfc/gdi/GdiTypes.h"
#include "lummfc/object/CCmdUI.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace demo {

COLORREF ColourOf(int index)
{
    switch (index) {
    case 1:
        return RGB(0, 0, 192);
    case 2:
        return RGB(192, 0, 0);
    default:
        return RGB(0, 0, 0);
    }
}

namespace {

int Clamp(int value, int low, int high)
{
    return value < low ? low : value > high ? high : value;
}

// The property of one "#key: value" line; false when the line is not one.
bool ParsePropertyLine(std::string_view line, DocumentProperties& properties)
{
    if (line.size() < 2 || line[0] != '#')
        return false;
    const size_t colon = line.find(": ");
    if (colon == std::string_view::npos)
        return false;
    const std::string_view key = line.substr(1, colon - 1);
    const std::string value(line.substr(colon + 2));
    const int number = std::atoi(value.c_str());
    if (key == "name")
        properties.name = CString::FromUtf8(value);
    else if (key == "size")
        properties.size = Clamp(number, 8, 36);
    else if (key == "bold")
        properties.bold = number != 0 ? 1 : 0;
    else if (key == "align")
        properties.align = Clamp(number, 0, 2);
    else if (key == "colour")
        properties.colour = Clamp(number, 0, kColourCount - 1);
    else if (key == "category")
        properties.category = Clamp(number, 0, kCategoryCount - 1);
    else if (key == "priority")
        properties.priority = Clamp(number, 0, 10);
    else
        return false;
    return true;
}

}  // namespace

std::string FormatDocumentFile(const DocumentProperties& p, const CString& text)
{
    std::ostringstream out;
    out << "#name: " << p.name.ToUtf8() << "\n#size: " << p.size << "\n#bold: " << p.bold << "\n#align: " << p.align
        << "\n#colour: " << p.colour << "\n#category: " << p.category << "\n#priority: " << p.priority << "\n"
        << text.ToUtf8();
    return out.str();
}

void ParseDocumentFile(std::string_view bytes, DocumentProperties& properties, CString& text)
{
    size_t at = 0;
    while (at < bytes.size()) {
        const size_t end = bytes.find('\n', at);
        const std::string_view line = bytes.substr(at, end == std::string_view::npos ? bytes.npos : end - at);
        if (!ParsePropertyLine(line, properties))
            break;
        at = end == std::string_view::npos ? bytes.size() : end + 1;
    }
    text = CString::FromUtf8(bytes.substr(at));
}

LUM_IMPLEMENT_DYNAMIC(DemoDocument, CDocument)
LUM_IMPLEMENT_DYNCREATE(DemoTextDocument, DemoDocument)
LUM_IMPLEMENT_DYNCREATE(DemoNoteDocument, DemoDocument)

LUM_BEGIN_MESSAGE_MAP(DemoDocument, CDocument)
    LUM_ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    LUM_ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    LUM_ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    LUM_ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
    LUM_ON_COMMAND(ID_EDIT_APPEND_LINE, OnAppendLine)
    LUM_ON_COMMAND(ID_EDIT_UPPER_CASE, OnUpperCase)
    LUM_ON_UPDATE_COMMAND_UI(ID_EDIT_UPPER_CASE, OnUpdateNeedsText)
LUM_END_MESSAGE_MAP()

void DemoDocument::SetText(const CString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    SetModifiedFlag();
    UpdateAllViews(nullptr);
}

void DemoDocument::SetProperties(const DocumentProperties& properties)
{
    if (properties == m_properties)
        return;
    m_properties = properties;
    SetModifiedFlag();
    UpdateAllViews(nullptr);
}

void DemoDocument::DeleteContents()
{
    m_text.Empty();
    m_properties = DocumentProperties{};
}

BOOL DemoDocument::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    m_properties.name = GetTitle();
    return TRUE;
}

BOOL DemoDocument::OnOpenDocument(LPCWSTR lpszPathName)
{
    std::ifstream in(CString(lpszPathName).ToUtf8(), std::ios::binary);
    if (!in)
        return FALSE;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DeleteContents();
    ParseDocumentFile(bytes, m_properties, m_text);
    if (m_properties.name.IsEmpty()) {
        const CString path(lpszPathName);
        m_properties.name = path.Mid(path.ReverseFind(u'/') + 1);
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL DemoDocument::OnSaveDocument(LPCWSTR lpszPathName)
{
    const std::string bytes = FormatDocumentFile(m_properties, m_text);
    std::ofstream out(CString(lpszPathName).ToUtf8(), std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush())
        return FALSE;
    SetModifiedFlag(FALSE);
    return TRUE;
}

void DemoDocument::OnAppendLine()
{
    CString text = m_text;
    if (!text.IsEmpty() && text.Right(1) != u"\n")
        text += u"\n";
    text += u"Another line.\n";
    SetText(text);
}

void DemoDocument::OnUpperCase()
{
    CString text = m_text;
    SetText(text.MakeUpper());
}

void DemoDocument::OnUpdateNeedsText(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_text.IsEmpty());
}

void DemoDocument::OnUpdateFileSave(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsModified());
}

}  // namespace demo
