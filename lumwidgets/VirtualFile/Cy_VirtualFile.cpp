// Cy_VirtualFile: construction, the path rules, open and close, seek and
// size, the object's own properties and user variables, and the member
// tables of the instances and of the class object. Reading and writing are
// in Cy_VirtualFileRead.cpp, the folder operations in
// Cy_VirtualFileFolders.cpp.
#include "lumwidgets/VirtualFile/Cy_VirtualFile.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumbase/io/Cy_Path.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumwidgets/Common/Cy_LocalFileAccess.h"
#include "VirtualFile/Cy_VirtualFileFolders_p.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <cstring>

// Binds scripts to one local file held in m_file. A path passes from method_open through the
// scheme and alias helpers and MakeFileName to the access check, and only then to m_file.Open.
// m_readAhead and m_codePage describe the file now open, so open and close reset both, and a
// successful seek drops the buffered bytes. Folder calls go to functions shared with the class
// object. The tables at the end tie script names to these methods, and the macro after each pair
// attaches it to its class.
CY_IMPLEMENT_WIDGET_CLASS(Cy_VirtualFile, Cy_EventSinkObject, 0, 0)

Cy_VirtualFile::Cy_VirtualFile()
{
    (void)m_readAhead.GetSafeDataBuffer(0, 4096);
}

// A script may drop the object without calling close, so the handle is given up here. A destructor
// has no way to report a failed close, hence the ignored answer.
Cy_VirtualFile::~Cy_VirtualFile()
{
    (void)m_file.Close();
}

Cy_XString Cy_VirtualFile::MakeFileName(const Cy_XString& name)
{
    // A null text becomes "", because the path test and the concatenation below both work on a C
    // string.
    const char* text = name.GetString() ? name.GetString() : "";
    // Both returns go through NormalizePath, so callers get one form of path whichever branch ran.
    if (Cy_Dir::IsAbsolutePath(text))
        return Cy_Path::NormalizePath(text);
    Cy_XString base = Cy_SystemUtil::GetMyDocumentPath();
    const int length = base.GetLength();
    if (length > 0) {
        const char last = base.GetString()[length - 1];
        // Adds a separator only where the base lacks one: base "C:\docs" and name "a.txt" give
        // "C:\docs\a.txt", and base "C:\docs\" gives the same. With an empty base nothing is put
        // in front of the name.
        if (last != '/' && last != '\\')
            base = base + "\\";
    }
    return Cy_Path::NormalizePath((base + text).GetString());
}

// Stores the name as given, without resolving or checking it; method_open does that when it is
// called with one argument. Each call overwrites the picked mark, so a later call with false ends
// the exemption.
void Cy_VirtualFile::SetFileName(const Cy_XString& name, bool pickedByUser)
{
    m_fileName = name;
    m_pickedByUser = pickedByUser;
}

Cy_PlatformGlobal* Cy_VirtualFile::GetPlatformGlobal()
{
    // The lookup runs only while the reference is empty. A lookup that finds nothing is repeated
    // on the next call, but once one is held, a new parent or run base does not start another
    // search.
    if (!m_platformGlobal)
        m_platformGlobal = cy_local_file::FindPlatformGlobal(GetParentObject(), m_runBase);
    return m_platformGlobal.Get();
}

Cy_PlatformGlobal* Cy_VirtualFile::Cy_VirtualFileClassObject::GetPlatformGlobal()
{
    // Same caching as on the instance, but the class object starts from its own parent and run
    // base, so the two references are filled independently.
    if (!m_platformGlobal)
        m_platformGlobal = cy_local_file::FindPlatformGlobal(GetParentObject(), GetRunBaseObject());
    return m_platformGlobal.Get();
}

Cy_ClassObjectBase* Cy_VirtualFile::GetClassObjectBase() const
{
    return m_classObject.Get();
}

void Cy_VirtualFile::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    // The interface passes a const pointer while the member holds a non-const one, hence the cast.
    // Unlike the parent, run base and derived object, which are plain pointers, this one is held
    // through Cy_ObjectPtrT.
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

// --- open and close -------------------------------------------------------------

int32_t Cy_VirtualFile::method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Without arguments nothing is opened and result is left as it was. A refused open shows as
    // false in result while the return code stays 0, so it is not reported as an error.
    return argc >= 1 ? method_open(args, argc, result) : 0;
}

