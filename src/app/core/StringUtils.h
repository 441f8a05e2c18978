#pragma once

#include <iosfwd>
#include <string>

// The subject with search replaced by replace; the search goes on from
// just before the end of each replacement, so a match may start inside
// it, and an empty search inserts replace before every byte and at the end.
std::string str_replace(std::string search, std::string replace, std::string subject);
// Every occurrence of from replaced by to; inserted text is not searched.
void replaceAll(std::string& text, const std::string& from, const std::string& to);

// UTF-8 to wide text; a broken sequence becomes U+FFFD.
void utf8toWStr(std::wstring& wide, const std::string& bytes);
std::wstring utf8toWStr(const std::string& bytes);
// Wide text to UTF-8; a value past U+10FFFF becomes '?'.
void wstrToUtf8(std::string& bytes, const std::wstring& wide);
std::string wstrToUtf8(const std::wstring& wide);

std::ostream& operator<<(std::ostream& out, const std::wstring& wide);
// One blank-separated word, decoded from UTF-8.
std::istream& operator>>(std::istream& in, std::wstring& wide);
