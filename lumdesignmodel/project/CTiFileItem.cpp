// CTiFileItem: opening, saving, copying, renaming, reloading and closing a
// project file; the modified state and the tree label; the undo hooks; the
// last-write stamp; and the script errors the engine reports for the file.
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/TiFileViews.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumdesignmodel/util/TiNames.h"

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

bool EndsWithNoCase(const Cy_XString& text, const char* tail)
{
    int length = static_cast<int>(std::char_traits<char>::length(tail));
    return text.GetLength() > length && CompareStrNoCase(text.Right(length), tail) == 0;
}

// The folder part of a path, with its trailing separator.
Cy_XString FolderOf(const Cy_XString& path)
{
    int slash = std::max(path.ReverseFind(u'/'), path.ReverseFind(u'\\'));
    return slash < 0 ? Cy_XString() : path.Left(slash + 1);
}

// A name the user typed for a file in its own folder: no separators, no
// "." or "..", nothing that leads out of the folder.
bool IsPlainFileName(const Cy_XString& name)
{
    if (name.IsEmpty() || name.Compare(".") == 0 || name.Compare("..") == 0)
        return false;
    return name.Find(u'/') < 0 && name.Find(u'\\') < 0;
}

void ShowError(const CString& text)
{
    MsgBox(text, u"Error", 16);
}

void ShowAlreadyExists(const Cy_XString& path)
{
    CString text(u"This file  is already exist.\n\"");
    text += XSTR_TO_CSTR(path);
    text += u'"';
    ShowError(text);
}

Cy_FmtArg FormatArgOf(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    if (v.GetTag() == CY_VT_DOUBLE)
        return Cy_FmtArg(v.ToDouble());
    if (v.GetTag() == CY_VT_STRING)
        return Cy_FmtArg(v.ToString().GetString());
    return Cy_FmtArg(static_cast<int32_t>(v.ToInt32()));
}

} // namespace

CY_IMPLEMENT_TYPE(CTiFileItem, CTiObject, "TiFileItem")

namespace {

// The grid shows a file's facts as texts (its read-only flag as a
// Boolean), never as numbers: a row's edit type says which.
constexpr _MAP_OBJPROP_INFO Shown(_MAP_OBJPROP_INFO row, int editType)
{
    row.info.typeCode = editType;
    return row;
}

const _MAP_OBJPROP_INFO kFileItemRows[] = {
    Shown(CyPropRow<&CTiFileItem::script_filename>("filename", 0, 0x40, "", "0", 15), CY_VTSTR),
    Shown(CyPropRow<&CTiFileItem::script_filepath>("filepath", 0, 0x40, "", "0", 15), CY_VTSTR),
    Shown(CyPropRow<&CTiFileItem::script_filetype>("filetype", 0, 0x40, "", "0", 15), CY_VTSTR),
    Shown(CyPropRow<&CTiFileItem::script_lastmodified>("lastmodified", 0, 0x40, "last modify date", "0", 15),
          CY_VTSTR),
    Shown(CyPropRow<&CTiFileItem::script_readonly>("readonly", 0, 0x40, "", "0", 15), CY_VTBOOL),
    Shown(CyPropRow<&CTiFileItem::script_sourcecontrol>("sourcecontrol", 0, 0x40, "source control status", "0", 15),
          CY_VTSTR),
};

} // namespace

CY_IMPLEMENT_MEMBER_MAPS(CTiFileItem, Cy_Object, kFileItemRows, std::span<const _MAP_OBJMETHOD_INFO>())

std::span<const _MAP_OBJPROP_INFO> CTiFileItem::FileRows()
{
    return kFileItemRows;
}

