// The table of compiled-in resources. Their bytes come from the files of
// data/, turned into arrays at build time (EngineResources.cmake); each
// array ends in a zero byte that the span leaves out, so a text resource can
// be handed on as a C string as well.
#include "lumcore/PlatformLib/Embedded/Cy_EngineResource.h"

#include <strings.h>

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

struct Entry {
    const char* type;
    int32_t id;
    int32_t language;
    std::span<const uint8_t> bytes;
};

template <size_t N>
constexpr std::span<const uint8_t> Bytes(const uint8_t (&array)[N])
{
    return std::span<const uint8_t>(array, N - 1);
}

const Entry kEntries[] = {
    {"DEFAULT_ERR", 21000, kCyResourceLanguageNeutral, Bytes(kErrNeutral)},
    {"DEFAULT_ERR", 21000, kCyResourceLanguageKorean, Bytes(kErrKorean)},
    {"DEFAULT_ERR", 21000, kCyResourceLanguageJapanese, Bytes(kErrJapanese)},
    {"DEFAULT_THEMECSS", 21008, kCyResourceLanguageNeutral, Bytes(kThemeCss)},
    {"DEFAULT_ALERT", 21001, kCyResourceLanguageNeutral, Bytes(kAlertForm)},
    {"DEFAULT_CONFIRM", 21002, kCyResourceLanguageNeutral, Bytes(kConfirmForm)},
    {"DEFAULT_USERCONFIRM", 21022, kCyResourceLanguageNeutral, Bytes(kUserConfirmForm)},
    {"DEFAULT_SPLASH", 21013, kCyResourceLanguageNeutral, Bytes(kSplashImage)},
    {"DEFAULT_WAITIMAGE", 21014, kCyResourceLanguageNeutral, Bytes(kWaitImage)},
};

const Entry* Find(const char* type, int32_t id, int32_t language)
{
    for (const Entry& entry : kEntries)
        if (entry.id == id && entry.language == language && strcasecmp(entry.type, type) == 0)
            return &entry;
    return nullptr;
}

} // namespace

std::span<const uint8_t> CyFindEngineResource(const char* type, int32_t id, int32_t language)
{
    if (!type)
        return {};
    // Type names compare without regard to case.
    const Entry* entry = Find(type, id, language);
    if (!entry && language != kCyResourceLanguageNeutral)
        entry = Find(type, id, kCyResourceLanguageNeutral);
    return entry ? entry->bytes : std::span<const uint8_t>();
}
