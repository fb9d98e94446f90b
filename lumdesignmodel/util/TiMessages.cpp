// The message, resource and configuration helpers of TiMessages.h.
#include "lumdesignmodel/util/TiMessages.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/resources/TiResources.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiPrompter.h"
#include "platform/window/MessageBox.h"

#include <atomic>
#include <span>
#include <string>
#include <vector>

namespace {

// A borrowed pointer: nothing here deletes the prompter, so its owner must keep it alive while it
// is installed. While it is null, questions are answered as cancelled and messages are dropped.
std::atomic<TiPrompter*> g_prompter{nullptr};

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

// Formatting runs on narrow text, so the format goes from wide to UTF-8, is filled in, and comes
// back wide.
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
    // The output text is assigned only on success; callers test the result before they show
    // anything.
    TiPrompter* prompter = TiGetPrompter();
    CString format;
    if (!prompter || !prompter->LoadAppString(stringId, format))
        return false;
    text = Fill(format, args);
    return true;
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

TiPrompter* TiGetPrompter()
{
    // The acquire pairs with the exchange in TiSetPrompter: a thread that sees the new pointer
    // also sees the object as it was set up before being installed.
    return g_prompter.load(std::memory_order_acquire);
}

// Hands back the previous prompter, so that a caller can install its own for a while and restore
// the former one.
TiPrompter* TiSetPrompter(TiPrompter* prompter)
{
    return g_prompter.exchange(prompter, std::memory_order_acq_rel);
}

int MsgBox(HWND owner, const CString& text, const char16_t* caption, UINT style)
{
    TiPrompter* prompter = TiGetPrompter();
    // Without a prompter the answer is IDCANCEL, so code that waits for a confirmation does not go
    // ahead unasked.
    return prompter ? prompter->Ask(owner, text, Caption(caption), style) : IDCANCEL;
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

// Returns -1 when the question could not be put at all for want of its text, which ConfirmMsgBox
// reports as IDCANCEL instead.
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

// Here the format is the text itself, not a string id, and the caption is the application's name.
// Without that name nothing is asked.
int ConfirmMsgBox(UINT style, const CString& format, TiFormatArgs args)
{
    TiPrompter* prompter = TiGetPrompter();
    CString name;
    if (!prompter || !prompter->GetAppName(name))
        return IDCANCEL;
    return MsgBox(nullptr, Fill(format, args), name.GetString(), style);
}

void MsgListBox(const CString& text, const Cy_XStrArray& list, const char16_t* caption, UINT style)
{
    if (TiPrompter* prompter = TiGetPrompter())
        prompter->AskWithList(text, list, Caption(caption), style);
}

void MsgBox_MFC(int stringId, TiFormatArgs args)
{
    CString text;
    // This return also covers the case without a prompter, which is why the next call uses it
    // untested.
    if (!ResourceText(stringId, args, text))
        return;
    TiGetPrompter()->TellPlain(text);
}

// An empty resource counts as found and leaves the text as the caller passed it.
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

// A 1 tells that the resource was found; whether its text parsed has to be asked of the document.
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
    // An existing file is kept unless force is set or, with a buffer given, it cannot be read.
    // Without a buffer, its mere existence is enough.
    bool write = force || !Cy_Dir::IsExist(path) || (buffer && Cy_File::ReadFile(path, *buffer) < 0);
    if (write) {
        std::string folder(path);
        size_t cut = folder.find_last_of("\\/");
        // For "data/ui/x.xml" the cut is 7 and the folder "data/ui". A cut of 0 is a file directly
        // under the root, with no folder to make.
        if (cut != std::string::npos && cut > 0) {
            folder.resize(cut);
            // The result of making the folder is not tested; a failure shows when the file is
            // written.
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

// Absent and empty attributes both give the default, so the value is always assigned.
void SET_CONFIG_ITEM_INT(Cy_XmlNode& element, const char* name, int32_t& value, int32_t defaultValue)
{
    const char* text = element.GetAttrStr(name);
    value = text && *text ? Cy_XString(text).ToInt32() : defaultValue;
}

// Unlike the integer form, a null default leaves the value as it was, so the caller can preset it.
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
    TiPrompter* prompter = TiGetPrompter();
    return prompter && prompter->EditText(value, title);
}

// Edits a wide copy and writes back only when the edit is accepted; otherwise the caller's value
// is untouched.
bool EditStringValue(const char* title, Cy_XString& value)
{
    Cy_WString wide(value.GetString(), value.GetLength());
    CString text(wide.GetString(), wide.GetLength());
    if (!EditStringValue(text, XSTR_TO_CSTR(title)))
        return false;
    value.Set(text.GetString(), text.GetLength());
    return true;
}
