// The installer's string table: every text the program shows or writes, in
// English, Japanese and Korean, by the numbers the dialogs and the
// registration use. The language follows the user's locale (LC_ALL,
// LC_MESSAGES, LANG: "ja" Japanese, "ko" Korean, anything else English).
// Texts with arguments are printf formats.
#pragma once

#include <string>

namespace Cy_InstallerStrings {

enum class Language { English, Japanese, Korean };

// The language of the environment.
Language CurrentLanguage();
// The text of id in the language; the English one where the language has
// none, empty for an unknown id.
const char* Text(int id, Language language);
inline const char* Text(int id)
{
    return Text(id, CurrentLanguage());
}
// The format of id filled with the arguments (texts 310-314).
std::string Format(int id, Language language, const std::string& first, const std::string& second = std::string());

}  // namespace Cy_InstallerStrings
