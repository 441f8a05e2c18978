/*
 * Fills printf-style marks in game texts without handing the text to printf, so a mark that no
 * argument fits is copied as written. FormatIntMarks parses flags, width and precision and uses up
 * its values in order, while PutAtMarks puts one argument at every bare mark.
 */
#include "text/TextFormat.h"

#include <cstdlib>

namespace {

// Widths and precisions beyond this would only make a result that no
// text buffer of the game could hold; such a mark is left as written.
constexpr int kMaxField = 1023;

struct Mark {
    bool left = false, plus = false, space = false, zero = false;
    int width = 0;
    // Here -1 means no precision was given, which differs from 0: "%.0d" prints nothing for the
    // value 0.
    int precision = -1;
    char conversion = 0;
    size_t length = 0;  // bytes from the '%' through the conversion
};

// Reads a run of digits; false when it is longer than kMaxField allows.
bool ReadField(const std::string& text, size_t& pos, int& value) {
    value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        // Checked after each digit, so value stays small enough that the next multiplication
        // cannot overflow.
        if (value > kMaxField)
            return false;
        ++pos;
    }
    return true;
}

// Parses the mark that starts at text[start] == '%'; false when it is not one.
bool ParseMark(const std::string& text, size_t start, Mark& mark) {
    size_t pos = start + 1;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        // A leading 0 is taken here as a flag, so "%05d" gives zero fill and width 5. A '#' is
        // skipped without effect.
        if (c == '-') mark.left = true;
        else if (c == '+') mark.plus = true;
        else if (c == ' ') mark.space = true;
        else if (c == '0') mark.zero = true;
        else if (c != '#') break;
    }
    if (!ReadField(text, pos, mark.width))
        return false;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        if (!ReadField(text, pos, mark.precision))
            return false;
    }
    if (pos >= text.size())
        return false;
    mark.conversion = text[pos];
    mark.length = pos + 1 - start;
    return true;
}

std::string Pad(const std::string& body, const Mark& mark) {
    const size_t width = static_cast<size_t>(mark.width);
    if (body.size() >= width)
        return body;
    const std::string fill(width - body.size(), ' ');
    return mark.left ? body + fill : fill + body;
}

std::string FormatInt(int value, const Mark& mark) {
    // Widened first because the absolute value of the smallest int does not fit in an int.
    const long long wide = value;
    std::string digits = std::to_string(std::llabs(wide));
    if (mark.precision >= 0) {
        if (mark.precision == 0 && value == 0)
            digits.clear();
        else if (digits.size() < static_cast<size_t>(mark.precision))
            digits.insert(0, mark.precision - digits.size(), '0');
    }
    std::string sign;
    if (value < 0) sign = "-";
    else if (mark.plus) sign = "+";
    else if (mark.space) sign = " ";
    const size_t used = sign.size() + digits.size();
    // Zeros go between sign and digits: -42 in "%05d" has 3 characters used, gets 2 zeros and
    // becomes "-0042". A precision or left alignment switches this off, as in printf.
    if (mark.zero && !mark.left && mark.precision < 0 && used < static_cast<size_t>(mark.width))
        digits.insert(0, mark.width - used, '0');
    return Pad(sign + digits, mark);
}

std::string FormatString(const std::string& value, const Mark& mark) {
    if (mark.precision >= 0 && value.size() > static_cast<size_t>(mark.precision))
        return Pad(value.substr(0, mark.precision), mark);
    return Pad(value, mark);
}

}  // namespace

std::string FormatIntMarks(const std::string& text, const std::vector<int>& values) {
    std::string result;
    size_t next = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] != '%') {
            result += text[pos++];
            continue;
        }
        Mark mark;
        if (!ParseMark(text, pos, mark)) {
            // Only the '%' is copied; the characters after it are scanned afresh.
            result += text[pos++];
            continue;
        }
        if (mark.conversion == '%' && mark.length == 2) {
            result += '%';
        } else if ((mark.conversion == 'd' || mark.conversion == 's') && next < values.size()) {
            const int value = values[next++];
            result += mark.conversion == 'd' ? FormatInt(value, mark)
                                             : FormatString(std::to_string(value), mark);
        } else {
            // Reached by other conversions and by marks left over when the values run out: "%d/%d"
            // with only 5 gives "5/%d".
            result.append(text, pos, mark.length);
        }
        pos += mark.length;
    }
    return result;
}

std::string PutAtMarks(const std::string& text, const std::string& arg) {
    std::string result;
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == '%' && pos + 1 < text.size() && (text[pos + 1] == 'd' || text[pos + 1] == 's')) {
            // The argument goes to result and is not scanned again, so a "%d" inside it stays as
            // it is.
            result += arg;
            pos += 2;
        } else {
            result += text[pos++];
        }
    }
    return result;
}
