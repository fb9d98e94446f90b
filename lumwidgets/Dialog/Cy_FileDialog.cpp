// Cy_FileDialog: its properties, open (the owner window, the initial
// folder, the dialog records and what the choice becomes), the default
// extension, the onclose message and the member tables of the instances
// and of the class object.
#include "lumwidgets/Dialog/Cy_FileDialog.h"

#include "lumwidgets/Dialog/Cy_FileDialogEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"
#include "lumwidgets/VirtualFile/Cy_VirtualFile.h"

#include "lumbase/ScriptLib/Cy_JArrayObject.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/dialog/FileDialog.h"
#include "platform/error/LastError.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <span>
#include <string>
#include <vector>

CY_IMPLEMENT_WIDGET_CLASS(Cy_FileDialog, Cy_Object, 0, 0)

namespace {

constexpr int32_t kNoCanvasWindow = int32_t(0x80010031);
constexpr int32_t kCannotOpenFile = int32_t(0x8100000b);
constexpr const char kDefaultFilter[] = "All(*.*)|*.*|";

// The folder the folder browser shows selected; shared by the process's
// dialogs, used only on the UI thread while one shows.
std::mutex g_lastFolderLock;
Cy_XString g_lastFolder;

void SetLastFolder(const Cy_XString& folder)
{
    std::lock_guard lock(g_lastFolderLock);
    g_lastFolder = folder;
}

std::u16string ToWide(const Cy_XString& text)
{
    const int size = text.GetLength();
    std::u16string wide(size_t(size) + 1, u'\0');
    const int units = size > 0 ? CyToWChars(wide.data(), text.GetString(), size) : 0;
    wide.resize(size_t(units > 0 ? units : 0));
    return wide;
}

Cy_XString FromWide(const char16_t* text, size_t units)
{
    if (units == 0)
        return Cy_XString();
    std::string bytes(units * 3 + 1, '\0');
    const int size = CyToXChars(bytes.data(), text, int(units));
    return Cy_XString(bytes.data(), size > 0 ? size : 0);
}

size_t WideLength(const char16_t* text, size_t limit)
{
    size_t n = 0;
    while (n < limit && text[n])
        ++n;
    return n;
}

bool StartsWith(const Cy_XString& text, const char* prefix)
{
    const char* bytes = text.GetString();
    return bytes && std::string_view(bytes).starts_with(prefix);
}

// The initial folder a script names: ".\" stands for the documents folder,
// a leading "%" for the folder aliases; any other folder must exist.
Cy_XString InitialFolder(const Cy_XString& text)
{
    if (text.GetLength() == 0)
        return Cy_XString();
    if (StartsWith(text, ".\\")) {
        std::string folder(text.GetString());
        const std::string documents = Cy_SystemUtil::GetMyDocumentPath().GetString();
        for (size_t at = folder.find(".\\"); at != std::string::npos; at = folder.find(".\\", at + documents.size()))
            folder.replace(at, 2, documents);
        return Cy_XString(folder.c_str(), int(folder.size()));
    }
    if (StartsWith(text, "%"))
        return Cy_SystemUtil::ConvertRealPath(text, Cy_XString());
    return Cy_Dir::IsExist(text.GetString()) ? text : Cy_XString();
}

// The filter text as the dialog record takes it: every bar a NUL, the list
// ended by an empty text.
std::u16string FilterList(const Cy_XString& filter)
{
    std::u16string list = ToWide(filter);
    for (char16_t& c : list)
        if (c == u'|')
            c = u'\0';
    list.push_back(u'\0');
    list.push_back(u'\0');
    return list;
}

// The chosen files of a multiple selection: one text is the full path;
// otherwise the folder and then each name.
std::vector<Cy_XString> SplitSelection(const std::u16string& buffer)
{
    std::vector<Cy_XString> texts;
    size_t at = 0;
    const size_t limit = std::min(buffer.size(), size_t(Cy_FileDialog::kNameCapacity));
    while (at < limit && buffer[at]) {
        const size_t length = WideLength(buffer.data() + at, limit - at);
        texts.push_back(FromWide(buffer.data() + at, length));
        at += length + 1;
    }
    if (texts.size() <= 1)
        return texts;
    std::vector<Cy_XString> paths;
    for (size_t i = 1; i < texts.size(); ++i)
        paths.push_back(texts[0] + "\\" + texts[i]);
    return paths;
}

}  // namespace

Cy_FileDialog::Cy_FileDialog() : m_filter(kDefaultFilter)
{
    SetLastFolder(Cy_XString());
}

Cy_FileDialog::~Cy_FileDialog() = default;

Cy_ClassObjectBase* Cy_FileDialog::GetClassObjectBase() const
{
    return m_classObject.Get();
}

