// The user's country as the system's programs choose their message
// language by it (the role of the locale's LOCALE_ICOUNTRY): 82 for Korea,
// 81 for Japan, 0 for anything else, which means English. The script
// compressor, the generator and the IDE read the same rule.
#pragma once

namespace plat {

// The territory of the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty ("ko_KR.UTF-8" gives 82, "ja_JP" 81); 0 otherwise.
int UserCountryCode();

}  // namespace plat
