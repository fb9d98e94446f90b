// The registry's files: root folders from the XDG variables, key names
// turned into folder names, and the key file written whole and renamed.
#include "registry/RegistryStore_p.h"

#include "platform/error/LastError.h"
#include "platform/registry/Registry.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat::registry {

namespace {

// The leading slash lets the name be appended straight to a key's folder path.
constexpr char kKeyFile[] = "/.values";
constexpr char kMagic[4] = {'L', 'R', 'E', 'G'};
constexpr uint32_t kVersion = 1;

// HKEY_PERFORMANCE_DATA (0x80000004) has no row, so FindRoot gives null for it as for any unlisted
// handle. The last field decides whether RootFolders uses the user's folder or the list of system
// folders.
constexpr Root kRoots[] = {
    {0x80000000u, "ClassesRoot", true},  {0x80000001u, "CurrentUser", true},
    {0x80000002u, "LocalMachine", false}, {0x80000003u, "Users", false},
    {0x80000005u, "CurrentConfig", false},
};

// Only A to Z change; an accented capital keeps its case, so two names differing only there are
// different keys. FolderName and SameName must fold alike, or a name could match in one and miss
// in the other.
char16_t FoldAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
}

// UTF-16 to UTF-8, a lone surrogate kept as its own 3-byte sequence so that
// two different names never share a folder.
void AppendUtf8(std::string& out, std::u16string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            // Each half carries 10 bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600,
            // written below as F0 9F 98 80. The extra ++i skips the second half.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
}

// The folder name of one key name: ASCII case folded, UTF-8, with "%XX" for
// the bytes a folder name cannot or should not hold ("/", control bytes),
// for "%" itself and for a leading "." (so no key folder ever starts with
// ".", and the key file and its temporary files never meet a key's name).
bool FolderName(std::u16string_view name, std::string& out)
{
    std::u16string folded(name);
    for (char16_t& c : folded)
        c = FoldAscii(c);
    std::string utf8;
    AppendUtf8(utf8, folded);
    static const char hex[] = "0123456789ABCDEF";
    out.clear();
    for (size_t i = 0; i < utf8.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(utf8[i]);
        // Escaping "%" itself keeps the mapping one-to-one: "a/b" becomes "a%2Fb", while a key
        // really named "a%2Fb" becomes "a%252fb". ".net" becomes "%2Enet"; later dots stay as they
        // are.
        if (b < 0x20 || b == 0x7F || b == '/' || b == '%' || (i == 0 && b == '.')) {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            out += char(b);
        }
    }
    // The limit is in bytes after UTF-8 and escaping, so a name well under 255 characters can
    // still fail here: 100 characters of three bytes each make 300.
    return !out.empty() && out.size() <= 255;
}

// Gives an empty string for a variable that is unset, empty or relative, so callers test just for
// empty.
std::string EnvFolder(const char* name)
{
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? std::string(value) : std::string();
}

// Reads errno as it stands, so call it before any other system call can overwrite the failure
// being reported.
uint32_t FromErrno()
{
    return ErrorFromErrno(errno);
}