void Cy_FileDialog::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

int32_t Cy_FileDialog::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    m_runBase = nullptr;
    return Cy_Object::OnCreate(parent, node, args, argc);
}

void Cy_FileDialog::OnDestroy()
{
    // The handlers go with the event, so none keeps a script alive.
    while (onclose && onclose->RemoveHandlerByIndex(0)) {
    }
    onclose.Release();
    Cy_Object::OnDestroy();
}

Cy_XString Cy_FileDialog::LastFolder()
{
    std::lock_guard lock(g_lastFolderLock);
    return g_lastFolder;
}

// --- open -------------------------------------------------------------------------

int32_t Cy_FileDialog::method_open(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    const Cy_XString title = args[0].Deref().ToString();
    const int32_t mode = args[1].Deref().ToInt32();
    const Cy_XString initialFolder = argc >= 3 ? InitialFolder(args[2].Deref().ToString()) : Cy_XString();
    const Cy_XString initialName = argc >= 4 ? args[3].Deref().ToString() : Cy_XString();

    // The dialog belongs to the window of the form that runs the script; a
    // form whose canvas has no window cannot own one.
    HWND owner = nullptr;
    if (Cy_Object* canvasObject = m_runBase ? m_runBase->GetCanvas() : nullptr) {
        Cy_Window* window = static_cast<Cy_Canvas*>(canvasObject)->GetRootWindow();
        owner = window ? window->GetWindowHandle() : nullptr;
        if (!owner)
            return CyReturnErrorInfo(result, kNoCanvasWindow, m_runBase->GetName() ? m_runBase->GetName() : "");
    }
    if (mode == kSelectFolder)
        return ShowFolderBrowser(title, initialFolder, owner, result);
    if (mode == kLoad || mode == kSave || mode == kMultiLoad)
        return ShowFileDialog(mode, title, initialFolder, initialName, owner, result);
    return 0;
}

namespace {

int SelectLastFolder(HWND hwnd, UINT message, LPARAM, LPARAM data)
{
    if (message == BFFM_INITIALIZED)
        SendMessageW(hwnd, BFFM_SETSELECTIONW, 1, data);
    return 0;
}

}  // namespace

int32_t Cy_FileDialog::ShowFolderBrowser(const Cy_XString& title, const Cy_XString& initialFolder, void* owner,
                                         Cy_Variant& result)
{
    if (initialFolder.GetLength() > 0)
        SetLastFolder(initialFolder);
    Cy_XString start = LastFolder();
    // Without a folder of its own the browser starts in the documents
    // folder, the one a script's relative paths lead to.
    if (start.GetLength() == 0)
        start = Cy_SystemUtil::GetMyDocumentPath();
    const std::u16string startWide = ToWide(start);
    const std::u16string titleWide = ToWide(title);
    BROWSEINFOW info{};
    info.hwndOwner = static_cast<HWND>(owner);
    info.lpszTitle = titleWide.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = &SelectLastFolder;
    info.lParam = reinterpret_cast<LPARAM>(startWide.c_str());
    PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info);
    if (!item)
        return 0;
    std::u16string path(size_t(kNameCapacity), u'\0');
    if (SHGetPathFromIDListEx(item, path.data(), DWORD(path.size()), 0))
        result.Set(FromWide(path.data(), WideLength(path.data(), path.size())));
    ILFree(item);
    return 0;
}

