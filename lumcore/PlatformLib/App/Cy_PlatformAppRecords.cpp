// The records of running applications and the stored HTTP credentials in
// the per-user profile file.
//
// Every change is a read-modify-write under the profile lock with an atomic
// replacement, so another engine's change between the read and the write
// is never lost and a crash never leaves half a file. A profile that does
// not parse is never overwritten: the credential operations give up, and a
// new running record moves it aside first.
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/Cache/Cy_CacheCipher.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "PlatformLib/App/Cy_ProfileFile_p.h"

#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Cy_ProfileFile::Attr;
using Cy_ProfileFile::FindChild;
using Cy_ProfileFile::FindRecord;

// Each of the operations below takes its path from here, so the lock, the read and the replacement
// all name the same file.
std::string ProfilePath()
{
    return Cy_ProfileFile::SystemPathOf(Cy_ParsedCmd::GetSettingXMLPath());
}

// Takes the path of the file and tests the folder around it. Something in that place that is not a
// folder counts as missing.
bool FolderExists(const std::string& file)
{
    struct stat info {};
    return stat(Cy_ProfileFile::FolderOf(file).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The file read and parsed: 1 parsed, 0 missing, -1 unreadable or damaged.
int ReadProfile(const std::string& path, Cy_XmlDoc& document)
{
    std::string bytes;
    const int read = Cy_ProfileFile::Read(path, bytes);
    if (read != 1)
        return read;
    // An empty file counts as damaged (-1), not as missing (0). MarkRunningInfo therefore moves it
    // aside, and WriteAuthInfo refuses to touch it.
    return !bytes.empty() && Cy_ProfileFile::Parse(bytes, document) ? 1 : -1;
}

// Answers 0 on success, as MarkRunningInfo relies on. The size is checked before Replace, so a
// document that has grown beyond kMaxBytes leaves the old file as it was; exactly kMaxBytes still
// passes.
int32_t WriteProfile(const std::string& path, const Cy_XmlDoc& document)
{
    Cy_XString text;
    if (!document.SaveXML(text, Cy_XString("utf-8"), 1))
        return -1;
    const std::string bytes = Cy_ProfileFile::Encode(text);
    return bytes.size() <= Cy_ProfileFile::kMaxBytes ? Cy_ProfileFile::Replace(path, bytes) : -1;
}

// The names one kind of credential is stored under: the section element, its entry elements and
// the attribute that carries the sealed value as hex.
struct Section {
    const char* section;
    const char* entry;
    const char* value;
};

// Any non-zero proxy selects the proxy names. The section name is also part of what a value is
// sealed with, so renaming one here makes the values already stored under it impossible to open.
Section SectionOf(int32_t proxy)
{
    return proxy ? Section{"hpinfos", "hpinfo", "hpval"} : Section{"hainfos", "hainfo", "haval"};
}

// The first entry whose key matches without regard to case wins. The caller's spelling may
// therefore differ from the stored one, which is why Binding reads the key back from the entry.
_xmlNode* FindEntry(const Cy_XmlNode& section, const Section& names, const Cy_XString& keyText)
{
    for (Cy_XmlNode child(section.GetFirstChild()); !child.IsNull(); child.MoveToNext()) {
        if (Cy_ProfileFile::EqualNoCase(child.GetName(), names.entry) &&
            Attr(child, "key").CompareNoCase(keyText.GetString()) == 0)
            return child.GetNode();
    }
    return nullptr;
}

// What a sealed credential is bound to: its section and the key text its
// entry stores, so that a value copied into another entry or section does
// not open.
Cy_XString Binding(const Section& names, const Cy_XmlNode& entry)
{
    // For an entry stored with the key "Server" in hainfos this gives "hainfos", a line feed and
    // "Server", even when the caller asked for "SERVER". Sealing and opening must build the same
    // text, so a change of format here invalidates what is stored.
    Cy_XString binding(names.section);
    binding += "\n";
    binding += Attr(entry, "key");
    return binding;
}

// The credential key is a file of its own beside the user's cache key. False means that there is
// no place for it or that it could not be loaded or created; callers then neither seal nor open
// anything.
bool CredentialKey(Cy_CacheCipher::Key& key)
{
    const std::string cacheKey = Cy_CacheCipher::UserKeyPath();
    if (cacheKey.empty())
        return false;
    const std::string path = Cy_ProfileFile::FolderOf(cacheKey) + "/credential.key";
    return Cy_CacheCipher::LoadOrCreateKey(path, key) == 0;
}

}  // namespace

// Answers 1 when the record was written and 0 on any failure, the reverse of WriteAuthInfo, where
// 0 is success.
int32_t Cy_PlatformApp::MarkRunningInfo(const Cy_XString& key, const Cy_XString& jadl, int32_t status)
{
    const std::string path = ProfilePath();
    if (!FolderExists(path))
        return 0;
    Cy_ProfileFile::Lock lock(path);
    Cy_XmlDoc document;
    const int read = ReadProfile(path, document);
    if (read != 1) {
        // Only a damaged file is moved aside; with a missing one there is nothing to keep. Both
        // cases go on with a new document.
        if (read < 0)
            Cy_ProfileFile::KeepAside(path);
        if (!document.CreateLibXml2())
            return 0;
        Cy_XmlNode(document.GetRootNode()).SetName(Cy_XString(Cy_ProfileFile::kRootName));
    }
    Cy_XmlNode root(document.GetRootNode());
    if (root.IsNull())
        return 0;
    Cy_XmlNode record(FindRecord(root, key, jadl));
    // The id and jadl attributes are written only when the record is made, as they are what it is
    // found by. Null strings are stored as empty ones. An existing record just gets a new pid and
    // status.
    if (record.IsNull()) {
        record.SetNode(root.AppendChild("key"));
        if (record.IsNull())
            return 0;
        record.AddAttrStr("id", key.GetString() ? key.GetString() : "");
        record.AddAttrStr("jadl", jadl.GetString() ? jadl.GetString() : "");
    }
    // Removing the attribute first leaves a single pid on the record, whatever AddAttrStr does
    // with a name that is already there. The status below is handled the same way.
    record.RemoveAttribute("pid");
    record.AddAttrStr("pid", std::to_string(getpid()).c_str());
    record.RemoveAttribute("status");
    record.AddAttrStr("status", std::to_string(status).c_str());
    return WriteProfile(path, document) == 0 ? 1 : 0;
}

// Answers the stored status, or -1 when the profile cannot be read or has no such record; pid is
// then left unchanged. The process id is the recorded one: nothing here checks that the process
// still runs.
int32_t Cy_PlatformApp::GetRunningInfo(const Cy_XString& key, const Cy_XString& jadl, int32_t* pid)
{
    const std::string path = ProfilePath();
    Cy_XmlDoc document;
    {
        // The lock covers just the reading. What follows works on the parsed copy, so other
        // engines need not wait for it.
        Cy_ProfileFile::Lock lock(path);
        if (ReadProfile(path, document) != 1)
            return -1;
    }
    const Cy_XmlNode record(FindRecord(Cy_XmlNode(document.GetRootNode()), key, jadl));
    if (record.IsNull())
        return -1;
    if (pid)
        *pid = Attr(record, "pid").ToInt32();
    return Attr(record, "status").ToInt32();
}

int32_t Cy_PlatformApp::WriteAuthInfo(const Cy_XString& keyText, int32_t proxy, const Cy_XString& user,
                                      const Cy_XString& password)
{
    Cy_CacheCipher::Key secret{};
    // The key is fetched before the profile is locked or read, so without a key nothing is
    // changed.
    if (!CredentialKey(secret))
        return -1;
    const std::string path = ProfilePath();
    Cy_ProfileFile::Lock lock(path);
    Cy_XmlDoc document;
    const int read = ReadProfile(path, document);
    if (read < 0)
        return -1;
    if (read == 0 && !document.CreateLibXml2())
        return -1;
    Cy_XmlNode root(document.GetRootNode());
    if (root.IsNull())
        return -1;
    root.SetName(Cy_XString(Cy_ProfileFile::kRootName));

    const Section names = SectionOf(proxy);
    Cy_XmlNode section(FindChild(root, names.section));
    if (section.IsNull())
        section.SetNode(root.AppendChild(names.section));
    if (section.IsNull())
        return -1;
    Cy_XmlNode entry(FindEntry(section, names, keyText));
    // The entry and its key attribute must exist before the value is sealed, because Binding reads
    // the key from the entry.
    if (entry.IsNull()) {
        entry.SetNode(section.AppendChild(names.entry));
        if (entry.IsNull())
            return -1;
        entry.AddAttrStr("key", keyText.GetString() ? keyText.GetString() : "");
    }

    // The pair is stored as "user:password" in UTF-8 (code page 65001), the form ReadAuthInfo
    // splits again.
    Cy_XString pair(user);
    pair += ":";
    pair += password;
    const Cy_AString plain = pair.ConvertCodePageTo(65001);
    Cy_Buffer sealed;
    // A failed seal returns before WriteProfile, so a section or entry added above exists only in
    // memory and the file stays unchanged.
    if (Cy_CacheCipher::Seal(secret, Binding(names, entry), reinterpret_cast<const uint8_t*>(plain.GetString()),
                             plain.GetLength(), sealed) != 0)
        return -1;
    entry.RemoveAttribute(names.value);
    entry.AddAttrStr(names.value, sealed.EncodeHexString().GetString());
    return WriteProfile(path, document);
}

// Answers -1 when no entry is found and 0 once there is one, even if its value is empty or does
// not open. In those cases user and password keep what the caller put in them, so 0 alone does not
// mean that they were set.
int32_t Cy_PlatformApp::ReadAuthInfo(const Cy_XString& keyText, int32_t proxy, Cy_XString& user, Cy_XString& password)
{
    const std::string path = ProfilePath();
    Cy_XmlDoc document;
    {
        Cy_ProfileFile::Lock lock(path);
        if (ReadProfile(path, document) != 1)
            return -1;
    }
    const Cy_XmlNode root(document.GetRootNode());
    if (root.IsNull() || !root.GetFirstChild())
        return -1;
    const Section names = SectionOf(proxy);
    const Cy_XmlNode section(FindChild(root, names.section));
    if (section.IsNull())
        return -1;
    const Cy_XmlNode entry(FindEntry(section, names, keyText));
    if (entry.IsNull())
        return -1;
    const Cy_XString hex = Attr(entry, names.value);
    if (hex.IsEmpty())
        return 0;

    Cy_Buffer sealed;
    Cy_CacheCipher::Key secret{};
    // The length test must come before the subtraction below, which would otherwise give a
    // negative size. The key is asked for last, so a malformed value does not cause a key file to
    // be created.
    if (!sealed.DecodeHexString(hex.GetString(), hex.GetLength()) || sealed.GetLength() < Cy_CacheCipher::kOverhead ||
        !CredentialKey(secret))
        return 0;
    Cy_Buffer plain;
    if (Cy_CacheCipher::Open(secret, Binding(names, entry), sealed.GetData(), sealed.GetLength(),
                             sealed.GetLength() - Cy_CacheCipher::kOverhead, plain) != 0)
        return 0;
    Cy_XString text;
    text.ConvertCodePageFrom(reinterpret_cast<const char*>(plain.GetData()), plain.GetLength(), 65001);
    // The first colon divides the pair, so a password may contain colons: "ann:a:b" has its colon
    // at 3, giving the user "ann" and, from position 4, the password "a:b".
    const int colon = text.Find(":");
    if (colon < 0)
        return 0;
    user = text.Left(colon);
    password = text.Mid(colon + 1);
    return 0;
}

// Answers 1 on every path, whether the entry was removed, was not there or the profile could not
// be read or written.
int32_t Cy_PlatformApp::RemoveAuthInfo(const Cy_XString& keyText, int32_t proxy)
{
    const std::string path = ProfilePath();
    Cy_ProfileFile::Lock lock(path);
    Cy_XmlDoc document;
    if (ReadProfile(path, document) != 1)
        return 1;
    Cy_XmlNode root(document.GetRootNode());
    if (root.IsNull())
        return 1;
    const Section names = SectionOf(proxy);
    Cy_XmlNode section(FindChild(root, names.section));
    if (section.IsNull())
        return 1;
    _xmlNode* entry = FindEntry(section, names, keyText);
    if (!entry)
        return 1;
    root.SetName(Cy_XString(Cy_ProfileFile::kRootName));
    section.RemoveChild(entry);
    (void)WriteProfile(path, document);
    return 1;
}