bool FolderIsThere(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p with mode 0700 for what it makes. A folder that is there costs
// one stat; for a missing one the nearest folder that is there is found
// from the path's end upwards, so writing a key under a root that exists
// never tries every folder down from "/" again.
bool MakeFolders(const std::string& path)
{
    if (FolderIsThere(path))
        return true;
    // The lengths of the path's prefixes still to make, the longest first.
    std::vector<size_t> toMake;
    size_t end = path.size();
    while (true) {
        // Works from the longest prefix up. For "/h/a/b/c" with only "/h" present, lengths 8 and 6
        // fail with ENOENT and are queued, then "/h/a" is made and the loop ends.
        const std::string part = path.substr(0, end);
        if (::mkdir(part.c_str(), 0700) == 0)
            break;
        if (errno == EEXIST) {
            if (!FolderIsThere(part)) {
                errno = ENOTDIR;
                return false;
            }
            break;
        }
        if (errno != ENOENT)
            return false;
        toMake.push_back(end);
        const size_t slash = path.rfind('/', end - 1);
        if (slash == std::string::npos || slash == 0)
            return false;
        end = slash;
    }
    // Walks the list backwards so that parents come before children: length 6, then 8 in the
    // example above. EEXIST is accepted because another process may make the same folder
    // meanwhile.
    for (size_t i = toMake.size(); i-- > 0;) {
        if (::mkdir(path.substr(0, toMake[i]).c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    // EEXIST is also what mkdir reports when a plain file has the name, so the result is checked
    // once more.
    return FolderIsThere(path);
}

bool ReadWhole(const std::string& path, std::string& out, uint32_t& error)
{
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // ENOTDIR means a parent on the path is not a folder, so the key cannot be there either;
        // both cases count as "not found", which ReadKey relies on for roots.
        error = errno == ENOENT || errno == ENOTDIR ? ERROR_FILE_NOT_FOUND : FromErrno();
        return false;
    }
    struct stat st;
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) > kMaxKeyFileBytes) {
        ::close(fd);
        error = ERROR_BADDB;
        return false;
    }
    out.resize(size_t(st.st_size));
    size_t done = 0;
    while (done < out.size()) {
        ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += size_t(n);
    }
    ::close(fd);
    // Fewer bytes than fstat promised means a read error or a file that shrank; a partial key is
    // not passed on.
    if (done != out.size()) {
        error = ERROR_BADDB;
        return false;
    }
    return true;
}

// Reads the key file's fields, every length checked against what is left.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool U32(uint32_t& out)
    {
        // pos_ does not pass the end, so this subtraction cannot wrap around. The same holds in
        // Text and Bytes.
        if (bytes_.size() - pos_ < 4)
            return false;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + pos_);
        // Low byte first, matching PutU32, so the file reads the same whatever the machine's byte
        // order.
        out = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        pos_ += 4;
        return true;
    }
    bool Text(std::u16string& out, size_t maxLength)
    {
        uint32_t length;
        // Halving the bytes left, rather than doubling length, keeps a huge stored length from
        // overflowing the comparison.
        if (!U32(length) || length > maxLength || (bytes_.size() - pos_) / 2 < length)
            return false;
        out.resize(length);
        for (uint32_t i = 0; i < length; ++i) {
            const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + pos_ + 2 * i);
            out[i] = char16_t(p[0] | p[1] << 8);
            // A zero inside a name is refused, since names are handled elsewhere as
            // zero-terminated strings and would be cut short.
            if (out[i] == 0)
                return false;
        }
        pos_ += 2 * size_t(length);
        return true;
    }
    bool Bytes(std::vector<uint8_t>& out)
    {
        uint32_t size;
        if (!U32(size) || bytes_.size() - pos_ < size)
            return false;
        out.assign(bytes_.begin() + pos_, bytes_.begin() + pos_ + size);
        pos_ += size;
        return true;
    }
    bool Magic()
    {
        if (bytes_.size() < sizeof kMagic || std::memcmp(bytes_.data(), kMagic, sizeof kMagic) != 0)
            return false;
        pos_ = sizeof kMagic;
        return true;
    }
    bool AtEnd() const { return pos_ == bytes_.size(); }

private:
    // A view, not a copy: the caller's bytes must outlive the Reader.
    std::string_view bytes_;
    size_t pos_ = 0;
};

void PutU32(std::string& out, uint32_t v)
{
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
    out += char((v >> 16) & 0xFF);
    out += char(v >> 24);
}

// The length counts 16-bit units, not bytes: "Ab" is stored as 02 00 00 00 41 00 62 00.
void PutText(std::string& out, std::u16string_view text)
{
    PutU32(out, uint32_t(text.size()));
    for (char16_t c : text) {
        out += char(c & 0xFF);
        out += char(c >> 8);
    }
}

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

}  // namespace

const Root* FindRoot(uintptr_t handle)
{
    for (const Root& root : kRoots) {
        if (root.handle == handle)
            return &root;
    }
    return nullptr;
}