int32_t CTiFileItem::script_filename(Cy_Variant& out) const
{
    out = Cy_Variant(get_filename());
    return 0;
}
int32_t CTiFileItem::script_filepath(Cy_Variant& out) const
{
    out = Cy_Variant(get_filepath());
    return 0;
}
int32_t CTiFileItem::script_filetype(Cy_Variant& out) const
{
    out = Cy_Variant(get_filetype());
    return 0;
}
int32_t CTiFileItem::script_lastmodified(Cy_Variant& out) const
{
    out = Cy_Variant(const_cast<CTiFileItem*>(this)->get_lastmodified());
    return 0;
}
int32_t CTiFileItem::script_readonly(Cy_Variant& out) const
{
    out = Cy_Variant(get_readonly() != 0);
    return 0;
}
int32_t CTiFileItem::script_sourcecontrol(Cy_Variant& out) const
{
    out = Cy_Variant(Cy_XString());
    return 0;
}

// Answers for its own name and "TiObject", never for "TiFileItem".
const char* CTiCompGroupItem::_TypeName()
{
    static const char name[] = "TiCompGroupItem";
    return name;
}
uintptr_t CTiCompGroupItem::_TypeCode()
{
    return reinterpret_cast<uintptr_t>(_TypeName());
}
int CTiCompGroupItem::IsInstanceOf(uintptr_t code) const
{
    return code == _TypeCode() ? 1 : CTiFileItem::IsInstanceOf(code);
}
int CTiCompGroupItem::IsInstanceOf(const char* name) const
{
    if (cy_strcmp(name, _TypeName()) == 0)
        return 1;
    if (cy_strcmp(name, CTiFileItem::_TypeName()) == 0)
        return 0;
    return CTiFileItem::IsInstanceOf(name);
}

CTiFileItem::CTiFileItem() : m_pending(new CTiUndoItem) {}

CTiFileItem::CTiFileItem(_xmlNode* node, TiObjectTree* tree, TiTreeItem treeItem, const char* name, int itemType,
                         Cy_Object* object, uint32_t opMask)
    : CTiFileItem(node, tree, treeItem, name, itemType, object, nullptr, opMask)
{
}

CTiFileItem::CTiFileItem(_xmlNode* node, TiObjectTree* tree, TiTreeItem treeItem, const char* name, int itemType,
                         Cy_Object* object, CTiFile* file, uint32_t opMask)
    : CTiObject(node, tree, treeItem, name, itemType, object, opMask), m_file(file), m_pending(new CTiUndoItem)
{
}

CTiFileItem::~CTiFileItem()
{
    delete m_pending;
    m_pending = nullptr;
    Close();
}

void CTiFileItem::OnDestroy()
{
    Close();
    CTiObject::OnDestroy();
}

int CTiFileItem::ParseDocument(const Cy_Buffer& bytes, Cy_ObjectPtrT<Cy_XmlDoc>& document) const
{
    if (bytes.IsEmpty())
        return 0;
    Cy_ObjectPtrT<Cy_XmlDoc> parsed(new Cy_XmlDoc);
    if (!parsed->LoadXML(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength()) ||
        !parsed->GetRootNode())
        return 0;
    document = parsed;
    return 1;
}

int CTiFileItem::ReadDocument(const Cy_XString& path, CTiFile*& file, Cy_ObjectPtrT<Cy_XmlDoc>& document) const
{
    // One open: the bytes come from the descriptor that found the file.
    auto* opened = new CTiFile;
    Cy_Buffer bytes;
    const bool read = opened->Open(path, "rb") == 0 && opened->ReadAll(bytes) > 0;
    opened->Close();
    if (!read || !ParseDocument(bytes, document)) {
        delete opened;
        return 0;
    }
    file = opened;
    return 1;
}

int CTiFileItem::Open(const Cy_XString& path, uint32_t opMask)
{
    CTiFile* file = nullptr;
    Cy_ObjectPtrT<Cy_XmlDoc> document;
    if (!ReadDocument(path, file, document))
        return 0;
    return Adopt(file, document, opMask);
}

