// The file natives: file dialogs and virtual files, whose operations run as
// device commands and call the script back, and the uploads and downloads
// whose dialogs run at once on the script thread.
//
// Every object is made only inside an application and gets its access
// host, so each path a script names is checked against the user's trust
// rules before it is touched (the listing too). Without an application the
// natives give their neutral result.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumscriptapi/Entry/Cy_NativeFamilies.h"

#include "lumengine/device/commands/Cy_DCMD_FileDialog.h"
#include "lumengine/device/commands/Cy_DCMD_VirtualFile.h"
#include "lumengine/device/file/Cy_FileTransfer.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/window/Cy_ScriptFunctionV8.h"
#include "lumv8base/script/Cy_ScriptUtil.h"

namespace lumrt {
namespace {

// A wrapper that holds another kind of object casts to null, just like a missing one, so a single
// null test in the caller covers both cases.
template <class Object>
Object* Wrapped(const Cy_NativeArgs& args, int index)
{
    return dynamic_cast<Object*>(CyArgWrapper(args, index));
}

// An undefined argument and an id that matches no window both give a null owner; the caller is not
// told which of the two it was.
HWND OwnerOf(const Cy_NativeArgs& args, int index)
{
    if (args[index]->IsUndefined())
        return nullptr;
    Cy_Window* window = CyFindWindow(CyArgInt(args, index));
    return window ? window->hwnd : nullptr;
}

// The new object wrapped for the script, or an empty handle.
template <class Object>
v8::Local<v8::Object> Wrap(Object* object)
{
    if (!object)
        return v8::Local<v8::Object>();
    return Cy_ScriptUtil::MakeWrapObject(object);
}

// Requests command (which belongs to the manager from then on), at once
// for a file that is not asynchronous.
void RequestFor(Cy_DeviceObject& object, Cy_DeviceAPICommand* command)
{
    Cy_DeviceAPIManager& manager = Cy_DeviceAPIManager::GetManager();
    // Only the value 1 means asynchronous; any other value takes the synchronous route below.
    if (object.get_async() == 1) {
        manager.Request(command);
        return;
    }
    // The switch sits on the manager that other requests go through too, not on the command, so it
    // is on for this one request and cleared right after. Left on, it would also apply to commands
    // requested later for asynchronous files.
    manager.SetSync(1);
    manager.Request(command);
    manager.SetSync(0);
}

// A virtual-file command native: fill sets the command's own fields.
template <class Command, class Fill>
void FileCommand(const Cy_NativeArgs& args, Fill fill)
{
    // Both the file and the application's window are needed before a command is made, because the
    // command is constructed from the two of them.
    auto* file = Wrapped<Cy_VirtualFile>(args, 0);
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    Cy_Window* window = global ? global->GetPlatformWindow() : nullptr;
    if (!file || !window)
        return;  // undefined, the family's neutral result
    auto* command = new Command(window, file);
    if (!command)
        return;
    // The fields are filled before the request: a synchronous request may run the command straight
    // away, and after it the command is the manager's and must not be touched here.
    fill(*command, *file);
    RequestFor(*file, command);
    // True says that the command was handed over, not that the file operation worked; the outcome
    // reaches the script through the functions stored on the file.
    CyResultFlag(args, true);
}

// For commands that need nothing beyond the window and the file, such as close and get size; the
// empty fill leaves the command's own fields as constructed.
template <class Command>
void FileCommand(const Cy_NativeArgs& args)
{
    FileCommand<Command>(args, [](Command&, Cy_VirtualFile&) {});
}

}  // namespace

// ---- file dialogs ------------------------------------------------------

void CyNative_createFileDialogObject(const Cy_NativeArgs& args)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    // Without an application the pointer starts out null, so the one test below answers null for
    // that case and for a failed allocation alike.
    Cy_ObjectPtrT<Cy_FileDialog> dialog(global ? new Cy_FileDialog : nullptr);
    if (!dialog) {
        CyResultNull(args);
        return;
    }
    dialog->SetAccessHost(CyDeviceAccessHost(global));
    // The dialog fills two of the three script slots and leaves the last one null; a virtual file
    // fills all three.
    dialog->SetScriptReferences(CyMakeScriptFunction(args[0]), CyMakeScriptFunction(args[1]), nullptr);
    v8::Local<v8::Object> wrapper = Wrap(dialog.Get());
    if (wrapper.IsEmpty())
        CyResultNull(args);
    else
        args.GetReturnValue().Set(wrapper);
}

