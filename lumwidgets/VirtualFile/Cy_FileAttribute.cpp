// Cy_FileAttribute and its array: filling a record from the file system
// and the record's script surface.
#include "lumwidgets/VirtualFile/Cy_FileAttribute.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

// Turns one directory entry into a record that scripts read through a table of properties and
// methods. GetStat joins folder and name, asks the kernel once and keeps flags, whole seconds and
// kilobytes in the fields; Set takes them over from another record. The script accessors never go
// back to the disk, so a later change to the file does not show until GetStat runs again. The two
// tables at the end tie the script names to the accessors, and the member maps are built from
// them.
CY_IMPLEMENT_TYPE(Cy_FileAttribute, Cy_Object, "FileAttribute")
CY_IMPLEMENT_TYPE(Cy_FileAttributeArrayObject, Cy_ObjectArrayObject, "FileAttributeArray")

const char* Cy_FileAttribute::GetTypeName() const
{
    return _TypeName();
}

const char* Cy_FileAttributeArrayObject::GetTypeName() const
{
    return _TypeName();
}

int Cy_FileAttribute::ConvToString(Cy_XString& out) const
{
    out = m_fileName;
    return 0;
}

double Cy_FileAttribute::KilobytesOf(uint64_t bytes)
{
    // A remainder adds one kilobyte: 1025 bytes give 1 + 1 = 2, 1024 give 1 and 0 gives 0. Adding
    // 1023 before the division could overflow near the top of uint64_t; this form cannot.
    return double(bytes / 1024 + (bytes % 1024 ? 1 : 0));
}

int Cy_FileAttribute::GetStat(const Cy_XString& folder, const Cy_XString& name)
{
    m_fileName = name;
    // The folder is an engine path; the name is an entry as the directory
    // holds it, so it is joined as it stands: a backslash in a file name is
    // part of the name, not a separator.
    const Cy_XString systemFolder = Cy_File::ToSystemPath(folder.GetString() ? folder.GetString() : "");
    // std::string must not be built from a null pointer, so a missing text ends here, with the new
    // name already stored.
    if (!systemFolder.GetString() || !name.GetString())
        return 0;
    std::string path(systemFolder.GetString(), size_t(systemFolder.GetLength()));
    // "/data" and "/data/" both lead to "/data/a.txt".
    if (path.empty() || path.back() != '/')
        path += '/';
    path.append(name.GetString(), size_t(name.GetLength()));

    // The size is the 64-bit count, so entries of 2 GB and more are sized
    // as the others are. Linux keeps a birth time only on some file
    // systems; where there is none the status-change time stands in.
    struct statx status {};
    // Without AT_SYMLINK_NOFOLLOW a symbolic link is followed: the record describes its target,
    // and a dangling link returns 0.
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &status) != 0)
        return 0;
    if (S_ISDIR(status.stx_mode))
        m_flags = kDirectory;
    else if (S_ISREG(status.stx_mode))
        m_flags = kNormal;
    // Only the owner's write bit counts, not whether this process may write: a directory of mode
    // 0555 ends as 16 + 1 = 17.
    if (!(status.stx_mode & S_IWUSR))
        m_flags += kReadOnly;
    m_accessTime = status.stx_atime.tv_sec;
    m_modifyTime = status.stx_mtime.tv_sec;
    // The kernel reports in stx_mask which fields it filled; a requested birth time may still be
    // absent.
    m_createTime = (status.stx_mask & STATX_BTIME) ? status.stx_btime.tv_sec : status.stx_ctime.tv_sec;
    m_size = KilobytesOf(status.stx_size);
    // A reused record may hold texts copied by Set from another entry.
    m_userId.Release();
    m_groupId.Release();
    return 1;
}

// A field added to the record must be added here too, or the target keeps its old value.
void Cy_FileAttribute::Set(const Cy_FileAttribute& other)
{
    m_fileName = other.m_fileName;
    m_flags = other.m_flags;
    m_accessTime = other.m_accessTime;
    m_modifyTime = other.m_modifyTime;
    m_createTime = other.m_createTime;
    m_size = other.m_size;
    m_userId = other.m_userId;
    m_groupId = other.m_groupId;
}