int32_t Cy_VirtualFile::method_open(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    // Set before the tests, so that each early return of 0 below answers false.
    result.SetBoolean(0);
    // With one argument the stored name is opened. It is resolved and
    // checked as a script's path is, unless the user picked it in a dialog.
    const Cy_XString given = argc == 1 ? m_fileName : args[0].Deref().ToString();
    // The option moves with the argument count: open(option) reads it from args[0] and takes the
    // stored name, open(path, option) reads it from args[1].
    int32_t option = args[argc == 1 ? 0 : 1].Deref().ToInt32();
    if (!cy_local_file::IsPlainPath(given) || cy_virtual_file::IsUrl(given))
        return 0;
    // The order matters: the scheme goes first, then aliases are expanded, and only then is the
    // path tested for being absolute. An alias that stands for an absolute folder would otherwise
    // be placed under the documents folder.
    const Cy_XString path =
        MakeFileName(cy_virtual_file::ExpandAliases(cy_virtual_file::WithoutFileScheme(given)));
    // The picked mark covers only the stored name. A call that brings its own path is checked even
    // on an object whose file the user picked.
    const bool check = argc > 1 || !m_pickedByUser;
    if (check && !cy_local_file::CheckAccess(GetPlatformGlobal(), path, cy_local_file::Use::kFile))
        return 0;
    // With none of the low four bits set, reading is added: 512 (binary alone) becomes 513, while
    // 2 (write) stays 2.
    if ((option & 0xf) == 0)
        option |= kOpenRead;
    // A file still open is closed first, so no handle is left behind.
    if (m_file.IsOpen())
        (void)m_file.Close();
    // Buffered bytes and the code page belong to the previous file. They are cleared before the
    // new open, so they do not survive even if that open fails.
    m_readAhead.Set(nullptr, 0);
    m_codePage = kUnknownCodePage;
    // A negative code means failure. The previous file is closed by now and is not reopened, so a
    // failed open leaves the object without an open file.
    if (m_file.Open(path.GetString(), uint32_t(option), 0) < 0)
        return 0;
    // Recorded only after a successful open. Text is the mode whenever kOpenBinary is absent;
    // kOpenText is not consulted here.
    m_binary = (option & kOpenBinary) ? 1 : 0;
    result.SetBoolean(1);
    return 0;
}

int32_t Cy_VirtualFile::method_close(const Cy_Variant*, int, Cy_Variant& result)
{
    const int32_t closed = m_file.Close();
    // The per-file state is reset whatever Close answered, and the answer itself is passed on only
    // as true or false.
    m_codePage = kUnknownCodePage;
    m_readAhead.Set(nullptr, 0);
    result.SetBoolean(closed != 0);
    return 0;
}

int32_t Cy_VirtualFile::method_seek(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Without an offset or an open file the answer is the number -1, not false, so a script can
    // tell this case from a seek that failed.
    if (argc < 1 || !m_file.IsOpen()) {
        result.Set(int32_t(-1));
        return 0;
    }
    // Origins are the seekBegin, seekCurrent and seekEnd constants of the class object (0, 1, 2);
    // when the argument is left out, 1 applies.
    const int32_t origin = argc >= 2 ? args[1].Deref().ToInt32() : 1;
    const int32_t moved = m_file.SeekPos(args[0].Deref().ToInt32(), origin);
    // The buffered bytes were read at the old position, and keeping them would let the next read
    // return data from there. After a failed seek they stay.
    if (moved)
        m_readAhead.Set(nullptr, 0);
    result.SetBoolean(moved != 0);
    return 0;
}

int32_t Cy_VirtualFile::method_getFileSize(const Cy_Variant*, int, Cy_Variant& result)
{
    // -1 stands for "no file open", which keeps it apart from the size 0 of an empty file.
    result.Set(m_file.IsOpen() ? m_file.GetSize() : int32_t(-1));
    return 0;
}

int32_t Cy_VirtualFile::method_isLock(const Cy_Variant*, int, Cy_Variant& result)
{
    // The pointer is tested first, so an object that holds no attribute record answers false.
    result.SetBoolean(m_attribute && (m_attribute->GetFlags() & Cy_FileAttribute::kReadOnly));
    return 0;
}

int32_t Cy_VirtualFile::method_createDirectory(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return cy_virtual_file::CreateDirectory(GetPlatformGlobal(), args, argc, result);
}

int32_t Cy_VirtualFile::method_deleteDirectory(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return cy_virtual_file::DeleteDirectory(GetPlatformGlobal(), args, argc, result);
}

