// NoSite: the answers of none of a site, for an object made without one
// (a view made by name, a canvas or panel made alone). One instance a site
// class for the process; a site's own answers keep no state, so sharing it
// changes nothing.
#pragma once

namespace lumide {

template <class Site>
Site& NoSite()
{
    static Site none;
    return none;
}

}  // namespace lumide