// The result says only whether argument 0 held a dialog; nothing about the value itself is
// reported. The filter, filter index and async setters below answer in the same way.
void CyNative_setFileDialogHandleDefaultExtension(const Cy_NativeArgs& args)
{
    auto* dialog = Wrapped<Cy_FileDialog>(args, 0);
    if (dialog)
        dialog->SetDefaultExtension(CyArgFlag(args, 1) ? 1 : 0);
    CyResultFlag(args, dialog != nullptr);
}

void CyNative_setFileDialogHandleFilter(const Cy_NativeArgs& args)
{
    auto* dialog = Wrapped<Cy_FileDialog>(args, 0);
    if (dialog)
        dialog->SetFilter(CyArgText(args, 1));
    CyResultFlag(args, dialog != nullptr);
}

void CyNative_setFileDialogHandleFilterIndex(const Cy_NativeArgs& args)
{
    auto* dialog = Wrapped<Cy_FileDialog>(args, 0);
    if (dialog)
        dialog->SetFilterIndex(CyArgInt(args, 1));
    CyResultFlag(args, dialog != nullptr);
}

void CyNative_setFileDialogHandleAsync(const Cy_NativeArgs& args)
{
    auto* dialog = Wrapped<Cy_FileDialog>(args, 0);
    if (dialog)
        dialog->set_async(CyArgFlag(args, 1) ? 1 : 0);
    CyResultFlag(args, dialog != nullptr);
}

void CyNative_openFileDialogHandle(const Cy_NativeArgs& args)
{
    auto* dialog = Wrapped<Cy_FileDialog>(args, 0);
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    Cy_Window* window = global ? global->GetPlatformWindow() : nullptr;
    // Unlike the virtual-file natives, which leave the result undefined here, this one answers
    // false when the dialog or the window is missing.
    if (!dialog || !window) {
        CyResultFlag(args, false);
        return;
    }
    // The script's argument order is not the constructor's: the owner window is argument 1 but is
    // passed last, after arguments 2 to 5.
    auto* command = new Cy_DCMD_FileDialog_Open(window, dialog, CyArgText(args, 2), CyArgInt(args, 3),
                                                CyArgText(args, 4), CyArgText(args, 5), OwnerOf(args, 1));
    if (command)
        Cy_DeviceAPIManager::GetManager().Request(command);
    CyResultFlag(args, command != nullptr);
}

// ---- virtual files -----------------------------------------------------

void CyNative_createVirtualFileObject(const Cy_NativeArgs& args)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    // Returning without a result leaves undefined, so a script can tell a missing application from
    // a failed allocation or wrapping, which give null.
    if (!global)
        return;
    Cy_ObjectPtrT<Cy_VirtualFile> file(new Cy_VirtualFile);
    if (!file) {
        CyResultNull(args);
        return;
    }
    // The native engine never gave the file its application, so no path
    // was ever checked: here every file has one.
    file->SetAccessHost(CyDeviceAccessHost(global));
    file->SetScriptReferences(CyMakeScriptFunction(args[0]), CyMakeScriptFunction(args[1]),
                              CyMakeScriptFunction(args[2]));
    v8::Local<v8::Object> wrapper = Wrap(file.Get());
    if (wrapper.IsEmpty())
        CyResultNull(args);
    else
        args.GetReturnValue().Set(wrapper);
}

void CyNative_setVirtualFileHandleAsync(const Cy_NativeArgs& args)
{
    // Only a wrapped file gives true; anything else leaves the result undefined, where the
    // dialog's setters would answer false.
    auto* file = Wrapped<Cy_VirtualFile>(args, 0);
    if (!file)
        return;
    file->set_async(CyArgFlag(args, 1) ? 1 : 0);
    CyResultFlag(args, true);
}

void CyNative_openVirtualFileHandle(const Cy_NativeArgs& args)
{
    // The lambda holds args by reference. That works because FileCommand calls it before
    // returning, while the arguments still exist; it must not be stored in the command for later
    // use, so the values are copied into the command's fields here.
    FileCommand<Cy_DCMD_VirtualFile_Open>(args, [&](auto& c, Cy_VirtualFile&) {
        c.m_path = CyArgText(args, 1);
        c.m_number = static_cast<uint32_t>(CyArgInt(args, 2));
    });
}

void CyNative_closeVirtualFileHandle(const Cy_NativeArgs& args)
{
    FileCommand<Cy_DCMD_VirtualFile_Close>(args);
}

void CyNative_readVirtualFileHandle(const Cy_NativeArgs& args)
{
    FileCommand<Cy_DCMD_VirtualFile_Read>(args, [&](auto& c, Cy_VirtualFile&) {
        c.m_number = CyArgInt(args, 1);
        // An omitted charset is stored as an empty string instead of the text form of undefined.
        // The line read and the write treat their charset the same way.
        c.m_charset = args[2]->IsUndefined() ? Cy_XString() : CyArgText(args, 2);
    });
}