// Gives the folders in order of precedence: exactly one for a writable root, one or more for a
// read-only one. Fails only when neither XDG_CONFIG_HOME nor HOME is an absolute path.
uint32_t RootFolders(const Root& root, std::vector<std::string>& out)
{
    out.clear();
    const std::string tail = std::string("/lumetra/registry/") + root.folder;
    if (root.writable) {
        std::string base = EnvFolder("XDG_CONFIG_HOME");
        if (base.empty()) {
            std::string home = EnvFolder("HOME");
            if (home.empty())
                return ERROR_PATH_NOT_FOUND;
            base = home + "/.config";
        }
        out.push_back(base + tail);
        return ERROR_SUCCESS;
    }
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    std::string_view list = dirs && dirs[0] ? dirs : "/etc/xdg";
    while (!list.empty()) {
        size_t colon = list.find(':');
        std::string_view item = list.substr(0, colon);
        // Relative and empty items are skipped: "etc::/opt/x" yields one folder, under "/opt/x".
        if (!item.empty() && item[0] == '/')
            out.push_back(std::string(item) + tail);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    // A list with no absolute folder counts as unset.
    if (out.empty())
        out.push_back("/etc/xdg" + tail);
    return ERROR_SUCCESS;
}

bool SplitKeyPath(std::u16string_view path, std::vector<std::u16string>& names)
{
    names.clear();
    if (path.empty())
        return true;
    if (path.find(u'\0') != std::u16string_view::npos || path[0] == u'\\' || path[0] == u'/')
        return false;
    // Setting bit 0x20 folds the letter's case, so "C:" and "c:" are both taken as drives.
    if (path.size() >= 2 && path[1] == u':' && ((path[0] | 0x20) >= u'a' && (path[0] | 0x20) <= u'z'))
        return false;
    // One trailing "\" is allowed, as the system allows it.
    if (path.back() == u'\\')
        path.remove_suffix(1);
    while (true) {
        size_t cut = path.find(u'\\');
        std::u16string_view name = path.substr(0, cut);
        // Two separators in a row leave an empty name and fail, as does a second trailing one. A
        // "/" inside a name passes, because FolderName escapes it. The depth is tested before
        // adding, so at most kMaxKeyDepth names come out.
        if (name.empty() || name == u"." || name == u".." || name.size() > kRegMaxKeyNameLength ||
            names.size() == kMaxKeyDepth)
            return false;
        names.emplace_back(name);
        if (cut == std::u16string_view::npos)
            return true;
        path.remove_prefix(cut + 1);
    }
}

bool SameName(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    }
    return true;
}

bool KeyFolder(const std::string& rootFolder, const std::vector<std::u16string>& path, std::string& out)
{
    out = rootFolder;
    std::string name;
    for (const std::u16string& part : path) {
        if (!FolderName(part, name))
            return false;
        out += '/';
        out += name;
    }
    return true;
}