int32_t Cy_VirtualFile::method_renameDirectory(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The final true selects the form in which the second argument is a path of its own; the class
    // object passes false and takes a bare name.
    return cy_virtual_file::RenameDirectory(GetPlatformGlobal(), args, argc, result, true);
}

// Leaves result untouched and reports success. Four rows of the method table share it: delete,
// getFileList, isExist and remove.
int32_t Cy_VirtualFile::method_noEffect(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

// --- properties -------------------------------------------------------------------

Cy_XString Cy_VirtualFile::ShownPath() const
{
    // While the file is closed this is the stored name exactly as SetFileName received it, so it
    // may be relative. The script properties path, filename and fullpath are all cut from this one
    // value.
    return m_file.IsOpen() ? m_file.GetPath() : m_fileName;
}

namespace {

// Index of the last backslash, or -1 when there is none or the text is null. Forward slashes do
// not count as separators here.
int LastBackslash(const Cy_XString& text)
{
    const char* bytes = text.GetString();
    const char* at = bytes ? std::strrchr(bytes, '\\') : nullptr;
    return at ? int(at - bytes) : -1;
}

}  // namespace

int32_t Cy_VirtualFile::get_name(Cy_Variant& out) const
{
    out.Set(m_name);
    return 0;
}

int32_t Cy_VirtualFile::set_name(const Cy_Variant& value)
{
    m_name = value.Deref().ToString();
    return 0;
}

int32_t Cy_VirtualFile::get_path(Cy_Variant& out) const
{
    const Cy_XString shown = ShownPath();
    const int at = LastBackslash(shown);
    // The folder keeps its closing backslash: for "C:\data\a.txt" the index is 7 and the first 8
    // characters, "C:\data\", are returned. A bare "a.txt" has no folder and gives an empty
    // string.
    out.Set(at < 0 ? Cy_XString() : shown.Left(at + 1));
    return 0;
}

int32_t Cy_VirtualFile::get_filename(Cy_Variant& out) const
{
    const Cy_XString shown = ShownPath();
    const int at = LastBackslash(shown);
    // The counterpart of get_path: "C:\data\a.txt" gives "a.txt", and a name without a backslash
    // is returned whole. Joining path and filename therefore restores fullpath.
    out.Set(at < 0 ? shown : shown.Mid(at + 1, -1));
    return 0;
}

int32_t Cy_VirtualFile::get_fullpath(Cy_Variant& out) const
{
    out.Set(ShownPath());
    return 0;
}

int32_t Cy_VirtualFile::get_async(Cy_Variant& out) const
{
    out.SetBoolean(m_async);
    return 0;
}

int32_t Cy_VirtualFile::set_async(const Cy_Variant& value)
{
    // Any script value is reduced to 0 or 1 before it is stored.
    m_async = value.Deref().ToBoolean() ? 1 : 0;
    return 0;
}

// --- user variables ---------------------------------------------------------------
// Looked up after the object's own members and children, and enumerated
// after the properties and before the children.

int Cy_VirtualFile::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                    CY_OBJECT_RELATION relation) const
{
    // The base class searches first, and its answer is handed to FindByName together with the name
    // and the holder, so the user variables can take part in the result.
    return m_variables.FindByName(Cy_EventSinkObject::GetObjectByName(name, holder, info, relation), name, holder);
}

int32_t Cy_VirtualFile::GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const
{
    // Here the user variables are asked first; 0 means the name was found, and any other code
    // passes the request to the base class.
    if (m_variables.Get(name, out, flags) == 0)
        return 0;
    return Cy_EventSinkObject::GetVariable(name, out, flags);
}

int32_t Cy_VirtualFile::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    // Assign is tried first as well. A nonzero code sends the value on to the base class, so a
    // write follows the same order as a read.
    if (m_variables.Assign(name, value) == 0)
        return 0;
    return Cy_EventSinkObject::SetVariable(name, value);
}

int32_t Cy_VirtualFile::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    // Adding and deleting go to the user variables alone, without the fallback to the base class
    // that reading and writing have.
    return m_variables.Add(name, value, flags);
}

int32_t Cy_VirtualFile::DelVariable(const Cy_XString& name)
{
    return m_variables.Delete(name);
}

int Cy_VirtualFile::GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const
{
    return m_variables.NextEnumerable(*this, index, name, visibleOnly);
}

// --- member tables ------------------------------------------------------------------

