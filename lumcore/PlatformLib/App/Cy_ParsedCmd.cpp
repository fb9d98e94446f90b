// The command line, the profile and the defaults of a runtime start (see
// Cy_ParsedCmd.h for the order in which they fill the settings).
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumbase/io/Cy_Path.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "PlatformLib/App/Cy_AppFolders_p.h"
#include "PlatformLib/App/Cy_ProfileFile_p.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

using Cy_ProfileFile::Attr;
using Cy_ProfileFile::EqualNoCase;
using Cy_ProfileFile::FindKeyElement;
using Cy_ProfileFile::FolderOf;
using Cy_ProfileFile::kRootName;
using Cy_ProfileFile::SystemPathOf;
using ProfileLock = Cy_ProfileFile::Lock;

int32_t Saturate(int64_t value)
{
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return int32_t(value);
}

int32_t SecondsToMilliseconds(const Cy_XString& seconds)
{
    return Saturate(int64_t(seconds.ToInt32()) * 1000);
}

}  // namespace

Cy_ParsedCmd::Cy_ParsedCmd() = default;
Cy_ParsedCmd::~Cy_ParsedCmd() = default;

int32_t Cy_ParsedCmd::IsMobileDevice()
{
    return Cy_SystemUtil::IsMobileDevice();
}

void Cy_ParsedCmd::SetMobileDevice(int32_t flag)
{
    Cy_SystemUtil::SetMobileDevice(flag);
}

Cy_XString Cy_ParsedCmd::GetSettingXMLPath()
{
    Cy_XString path = Cy_SystemUtil::GetAppFolderPath();
    path += "lumetra\\lumetra\\14\\lumetra.xml";
    return path;
}

int32_t Cy_ParsedCmd::NextToken(const Cy_XString& source, Cy_XString& token)
{
    if (!source.IsEmpty()) {
        m_line = source;
        m_splitPosition = 0;
    }
    std::string collected;
    const char* text = m_line.GetString();
    const int length = m_line.GetLength();
    bool quoted = false;
    while (m_splitPosition < length) {
        const char c = text[m_splitPosition++];
        if (c == '"' || c == '\'') {
            quoted = !quoted;
        } else if (c == ' ' && !quoted) {
            token = Cy_XString(collected.c_str(), int(collected.size()));
            return 1;
        } else {
            collected += c;
        }
    }
    token = Cy_XString(collected.c_str(), int(collected.size()));
    return collected.empty() ? 0 : 1;
}

void Cy_ParsedCmd::ApplyOption(const Cy_XString& option, const Cy_XString& value)
{
    const auto is = [&option](const char* name) { return option.CompareNoCase(name) == 0; };
    if (is("-K"))
        m_key = value;
    else if (is("-X"))
        m_jadl = value;
    else if (is("-C"))
        m_componentPath = value;
    else if (is("-thr"))
        m_commThreadCount = std::min(value.ToInt32(), int32_t(5));
    else if (is("-SP"))
        m_splashImage = value;
    else if (is("-Lf"))
        m_left = value.ToInt32();
    else if (is("-Tp"))
        m_top = value.ToInt32();
    else if (is("-Wd"))
        m_width = value.ToInt32();
    else if (is("-Ht"))
        m_height = value.ToInt32();
    else if (is("-D"))
        m_dValue = value;
    else if (is("-E"))
        m_errFile = value;
    else if (is("-Q"))
        m_logviewerHandle = value.ToInt32();
    else if (is("-VQ"))
        m_quickViewMode = value.ToBoolean();
    else if (is("-gf"))
        m_globalValue = value;
    else if (is("-LG"))
        m_loadingImage = value;
    else if (is("-TW"))
        m_commThreadWaitTime = SecondsToMilliseconds(value);
    else if (is("-OO"))
        m_onlyOne = value.ToBoolean();
    else if (is("-V"))
        m_vValue = value;
    else if (is("-SIE"))
        m_showInitError = value.ToBoolean();
    else if (is("-MM"))
        SetMobileDevice(value.ToBoolean());
    else if (is("-CT"))
        m_ctValue = value.ToInt32();
    else if (is("-WN"))
        m_useWinInet = value.ToBoolean();
    else if (is("-SO"))
        m_soValue = value;
    else if (is("-SCR"))
        m_scrValue = value;
    else if (is("-SM"))
        m_splashMessage = value;
}

