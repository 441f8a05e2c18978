/*
 * Turns an outline file into a sequence of points and strip ends. Prepare loads the text, which
 * the caller keeps and hands to the constructor; that places pos behind the marker, and repeated
 * Next calls move pos on line by line. ReadNumbers parses into last, which lives on between calls,
 * so a damaged line repeats earlier coordinates instead of failing.
 */
#include "effects/shattering/OutlineReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/files/File.h"
#include "app/log/Globals.h"

namespace {

const char kMarker[] = "%%Note:";
// The marker and the one character behind it are skipped.
constexpr size_t kSkip = 8;

// Reads one finite number at s; false leaves value alone.
bool ReadNumber(const char*& s, float& value)
{
    char* end = nullptr;
    const float read = std::strtof(s, &end);
    // strtof leaves end at s when it converts nothing, but it accepts "inf" and "nan", hence the
    // second test.
    if (end == s || !std::isfinite(read))
        return false;
    value = read;
    s = end;
    return true;
}

}  // namespace

std::string OutlineReader::Prepare(const std::string& fileName)
{
    File file;
    file.Open(fileName);
    if (!file)
        AppError("%s not open: %s", fileName.c_str(), File::WhyNotRead(fileName).c_str());
    const char* bytes = reinterpret_cast<const char*>(file.GetData());
    // strnlen stops at the file's length, so data without a NUL is not read past its end.
    std::string text(bytes, strnlen(bytes, static_cast<size_t>(file.GetLength())));
    for (char& c : text) {
        if (c == '\r')
            c = '#';
    }
    return text;
}

OutlineReader::OutlineReader(const std::string& text_, const std::string& fileName)
    : text(text_), file_name(fileName)
{
    const size_t marker = text.find(kMarker);
    if (marker == std::string::npos)
        AppError("%s: no \"%s\" marker in the outline", file_name.c_str(), kMarker);
    // A marker at the very end would put pos past the text: marker 0 in a text of 7 characters
    // gives 8, cut to 7.
    pos = std::min(marker + kSkip, text.size());
}

OutlineReader::Kind OutlineReader::Next(Vector2& point)
{
    while (pos < text.size()) {
        size_t end = text.find('#', pos);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(pos, end - pos);
        // After the last line pos is size() + 1, which ends the loop on the next call.
        pos = end + 1;
        if (line.size() > kMaxLine)
            AppError("%s: outline line longer than %zu characters", file_name.c_str(), kMaxLine);
        if (line.empty())
            continue;
        if (line[0] == 'N' || line[0] == 'n')
            return kClose;
        if (line[0] == '%' || (line.size() > 1 && line[1] == '%'))
            break;
        ReadNumbers(line);
        point = last;
        return kPoint;
    }
    // Makes the end final: a further call skips the loop and returns kEnd again.
    pos = text.size();
    return kEnd;
}

void OutlineReader::ReadNumbers(const std::string& line)
{
    const char* s = line.c_str();
    // y is tried only after x was read, so "12.5 abc" changes x alone and "abc 7" changes neither.
    if (ReadNumber(s, last.x))
        ReadNumber(s, last.y);
}
