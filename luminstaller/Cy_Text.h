// UTF-8 and UTF-16 conversions for the installer, whose texts are UTF-8
// and whose registry and window calls take UTF-16.
#pragma once

#include <string>

std::u16string Cy_ToUtf16(const std::string& text);
std::string Cy_ToUtf8(const std::u16string& text);
