// Cy_AsyncVFile: the script class "AsyncVFile", a file whose open, read,
// write, seek, removal, listing and existence tests run on the object's
// worker and report through onsuccess and onerror.
//
// A script method checks its arguments at once (a wrong count answers its
// code and fires onerror with code 1 there and then), runs the access
// check of any path it names on the script thread (a refusal answers false
// and reports 1102 "permission denied"; nothing is opened, deleted or
// listed), and queues the request with the checked path. Requests of one
// object run in call order on its worker (Cy_AsyncFile does the work);
// each completion fires on the script thread with the info the worker
// built. The file and its open state belong to this object alone.
#pragma once

#include "lumdevice/Async/Cy_AsyncDeviceObject.h"
#include "lumdevice/Core/Cy_DeviceRows.h"
#include "lumdevice/File/Cy_AsyncFile.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <initializer_list>

class Cy_AsyncVFile : public Cy_AsyncDeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncVFile)
    CY_DECLARE_MEMBER_MAPS()
    CY_DECLARE_DEVICE_MESSAGE_MAP()
public:
    // Event slots.
    enum : int { kOnSuccess = 0, kOnError = 1 };

    Cy_AsyncVFile() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;

    // The open state of this object's file (Cy_AsyncFile::kClosed or
    // kOpened).
    int32_t FileState() const { return m_file.State(); }

    // Script natives.
    int32_t get_filename(Cy_Variant& out) const;
    int32_t get_fullpath(Cy_Variant& out) const;
    int32_t get_path(Cy_Variant& out) const;

    int32_t method_open(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_close(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_read(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_readLine(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_seek(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_write(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_remove(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getFileList(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getFileSize(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isExist(const Cy_Variant* args, int argc, Cy_Variant& result);
    // createDirectory, deleteDirectory and renameDirectory: nothing, 0.
    int32_t method_noEffect(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t msg_success(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_error(const Cy_Variant* values, int count, Cy_Variant& result);

    // The path a script's file text names (aliases expanded, a relative
    // one in the documents folder), as open, remove and isExist check it.
    static Cy_XString ScriptFilePath(const Cy_XString& text);

protected:
    void RunRequest(Cy_AsyncRequest& request) override;

private:
    // The argument check of every method: 0, or the wrong count's code
    // after onerror fired with code 1 (result false first when asked).
    int32_t CheckArgs(int argc, int minArgs, int maxArgs, Cy_Variant& result, bool falseOnError);
    // Fires onerror with code now, on the script thread.
    void FireErrorNow(int32_t code);
    // Queues kind with args; a refused path queues the report of 1102.
    int32_t Queue(int32_t kind, std::initializer_list<Cy_Variant> args, const Cy_Variant& result);
    int32_t QueueError(int32_t code, const Cy_Variant& result);
    // Whether path may be used for use (int: cy_local_file::Use).
    bool Permitted(const Cy_XString& path, int use) const;

    Cy_AsyncFile m_file;
    // The texts a mobile host reports.
    Cy_XString m_filename;
    Cy_XString m_fullpath;
    Cy_XString m_path;
};
