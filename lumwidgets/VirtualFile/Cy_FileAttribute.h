// Cy_FileAttribute: one entry of a folder listing as a script object (its
// name, kind, read-only state, three times and size), and
// Cy_FileAttributeArrayObject, the script array a listing is returned in.
// Neither has a script name: scripts receive them from VirtualFile's
// getFileList. The device library builds the same records for its own
// listings through the constructor and GetStat.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>

class Cy_FileAttribute : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    // Windows file-attribute bits, as the flags keep them.
    enum : int32_t { kReadOnly = 1, kHidden = 2, kDirectory = 16, kNormal = 128 };

    Cy_FileAttribute() = default;
    const char* GetTypeName() const override;
    // The text form of the record is its file name.
    int ConvToString(Cy_XString& out) const override;

    // Fills the record for the entry `name` of `folder` (engine paths): 1,
    // or 0 when the entry cannot be examined (only the name then changed).
    int GetStat(const Cy_XString& folder, const Cy_XString& name);
    // Copies every field of other, sharing its texts.
    void Set(const Cy_FileAttribute& other);

    const Cy_XString& GetFileName() const { return m_fileName; }
    int32_t GetFlags() const { return m_flags; }
    int64_t GetAccessTime() const { return m_accessTime; }
    int64_t GetModifyTime() const { return m_modifyTime; }
    int64_t GetCreateTime() const { return m_createTime; }
    double GetSizeKb() const { return m_size; }
    void SetFlags(int32_t flags) { m_flags = flags; }
    void SetAccessTime(int64_t seconds) { m_accessTime = seconds; }

    // The size in kilobytes of 1024 bytes, rounded up.
    static double KilobytesOf(uint64_t bytes);

    // Script accessors.
    int32_t get_filename(Cy_Variant& out) const;
    int32_t get_accesstime(Cy_Variant& out) const;
    int32_t get_modifytime(Cy_Variant& out) const;
    int32_t get_createtime(Cy_Variant& out) const;
    int32_t get_size(Cy_Variant& out) const;
    int32_t get_userid(Cy_Variant& out) const;
    int32_t get_groupid(Cy_Variant& out) const;
    int32_t method_isDirectory(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isReadOnly(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isHidden(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isLink(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    Cy_XString m_fileName;
    int32_t m_flags = kNormal;
    int64_t m_accessTime = 0;
    int64_t m_modifyTime = 0;
    int64_t m_createTime = 0;
    double m_size = 0.0;
    // Owner and group names; this platform leaves them empty.
    Cy_XString m_userId;
    Cy_XString m_groupId;
};

// The array of a listing; its elements are Cy_FileAttribute records, and
// its members are those of the object array.
class Cy_FileAttributeArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    // The element class's type code.
    static uintptr_t GetElementTypeCode() { return Cy_FileAttribute::_TypeCode(); }
    // Appends a record (the array takes a reference); false when memory ran out.
    bool Append(Cy_FileAttribute* record) { return Add(Cy_ObjectPtr(record)) >= 0; }
    Cy_FileAttribute* GetRecordAt(int index) const { return static_cast<Cy_FileAttribute*>(GetObjectAt(index)); }
};
