// Parsing the runtime's command line and merging it with the profile.
//
// The merge fills what the command line left unset, in a fixed order; the
// window geometry alone works the other way round (the profile's left and
// top replace a command-line position and are ignored without one), which
// is what the launchers that write both expect.
#include "lumengine/platform/Cy_ParsedCmd.h"

#include "lumengine/platform/Cy_ProfileXml.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumv8base/text/Cy_XStrArray.h"
#include "platform/Cy_SystemUtilFd_p.h"
#include "platform/Cy_SystemUtilText_p.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace lumrt {
namespace {

using namespace sysutil;

constexpr char16_t kTrue[] = u"true";
constexpr char16_t kFalse[] = u"false";

int32_t Clamp32(int64_t value)
{
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : int32_t(value);
}

// Seconds as milliseconds, kept inside 32 bits.
int32_t SecondsToMilliseconds(int64_t seconds)
{
    return Clamp32(seconds > INT64_MAX / 1000 ? INT64_MAX : seconds < INT64_MIN / 1000 ? INT64_MIN : seconds * 1000);
}

// A value whose first character is a separator, or whose third is one (a
// drive path), names a file.
Cy_XString PathRule(const Cy_XString& value)
{
    const char16_t first = value.GetAt(0);
    const char16_t third = value.GetAt(2);
    if (first == u'\\' || first == u'/' || third == u'\\' || third == u'/')
        return Cy_XString(u"file://") + value;
    return value;
}

void ReplaceAll(std::u16string& text, const std::u16string& from, const std::u16string& to)
{
    size_t at = 0;
    while ((at = text.find(from, at)) != std::u16string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

Cy_XString NormaliseBootstrap(const Cy_XString& url)
{
    std::u16string text = Units(url);
    const size_t mark = text.find(u"://");
    if (mark == std::u16string::npos)
        return url;
    std::u16string rest = text.substr(mark + 3);
    ReplaceAll(rest, u"//", u"/");
    ReplaceAll(rest, u"\\", u"/");
    ReplaceAll(rest, u"//", u"/");
    return Text(text.substr(0, mark + 3) + rest);
}

enum class Kind { Text, Path, Number, Boolean };

struct Option {
    const char16_t* name;
    Kind kind;
    void (*store)(Cy_ParsedCmd& cmd, const Cy_XString& value);
};

#define LUMRT_TEXT(field) [](Cy_ParsedCmd& c, const Cy_XString& v) { c.field = v; }
#define LUMRT_NUMBER(field) [](Cy_ParsedCmd& c, const Cy_XString& v) { c.field = Clamp32(CyCmdStrToLong(v, 10)); }
#define LUMRT_BOOL(field) [](Cy_ParsedCmd& c, const Cy_XString& v) { c.field = CyCmdStrToBoolean(v); }

const Option kOptions[] = {
    {u"-K", Kind::Text, LUMRT_TEXT(m_key)},
    {u"-S", Kind::Path, LUMRT_TEXT(m_bootstrapUrl)},
    {u"-C", Kind::Path, LUMRT_TEXT(m_componentPath)},
    {u"-CJ", Kind::Path, LUMRT_TEXT(m_componentJSPath)},
    {u"-FJ", Kind::Path, LUMRT_TEXT(m_frameworkJSPath)},
    {u"-PJ", Kind::Path, LUMRT_TEXT(m_pjPath)},
    {u"-thr", Kind::Number,
     [](Cy_ParsedCmd& c, const Cy_XString& v) {
         const int32_t count = Clamp32(CyCmdStrToLong(v, 10));
         c.m_commThreadCount = count < 5 ? 5 : count;
     }},
    {u"-SP", Kind::Path, LUMRT_TEXT(m_splashImage)},
    {u"-Lf", Kind::Number, LUMRT_NUMBER(m_left)},
    {u"-Tp", Kind::Number, LUMRT_NUMBER(m_top)},
    {u"-Wd", Kind::Number, LUMRT_NUMBER(m_width)},
    {u"-Ht", Kind::Number, LUMRT_NUMBER(m_height)},
    {u"-D", Kind::Number,
     [](Cy_ParsedCmd& c, const Cy_XString& v) {
         c.m_debuggerPort = Clamp32(CyCmdStrToLong(v, 10));
         c.m_debuggerEnabled = 1;
     }},
    {u"-E", Kind::Path, LUMRT_TEXT(m_errFile)},
    {u"-Q", Kind::Number,
     [](Cy_ParsedCmd& c, const Cy_XString& v) { c.m_ideWindow = intptr_t(CyCmdStrToLong(v, 10)); }},
    {u"-VQ", Kind::Boolean, LUMRT_BOOL(m_quickViewMode)},
    {u"-i", Kind::Path, LUMRT_TEXT(m_quickViewFormUrl)},
    {u"-gf", Kind::Text, LUMRT_TEXT(m_globalValueFile)},
    {u"-LG", Kind::Path, LUMRT_TEXT(m_loadingImage)},
    {u"-TW", Kind::Number,
     [](Cy_ParsedCmd& c, const Cy_XString& v) { c.m_commThreadWaitTime = SecondsToMilliseconds(CyCmdStrToLong(v, 0)); }},
    {u"-OO", Kind::Boolean, LUMRT_BOOL(m_onlyOne)},
    {u"-V", Kind::Text, LUMRT_TEXT(m_globalValue)},
    {u"-SIE", Kind::Boolean, LUMRT_BOOL(m_showInitError)},
    {u"-MM", Kind::Boolean, LUMRT_BOOL(m_mobileMode)},
    {u"-CT", Kind::Number, LUMRT_NUMBER(m_ct)},
    {u"-SO", Kind::Text, LUMRT_TEXT(m_so)},
    {u"-SCR", Kind::Text, LUMRT_TEXT(m_currentScreenId)},
    {u"-SM", Kind::Text, LUMRT_TEXT(m_splashMessage)},
};

#undef LUMRT_TEXT
#undef LUMRT_NUMBER
#undef LUMRT_BOOL

const Option* FindOption(const Cy_XString& token)
{
    for (const Option& option : kOptions)
        if (EqualsNoCase(Units(token), option.name))
            return &option;
    return nullptr;
}

// A key attribute's text when it exists and is non-empty.
bool Attribute(const Cy_XmlNode& node, const char* name, Cy_XString& out)
{
    const char* value = node.GetAttrStr(name);
    if (!value || !*value)
        return false;
    out = FromUtf8(value);
    return true;
}

void FillWhenEmpty(Cy_XString& field, const Cy_XmlNode& node, const char* name)
{
    Cy_XString value;
    if (field.IsEmpty() && Attribute(node, name, value))
        field = value;
}

bool FolderExists(const Cy_XString& folder)
{
    struct stat status {};
    return !folder.IsEmpty() && stat(ToUtf8(folder).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

Cy_XString Decimal(int64_t value)
{
    return FromUtf8(std::to_string(value));
}

}  // namespace

int32_t CyCmdStrToBoolean(const Cy_XString& text)
{
    Cy_XString trimmed = text;
    trimmed.Trim();
    if (EqualsNoCase(Units(trimmed), kTrue))
        return 1;
    if (EqualsNoCase(Units(trimmed), kFalse))
        return 0;
    return CyCmdStrToLong(trimmed, 10) != 0 ? 1 : 0;
}

int64_t CyCmdStrToLong(const Cy_XString& text, int radix)
{
    const std::string bytes = ToUtf8(text);
    errno = 0;
    const long long value = std::strtoll(bytes.c_str(), nullptr, radix);
    return int64_t(value);
}

bool Cy_ParsedCmd::TakesPath(const Cy_XString& option)
{
    const Option* found = FindOption(option);
    return found && found->kind == Kind::Path;
}

int Cy_ParsedCmd::ParseCommandLineWithOption(const Cy_XString& commandLine)
{
    if (commandLine.IsEmpty())
        return 1;
    Cy_XStrArray tokens;
    (void)tokens.Parse(commandLine.GetString(), commandLine.GetLength(), u" ", 0, 0, 1, 1, 1, 0);
    std::vector<Cy_XString> items;
    items.reserve(size_t(tokens.GetSize()));
    for (int32_t i = 0; i < tokens.GetSize(); ++i)
        items.push_back(tokens.GetAt(i));
    return ParseItems(items);
}

int Cy_ParsedCmd::ParseItems(const std::vector<Cy_XString>& items)
{
    const int32_t count = int32_t(items.size());
    int32_t i = 0;
    while (i < count) {
        const Cy_XString& token = items[size_t(i)];
        const Cy_XString value = i + 1 < count ? items[size_t(i + 1)] : Cy_XString();
        if (token.IsEmpty()) {
            i += 2;
            continue;
        }
        const Option* option = FindOption(token);
        if (!option) {
            i += 1;
            continue;
        }
        option->store(*this, option->kind == Kind::Path ? PathRule(value) : value);
        i += 2;
    }
    m_bootstrapUrl = NormaliseBootstrap(m_bootstrapUrl);
    m_runTime = m_ideWindow != 0 ? 1 : -1;
    return 1;
}

int Cy_ParsedCmd::UpdateSettingFromProfileXml(Cy_ProfileXml* profile)
{
    const Cy_XmlNode key = profile ? profile->GetKeyNode() : Cy_XmlNode();
    const Cy_XmlNode settings = profile ? profile->GetSettingsNode() : Cy_XmlNode();
    Cy_XString value;
    if (!key.IsNull()) {
        FillWhenEmpty(m_componentPath, key, "componentpath");
        FillWhenEmpty(m_componentJSPath, key, "ComponentJSPath");
        FillWhenEmpty(m_globalValueFile, key, "globalvalue");
        FillWhenEmpty(m_loadingImage, key, "loadingimage");
        if (m_left != kNoGeometry && Attribute(key, "left", value))
            m_left = Clamp32(CyCmdStrToLong(value, 10));
        if (m_top != kNoGeometry && Attribute(key, "top", value))
            m_top = Clamp32(CyCmdStrToLong(value, 10));
        if (m_width > 0 && Attribute(key, "width", value))
            m_width = Clamp32(CyCmdStrToLong(value, 10));
        if (m_height > 0 && Attribute(key, "height", value))
            m_height = Clamp32(CyCmdStrToLong(value, 10));
        if (m_onlyOne == -1 && Attribute(key, "onlyone", value))
            m_onlyOne = CyCmdStrToBoolean(value);
        FillWhenEmpty(m_errFile, key, "errfile");
        if (m_commThreadWaitTime == -1 && Attribute(key, "commthreadwaittime", value))
            m_commThreadWaitTime = SecondsToMilliseconds(CyCmdStrToLong(value, 10));
        if (m_showInitError == -1 && Attribute(key, "showiniterror", value))
            m_showInitError = CyCmdStrToBoolean(value);
        FillWhenEmpty(m_splashImage, key, "splashimage");
        FillWhenEmpty(m_splashMessage, key, "splashmessage");
    }
    if (!settings.IsNull()) {
        if (m_commThreadCount <= 0)
            m_commThreadCount = Attribute(settings, "commthreadcount", value) ? Clamp32(CyCmdStrToLong(value, 10)) : 5;
        FillWhenEmpty(m_frameworkJSPath, settings, "FrameworkJSPath");
    }
    if (m_componentPath.IsEmpty())
        (void)Cy_SystemUtil::GetDefaultComponentPath(m_componentPath);
    if (m_cachePath.IsEmpty())
        (void)Cy_SystemUtil::GetDefaultCachePath(m_cachePath);
    return FolderExists(m_componentPath) && FolderExists(m_cachePath) ? 0 : -1;
}

int Cy_ParsedCmd::UpdateSettingToProfileXml(Cy_ProfileXml* profile)
{
    if (!profile)
        return -1;
    struct Write {
        bool when;
        bool common;
        const char16_t* name;
        Cy_XString value;
    };
    const Write writes[] = {
        {!m_componentPath.IsEmpty(), false, u"componentpath", m_componentPath},
        {!m_componentJSPath.IsEmpty(), false, u"ComponentJSPath", m_componentJSPath},
        {m_left != kNoGeometry, false, u"left", Decimal(m_left)},
        {m_top != kNoGeometry, false, u"top", Decimal(m_top)},
        {m_width > 0, false, u"width", Decimal(m_width)},
        {m_height > 0, false, u"height", Decimal(m_height)},
        {m_onlyOne == 1, false, u"onlyone", Cy_XString(kTrue)},
        {m_showInitError == 0, false, u"showiniterror", Cy_XString(kFalse)},
        {!m_errFile.IsEmpty(), false, u"errfile", m_errFile},
        {!m_splashImage.IsEmpty(), false, u"splashimage", m_splashImage},
        {!m_splashMessage.IsEmpty(), false, u"splashmessage", m_splashMessage},
        {m_commThreadWaitTime > 0, false, u"commthreadwaittime", Decimal(m_commThreadWaitTime / 1000)},
        {m_commThreadCount > 0, true, u"commthreadcount", Decimal(m_commThreadCount)},
    };
    for (const Write& write : writes) {
        if (!write.when)
            continue;
        const int result = write.common ? profile->SetPublicSettingValue(write.name, write.value)
                                        : profile->SetPrivateSettingValue(write.name, write.value);
        if (result != 0)
            return -1;
    }
    return 0;
}

int Cy_ParsedCmd::WriteGlobalValue(Cy_ProfileXml& profile)
{
    if (m_globalValue.IsEmpty())
        return 1;
    Cy_XString cache;
    (void)Cy_SystemUtil::ConvertRealPath(Cy_XString(u"%CACHE%"), m_componentPath, cache);
    Cy_XString name;
    int fd = -1;
    if (Cy_SystemUtil::MakeUniqueFile(cache, "kestr", &name, &fd) != 0)
        return 0;
    m_globalValueFile = name;
    const std::string bytes = ToUtf8(m_globalValue);
    const bool complete = WriteAllBytes(fd, bytes.data(), bytes.size());
    (void)close(fd);
    if (!complete)
        return 0;
    return profile.SetPrivateSettingValue(u"globalvalue", name) == 0 ? 1 : 0;
}

}  // namespace lumrt
