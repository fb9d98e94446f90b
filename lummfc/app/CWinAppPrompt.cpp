// The file-name question of Open and Save As: the system's file dialog
// with a filter for each template (its filter name and extensions) and one
// for all files.
#include "lummfc/app/CWinApp.h"

#include "lummfc/docview/CDocTemplate.h"
#include "platform/dialog/FileDialog.h"

#include <vector>

namespace {

// "Name\0*.a;*.b\0" for a template with a filter.
void AppendFilter(std::u16string& filters, CDocTemplate* templ)
{
    // A template missing either string adds nothing, so the list never holds a name without its
    // patterns.
    CString name, extensions;
    if (!templ || !templ->GetDocString(name, CDocTemplate::filterName) ||
        !templ->GetDocString(extensions, CDocTemplate::filterExt))
        return;
    std::u16string patterns;
    const std::u16string& text = extensions.str();
    size_t start = 0;
    // Splits at semicolons, skips empty pieces and puts a star before a piece that lacks one:
    // ".txt;;*.log" becomes "*.txt;*.log". The last piece ends at the text's end, so start passes
    // the size and the loop stops.
    while (start < text.size()) {
        size_t end = text.find(u';', start);
        if (end == std::u16string::npos)
            end = text.size();
        const std::u16string one = text.substr(start, end - start);
        if (!one.empty()) {
            if (!patterns.empty())
                patterns += u';';
            patterns += one.front() == u'*' ? one : u"*" + one;
        }
        start = end + 1;
    }
    // An empty pattern string would put two nulls together, which the dialog takes for the end of
    // the list.
    if (patterns.empty())
        return;
    filters += name.str();
    filters += u'\0';
    filters += patterns;
    filters += u'\0';
}

}  // namespace

// fileName goes in as the suggested name and comes back as the chosen one; it is unchanged when
// the dialog returns zero.
BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate)
{
    std::u16string filters;
    if (pTemplate) {
        AppendFilter(filters, pTemplate);
    } else {
        for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
            AppendFilter(filters, GetNextDocTemplate(pos));
    }
    filters += u"All Files (*.*)";
    filters += u'\0';
    filters += u"*.*";
    filters += u'\0';
    // This extra null ends the whole list, after the null that ends the last pattern.
    filters += u'\0';

    CString title;
    if (nIDSTitle)
        title.LoadString(nIDSTitle);
    std::vector<char16_t> buffer(32768, u'\0');
    const std::u16string& initial = fileName.str();
    // Copies at most 32767 units, so the zero-filled buffer keeps its terminating null.
    std::copy(initial.begin(), initial.begin() + std::min(initial.size(), buffer.size() - 1), buffer.begin());

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    CWnd* owner = GetMainWnd();
    ofn.hwndOwner = owner ? owner->GetSafeHwnd() : nullptr;
    ofn.lpstrFilter = filters.c_str();
    // The index counts from 1: the first template filter, or All Files when no template added one.
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    ofn.lpstrTitle = title.IsEmpty() ? nullptr : title.GetString();
    ofn.Flags = lFlags | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_EXPLORER |
                (bOpenFileDialog ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
    const BOOL chosen = bOpenFileDialog ? ::GetOpenFileNameW(&ofn) : ::GetSaveFileNameW(&ofn);
    // Cancelling and a dialog error both end here.
    if (!chosen)
        return FALSE;
    fileName = CString(buffer.data());
    return !fileName.IsEmpty();
}
