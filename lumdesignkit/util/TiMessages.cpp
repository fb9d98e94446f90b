// The message, resource and configuration helpers of TiMessages.h.
#include "lumdesignkit/util/TiMessages.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/dialogs/messagebox/CTiMessageBox.h"
#include "lumdesignkit/dialogs/string/CTiDlgEditString.h"
#include "lumdesignkit/ide/CTiApp.h"
#include "lumdesignkit/resources/TiResources.h"
#include "lumdesignkit/util/TiNames.h"
#include "lummfc/app/CWinThread.h"
#include "platform/window/MessageBox.h"

#include <span>
#include <string>
#include <vector>

namespace {

const char16_t kDefaultCaption[] = u"Message";

CString Caption(const char16_t* caption)
{
    return CString(caption ? caption : kDefaultCaption);
}

std::string Narrow(const CString& text)
{
    Cy_XString utf8(text.GetString(), text.GetLength());
    return std::string(utf8.GetString(), utf8.GetLength());
}

CString Fill(const CString& format, TiFormatArgs args)
{
    std::vector<Cy_FmtArg> list(args);
    std::string text = CyFormatTyped(Narrow(format).c_str(), std::span<const Cy_FmtArg>(list));
    return XSTR_TO_CSTR(text.c_str());
}

// The formatted text of a string id, or false without an application or
// without the string.
bool ResourceText(int stringId, TiFormatArgs args, CString& text)
{
    CTiApp* app = CTiApp::Get();
    CString format;
    if (!app || !app->LoadString(stringId, format))
        return false;
    text = Fill(format, args);
    return true;
}

// Runs a box modally over the owner (the application's owner window when
// none is given, else the main window); the answer is the box's GetReturn.
// A box without an owner would leave the main window usable under it: a
// question asked in the middle of opening a project must not let the
// frame be closed or the project opened again before it is answered.
void RunModal(CTiMessageBox& box, HWND owner)
{
    if (!owner && CTiApp::Get())
        owner = CTiApp::Get()->m_safeOwner;
    if (!owner && AfxGetMainWnd())
        owner = AfxGetMainWnd()->GetSafeHwnd();
    box.m_pParentWnd = owner ? CWnd::FromHandle(owner) : nullptr;
    box.DoModal();
}

// Writes a resource to a file, unchanged: 1, or 0 when the resource is
// missing or empty or the file cannot be written.
int WriteResource(const char* type, int id, const char* path)
{
    const TiResource* resource = TiFindResource(type, id);
    if (!resource || !resource->size || !path)
        return 0;
    return Cy_File::WriteFile(path, resource->data, static_cast<int32_t>(resource->size)) >= 0 ? 1 : 0;
}

} // namespace

int MsgBox(HWND owner, const CString& text, const char16_t* caption, UINT style)
{
    CTiMessageBox box(text, Caption(caption), style);
    RunModal(box, owner);
    return box.GetReturn();
}

int MsgBox(const CString& text, const char16_t* caption, UINT style)
{
    return MsgBox(nullptr, text, caption, style);
}

void MsgBox(int stringId, TiFormatArgs args)
{
    CString text;
    if (ResourceText(stringId, args, text))
        MsgBox(text, kDefaultCaption, 0);
}

int ResourceMsgBox(const char16_t* caption, UINT style, int stringId, TiFormatArgs args)
{
    CString text;
    if (!ResourceText(stringId, args, text))
        return -1;
    return MsgBox(text, caption, style);
}

int ConfirmMsgBox(UINT style, int stringId, TiFormatArgs args)
{
    CString text;
    if (!ResourceText(stringId, args, text))
        return IDCANCEL;
    return MsgBox(text, kDefaultCaption, style);
}

int ConfirmMsgBox(UINT style, const CString& format, TiFormatArgs args)
{
    CTiApp* app = CTiApp::Get();
    if (!app)
        return IDCANCEL;
    return MsgBox(app->m_safeOwner, Fill(format, args), app->m_name.GetString(), style);
}

void MsgListBox(const CString& text, const Cy_XStrArray& list, const char16_t* caption, UINT style)
{
    CTiListMessageBox box(text, Caption(caption), style);
    box.SetList(list);
    RunModal(box, nullptr);
}

void MsgBox_MFC(int stringId, TiFormatArgs args)
{
    CString text;
    if (!ResourceText(stringId, args, text))
        return;
    CTiApp* app = CTiApp::Get();
    MessageBoxW(app->m_safeOwner, text.GetString(), app->m_name.GetString(), MB_OK);
}

int LoadResourceString(int id, CString& text)
{
    const TiResource* resource = TiFindResource(kTiResourceHtml, id);
    if (!resource)
        return 0;
    if (resource->size) {
        Cy_XString utf8(reinterpret_cast<const char*>(resource->data), static_cast<int>(resource->size));
        text = XSTR_TO_CSTR(utf8);
    }
    return 1;
}

int LoadResourceXml(int id, Cy_XmlDoc& document)
{
    CString text;
    if (!LoadResourceString(id, text))
        return 0;
    std::string utf8 = Narrow(text);
    document.LoadXML(utf8.c_str(), static_cast<int>(utf8.size()));
    return 1;
}

int LoadResourceXml(const char* path, int id, Cy_Buffer* buffer, int force)
{
    if (!path || !*path)
        return 0;
    bool write = force || !Cy_Dir::IsExist(path) || (buffer && Cy_File::ReadFile(path, *buffer) < 0);
    if (write) {
        std::string folder(path);
        size_t cut = folder.find_last_of("\\/");
        if (cut != std::string::npos && cut > 0) {
            folder.resize(cut);
            if (!Cy_Dir::IsExist(folder.c_str()))
                Cy_Dir::MakeDir(folder.c_str());
        }
        if (!WriteResource(kTiResourceHtml, id, path))
            return 0;
    }
    if (!buffer)
        return 1;
    if (Cy_File::ReadFile(path, *buffer) < 0) {
        *buffer = Cy_Buffer();
        return 0;
    }
    return 1;
}

int LoadJThemeTemplate(int id, const char* path)
{
    return WriteResource(kTiResourceTheme, id, path);
}

void SET_CONFIG_ITEM_INT(Cy_XmlNode& element, const char* name, int32_t& value, int32_t defaultValue)
{
    const char* text = element.GetAttrStr(name);
    value = text && *text ? Cy_XString(text).ToInt32() : defaultValue;
}

void SET_CONFIG_ITEM_STR(Cy_XmlNode& element, const char* name, Cy_XString& value, const char16_t* defaultValue)
{
    const char* text = element.GetAttrStr(name);
    if (text && *text)
        value = text;
    else if (defaultValue)
        value.Set(defaultValue, -1);
}

bool EditStringValue(CString& value, const CString& title)
{
    CTiDlgEditString dialog(CWnd::FromHandle(CTiApp::Get() ? CTiApp::Get()->m_safeOwner : nullptr));
    dialog.m_strTitle = title;
    dialog.m_strValue = value;
    if (dialog.DoModal() == IDCANCEL)
        return false;
    value = dialog.m_strValue;
    return true;
}

bool EditStringValue(const char* title, Cy_XString& value)
{
    Cy_WString wide(value.GetString(), value.GetLength());
    CString text(wide.GetString(), wide.GetLength());
    if (!EditStringValue(text, XSTR_TO_CSTR(title)))
        return false;
    value.Set(text.GetString(), text.GetLength());
    return true;
}
