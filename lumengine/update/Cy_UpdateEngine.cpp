// The engine update and the setup's parameters. Each option is written as
// its quoted option text, the value and "' "; the options of the window
// geometry, the error file, the global value, the loading image and the
// splash message are not passed on.
#include "lumengine/update/Cy_UpdateEngine.h"

#include "lumengine/platform/Cy_SystemUtil.h"
#include "platform/process/Process.h"
#include "platform/process/SignedSetup.h"

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

namespace lumrt {

namespace {

// whole is cleared when the value holds a quote.
void Option(Cy_XString& out, bool& whole, const char16_t* option, const Cy_XString& value)
{
    if (value.Find(u'\'') >= 0 || value.Find(u'"') >= 0)
        whole = false;
    (void)out.ConcatInPlace(option);
    (void)out.ConcatInPlace(value);
    (void)out.ConcatInPlace(u"' ");
}

void NumberOption(Cy_XString& out, bool& whole, const char16_t* option, long long value)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "%lld", value);
    Cy_XString text;
    (void)text.SetUtf8(digits);
    Option(out, whole, option, text);
}

const Cy_XString& True()
{
    static const Cy_XString value(u"true");
    return value;
}

}  // namespace

Cy_XString Cy_UpdateEngine::MakeSetupParameters(const Cy_ParsedCmd& c, bool* whole)
{
    bool all = true;
    Cy_XString out(u"/v\"ISSCRIPTCMDLINE=\\\" '/S' ");
    if (!c.m_key.IsEmpty())
        Option(out, all, u"'-k' '", c.m_key);
    if (!c.m_bootstrapUrl.IsEmpty())
        Option(out, all, u"'-s' '", c.m_bootstrapUrl);
    if (c.m_onlyOne == 1)
        Option(out, all, u"'-OO' '", True());
    if (c.m_debuggerEnabled)
        NumberOption(out, all, u"'-d' '", c.m_debuggerPort);
    if (!c.m_componentPath.IsEmpty())
        Option(out, all, u"'-c' '", c.m_componentPath);
    if (!c.m_componentJSPath.IsEmpty())
        Option(out, all, u"'-cj' '", c.m_componentJSPath);
    if (!c.m_frameworkJSPath.IsEmpty())
        Option(out, all, u"'-fj' '", c.m_frameworkJSPath);
    if (c.m_quickViewMode)
        Option(out, all, u"'-vq' '", True());
    if (!c.m_quickViewFormUrl.IsEmpty())
        Option(out, all, u"'-i' '", c.m_quickViewFormUrl);
    if (!c.m_globalValueFile.IsEmpty())
        Option(out, all, u"'-gf' '", c.m_globalValueFile);
    // The record's unset values (thread count 0, -CT 60) are the numbers
    // the runtime would use anyway: they are not replayed.
    if (c.m_commThreadCount != 5 && c.m_commThreadCount != 0)
        NumberOption(out, all, u"'-thr' '", c.m_commThreadCount);
    if (c.m_commThreadWaitTime != -1)
        NumberOption(out, all, u"'-tw' '", c.m_commThreadWaitTime);
    if (c.m_ct != -1 && c.m_ct != Cy_ParsedCmd().m_ct)
        NumberOption(out, all, u"'-ct' '", c.m_ct);
    if (c.m_ideWindow != 0)
        NumberOption(out, all, u"'-q' '", static_cast<long long>(c.m_ideWindow));
    if (c.m_mobileMode)
        Option(out, all, u"'-mm' '", True());
    if (!c.m_currentScreenId.IsEmpty())
        Option(out, all, u"'-scr' '", c.m_currentScreenId);
    if (!c.m_so.IsEmpty())
        Option(out, all, u"'-so' '", c.m_so);
    if (!c.m_splashImage.IsEmpty())
        Option(out, all, u"'-sp' '", c.m_splashImage);
    Option(out, all, u"'-US' '", True());
    (void)out.ConcatInPlace(u"\\\"\"");
    if (whole)
        *whole = all;
    return out;
}

Cy_XString Cy_UpdateEngine::InstalledVersion(const Cy_XString& setupKey)
{
    const std::u16string version = plat::InstalledEngineVersion(
        setupKey.GetString() ? std::u16string_view(setupKey.GetString()) : std::u16string_view());
    return version.empty() ? Cy_XString() : Cy_XString(version.c_str());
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
    bool whole = true;
    d.parameters = MakeSetupParameters(*host.command, &whole);
    d.updateAvailable = true;
    if (host.trace) {
        Cy_XString text;
        (void)text.Format(u"Engine update available: %s (installed %s) from %s\n", engineVersion.GetString(),
                          d.installed.GetString(), d.url.GetString());
        host.trace(text, 3);
    }
    if (!whole || !host.loadBuffer || host.tempFolder.IsEmpty())
        return -1;
    const auto& load = host.loadBuffer;
    const plat::SetupFetch fetch = [&load](const std::string& url, std::string& bytes) {
        Cy_XString address;
        (void)address.SetUtf8(url.c_str());
        Cy_Buffer body;
        if (load(address, body) != 0 || body.IsEmpty())
            return false;
        bytes.assign(reinterpret_cast<const char*>(body.GetData()), size_t(body.GetLength()));
        return true;
    };
    // The arguments the setup's command line gives a program of the
    // system it was written for: one, the installer's option form.
    const std::vector<std::string> arguments = plat::SplitCommandLine(d.parameters.ToUtf8String());
    Cy_XString folder = host.tempFolder;
    if (folder.GetAt(folder.GetLength() - 1) != u'/')
        (void)folder.ConcatInPlace(u"/");
    return plat::StartSignedSetup(slashed.ToUtf8String(), fetch, folder.ToUtf8String(), arguments) ? 0 : -1;
}

}  // namespace lumrt