int CTiFileItem::OpenText(const Cy_XString& path, const Cy_XString& text, uint32_t opMask)
{
    Cy_Buffer bytes;
    bytes.Set(reinterpret_cast<const uint8_t*>(text.GetString()), text.GetLength());
    Cy_ObjectPtrT<Cy_XmlDoc> document;
    if (path.IsEmpty() || !ParseDocument(bytes, document))
        return 0;
    auto* file = new CTiFile;
    file->SetPath(path);
    return Adopt(file, document, opMask);
}

int CTiFileItem::Adopt(CTiFile* file, const Cy_ObjectPtrT<Cy_XmlDoc>& document, uint32_t opMask)
{
    delete m_file;
    m_file = file;
    m_document = document;
    SetNode(m_document->GetRootNode());
    SetOpMask(opMask);
    set_lastmodified(Cy_XString());
    return 1;
}

int CTiFileItem::Save(int keepUnlocked)
{
    if (!m_file || !m_document)
        return 0;
    Cy_XString text;
    if (!SaveDOM(m_document.Get(), text) || text.IsEmpty())
        return 0;
    if (!CTiFile::IsInsideProject(GetProjectFolder(), m_file->GetFileFullPath()))
        return 0;
    bool used = m_file->GetUseCounter() > 0;
    if (used)
        m_file->SetLockFile(0);
    // Replaced whole: a failed write must not leave the file cut short.
    if (CTiFile::ReplaceFile(m_file->GetFileFullPath(), text) != 0) {
        // errno says why the write failed, not how the lock was taken again.
        const int error = errno;
        if (used)
            m_file->SetLockFile(1);
        errno = error;
        return 0;
    }
    if (used && !keepUnlocked)
        m_file->SetLockFile(1);
    set_lastmodified(Cy_XString());
    int previous = m_undoList.GetSavePoint();
    m_undoList.SetSavePoint();
    UpdateModified();
    if (TiObjectTree* tree = GetTree())
        tree->NoteSaved(this, previous);
    return 1;
}

int CTiFileItem::SaveAs(int itemType, const Cy_XString& currentPath, Cy_XString& newPath)
{
    static const char form[] = "Form Definition Files (*.jfdl)|*.jfdl|";
    static const char script[] = "Script Files (*.jjs)|*.jjs|";
    static const char rest[] = "Style Sheet Files (*.css)|*.css|Project/ADL Files (*.jprj;*.jadl)|*.jprj;*.jadl|"
                               "All Available XML Files (*.xml)|*.xml|All Files (*.*)|*.*|";
    Cy_XString filter;
    if (itemType == QD_ITEM_FDL || itemType == QD_ITEM_SCRIPT) {
        filter = itemType == QD_ITEM_FDL ? form : script;
        filter += itemType == QD_ITEM_FDL ? script : form;
        filter += rest;
    }
    Cy_XString chosen = newPath;
    if (!CTiFile::GetFilePath(Cy_XString("Save As"), filter, FolderOf(currentPath), chosen, 0, 1))
        return 0;
    if (itemType == QD_ITEM_FDL) {
        Cy_XString text;
        if (!SaveDOM(m_document.Get(), text) || text.IsEmpty())
            return 0;
        if (!EndsWithNoCase(chosen, ".jfdl"))
            chosen += ".jfdl";
        if (!CTiFile::IsInsideProject(GetProjectFolder(), chosen)) {
            ShowAlreadyExists(chosen);
            return 0;
        }
        // A file chosen over an existing one is replaced whole, never cut.
        if (CTiFile::ReplaceFile(chosen, text) != 0)
            return 0;
    } else if (itemType == QD_ITEM_SCRIPT) {
        Cy_Buffer bytes;
        if (CTiFile::ReadFile(currentPath, bytes) <= 0)
            return 0;
        if (!EndsWithNoCase(chosen, ".jjs"))
            chosen += ".jjs";
        if (!CTiFile::IsInsideProject(GetProjectFolder(), chosen)) {
            ShowAlreadyExists(chosen);
            return 0;
        }
        if (CTiFile::ReplaceFile(chosen, bytes.GetData(), static_cast<size_t>(bytes.GetLength())) != 0)
            return 0;
    }
    newPath = chosen;
    return 1;
}

