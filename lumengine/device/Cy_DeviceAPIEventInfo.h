// The result records of device commands: one per executed command, built
// on whichever thread ran it and handed to the platform window, whose
// message procedure turns it into a call of the script's callback.
//
// Records are counted objects and ride in the message as counted
// parameters, so a result still in flight when its window goes is freed
// with the message instead of being lost, and the object the command
// worked on stays alive until its callback ran.
#pragma once

#include "lumengine/device/Cy_DeviceObject.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>
#include <vector>

namespace lumrt {

class Cy_DeveiceAPIEventInfo : public Cy_Object {
public:
    enum ObjectKind : int32_t { kConnection = 1, kStatement = 2, kFileDialog = 3, kVirtualFile = 4 };
    enum Outcome : int32_t { kSuccess = 1, kError = 2 };

    Cy_DeveiceAPIEventInfo(Cy_DeviceObject* target, int32_t kind, int32_t outcome)
        : m_targetObject(target), m_objectKind(kind), m_outcome(outcome)
    {
    }

    Cy_ObjectPtrT<Cy_DeviceObject> m_targetObject;
    int32_t m_objectKind;
    int32_t m_outcome;
};

class Cy_LiteDBEventInfo : public Cy_DeveiceAPIEventInfo {
public:
    Cy_LiteDBEventInfo(Cy_DeviceObject* target, int32_t kind) : Cy_DeveiceAPIEventInfo(target, kind, kSuccess) {}
    int32_t reason = 0;
    Cy_XString data;
};

class Cy_LiteDBErrorEventInfo : public Cy_DeveiceAPIEventInfo {
public:
    Cy_LiteDBErrorEventInfo(Cy_DeviceObject* target, int32_t kind) : Cy_DeveiceAPIEventInfo(target, kind, kError) {}
    int32_t errorcode = 0;
    Cy_XString errormsg;
    int32_t dberrorcode = 0;
    Cy_XString dberrormsg;
};

class Cy_VirtualFileEventInfo : public Cy_DeveiceAPIEventInfo {
public:
    explicit Cy_VirtualFileEventInfo(Cy_DeviceObject* target) : Cy_DeveiceAPIEventInfo(target, kVirtualFile, kSuccess) {}
    int32_t reason = 0;
    Cy_XString textdata;
    // Base64 text in UTF-8.
    Cy_Buffer base64data;
    Cy_XString fileattrlist;
    int32_t filesize = 0;
    int32_t result = 0;
};

class Cy_VirtualFileErrorEventInfo : public Cy_DeveiceAPIEventInfo {
public:
    explicit Cy_VirtualFileErrorEventInfo(Cy_DeviceObject* target)
        : Cy_DeveiceAPIEventInfo(target, kVirtualFile, kError)
    {
    }
    int32_t errorcode = 0;
    Cy_XString errormsg;
};

class Cy_FileDialogEventInfo : public Cy_DeveiceAPIEventInfo {
public:
    explicit Cy_FileDialogEventInfo(Cy_DeviceObject* target) : Cy_DeveiceAPIEventInfo(target, kFileDialog, kSuccess) {}

    // One chosen file: the counted file object and the three texts the
    // script sees of it.
    struct Entry {
        Cy_ObjectPtrT<Cy_Object> file;
        Cy_XString filename;
        Cy_XString path;
        Cy_XString fullpath;
    };

    int32_t reason = 0;
    Cy_XString path;
    std::vector<Entry> files;
};

}  // namespace lumrt
