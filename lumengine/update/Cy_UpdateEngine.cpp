// The engine update decision and the setup's parameters. Each option is
// written as its quoted option text, the value and "' "; the options of
// the window geometry, the error file, the global value, the loading
// image and the splash message are not passed on.
#include "lumengine/update/Cy_UpdateEngine.h"

#include "lumengine/platform/Cy_Registry.h"
#include "lumengine/platform/Cy_SystemUtil.h"

#include <cinttypes>
#include <cstdio>

namespace lumrt {

namespace {

void Option(Cy_XString& out, const char16_t* option, const Cy_XString& value)
{
    (void)out.ConcatInPlace(option);
    (void)out.ConcatInPlace(value);
    (void)out.ConcatInPlace(u"' ");
}

void NumberOption(Cy_XString& out, const char16_t* option, long long value)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "%lld", value);
    Cy_XString text;
    (void)text.SetUtf8(digits);
    Option(out, option, text);
}

const Cy_XString& True()
{
    static const Cy_XString value(u"true");
    return value;
}

}  // namespace

Cy_XString Cy_UpdateEngine::MakeSetupParameters(const Cy_ParsedCmd& c)
{
    Cy_XString out(u"/v\"ISSCRIPTCMDLINE=\\\" '/S' ");
    if (!c.m_key.IsEmpty())
        Option(out, u"'-k' '", c.m_key);
    if (!c.m_bootstrapUrl.IsEmpty())
        Option(out, u"'-s' '", c.m_bootstrapUrl);
    if (c.m_onlyOne == 1)
        Option(out, u"'-OO' '", True());
    if (c.m_debuggerEnabled)
        NumberOption(out, u"'-d' '", c.m_debuggerPort);
    if (!c.m_componentPath.IsEmpty())
        Option(out, u"'-c' '", c.m_componentPath);
    if (!c.m_componentJSPath.IsEmpty())
        Option(out, u"'-cj' '", c.m_componentJSPath);
    if (!c.m_frameworkJSPath.IsEmpty())
        Option(out, u"'-fj' '", c.m_frameworkJSPath);
    if (c.m_quickViewMode)
        Option(out, u"'-vq' '", True());
    if (!c.m_quickViewFormUrl.IsEmpty())
        Option(out, u"'-i' '", c.m_quickViewFormUrl);
    if (!c.m_globalValueFile.IsEmpty())
        Option(out, u"'-gf' '", c.m_globalValueFile);
    // The record's unset values (thread count 0, -CT 60) are the numbers
    // the runtime would use anyway: they are not replayed.
    if (c.m_commThreadCount != 5 && c.m_commThreadCount != 0)
        NumberOption(out, u"'-thr' '", c.m_commThreadCount);
    if (c.m_commThreadWaitTime != -1)
        NumberOption(out, u"'-tw' '", c.m_commThreadWaitTime);
    if (c.m_ct != -1 && c.m_ct != Cy_ParsedCmd().m_ct)
        NumberOption(out, u"'-ct' '", c.m_ct);
    if (c.m_ideWindow != 0)
        NumberOption(out, u"'-q' '", static_cast<long long>(c.m_ideWindow));
    if (c.m_mobileMode)
        Option(out, u"'-mm' '", True());
    if (!c.m_currentScreenId.IsEmpty())
        Option(out, u"'-scr' '", c.m_currentScreenId);
    if (!c.m_so.IsEmpty())
        Option(out, u"'-so' '", c.m_so);
    if (!c.m_splashImage.IsEmpty())
        Option(out, u"'-sp' '", c.m_splashImage);
    Option(out, u"'-US' '", True());
    (void)out.ConcatInPlace(u"\\\"\"");
    return out;
}

Cy_XString Cy_UpdateEngine::InstalledVersion(const Cy_XString& setupKey)
{
    Cy_XString path(u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
    (void)path.ConcatInPlace(setupKey);
    Cy_Registry key;
    if (!key.OpenKey(plat::HKEY_LOCAL_MACHINE, path.GetString(), plat::KEY_READ))
        return Cy_XString();
    char16_t buffer[261] = {};
    uint32_t length = 260;
    if (!key.GetValueString(u"DisplayVersion", buffer, &length))
        return Cy_XString();
    return Cy_XString(buffer);
}

int Cy_UpdateEngine::Update(const Cy_XString& engineVersion, const Cy_XString& engineUrl, const Cy_XString& setupKey,
                            const Cy_UpdateHost& host, Decision* decision)
{
    Decision local;
    Decision& d = decision ? *decision : local;
    d = Decision();
    if (engineVersion.IsEmpty() || engineUrl.IsEmpty() || setupKey.IsEmpty() || !host.command)
        return -1;
    d.url = Cy_SystemUtil::TransURL(host.command->m_bootstrapUrl, engineUrl);
    if (!host.checkValidDomain || host.checkValidDomain(d.url) != 1)
        return -1;
    Cy_XString slashed = d.url;
    (void)slashed.Replace(u"\\", u"/");
    const int32_t slash = slashed.ReverseFind(u'/');
    if (slash < 0 || slash + 1 >= slashed.GetLength())
        return -1;
    d.setupFile = slashed.Mid(slash + 1);
    // An engine without an uninstall entry was not installed by a setup:
    // it is never replaced by one.
    d.installed = InstalledVersion(setupKey);
    if (d.installed.IsEmpty() || Cy_SystemUtil::VersionCompare(engineVersion, d.installed) <= 0)
        return -1;
    d.parameters = MakeSetupParameters(*host.command);
    d.updateAvailable = true;
    if (host.trace) {
        Cy_XString text;
        (void)text.Format(u"Engine update available: %s (installed %s) from %s\n", engineVersion.GetString(),
                          d.installed.GetString(), d.url.GetString());
        host.trace(text, 3);
    }
    return -1;
}

}  // namespace lumrt