namespace {

int32_t DateTimeOf(int64_t seconds, Cy_Variant& out)
{
    // Seconds become milliseconds: 90 gives 90000.0. The conversion to double comes first, so the
    // product cannot overflow an integer.
    out.SetDateTime(double(seconds) * 1000.0);
    return 0;
}

}  // namespace

int32_t Cy_FileAttribute::get_filename(Cy_Variant& out) const
{
    out.Set(m_fileName);
    return 0;
}

int32_t Cy_FileAttribute::get_accesstime(Cy_Variant& out) const
{
    return DateTimeOf(m_accessTime, out);
}

int32_t Cy_FileAttribute::get_modifytime(Cy_Variant& out) const
{
    return DateTimeOf(m_modifyTime, out);
}

int32_t Cy_FileAttribute::get_createtime(Cy_Variant& out) const
{
    return DateTimeOf(m_createTime, out);
}

int32_t Cy_FileAttribute::get_size(Cy_Variant& out) const
{
    out.Set(m_size);
    return 0;
}

int32_t Cy_FileAttribute::get_userid(Cy_Variant& out) const
{
    out.Set(m_userId);
    return 0;
}

int32_t Cy_FileAttribute::get_groupid(Cy_Variant& out) const
{
    out.Set(m_groupId);
    return 0;
}

int32_t Cy_FileAttribute::method_isDirectory(const Cy_Variant*, int, Cy_Variant& result)
{
    // The flags combine several bits, so one is masked out: 17 is both a directory and read-only.
    result.SetBoolean((m_flags & kDirectory) != 0);
    return 0;
}

int32_t Cy_FileAttribute::method_isReadOnly(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetBoolean((m_flags & kReadOnly) != 0);
    return 0;
}

int32_t Cy_FileAttribute::method_isHidden(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetBoolean((m_flags & kHidden) != 0);
    return 0;
}

int32_t Cy_FileAttribute::method_isLink(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetBoolean(0);
    return 0;
}

namespace {

// A read-only row of the record: group 8, the name as its description.
template <auto Getter>
constexpr _MAP_OBJPROP_INFO AttributeRow(const char* name, int32_t typeCode, int32_t level)
{
    return CyDescribed(CyPropRow<Getter>(name, 0, 0, name, "", 8), {.level = level, .typeCode = typeCode});
}

}  // namespace

// The array sizes are fixed here and must follow the rows below: one row too many does not
// compile, one too few leaves a value-initialised row at the end.
template <>
struct Cy_ScriptTable<Cy_FileAttribute> {
    static const _MAP_OBJPROP_INFO properties[7];
    static const _MAP_OBJMETHOD_INFO methods[4];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_FileAttribute>::properties[7] = {
    AttributeRow<&Cy_FileAttribute::get_filename>("filename", 1, 0x10),
    AttributeRow<&Cy_FileAttribute::get_accesstime>("accesstime", 5, 0x20),
    AttributeRow<&Cy_FileAttribute::get_modifytime>("modifytime", 5, 0x10),
    AttributeRow<&Cy_FileAttribute::get_createtime>("createtime", 5, 0x20),
    AttributeRow<&Cy_FileAttribute::get_size>("size", 0, 0x10),
    AttributeRow<&Cy_FileAttribute::get_userid>("userid", 1, 0x20),
    AttributeRow<&Cy_FileAttribute::get_groupid>("groupid", 1, 0x20),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_FileAttribute>::methods[4] = {
    CyMethodRow<&Cy_FileAttribute::method_isDirectory>("isDirectory", "isDirectory()", 1001, 2, 16, 0x0),
    CyMethodRow<&Cy_FileAttribute::method_isReadOnly>("isReadOnly", "isReadOnly()", 1002, 0, 16, 0x0),
    CyMethodRow<&Cy_FileAttribute::method_isHidden>("isHidden", "isHidden()", 1003, 0, 0, 0x0),
    CyMethodRow<&Cy_FileAttribute::method_isLink>("isLink", "isLink()", 1005, 2, 0, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_FileAttribute, Cy_Object, Cy_ScriptTable<Cy_FileAttribute>::properties,
                         Cy_ScriptTable<Cy_FileAttribute>::methods)
