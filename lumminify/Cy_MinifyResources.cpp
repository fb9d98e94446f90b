// The script program as linked-in resources of type 256: each source is a
// byte table made from lumminify/script/ at build time (one zero byte
// after it, not counted), looked up by type and id.
#include "Cy_MinifyScript.h"

namespace lumrt {

namespace {

const unsigned char kMigratorBase[] = {
#include "MigratorBase.js.inc"
};
const unsigned char kJSTokenizer[] = {
#include "JSTokenizer.js.inc"
};
const unsigned char kScriptInfo[] = {
#include "ScriptInfo.js.inc"
};
const unsigned char kScriptParser[] = {
#include "ScriptParser.js.inc"
};
const unsigned char kObjectmap[] = {
#include "Objectmap.js.inc"
};
const unsigned char kScriptContext[] = {
#include "ScriptContext.js.inc"
};
const unsigned char kScriptMigrator[] = {
#include "ScriptMigrator.js.inc"
};
const unsigned char kScriptConv[] = {
#include "ScriptConv.js.inc"
};
const unsigned char kMain[] = {
#include "main.js.inc"
};

#define LUM_MINIFY_SOURCE(id, name, table) {256, id, name, table, sizeof(table) - 1}
const MinifyResource kResources[] = {
    LUM_MINIFY_SOURCE(102, "MigratorBase.js", kMigratorBase),
    LUM_MINIFY_SOURCE(103, "JSTokenizer.js", kJSTokenizer),
    LUM_MINIFY_SOURCE(104, "ScriptInfo.js", kScriptInfo),
    LUM_MINIFY_SOURCE(105, "ScriptParser.js", kScriptParser),
    LUM_MINIFY_SOURCE(106, "Objectmap.js", kObjectmap),
    LUM_MINIFY_SOURCE(107, "ScriptContext.js", kScriptContext),
    LUM_MINIFY_SOURCE(108, "ScriptMigrator.js", kScriptMigrator),
    LUM_MINIFY_SOURCE(109, "ScriptConv.js", kScriptConv),
    LUM_MINIFY_SOURCE(110, "main.js", kMain),
};
#undef LUM_MINIFY_SOURCE

}  // namespace

const MinifyResource* MinifyFindResource(int type, int id)
{
    for (const MinifyResource& resource : kResources)
        if (resource.type == type && resource.id == id)
            return &resource;
    return nullptr;
}

}  // namespace lumrt
