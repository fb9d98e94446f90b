// The table of compiled-in resources. Their bytes come from the files of
// data/, turned into arrays at build time (EngineResources.cmake); each
// array ends in a zero byte that the span leaves out, so a text resource can
// be handed on as a C string as well.
#include "lumcore/PlatformLib/Embedded/Cy_EngineResource.h"

#include "lumcore/PlatformLib/Embedded/Cy_ResourceTable.h"

namespace {

const uint8_t kErrNeutral[] = {
#include "DEFAULT_ERR.xml.inc"
};
const uint8_t kErrKorean[] = {
#include "DEFAULT_ERR.ko.xml.inc"
};
const uint8_t kErrJapanese[] = {
#include "DEFAULT_ERR.ja.xml.inc"
};
const uint8_t kThemeCss[] = {
#include "DEFAULT_THEMECSS.css.inc"
};
const uint8_t kAlertForm[] = {
#include "DEFAULT_ALERT.jfdl.inc"
};
const uint8_t kConfirmForm[] = {
#include "DEFAULT_CONFIRM.jfdl.inc"
};
const uint8_t kUserConfirmForm[] = {
#include "DEFAULT_USERCONFIRM.jfdl.inc"
};
const uint8_t kSplashImage[] = {
#include "DEFAULT_SPLASH.png.inc"
};
const uint8_t kWaitImage[] = {
#include "DEFAULT_WAITIMAGE.gif.inc"
};

const Cy_ResourceEntry kEntries[] = {
    {"DEFAULT_ERR", 21000, kCyResourceLanguageNeutral, CyResourceBytes(kErrNeutral)},
    {"DEFAULT_ERR", 21000, kCyResourceLanguageKorean, CyResourceBytes(kErrKorean)},
    {"DEFAULT_ERR", 21000, kCyResourceLanguageJapanese, CyResourceBytes(kErrJapanese)},
    {"DEFAULT_THEMECSS", 21008, kCyResourceLanguageNeutral, CyResourceBytes(kThemeCss)},
    {"DEFAULT_ALERT", 21001, kCyResourceLanguageNeutral, CyResourceBytes(kAlertForm)},
    {"DEFAULT_CONFIRM", 21002, kCyResourceLanguageNeutral, CyResourceBytes(kConfirmForm)},
    {"DEFAULT_USERCONFIRM", 21022, kCyResourceLanguageNeutral, CyResourceBytes(kUserConfirmForm)},
    {"DEFAULT_SPLASH", 21013, kCyResourceLanguageNeutral, CyResourceBytes(kSplashImage)},
    {"DEFAULT_WAITIMAGE", 21014, kCyResourceLanguageNeutral, CyResourceBytes(kWaitImage)},
};

} // namespace

std::span<const uint8_t> CyFindEngineResource(const char* type, int32_t id, int32_t language)
{
    return CyFindResourceIn(kEntries, type, id, language);
}