int32_t Cy_FileDialog::ShowFileDialog(int32_t mode, const Cy_XString& title, const Cy_XString& initialFolder,
                                      const Cy_XString& initialName, void* owner, Cy_Variant& result)
{
    const std::u16string filter = FilterList(m_filter);
    const std::u16string titleWide = ToWide(title);
    const std::u16string folderWide = ToWide(initialFolder);
    std::u16string buffer(size_t(kNameCapacity), u'\0');
    const std::u16string name = ToWide(initialName);
    std::copy_n(name.begin(), std::min(name.size(), size_t(kNameCapacity - 1)), buffer.begin());

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = static_cast<HWND>(owner);
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = DWORD(m_filterIndex + 1);
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = DWORD(kNameCapacity);
    ofn.lpstrInitialDir = initialFolder.GetLength() > 0 ? folderWide.c_str() : nullptr;
    ofn.lpstrTitle = titleWide.c_str();
    // A stale error of an earlier call must not make a cancel a failure.
    plat::SetLastError(0);
    BOOL confirmed = FALSE;
    if (mode == kLoad) {
        ofn.Flags = OFN_NOCHANGEDIR;
        confirmed = GetOpenFileNameW(&ofn);
    } else if (mode == kSave) {
        ofn.Flags = OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR;
        confirmed = GetSaveFileNameW(&ofn);
    } else {
        ofn.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_NOCHANGEDIR;
        confirmed = GetOpenFileNameW(&ofn);
    }

    if (mode != kMultiLoad) {
        if (!confirmed)
            return 0;
        m_filterIndex = int32_t(ofn.nFilterIndex) - 1;
        Cy_XString chosen = FromWide(buffer.data(), WideLength(buffer.data(), buffer.size()));
        // Only the name counts: a dot in a folder's name ("/home/a.b/") says
        // nothing about the file's extension.
        const Cy_XString extension = DefaultExtension();
        const std::string_view bytes(chosen.GetString() ? chosen.GetString() : "");
        const size_t leaf = bytes.find_last_of("/\\");
        const std::string_view name = leaf == std::string_view::npos ? bytes : bytes.substr(leaf + 1);
        if (extension.GetLength() > 0 && name.find('.') == std::string_view::npos)
            chosen = chosen + extension;
        Cy_ObjectPtrT<Cy_VirtualFile> file = NewPickedFile(chosen);
        if (file)
            result.SetObjectValue(file.Get(), 0);
        return 0;
    }

    m_filterIndex = int32_t(ofn.nFilterIndex) - 1;
    if (!confirmed) {
        if (CommDlgExtendedError() == FNERR_BUFFERTOOSMALL || plat::GetLastError() != 0)
            return CyReturnErrorInfo(result, kCannotOpenFile,
                                     FromWide(buffer.data(), WideLength(buffer.data(), buffer.size())));
        return 0;
    }
    Cy_ObjectPtrT<Cy_JArrayObject> files = new Cy_JArrayObject;
    if (!files)
        return 0;
    const std::vector<Cy_XString> paths = SplitSelection(buffer);
    for (size_t i = 0; i < paths.size(); ++i) {
        Cy_ObjectPtrT<Cy_VirtualFile> file = NewPickedFile(paths[i]);
        if (!file)
            return 0;
        Cy_Variant value;
        value.SetObjectValue(file.Get(), 0);
        if (files->AddElement(int32_t(i), value) != 0)
            return 0;
    }
    result.SetObjectValue(files.Get(), 0);
    return 0;
}

Cy_ObjectPtrT<Cy_VirtualFile> Cy_FileDialog::NewPickedFile(const Cy_XString& path) const
{
    Cy_VirtualFile::Cy_VirtualFileClassObject* classObject = Cy_VirtualFile::GetClassObject();
    if (!classObject)
        return {};
    Cy_ObjectPtrT<Cy_VirtualFile> file(static_cast<Cy_VirtualFile*>(classObject->CreateInstanceObject()));
    if (!file)
        return {};
    file->SetRunBaseObject(m_runBase);
    file->SetFileName(path, true);
    return file;
}

// The default extension: the pattern of the selected pair
// from its first "." on; ".*" passes on to the next pair.
Cy_XString Cy_FileDialog::DefaultExtension() const
{
    if (m_filterIndex < 0 || !m_defaultExtension)
        return Cy_XString();
    Cy_XStrArray parts;
    if (parts.Parse(m_filter.GetString(), -1, "|", 0, 0, 0, 0, 1, 0) < 0)
        return Cy_XString();
    const int pairs = parts.GetCount() / 2;
    for (int pair = m_filterIndex; pair < pairs; ++pair) {
        const Cy_XString& pattern = parts.GetAt(pair * 2 + 1);
        const char* bytes = pattern.GetString() ? pattern.GetString() : "";
        const char* dot = std::strchr(bytes, '.');
        const Cy_XString extension(dot ? dot : bytes);
        if (std::string_view(extension.GetString() ? extension.GetString() : "") != ".*")
            return extension;
    }
    return Cy_XString();
}

// --- onclose ------------------------------------------------------------------------

int32_t Cy_FileDialog::OnCloseMessage(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!onclose || onclose->GetHandlerCount() <= 0)
        return 0;
    Cy_ObjectPtrT<Cy_FileDialogEventInfo> info = new Cy_FileDialogEventInfo;
    if (!info)
        return 0;
    info->SetClassObjectBase(Cy_FileDialogEventInfo::GetClassObject());
    if (argc == 3) {
        info->reason = args[0].Deref().ToInt32();
        info->path = args[1].Deref().ToString();
        const Cy_Variant& chosen = args[2].Deref();
        if (info->reason == 1 || info->reason == 2) {
            if (Cy_ObjectPtrT<Cy_VirtualFile> file = NewPickedFile(chosen.ToString()))
                info->virtualFiles.SetObjectValue(file.Get(), 0);
        } else if (info->reason == 3) {
            Cy_Object* object = chosen.ToObject();
            if (object && object->IsInstanceOf(Cy_XStrArrayObject::_TypeCode())) {
                const auto* texts = static_cast<const Cy_XStrArrayObject*>(object);
                Cy_ObjectPtrT<Cy_JArrayObject> files = new Cy_JArrayObject;
                for (int i = 0; files && i < texts->GetCount(); ++i)
                    if (Cy_ObjectPtrT<Cy_VirtualFile> file = NewPickedFile(texts->GetAt(i))) {
                        Cy_Variant value;
                        value.SetObjectValue(file.Get(), 0);
                        (void)files->AddElement(i, value);
                    }
                if (files)
                    info->virtualFiles.SetObjectValue(files.Get(), 0);
            }
        } else if (info->reason == 4) {
            info->virtualFiles.Set(chosen.ToString());
        }
    }
    result.Set(int32_t(onclose->FireEvent(this, info.Get(), 0)));
    return 0;
}

