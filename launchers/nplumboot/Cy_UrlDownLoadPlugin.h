// Cy_UrlDownLoadPlugin: the launcher plug-in's download. The browser has no
// part in it: the base's fetch, with all of its bounds, and no referer.
#pragma once

#include "lumlauncherbase/Cy_UrlDownLoadBase.h"

class __attribute__((visibility("hidden"))) Cy_UrlDownLoadPlugin final : public Cy_UrlDownLoadBase {
public:
    using Cy_UrlDownLoadBase::Cy_UrlDownLoadBase;
};
