// The application's theme style: the style sheet every component of the
// application starts from, read as "theme.css" out of the theme package the
// application names, with the engine's own default sheet underneath.
//
// The theme id names the package. It comes from the application definition
// or from a script, so it is held to the forms that keep the package inside
// a folder meant for it (see IsAcceptableThemeId) before any address is
// made of it. A theme that cannot be read gives way to the default package
// once; the default-theme flag records that, so that every later "theme://"
// load of the application reads the same package.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include "PlatformLib/App/Cy_AppFolders_p.h"
#include "lumcore/PlatformLib/Embedded/Cy_EngineResource.h"
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"
#include "lumcore/PlatformLib/Load/Cy_LoadResponse2.h"
#include "lumcore/PlatformLib/Resource/Cy_BufferResourceManager.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"

#include <strings.h>

#include <string>
#include <string_view>

namespace {

constexpr const char* kUnit = "..\\PlatformLib\\Cy_PlatformGlobal";
constexpr int32_t kInvalidUrl = int32_t(0x00010001u);
constexpr const char* kThemeStyleUrl = "theme://theme.css";
constexpr const char* kDefaultThemeId = "default.jtheme";
constexpr int32_t kDefaultThemeCssId = 21008;

std::string_view View(const Cy_XString& text)
{
    return text.GetString() ? std::string_view(text.GetString(), size_t(text.GetLength())) : std::string_view();
}

}  // namespace

Cy_XString Cy_PlatformGlobal::GetThemeId() const
{
    if (const Cy_ApplicationObject* application = GetApplication(); application && !application->GetThemeId().IsEmpty())
        return application->GetThemeId();
    return Cy_XString(kDefaultThemeId);
}

int32_t Cy_PlatformGlobal::IsAcceptableThemeId(const Cy_XString& themeId)
{
    const std::string_view text = View(themeId);
    if (text.empty())
        return 1;
    if (Cy_AppFolders::HasParentSegment(text))
        return 0;
    const size_t scheme = text.find("://");
    if (scheme != std::string_view::npos) {
        // Remote packages are the server's business; a local scheme would
        // name any file on the machine.
        const Cy_XString name(text.data(), int(scheme));
        return name.IsEmpty() || IsLocalFileProtocol(name) ? 0 : 1;
    }
    const size_t service = text.find("::");
    if (service != std::string_view::npos)
        return service > 0 && service + 2 < text.size() && !Cy_AppFolders::HasParentSegment(text.substr(service + 2))
                   ? 1
                   : 0;
    return Cy_AppFolders::IsPlainFileName(themeId);
}

int32_t Cy_PlatformGlobal::RequestThemeStyle(Cy_XString& text)
{
    const Cy_XString url(kThemeStyleUrl);
    Cy_BufferResourceItemPtr item(new Cy_BufferResourceItem());
    Cy_LoadResponse2Ptr response(new Cy_LoadResponse2());
    response->Attach(item.Get(), nullptr, this);
    Cy_RequestObjectPtr request;
    const int32_t answer = ::RequestLoad(CY_LOAD_IMAGE, url, url, url, Cy_Buffer(), nullptr, CY_CACHELEVEL_SESSION,
                                         Cy_XString(), 0, 0, response.Get(), &request, GetADLUrl(), -1, -1, -1);
    if (answer == 1)
        response->WaitCompletion(-1);
    if (answer < 0)
        return answer;
    Cy_BufferedObject* buffered = item->GetBufferedObject();
    if (!buffered || buffered->GetBuffer().IsEmpty())
        return -1;
    const Cy_Buffer& bytes = buffered->GetBuffer();
    text = Cy_XString(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength());
    return answer;
}

int32_t Cy_PlatformGlobal::BuildThemeStyle(Cy_CSSObject& sheet)
{
    const Cy_XString themeId = GetThemeId();
    if (!IsAcceptableThemeId(themeId)) {
        // The package is never looked for; the default one stands in below.
        const Cy_FmtArg args[] = {themeId};
        OnSystemError(0, kInvalidUrl, GetApplicationObject(), kUnit, __LINE__, args);
    }
    Cy_XString text;
    m_defaultTheme = 0;
    int32_t result = RequestThemeStyle(text);
    if (result < 0) {
        m_defaultTheme = 1;
        result = RequestThemeStyle(text);
    }
    if (result >= 0)
        (void)sheet.AddStyleSheet(text.GetString());
    return result;
}

int32_t Cy_PlatformGlobal::BuildThemeStyle()
{
    m_styleSheets.SetParentObject(GetApplicationObject());
    const std::span<const uint8_t> css =
        CyFindEngineResource("DEFAULT_THEMECSS", kDefaultThemeCssId, kCyResourceLanguageNeutral);
    if (!css.empty()) {
        const std::string text(reinterpret_cast<const char*>(css.data()), css.size());
        (void)m_styleSheets.AddStyleSheet(text.c_str());
    }
    const int32_t result = BuildThemeStyle(m_styleSheets);
    m_themeStyleResult = result < 0 ? result : 0;
    return m_themeStyleResult;
}