int32_t Cy_ParsedCmd::ParseCommandLineWithOption(const Cy_XString& commandLine)
{
    if (commandLine.IsEmpty())
        return 1;

    std::vector<Cy_XString> tokens;
    Cy_XString token;
    for (int32_t more = NextToken(commandLine, token); more; more = NextToken(Cy_XString(), token)) {
        token.Trim();
        if (!token.IsEmpty())
            tokens.push_back(token);
    }

    size_t first = 0;
    if (!tokens.empty()) {
        Cy_XString program = tokens[0];
        if (program.Findi(".exe") >= 0)
            first = 1;
    }
    for (size_t i = first; i + 1 < tokens.size(); i += 2)
        ApplyOption(tokens[i], tokens[i + 1]);
    m_optionCount = int32_t(tokens.size() / 2);

    const int scheme = m_jadl.Find("://");
    if (scheme >= 0) {
        Cy_XString rest = m_jadl.Mid(scheme + 3);
        rest.Replace("//", "/");
        rest.Replace("\\", "/");
        rest.Replace("//", "/");
        Cy_XString url = m_jadl.Left(scheme);
        url += "://";
        url += rest;
        m_jadl = url;
    }

    (void)LoadSettingXML();  // a missing or unreadable profile leaves the defaults
    SetDefaultSetting();
    Cy_AppFolders::SetEnvironmentPath(m_componentPath);

    m_runtimeFlag = m_logviewerHandle != 0 ? 1 : -1;
    return 1;
}

void Cy_ParsedCmd::ApplyProfileAttributes(const Cy_XmlNode& node, bool settingsOnly)
{
    if (settingsOnly) {
        if (node.IsHaveAttr("commthreadcount") && m_commThreadCount < 1) {
            const Cy_XString value = Attr(node, "commthreadcount");
            m_commThreadCount = value.IsEmpty() ? 5 : value.ToInt32();
        }
        const Cy_XString component = Attr(node, "componentpath");
        if (!component.IsEmpty() && m_componentPath.IsEmpty())
            m_componentPath = component;
        const Cy_XString errFile = Attr(node, "errfile");
        if (!errFile.IsEmpty() && m_errFile.IsEmpty())
            m_errFile = errFile;
        return;
    }

    const int count = node.GetAttrCount();
    for (int i = 0; i < count; ++i) {
        const char* name = node.GetAttrID(i);
        const char* raw = node.GetAttrStr(i);
        if (!name || !raw || !raw[0])
            continue;
        const Cy_XString value(raw);
        const auto is = [name](const char* attribute) { return std::strcmp(name, attribute) == 0; };
        const auto fill = [&value](Cy_XString& member) {
            if (member.IsEmpty())
                member = value;
        };
        if (is("commthreadcount")) {
            if (m_commThreadCount <= 0)
                m_commThreadCount = value.ToInt32();
        } else if (is("componentpath")) {
            fill(m_componentPath);
        } else if (is("globalvalue")) {
            fill(m_globalValue);
        } else if (is("splashimage")) {
            fill(m_splashImage);
        } else if (is("loadingimage")) {
            fill(m_loadingImage);
        } else if (is("left")) {
            m_left = value.ToInt32();
        } else if (is("top")) {
            m_top = value.ToInt32();
        } else if (is("width")) {
            if (m_width > 0)
                m_width = value.ToInt32();
        } else if (is("height")) {
            if (m_height > 0)
                m_height = value.ToInt32();
        } else if (is("onlyone")) {
            if (m_onlyOne == -1)
                m_onlyOne = value.ToBoolean();
        } else if (is("errfile")) {
            fill(m_errFile);
        } else if (is("commthreadwaittime")) {
            if (m_commThreadWaitTime == -1)
                m_commThreadWaitTime = SecondsToMilliseconds(value);
        } else if (is("showiniterror")) {
            // The command line always leaves 0 or 1 here, so the profile's
            // value never applies; the writer still records it.
            if (m_showInitError == -1)
                m_showInitError = value.ToBoolean();
        } else if (is("usewininet")) {
            if (m_useWinInet == -1)
                m_useWinInet = value.ToBoolean();
        } else if (is("splashmessage")) {
            fill(m_splashMessage);
        }
    }
}

int32_t Cy_ParsedCmd::LoadSettingXML()
{
    const Cy_XString path = GetSettingXMLPath();
    const std::string system = SystemPathOf(path);
    Cy_Dir::MakeDir(FolderOf(system).c_str());
    ProfileLock lock(system);

    std::string bytes;
    const int read = Cy_ProfileFile::Read(system, bytes);
    if (read == 0) {
        Cy_XString text;
        if (WriteSettingXMLToBuffer(text) == 0)
            Cy_ProfileFile::Replace(system, Cy_ProfileFile::Encode(text));
        return -1;
    }
    if (read < 0 || bytes.empty())
        return -1;

    Cy_XmlDoc doc;
    if (!Cy_ProfileFile::Parse(bytes, doc)) {
        // Kept for its owner to look at; the next start writes a fresh one.
        Cy_ProfileFile::KeepAside(system);
        return -1;
    }

    Cy_XmlNode root(doc.GetRootNode());
    Cy_XmlNode key(FindKeyElement(root, m_key, m_jadl));
    if (!key.IsNull())
        ApplyProfileAttributes(key, false);
    Cy_XmlNode settings(root.GetFirstChild());
    if (!settings.IsNull() && EqualNoCase(settings.GetName(), "settings"))
        ApplyProfileAttributes(settings, true);

    // A record is added only under the profile's own root: under another
    // root it could never be found again, and each start would add one more.
    if (key.IsNull() && !m_key.IsEmpty() && !m_jadl.IsEmpty() && EqualNoCase(root.GetName(), kRootName)) {
        Cy_XmlNode added(root.AppendChild("key"));
        added.AddAttrStr("id", m_key.GetString());
        added.AddAttrStr("jadl", m_jadl.GetString());
        Cy_XString text;
        if (!doc.SaveXML(text, Cy_XString(), 1) || Cy_ProfileFile::Replace(system, Cy_ProfileFile::Encode(text)) != 0)
            return -1;
    }
    return 0;
}

