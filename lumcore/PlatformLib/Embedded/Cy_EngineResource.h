// The resources compiled into the platform library: the error catalogue,
// the theme style sheet, the built-in dialog forms and the splash and
// waiting images, found by type, id and language as the engine asks for
// them.
#pragma once

#include <cstdint>
#include <span>

// Languages a resource may be held in; 0 is the neutral variant.
constexpr int32_t kCyResourceLanguageNeutral = 0;
constexpr int32_t kCyResourceLanguageJapanese = 1041;
constexpr int32_t kCyResourceLanguageKorean = 1042;

// The bytes of the resource of that type ("DEFAULT_ERR") and id in the
// given language, falling back to the neutral variant when the language
// has none; empty when the library holds no such resource.
std::span<const uint8_t> CyFindEngineResource(const char* type, int32_t id, int32_t language);