int CTiFileItem::Rename(const Cy_XString& newName)
{
    if (!m_file)
        return 0;
    const Cy_XString current = m_file->GetFileFullPath();
    Cy_XString path = FolderOf(current);
    path += newName;
    path += ".";
    path += m_file->GetFileName(1).Mid(m_file->GetFileName(0).GetLength() + 1);
    if (!IsPlainFileName(newName) || !CTiFile::IsInsideProject(GetProjectFolder(), path) ||
        (CTiFile::IsExist(path) && CompareStrNoCase(path, current) != 0)) {
        ShowAlreadyExists(path);
        return 0;
    }
    if (HasDblByteCharsInString(XSTR_TO_CSTR(newName))) {
        ShowError(CString(u"The Item name cannot use double-byte character."));
        return 0;
    }
    m_file->Close();
    bool relock = m_file->HoldsLock() || m_file->IsLockFile() == 1;
    if (relock)
        m_file->SetLockFile(0);
    std::error_code error;
    std::filesystem::rename(current.GetString(), path.GetString(), error);
    if (error)
        return 0;
    auto* file = new CTiFile(*m_file);
    if (file->Open(path, "rb") != 0) {
        delete file;
        return 0;
    }
    delete m_file;
    m_file = file;
    set_lastmodified(Cy_XString());
    m_file->Close();
    if (relock)
        m_file->SetLockFile(1);
    if (GetItemType() == QD_ITEM_ADL) {
        Cy_XString label;
        label.Format("ADL '%s'", newName.GetString());
        SetName(label);
    } else
        SetName(newName);
    UpdateModified();
    return 1;
}

int CTiFileItem::Refresh()
{
    if (!m_file)
        return 0;
    m_file->ReleaseFileUsed();
    SetNode(nullptr);
    Cy_Buffer bytes;
    if (CTiFile::ReadFile(m_file->GetFileFullPath(), bytes) <= 0)
        return 0;
    Cy_ObjectPtrT<Cy_XmlDoc> document;
    if (!ParseDocument(bytes, document)) {
        m_document = nullptr;
        return 0;
    }
    m_document = document;
    SetNode(m_document->GetRootNode());
    set_lastmodified(Cy_XString());
    return 1;
}

int CTiFileItem::Close()
{
    if (m_file && GetNode() && GetItemType() != 2 && GetItemType() != 3)
        SetNode(nullptr);
    m_document = nullptr;
    if (m_file) {
        m_file->Close();
        delete m_file;
        m_file = nullptr;
    }
    return 1;
}

namespace {

// The tree objects below a file item stand for parts of its engine object
// and elements of its document: each lets go of both, deepest first, so no
// engine object outlives the container it hangs in and no element is held
// past its document. A file item below is another file with its own.
void ReleaseInnerItems(TiObjectTree* tree, TiTreeItem item)
{
    if (!tree || !item)
        return;
    for (TiTreeItem child = tree->TreeFirstChild(item); child; child = tree->TreeNextSibling(child)) {
        CTiObject* data = tree->TreeItemObject(child);
        if (dynamic_cast<CTiFileItem*>(data))
            continue;
        ReleaseInnerItems(tree, child);
        if (data) {
            data->SetObject(nullptr, data->GetItemType());
            data->SetNode(nullptr);
        }
    }
}

} // namespace

int CTiFileItem::Delete()
{
    ReleaseInnerItems(GetTree(), GetTreeItem());
    SetObject(nullptr, GetItemType());
    if (m_file)
        SetNode(nullptr);
    m_document = nullptr;
    if (m_file) {
        m_file->Close();
        if (std::remove(m_file->GetFileFullPath()) == 0) {
            delete m_file;
            m_file = nullptr;
        }
    }
    return 1;
}

