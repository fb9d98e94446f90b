// The members of the script classes a class library publishes, read from
// its inner-class table and each class object's member maps (the class's
// own rows and those it inherits): its events (property rows flagged as
// events), methods and properties, each in map order. The comment
// catalogues are written from these lists and checked against them.
#pragma once

#include <string>
#include <vector>

struct ClassMemberList {
    std::string name;
    int group = -1;  // the table's class group
    std::vector<std::string> events;
    std::vector<std::string> methods;
    std::vector<std::string> properties;
};

// The class libraries whose classes the catalogues describe.
const std::vector<const char*>& CatalogueClassLibraries();

// Every row of the library's table (loaded from the module folder and left
// loaded), in table order; empty when the library or its exports are
// missing. Rows that share a class object are listed under each name.
std::vector<ClassMemberList> ReadClassMembers(const char* library);
