// Uploads and downloads of local files: the upload's named items with the
// files the user picked for each, and the download's question where to
// save, after which the platform global's loader fetches the file.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/device/Cy_DeviceObject.h"
#include "lumengine/device/file/Cy_FileDialog.h"
#include "lumv8base/text/Cy_XString.h"

#include <vector>

namespace lumrt {

class Cy_PlatformGlobal;

class Cy_FileUploadItem : public Cy_Object {
public:
    Cy_FileUploadItem() = default;
    explicit Cy_FileUploadItem(const Cy_XString& name) : m_name(name) {}
    Cy_XString GetName() const override { return m_name; }

    std::vector<Cy_ObjectPtrT<Cy_VirtualFile>> m_files;
    Cy_XString m_name;
};

class LUMRT_API Cy_FileUpload : public Cy_DeviceObject {
public:
    Cy_FileUpload() = default;
    explicit Cy_FileUpload(const Cy_XString& name) { SetName(name); }
    Cy_XString GetName() const override { return m_name; }
    void SetName(const Cy_XString& name) override { m_name = name; }

    void SetAccessHost(Cy_DeviceAccessHost* host) { m_host = host; }
    // Lets the user pick the item's files (several with multiple set); 0
    // when files were chosen, -1 with the item unchanged otherwise. Runs
    // the dialog on the calling thread.
    int FindClick(Cy_FileUploadItem& item, int multiple);

    HWND m_owner = nullptr;
    std::vector<Cy_ObjectPtrT<Cy_FileUploadItem>> m_items;

private:
    Cy_XString m_name;
    Cy_DeviceAccessHost* m_host = nullptr;
};

class LUMRT_API Cy_FileDownload : public Cy_DeviceObject {
public:
    void SetAccessHost(Cy_DeviceAccessHost* host) { m_host = host; }
    // Asks where to save fileName and hands url to the loader with the
    // chosen path; the loader's request, or null (no platform global, a
    // cancel, or the loader refused). On the script thread, inside a
    // handle scope.
    void* Download(Cy_PlatformGlobal* global, const Cy_XString& url, const Cy_XString& fileName);

    HWND m_owner = nullptr;

private:
    Cy_DeviceAccessHost* m_host = nullptr;
};

}  // namespace lumrt