int CTiFileItem::doUndoAction(CTiUndoItem*, int, int)
{
    return 0;
}

int CTiFileItem::IsModified() const
{
    TiFileViews* views = TiGetFileViews();
    if (m_sourceView && views && views->IsViewShown(m_sourceView))
        return views->ViewIsModified(m_sourceView) ? 1 : 0;
    if (m_undoList.IsModified())
        return 1;
    int modified = 0;
    for (CView* view : m_views)
        if (view && views && views->IsViewShown(view))
            modified |= views->ViewIsModified(view) ? 1 : 0;
    return modified;
}

void CTiFileItem::UpdateModified()
{
    TiObjectTree* tree = GetTree();
    if (!tree || !GetTreeItem())
        return;
    Cy_XString label;
    if (GetItemType() == QD_ITEM_ADL && m_file) {
        label = "ADL '";
        label += m_file->GetFileName(0);
        label += "'";
    } else if (GetItemType() == QD_ITEM_FDL && m_file)
        label = m_file->GetFileName(0);
    else
        label = GetName();
    if (IsModified())
        label += " *";
    tree->SetTreeItemLabel(GetTreeItem(), label);
    if (TiFileViews* views = TiGetFileViews())
        for (CView* view : m_views)
            if (view && views->IsViewShown(view))
                views->ViewLabelChanged(view);
}

int CTiFileItem::OnUndoPoint()
{
    if (m_pending->Count() == 0)
        return 0;
    m_undoList.AddUndoItem(m_pending, 1);
    m_pending = new CTiUndoItem;
    UpdateModified();
    return 1;
}

int CTiFileItem::Undo()
{
    m_pending->Lock();
    if (CTiUndoItem* group = m_undoList.GetUndoItem()) {
        for (int i = group->Count() - 1; i >= 0; --i)
            doUndoAction(group, i, 1);
        m_undoList.MoveNextUndo();
        UpdateModified();
    }
    m_pending->Unlock();
    return 1;
}

int CTiFileItem::Redo()
{
    m_pending->Lock();
    if (CTiUndoItem* group = m_undoList.GetRedoItem()) {
        for (int i = 0; i < group->Count(); ++i)
            doUndoAction(group, i, 0);
        m_undoList.MoveNextRedo();
        UpdateModified();
    }
    m_pending->Unlock();
    return 1;
}

void CTiFileItem::SendUndoNotice(CTiUndoItem* group, int index, int undo)
{
    TiObjectTree* tree = GetTree();
    if (!tree)
        return;
    intptr_t values[4] = {reinterpret_cast<intptr_t>(this), reinterpret_cast<intptr_t>(group), index, undo};
    tree->NoteUndoReplayed(values);
}

int CTiFileItem::AddLinkedView(CView* view)
{
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
    return 1;
}

int CTiFileItem::RemoveLinkedView(CView* view)
{
    auto at = std::find(m_views.begin(), m_views.end(), view);
    if (at != m_views.end())
        m_views.erase(at);
    if (m_sourceView == view)
        m_sourceView = nullptr;
    return 1;
}

CView* CTiFileItem::GetLinkedView(int index) const
{
    return index >= 0 && index < GetLinkedViewCount() ? m_views[index] : nullptr;
}

Cy_XString CTiFileItem::GetProjectFolder() const
{
    if (TiObjectTree* tree = GetTree()) {
        auto* project = dynamic_cast<CTiFileItem*>(tree->TreeItemObject(tree->TreeRoot()));
        if (project && project->GetItemType() == QD_ITEM_PROJECT && project->m_file)
            return FolderOf(project->m_file->GetFileFullPath());
    }
    return m_file ? FolderOf(m_file->GetFileFullPath()) : Cy_XString();
}