_MAP_OBJMESSAGE_INFO* Cy_FileDialog::FindObjMessageInfo(int32_t id) const
{
    static _MAP_OBJMESSAGE_INFO row = [] {
        _MAP_OBJMESSAGE_INFO made{};
        made.item.name = "onclose";
        made.messageId = kCloseMessage;
        made.info.callKind = CY_CALLKIND_VALUE;
        made.info.handler.byValue = static_cast<CY_METHOD_HANDLER>(&Cy_FileDialog::OnCloseMessage);
        return made;
    }();
    return id == kCloseMessage ? &row : nullptr;
}

// --- member tables ------------------------------------------------------------------

namespace {

using D = Cy_FileDialog;

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO DialogRow(const char* name, int32_t typeCode, const char* defaultText, const char* help,
                                      int32_t level, uint32_t flags, int32_t id = 0, int32_t group = 8)
{
    return CyDescribed(CyPropRow<Getter, Setter>(name, id, flags, help, defaultText, group),
                       {.level = level, .typeCode = typeCode});
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_FileDialog> {
    static const _MAP_OBJPROP_INFO properties[8];
    static const _MAP_OBJMETHOD_INFO methods[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_FileDialog>::properties[8] = {
    DialogRow<CyReadMember<&D::m_name>, CyWriteMember<&D::m_name>>("name", 1, "", "Name Property", 0, 0x20),
    DialogRow<CyReadMember<&D::m_filter>, CyWriteMember<&D::m_filter>>("filter", 1, "", "filter Property", 0x10, 0),
    DialogRow<CyReadMember<&D::m_filterIndex>, CyWriteMember<&D::m_filterIndex>>("filterindex", 0, "",
                                                                                "filterIndex Property", 0x10, 0),
    DialogRow<CyReadMember<&D::m_defaultExtension>, CyWriteMember<&D::m_defaultExtension>>(
        "defaultextension", 2, "", "DefaultExtension Property", 0x10, 0),
    DialogRow<CyReadMember<&D::m_defaultExtension>, CyWriteMember<&D::m_defaultExtension>>(
        "defaultextention", 2, "", "DefaultExtention Property", 0, 0x10000000),
    DialogRow<CyReadMember<&D::m_parent>>("parent", 0x64, "", "Parent Property", 0x1, 0x20, 0, 0x13),
    DialogRow<CyReadMember<&D::m_async>, CyWriteMember<&D::m_async>>("async", 2, "true", "Async Property", 0x1, 0),
    DialogRow<CyReadEvent<&D::onclose, "onclose">>("onclose", 0x25, "",
                                                   "onclose(obj:Object,e:lumetra.FileDialogEventInfo)", 0x10,
                                                   CY_PROPFLAG_EVENT, -1, 6),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_FileDialog>::methods[1] = {
    CyMethodRow<&D::method_open>("open", "open(strTitle, strMode[, strFilePath[, strFileName]])", 1001, 3, 1, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_FileDialog, Cy_Object, Cy_ScriptTable<Cy_FileDialog>::properties,
                         Cy_ScriptTable<Cy_FileDialog>::methods)

using Cy_FileDialogClass = Cy_FileDialog::Cy_FileDialogClassObject;

template <>
struct Cy_ScriptTable<Cy_FileDialogClass> {
    static const _MAP_OBJPROP_INFO properties[4];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_FileDialogClass>::properties[4] = {
    CyConstantRow<Cy_FileDialog::kLoad>("LOAD"),
    CyConstantRow<Cy_FileDialog::kSave>("SAVE"),
    CyConstantRow<Cy_FileDialog::kMultiLoad>("MULTILOAD"),
    CyConstantRow<Cy_FileDialog::kSelectFolder>("SELFOLDER"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_FileDialogClass, Cy_Object, Cy_ScriptTable<Cy_FileDialogClass>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())
