// Cy_VirtualFile: the script class "VirtualFile", a script's handle on one
// local file (open, read and write text in a code page or bytes, seek), and
// the folder operations scripts call on the class itself (listing with
// attributes, existence, removal, creating, deleting and renaming folders).
// Every path a script names goes through MakeFileName and the local-file
// access check (Cy_LocalFileAccess.h) before the file system sees it.
//
// Every operation is synchronous; the async flag is stored only and no
// operation fires onsuccess or onerror.
#pragma once

#include "lumbase/io/Cy_File.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumwidgets/Common/Cy_UserVariables.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"
#include "lumwidgets/VirtualFile/Cy_FileAttribute.h"

#include <cstdint>

class Cy_PlatformGlobal;

// The members of the class object: the calls made on "VirtualFile" itself.
#define CY_VIRTUALFILE_CLASS_MEMBERS()                                                     \
    CY_DECLARE_MEMBER_MAPS()                                                               \
public:                                                                                    \
    Cy_PlatformGlobal* GetPlatformGlobal();                                                \
    Cy_Object* GetParentObject() const override { return m_parent; }                       \
    void SetParentObject(const Cy_Object* parent) override                                 \
    {                                                                                      \
        m_parent = const_cast<Cy_Object*>(parent);                                         \
    }                                                                                      \
    int32_t method_getFileList(const Cy_Variant* args, int argc, Cy_Variant& result);      \
    int32_t method_getFileAttributes(const Cy_Variant* args, int argc, Cy_Variant& result); \
    int32_t method_isExist(const Cy_Variant* args, int argc, Cy_Variant& result);          \
    int32_t method_remove(const Cy_Variant* args, int argc, Cy_Variant& result);           \
    int32_t method_createDirectory(const Cy_Variant* args, int argc, Cy_Variant& result);  \
    int32_t method_deleteDirectory(const Cy_Variant* args, int argc, Cy_Variant& result);  \
    int32_t method_renameDirectory(const Cy_Variant* args, int argc, Cy_Variant& result);  \
                                                                                           \
private:                                                                                   \
    Cy_Object* m_parent = nullptr;                                                         \
    Cy_PlatformGlobalRef m_platformGlobal;

class Cy_VirtualFile : public Cy_EventSinkObject {
    CY_DECLARE_WIDGET_CLASS_WITH(Cy_VirtualFile, Cy_ClassObjectBase, CY_VIRTUALFILE_CLASS_MEMBERS())
    CY_DECLARE_MEMBER_MAPS()
public:
    // The option bits of open and the other constants of the class.
    enum : int32_t {
        kOpenRead = 1,
        kOpenWrite = 2,
        kOpenAppend = 16,
        kOpenText = 256,
        kOpenBinary = 512,
        kOpenCreate = 4096,
        kFindDirectoryOnly = 1,
        kFindFileOnly = 2,
        kFindAll = 3,
        kFindCaseless = 16,
    };
    // The code page while none is fixed.
    static constexpr int32_t kUnknownCodePage = -1;

    Cy_VirtualFile();
    ~Cy_VirtualFile() override;

    // The full local path of a script path: an absolute one normalised, any
    // other taken in the user's documents folder.
    static Cy_XString MakeFileName(const Cy_XString& name);

    // The name the creator gives the object (a file dialog, the upload
    // component); pickedByUser marks a file the user chose in a dialog, the
    // one road that needs no access check.
    void SetFileName(const Cy_XString& name, bool pickedByUser);
    const Cy_XString& GetFileName() const { return m_fileName; }
    bool IsOpen() const { return m_file.IsOpen() != 0; }
    bool IsPickedByUser() const { return m_pickedByUser; }
    // The resolved path of the open file.
    const Cy_XString& OpenPath() const { return m_file.GetPath(); }
    int32_t GetCodePage() const { return m_codePage; }

    Cy_PlatformGlobal* GetPlatformGlobal();

    // Object operations.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    using Cy_Object::AddVariable;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    int32_t DelVariable(const Cy_XString& name) override;
    // The object that owns the file, if any; not counted.
    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;
    Cy_Object* GetRunBaseObject() const override { return m_runBase; }
    void SetRunBaseObject(Cy_Object* base) override { m_runBase = base; }
    Cy_Object* GetDerivedObject() const override { return m_derived; }
    void SetDerivedObject(const Cy_Object* derived) override { m_derived = const_cast<Cy_Object*>(derived); }
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name = name ? name : ""; }
    int GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const override;

    // Script accessors.
    int32_t get_name(Cy_Variant& out) const;
    int32_t set_name(const Cy_Variant& value);
    int32_t get_path(Cy_Variant& out) const;
    int32_t get_filename(Cy_Variant& out) const;
    int32_t get_fullpath(Cy_Variant& out) const;
    int32_t get_async(Cy_Variant& out) const;
    int32_t set_async(const Cy_Variant& value);

    int32_t method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_open(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_close(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_read(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_readLine(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_write(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_seek(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getFileSize(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isLock(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_createDirectory(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteDirectory(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_renameDirectory(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Listed for scripts, without effect on an instance.
    int32_t method_noEffect(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    // The path the script sees: the open file's, else the stored name.
    Cy_XString ShownPath() const;
    // Fixes the code page from a charset argument.
    void TakeCharset(const Cy_Variant& charset);
    // Fixes the code page from the bytes at the start of a first chunk and
    // answers how many mark bytes to skip.
    int TakeMark(const unsigned char* bytes, int length);
    Cy_XString Decode(const unsigned char* bytes, int length) const;
    void ReadText(int32_t length, Cy_Variant& result);
    void ReadBytes(int32_t length, Cy_Variant& result);
    // One line of readLine (see Cy_VirtualFileRead.cpp).
    Cy_XString ReadLine(const Cy_XString& delimiter);
    bool TopUp();
    int32_t WriteText(const Cy_Variant& data);
    int32_t WriteBytes(const Cy_Variant* args, int argc);

    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    Cy_File m_file;
    int32_t m_binary = 0;
    int32_t m_codePage = kUnknownCodePage;
    Cy_Buffer m_readAhead;
    Cy_XString m_fileName;
    bool m_pickedByUser = false;
    Cy_ObjectPtrT<Cy_FileAttribute> m_attribute;
    Cy_PlatformGlobalRef m_platformGlobal;
    Cy_Object* m_parent = nullptr;
    Cy_Object* m_runBase = nullptr;
    Cy_Object* m_derived = nullptr;
    int32_t m_async = 1;
    Cy_XString m_name;
    Cy_ObjectPtrT<Cy_EventObject> onsuccess;
    Cy_ObjectPtrT<Cy_EventObject> onerror;
    Cy_UserVariables m_variables;
};