// The calendar month (the engine's date-time counts months from 0): a
// stamp shows the date the file system shows.
const Cy_XString& CTiFileItem::get_lastmodified()
{
    Cy_DateTime time;
    if (m_file && m_file->GetFileDateTime(m_file->GetFileFullPath(), time))
        m_lastModified.Format("%04d%02d%02d%02d%02d%02d", time.GetYear(), time.GetMonth() + 1, time.GetDay(),
                              time.GetHour(), time.GetMinute(), time.GetSecond());
    return m_lastModified;
}

void CTiFileItem::SetFile(CTiFile* file)
{
    if (file == m_file)
        return;
    delete m_file;
    m_file = file;
}

void CTiFileItem::set_lastmodified(const Cy_XString& stamp)
{
    if (!m_file)
        return;
    m_file->SetStamp(stamp.IsEmpty() ? CTiFile::GetFileStamp(m_file->GetFileFullPath()) : stamp);
}

Cy_XString CTiFileItem::get_filename() const
{
    return m_file ? m_file->GetFileName(0) : Cy_XString();
}

Cy_XString CTiFileItem::get_filepath() const
{
    return m_file ? m_file->GetFileFullPath() : Cy_XString();
}

Cy_XString CTiFileItem::get_filetype() const
{
    if (!m_file)
        return Cy_XString();
    Cy_XString name = m_file->GetFileName(1);
    int dot = name.ReverseFind(u'.');
    return dot < 0 ? Cy_XString() : name.Mid(dot + 1);
}

int CTiFileItem::get_readonly() const
{
    return m_file ? m_file->IsReadOnly(0) : 0;
}

int CTiFileItem::GetScriptErrorInfo(Cy_XString& text, int& line)
{
    if (m_errorLine < 0 || m_errorText.IsEmpty())
        return 0;
    text = m_errorText;
    line = m_errorLine;
    m_errorText = Cy_XString();
    m_errorLine = -1;
    return 1;
}

void CTiFileItem::RecordScriptError(int code, const char* file, int line, const Cy_VariantArray& args)
{
    if (m_errorAgent) {
        std::vector<Cy_FmtArg> formatArgs;
        for (int i = 0; args.Get() && i < args.Get()->GetCount(); ++i)
            formatArgs.push_back(FormatArgOf(args.GetAt(i)));
        Cy_XString message;
        int level = 0;
        // A source name without a dot keeps the agent from prefixing it.
        int found = m_errorAgent->GetScriptMsg(Cy_XString(), code, "", line, formatArgs, message, level);
        Cy_XString source = m_file ? m_file->GetFileFullPath() : Cy_XString(file ? file : "");
        if (found && !message.IsEmpty())
            m_errorText.Format("[%s][line:%d] %s", source.GetString(), line, message.GetString());
        else
            m_errorText.Format("[%s][line:%d] ErrorMsg is not found", source.GetString(), line);
        m_errorLine = line;
    }
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
}

void CTiFileItem::OnScriptErrorV(int code, const char* file, int line, const Cy_XString&, const Cy_Variant& arg,
                                 int)
{
    if (code == 0) {
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        return;
    }
    if (code == kTiPassedOnScriptError) {
        CySetLastManagedError(code, arg);
        return;
    }
    Cy_VariantArray args;
    (void)args.Add(arg);
    RecordScriptError(code, file, line, args);
}

void CTiFileItem::OnScriptErrorVV(int code, const char* file, int line, const Cy_XString&, const Cy_Variant& first,
                                  const Cy_Variant& second, int)
{
    if (code == 0) {
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        return;
    }
    if (code == kTiPassedOnScriptError) {
        CySetLastManagedError(code, first);
        return;
    }
    Cy_VariantArray args;
    (void)args.Add(first);
    (void)args.Add(second);
    RecordScriptError(code, file, line, args);
}

void CTiFileItem::OnScriptErrorVA(int code, const char* file, int line, const Cy_XString&,
                                  const Cy_VariantArray& args, int)
{
    if (code == 0) {
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        return;
    }
    RecordScriptError(code, file, line, args);
}
