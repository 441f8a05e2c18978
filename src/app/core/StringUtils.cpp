/*
 * Replaces substrings and converts between UTF-8 and wide text. The converters that return a value
 * and the stream operators wrap the two that fill an argument, which clear it first. Decoding is a
 * small state machine over single bytes; encoding handles one wide character at a time through
 * AppendUtf8.
 */
#include "app/core/StringUtils.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <utility>

namespace {

const wchar_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& bytes, uint32_t c)
{
    if (c < 0x80) {
        bytes += static_cast<char>(c);
    } else if (c < 0x800) {
        bytes += static_cast<char>(0xC0 | (c >> 6));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Each continuation byte carries six bits: U+20AC becomes E2 82 AC.
        bytes += static_cast<char>(0xE0 | (c >> 12));
        bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x110000) {
        bytes += static_cast<char>(0xF0 | (c >> 18));
        bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        bytes += '?';
    }
}

} // namespace

std::string str_replace(std::string search, std::string replace, std::string subject)
{
    std::string result = std::move(subject);
    const long long s = static_cast<long long>(search.size());
    const long long r = static_cast<long long>(replace.size());
    size_t p = 0;
    if (s > 0) {
        if (result.size() < search.size())
            return result;
        p = result.find(search);
        if (p == std::string::npos)
            return result;
    }
    for (;;) {
        result.replace(p, search.size(), replace);
        // Resumes s - 1 bytes before the end of the inserted text, so a new match must take in at
        // least one byte after it. Replacing "aa" by "a" in "aaaa" therefore gives "a", where
        // replaceAll gives "aa". With an empty search q skips the insertion and one byte: "ab"
        // with "-" becomes "-a-b-".
        const long long q = static_cast<long long>(p) + r - s + 1;
        if (q < 0 || q > static_cast<long long>(result.size()))
            return result;
        p = s == 0 ? static_cast<size_t>(q) : result.find(search, static_cast<size_t>(q));
        if (p == std::string::npos)
            return result;
    }
}

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // An empty from matches at every position, so the loop below would not end.
    if (from.empty())
        return;
    for (size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
        text.replace(p, from.size(), to);
}

void utf8toWStr(std::wstring& wide, const std::string& bytes)
{
    wide.clear();
    // Continuation bytes still expected; value collects their bits. E2 82 AC starts with value 2
    // and pending 2, then gives 130 and 8364, which is U+20AC.
    int pending = 0;
    uint32_t value = 0;
    for (const char ch : bytes) {
        // char may be signed, and bytes from 0x80 up would then be negative and pass as ASCII.
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            if (pending > 0)
                wide += kReplacement;
            wide += static_cast<wchar_t>(b);
            pending = 0;
        } else if (b < 0xC0) {
            if (pending == 0) {
                wide += kReplacement;
            } else {
                value = value * 64 + (b & 0x3F);
                if (--pending == 0)
                    wide += static_cast<wchar_t>(value);
            }
        } else if (b < 0xE0) {
            value = b & 0x1F;
            pending = 1;
        } else if (b < 0xF0) {
            value = b & 0x0F;
            pending = 2;
        } else if (b < 0xF8) {
            value = b & 0x07;
            pending = 3;
        } else {
            wide += kReplacement;
            pending = 0;
        }
    }
    // The text ended in the middle of a sequence.
    if (pending > 0)
        wide += kReplacement;
}

std::wstring utf8toWStr(const std::string& bytes)
{
    std::wstring wide;
    utf8toWStr(wide, bytes);
    return wide;
}

void wstrToUtf8(std::string& bytes, const std::wstring& wide)
{
    bytes.clear();
    // The cast to unsigned sends a negative wchar_t past the Unicode range, where AppendUtf8
    // writes '?'.
    for (const wchar_t c : wide)
        AppendUtf8(bytes, static_cast<uint32_t>(c));
}

std::string wstrToUtf8(const std::wstring& wide)
{
    std::string bytes;
    wstrToUtf8(bytes, wide);
    return bytes;
}

std::ostream& operator<<(std::ostream& out, const std::wstring& wide)
{
    return out << wstrToUtf8(wide);
}

std::istream& operator>>(std::istream& in, std::wstring& wide)
{
    std::string word;
    // A failed read leaves wide as it was.
    if (in >> word)
        utf8toWStr(wide, word);
    return in;
}