void CyNative_readlineVirtualFileHandle(const Cy_NativeArgs& args)
{
    // Both arguments are optional here, and each is tested by itself, so a script can pass a
    // charset and leave argument 1 undefined.
    FileCommand<Cy_DCMD_VirtualFile_ReadLine>(args, [&](auto& c, Cy_VirtualFile&) {
        c.m_text = args[1]->IsUndefined() ? Cy_XString() : CyArgText(args, 1);
        c.m_charset = args[2]->IsUndefined() ? Cy_XString() : CyArgText(args, 2);
    });
}

void CyNative_seekVirtualFileHandle(const Cy_NativeArgs& args)
{
    FileCommand<Cy_DCMD_VirtualFile_Seek>(args, [&](auto& c, Cy_VirtualFile&) {
        c.m_number = CyArgInt(args, 1);
        c.m_flag = CyArgInt(args, 2);
    });
}

void CyNative_writeVirtualFileHandle(const Cy_NativeArgs& args)
{
    // The mode is asked of the file now, while the command is being built, not when it runs, so
    // the bytes are fixed at the time of the call.
    FileCommand<Cy_DCMD_VirtualFile_Write>(args, [&](auto& c, Cy_VirtualFile& file) {
        const Cy_XString text = CyArgText(args, 1);
        if (file.IsBinary()) {
            // A binary file's text argument is base64: "QUJD" becomes the three bytes 41 42 43,
            // while a text file would get the four characters as they stand.
            c.m_data.DecodeBase64(text.GetString(), text.GetLength());
        } else {
            const std::string utf8 = text.ToUtf8String();
            // The size is counted in UTF-8 bytes, not characters: a single é is the two bytes C3
            // A9. The charset is passed along separately and does not change this conversion.
            c.m_data.Set(utf8.data(), static_cast<int32_t>(utf8.size()));
        }
        c.m_charset = args[2]->IsUndefined() ? Cy_XString() : CyArgText(args, 2);
    });
}

void CyNative_removeVirtualFileHandle(const Cy_NativeArgs& args)
{
    // The path comes from the argument and not from the file object, yet a wrapped file is still
    // required, since it carries the access host and the script functions.
    FileCommand<Cy_DCMD_VirtualFile_Remove>(args, [&](auto& c, Cy_VirtualFile&) { c.m_path = CyArgText(args, 1); });
}

void CyNative_getFileListVirtualFileHandle(const Cy_NativeArgs& args)
{
    // The command's fields are general ones shared by several operations: here m_text takes
    // argument 2 and m_number argument 3, while other natives put different arguments in them.
    FileCommand<Cy_DCMD_VirtualFile_GetFileList>(args, [&](auto& c, Cy_VirtualFile&) {
        c.m_path = CyArgText(args, 1);
        c.m_text = CyArgText(args, 2);
        c.m_number = CyArgInt(args, 3);
    });
}

void CyNative_getFileSizeVirtualFileHandle(const Cy_NativeArgs& args)
{
    FileCommand<Cy_DCMD_VirtualFile_GetFileSize>(args);
}

void CyNative_isExistVirtualFileHandle(const Cy_NativeArgs& args)
{
    FileCommand<Cy_DCMD_VirtualFile_IsExist>(args, [&](auto& c, Cy_VirtualFile&) { c.m_path = CyArgText(args, 1); });
}

void CyNative_createDirectoryVirtualFileHandle(const Cy_NativeArgs& args)
{
    FileCommand<Cy_DCMD_VirtualFile_CreateDirectory>(args, [&](auto& c, Cy_VirtualFile&) {
        c.m_path = CyArgText(args, 1);
        // Whatever the script passes is reduced to exactly 1 or 0 before it is stored, as in the
        // directory delete below.
        c.m_flag = CyArgFlag(args, 2) ? 1 : 0;
    });
}

void CyNative_deleteDirectoryVirtualFileHandle(const Cy_NativeArgs& args)
{
    FileCommand<Cy_DCMD_VirtualFile_DeleteDirectory>(args, [&](auto& c, Cy_VirtualFile&) {
        c.m_path = CyArgText(args, 1);
        c.m_flag = CyArgFlag(args, 2) ? 1 : 0;
    });
}

void CyNative_renameDirectoryVirtualFileHandle(const Cy_NativeArgs& args)
{
    // The first name goes in m_path and the second in m_text, so swapping the two lines would turn
    // the rename around.
    FileCommand<Cy_DCMD_VirtualFile_RenameDirectory>(args, [&](auto& c, Cy_VirtualFile&) {
        c.m_path = CyArgText(args, 1);
        c.m_text = CyArgText(args, 2);
    });
}

}  // namespace lumrt
