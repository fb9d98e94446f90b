// Title and tree texts of the form view. Paths may come with either
// separator (project files keep the form's path as written).
#include "lumide/formdesigner/view/FormViewTitle.h"

namespace lumide::formview {

namespace {

// The last part of path, after every "/" and "\".
CString FileNameOf(const CString& path)
{
    const int slash = path.ReverseFind(u'/');
    const int backslash = path.ReverseFind(u'\\');
    const int cut = slash > backslash ? slash : backslash;
    return cut < 0 ? path : path.Mid(cut + 1);
}

// The file name without its extension.
CString BaseNameOf(const CString& path)
{
    const CString name = FileNameOf(path);
    const int dot = name.ReverseFind(u'.');
    return dot < 0 ? name : name.Left(dot);
}

void AppendTitleText(CString& text, const CString& titleText, bool showTitle)
{
    if (showTitle && !titleText.IsEmpty())
        text += u" - " + titleText;
}

}  // namespace

CString FormatViewTitle(const CString& path, const CString& titleText, bool showTitle, bool modified,
                        bool decorated)
{
    CString title = FileNameOf(path);
    AppendTitleText(title, titleText, showTitle);
    if (!decorated)
        return title;
    if (modified)
        title += u" *";
    if (title.GetLength() < 2) {
        CString framed;
        framed.Format(u" %s ", title);
        return framed;
    }
    return title;
}

CString FormatTreeItemText(const CString& path, const CString& titleText, bool showTitle, bool modified)
{
    CString text = BaseNameOf(path);
    if (modified)
        text += u" *";
    AppendTitleText(text, titleText, showTitle);
    return text;
}

}  // namespace lumide::formview