namespace {

// A constant of the class object: read-only, type code 0, its name as its
// description.
template <int32_t Value>
int32_t ReadConstant(const Cy_Object&, Cy_Variant& out)
{
    // The value is a template argument, so each distinct constant gets its own function and the
    // object passed in is not needed.
    out.Set(Value);
    return 0;
}

template <int32_t Value>
constexpr _MAP_OBJPROP_INFO ConstantRow(const char* name)
{
    // The name is passed twice, as the name and as the help text.
    return CyReadOnly(CyPropRow<&Cy_Object::GetThrough<&ReadConstant<Value>>>(name, 0, 0, name, "", 8));
}

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO FileRow(const char* name, int32_t typeCode, const char* defaultText, const char* help,
                                    int32_t level, uint32_t flags, int32_t id = 0, int32_t group = 8)
{
    // The parameter order differs from CyPropRow: default text comes before help here and after it
    // there, and the id moves from near the end to second place. All are plain strings or
    // integers, so a mix-up would compile.
    return CyDescribed(CyPropRow<Getter, Setter>(name, id, flags, help, defaultText, group),
                       {.level = level, .typeCode = typeCode});
}

}  // namespace

// The array bounds here must follow the rows below. Too many rows fail to compile, but too few
// leave zero-filled entries at the end without an error.
template <>
struct Cy_ScriptTable<Cy_VirtualFile> {
    static const _MAP_OBJPROP_INFO properties[7];
    static const _MAP_OBJMETHOD_INFO methods[16];
};

// A row without a second accessor gets a null setter, as path, filename and fullpath do. The two
// event rows override the default id and group with -1 and 6.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_VirtualFile>::properties[7] = {
    FileRow<&Cy_VirtualFile::get_name, &Cy_VirtualFile::set_name>("name", 1, "0", "", 0, 0x20),
    FileRow<&Cy_VirtualFile::get_path>("path", 1, "", "path", 0x10, 0),
    FileRow<&Cy_VirtualFile::get_filename>("filename", 1, "", "filename", 0x10, 0),
    FileRow<&Cy_VirtualFile::get_fullpath>("fullpath", 1, "", "fullpath", 0x10, 0),
    FileRow<&Cy_VirtualFile::get_async, &Cy_VirtualFile::set_async>("async", 2, "true", "Async Property", 0x1, 0),
    FileRow<CyReadEvent<&Cy_VirtualFile::onsuccess, "onsuccess">>(
        "onsuccess", 0x25, "", "onsuccess(obj:Object,e:lumetra.VirtualFileEventInfo)", 0x1, CY_PROPFLAG_EVENT, -1, 6),
    FileRow<CyReadEvent<&Cy_VirtualFile::onerror, "onerror">>(
        "onerror", 0x25, "", "onerror(obj:Object,e:lumetra.VirtualFileErrorEventInfo)", 0x1, CY_PROPFLAG_EVENT, -1, 6),
};