// A folder counts as a key only once it holds a key file; a bare folder made on the way to a
// deeper one does not.
bool KeyExists(const std::string& folder)
{
    struct stat st;
    return ::stat((folder + kKeyFile).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Fields must come in the order SerializeKey writes them. On ERROR_BADDB, out may already hold
// part of the key and must not be used.
uint32_t ParseKey(std::string_view bytes, KeyData& out)
{
    out = KeyData();
    Reader reader(bytes);
    uint32_t version = 0, count = 0;
    if (!reader.Magic() || !reader.U32(version) || version != kVersion ||
        !reader.Text(out.name, kRegMaxKeyNameLength) || !reader.U32(count))
        return ERROR_BADDB;
    // Each value takes at least 12 bytes, so the count cannot ask for more
    // room than the file's size justifies.
    if (count > bytes.size() / 12)
        return ERROR_BADDB;
    out.values.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        Value value;
        if (!reader.Text(value.name, kRegMaxValueNameLength) || !reader.U32(value.type) || !reader.Bytes(value.data))
            return ERROR_BADDB;
        out.values.push_back(std::move(value));
    }
    // Leftover bytes mean the counts and lengths do not describe this file, so it is refused.
    return reader.AtEnd() ? ERROR_SUCCESS : ERROR_BADDB;
}

uint32_t SerializeKey(const KeyData& key, std::string& out)
{
    out.assign(kMagic, sizeof kMagic);
    PutU32(out, kVersion);
    PutText(out, key.name);
    PutU32(out, uint32_t(key.values.size()));
    for (const Value& value : key.values) {
        PutText(out, value.name);
        PutU32(out, value.type);
        PutU32(out, uint32_t(value.data.size()));
        out.append(value.data.begin(), value.data.end());
        // The same limit ReadWhole applies, tested after each value, so growth stops early and no
        // key is written with values that could not be read back.
        if (out.size() > kMaxKeyFileBytes)
            return ERROR_NOT_ENOUGH_MEMORY;
    }
    return ERROR_SUCCESS;
}

uint32_t ReadKey(const std::string& folder, bool allowRoot, KeyData& out)
{
    out = KeyData();
    std::string bytes;
    uint32_t error = ERROR_SUCCESS;
    if (!ReadWhole(folder + kKeyFile, bytes, error))
        return allowRoot && error == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : error;
    return ParseKey(bytes, out);
}

uint32_t WriteKey(const std::string& folder, const KeyData& key)
{
    std::string bytes;
    if (uint32_t error = SerializeKey(key, bytes))
        return error;
    if (!MakeFolders(folder))
        return FromErrno();
    // The temporary file sits in the key's own folder because rename replaces a file atomically
    // only within one file system. mkostemp fills in the X's in place.
    std::string temp = folder + "/.values.XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return FromErrno();
    // The data is synced before the rename, so that after a crash the final name does not point at
    // contents that were not yet on disk.
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // The error is saved now because close and unlink below may change errno. A later close
    // failure replaces it only if writing had succeeded.
    uint32_t error = written ? ERROR_SUCCESS : FromErrno();
    if (::close(fd) != 0 && written) {
        written = false;
        error = FromErrno();
    }
    if (written && ::rename(temp.c_str(), (folder + kKeyFile).c_str()) != 0) {
        written = false;
        error = FromErrno();
    }
    if (!written)
        ::unlink(temp.c_str());
    return written ? ERROR_SUCCESS : error;
}

uint32_t RemoveKey(const std::string& folder)
{
    // rmdir takes only an empty folder, so the key file has to go first.
    if (::unlink((folder + kKeyFile).c_str()) != 0 || ::rmdir(folder.c_str()) != 0)
        return FromErrno();
    return ERROR_SUCCESS;
}

// Returns full paths in whatever order the directory gives them; an unreadable or missing folder
// yields none. Folder names are folded and escaped, so a key's written name has to come from its
// file.
std::vector<std::string> ChildFolders(const std::string& folder)
{
    std::vector<std::string> out;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return out;
    while (const dirent* entry = ::readdir(dir)) {
        // Key folders never start with "."; that leaves out ".", "..", the
        // key file and its temporary files.
        if (entry->d_name[0] == '.')
            continue;
        std::string child = folder + '/' + entry->d_name;
        if (KeyExists(child))
            out.push_back(std::move(child));
    }
    ::closedir(dir);
    return out;
}

StoreLock::StoreLock(const std::string& rootFolder)
{
    if (!MakeFolders(rootFolder))
        return;
    // The lock is on a separate file because key files are replaced by rename, and a lock on one
    // would stay with the old file. O_CLOEXEC keeps a started program from inheriting the
    // descriptor and holding the lock.
    fd_ = ::open((rootFolder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0) {
        // flock belongs to the open descriptor, so a second StoreLock on the same root waits even
        // within this process; nesting two in one thread would block forever.
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
}

StoreLock::~StoreLock()
{
    // Closing the descriptor releases the lock. The ".lock" file stays, and its leading dot keeps
    // ChildFolders from listing it.
    if (fd_ >= 0)
        ::close(fd_);
}

}  // namespace plat::registry
