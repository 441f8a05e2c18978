#pragma once

class TiXmlElement;

// The range a class states for a number of its registry entry, both ends
// included: its figures, or what the registry uses with room to spare.
struct RegistryRange {
    double lo;
    double hi;
};

// The named number of a class's registry entry, or the fallback when there
// is no entry or it lacks the attribute. A value that is not a number, not
// finite, or outside the range is fatal, naming the class, the key, the
// attribute and the value.
double RegistryNumber(const TiXmlElement* entry, const char* name, double fallback, RegistryRange range);
// The same for a whole number; a fraction is cut toward zero.
int RegistryInt(const TiXmlElement* entry, const char* name, int fallback, RegistryRange range);