// The ids belong to this table alone: createDirectory is 1013 here and 1014 in the class object's
// table, so an id means nothing without its class.
constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_VirtualFile>::methods[16] = {
    CyMethodRow<&Cy_VirtualFile::method_constructor>("constructor", "constructor(strFilename, nOption)", 1001, 2, 0, 0x0),
    CyMethodRow<&Cy_VirtualFile::method_open>("open", "open(strFilename, nOption)", 1002, 2, 1, 0x0),
    CyMethodRow<&Cy_VirtualFile::method_close>("close", "close()", 1003, 0, 1, 0x0),
    CyMethodRow<&Cy_VirtualFile::method_read>("read", "read([nLength[, charset]])", 1004, 1, 1, 0x0),
    CyMethodRow<&Cy_VirtualFile::method_readLine>("readLine", "readLine(nDelimeter)", 1005, 1, 1, 0x0),
    CyMethodRow<&Cy_VirtualFile::method_write>("write", "write(data[, charset])", 1006, 1, 1, 0x0),
    CyMethodRow<&Cy_VirtualFile::method_seek>("seek", "seek(nOffset[,strOption])", 1007, 1, 1, 0x0),
    CyMethodRow<&Cy_VirtualFile::method_getFileSize>("getFileSize", "getFileSize()", 1008, 0, 1, 0x0),
    CyMethodRow<&Cy_VirtualFile::method_isLock>("isLock", "isLock()", 1009, 0, 0, 0x0),
    CyMethodRow<&Cy_VirtualFile::method_createDirectory>("createDirectory", "createDirectory(strPath,bAllCreate)",
                                                         1013, 2, 1, 0x0),
    CyMethodRow<&Cy_VirtualFile::method_deleteDirectory>("deleteDirectory", "deleteDirectory(strPath,bAllChild)",
                                                         1014, 2, 1, 0x0),
    CyMethodRow<&Cy_VirtualFile::method_renameDirectory>("renameDirectory", "renameDirectory(strPath,strNewName)",
                                                         1015, 2, 1, 0x0),
    CyMethodRow<&Cy_VirtualFile::method_noEffect>("delete", "delete(strPath)", 1016, 1, 1, 0x0),
    CyMethodRow<&Cy_VirtualFile::method_noEffect>("getFileList", "getFileList(strPath)", 1017, 1, 1, 0x0),
    CyMethodRow<&Cy_VirtualFile::method_noEffect>("isExist", "isExist(strPath)", 1018, 1, 1, 0x0),
    CyMethodRow<&Cy_VirtualFile::method_noEffect>("remove", "remove(strFilePath | VirtualFile)", 1019, 1, 1, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_VirtualFile, Cy_EventSinkObject, Cy_ScriptTable<Cy_VirtualFile>::properties,
                         Cy_ScriptTable<Cy_VirtualFile>::methods)

using Cy_VirtualFileClass = Cy_VirtualFile::Cy_VirtualFileClassObject;

template <>
struct Cy_ScriptTable<Cy_VirtualFileClass> {
    static const _MAP_OBJPROP_INFO properties[13];
    static const _MAP_OBJMETHOD_INFO methods[7];
};

// The open and find values come from the enum that method_open and getFileList test, so a change
// there reaches scripts too. The three seek values are literals and must stay in step with the
// origins SeekPos takes.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_VirtualFileClass>::properties[13] = {
    ConstantRow<Cy_VirtualFile::kOpenRead>("openRead"),
    ConstantRow<Cy_VirtualFile::kOpenWrite>("openWrite"),
    ConstantRow<Cy_VirtualFile::kOpenAppend>("openAppend"),
    ConstantRow<Cy_VirtualFile::kOpenText>("openText"),
    ConstantRow<Cy_VirtualFile::kOpenBinary>("openBinary"),
    ConstantRow<Cy_VirtualFile::kOpenCreate>("openCreate"),
    ConstantRow<0>("seekBegin"),
    ConstantRow<1>("seekCurrent"),
    ConstantRow<2>("seekEnd"),
    ConstantRow<Cy_VirtualFile::kFindDirectoryOnly>("findDirectoryOnly"),
    ConstantRow<Cy_VirtualFile::kFindFileOnly>("findFileOnly"),
    ConstantRow<Cy_VirtualFile::kFindAll>("findAll"),
    ConstantRow<Cy_VirtualFile::kFindCaseless>("findCaseless"),
};

// Here getFileList, isExist and remove lead to working methods, while the instance table ties the
// same names to method_noEffect.
constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_VirtualFileClass>::methods[7] = {
    CyMethodRow<&Cy_VirtualFileClass::method_getFileList>("getFileList", "getFileList([path, searchfile[, option]])",
                                                          1001, 0, 0, 0x0),
    CyMethodRow<&Cy_VirtualFileClass::method_getFileAttributes>("getFileAttributes", "getFileAttributes(filename)",
                                                                1002, 1, 0, 0x0),
    CyMethodRow<&Cy_VirtualFileClass::method_isExist>("isExist", "isExist(strName)", 1003, 1, 0, 0x0),
    CyMethodRow<&Cy_VirtualFileClass::method_remove>("remove", "remove(strName)", 1004, 1, 0, 0x0),
    CyMethodRow<&Cy_VirtualFileClass::method_createDirectory>("createDirectory", "createDirectory(strPath,bAllCreate)",
                                                              1014, 2, 0, 0x0),
    CyMethodRow<&Cy_VirtualFileClass::method_deleteDirectory>("deleteDirectory", "deleteDirectory(strPath,bAllChild)",
                                                              1015, 2, 0, 0x0),
    CyMethodRow<&Cy_VirtualFileClass::method_renameDirectory>("renameDirectory", "renameDirectory(strPath,strNewName)",
                                                              1016, 2, 0, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_VirtualFileClass, Cy_Object, Cy_ScriptTable<Cy_VirtualFileClass>::properties,
                         Cy_ScriptTable<Cy_VirtualFileClass>::methods)
