#pragma once

#include <string>

#include "app/core/Vector2.h"

// Walks the lines of an outline text (".ai"): closed point strips in a
// picture's pixel coordinates. Lines end at "#" (the file's CRs, replaced
// when the text is prepared); reading starts 8 characters after the
// "%%Note:" marker and stops at a line whose first or second character is
// "%", or at the end of the text.
class OutlineReader {
public:
    enum Kind { kPoint, kClose, kEnd };
    static constexpr size_t kMaxLine = 2047;

    // The asset's text up to its first NUL, every CR replaced by "#"; fatal
    // "%s not open" when nothing could be read.
    static std::string Prepare(const std::string& fileName);

    // Fatal when the text has no marker. The text must outlive the reader.
    OutlineReader(const std::string& text, const std::string& fileName);

    // The next line that is not empty. A point line's numbers that cannot be
    // read (or are not finite) keep the values of the previous point line,
    // (0, 0) before the first. Fatal for a line over kMaxLine characters.
    Kind Next(Vector2& point);

private:
    void ReadNumbers(const std::string& line);

    const std::string& text;
    std::string file_name;
    size_t pos = 0;
    Vector2 last;
};