int32_t Cy_ParsedCmd::LoadSettingXMLValue(const char* attribute, Cy_XString& out) const
{
    std::string bytes;
    if (Cy_ProfileFile::Read(SystemPathOf(GetSettingXMLPath()), bytes) != 1 || bytes.empty())
        return -1;
    Cy_XmlDoc doc;
    if (!Cy_ProfileFile::Parse(bytes, doc))
        return -1;
    Cy_XmlNode key(FindKeyElement(Cy_XmlNode(doc.GetRootNode()), m_key, m_jadl));
    if (key.IsNull())
        return -1;
    out = Attr(key, attribute);
    return 0;
}

int32_t Cy_ParsedCmd::SetDefaultSetting()
{
    if (m_commThreadCount <= 0)
        m_commThreadCount = 5;

    int32_t result = 0;
    const Cy_XString appFolder = Cy_SystemUtil::GetAppFolderPath();
    if (m_componentPath.IsEmpty()) {
        m_componentPath = appFolder;
        m_componentPath += "lumetra\\14\\Component\\";
        if (!Cy_Dir::MakeDir(m_componentPath.GetString()))
            result = -1;
    }
    if (m_cacheDir.IsEmpty()) {
        m_cacheDir = appFolder;
        m_cacheDir += "lumetra\\14\\Cache\\";
        if (!Cy_Dir::MakeDir(m_cacheDir.GetString()))
            result = -1;
        // The key comes from the command line: its folder must stay a
        // child of the cache folder.
        Cy_XString keyFolder = m_cacheDir;
        keyFolder += "\\";
        keyFolder += m_key;
        keyFolder += "\\";
        if (!Cy_Path::IsInsideFolder(m_cacheDir.GetString(), keyFolder.GetString()) ||
            !Cy_Dir::MakeDir(keyFolder.GetString()))
            result = -1;
    }
    return result;
}

int32_t Cy_ParsedCmd::IsValid() const
{
    return !m_key.IsEmpty() && !m_jadl.IsEmpty() ? 1 : 0;
}

int32_t Cy_ParsedCmd::IsRunTime() const
{
    return m_logviewerHandle == 0 ? 1 : 0;
}

int32_t Cy_ParsedCmd::WriteSettingXMLToBuffer(Cy_XString& out) const
{
    Cy_XmlDoc doc;
    if (!doc.CreateLibXml2())
        return -1;
    Cy_XmlNode root(doc.GetRootNode());
    root.SetName(Cy_XString(kRootName));

    Cy_XmlNode settings(root.AppendChild("settings"));
    if (m_commThreadCount > 0)
        settings.AddAttrStr("commthreadcount", std::to_string(m_commThreadCount).c_str());

    Cy_XmlNode key(root.AppendChild("key"));
    const auto text = [&key](const char* name, const Cy_XString& value) {
        if (!value.IsEmpty())
            key.AddAttrStr(name, value.GetString());
    };
    text("id", m_key);
    text("jadl", m_jadl);
    text("componentpath", m_componentPath);
    key.AddAttrStr("left", std::to_string(m_left).c_str());
    key.AddAttrStr("top", std::to_string(m_top).c_str());
    if (m_width > 0)
        key.AddAttrStr("width", std::to_string(m_width).c_str());
    if (m_height > 0)
        key.AddAttrStr("height", std::to_string(m_height).c_str());
    if (m_onlyOne == 1)
        key.AddAttrStr("onlyone", "1");
    if (m_showInitError == 0)
        key.AddAttrStr("showiniterror", "0");
    if (m_useWinInet == 1)
        key.AddAttrStr("usewininet", "1");
    text("errfile", m_errFile);
    text("cachedir", m_cacheDir);
    text("splashimage", m_splashImage);

    return doc.SaveXML(out, Cy_XString(), 1) ? 0 : -1;
}

int32_t Cy_ParsedCmd::WriteSettingXML(const Cy_XString& path) const
{
    Cy_XString text;
    if (path.IsEmpty() || WriteSettingXMLToBuffer(text) != 0)
        return -1;
    const std::string system = SystemPathOf(path);
    Cy_Dir::MakeDir(FolderOf(system).c_str());
    ProfileLock lock(system);
    return Cy_ProfileFile::Replace(system, Cy_ProfileFile::Encode(text));
}
