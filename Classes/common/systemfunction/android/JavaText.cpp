/*
 * Converts text between UTF-8 and UTF-16 and passes the UTF-16 form to and from Java.
 * newJavaString and fromJavaString are thin JNI steps around utf8ToUtf16 and utf16ToUtf8, which
 * work one code point at a time. Malformed input is replaced rather than reported, so no
 * conversion fails on bad text.
 */
#include "systemfunction/android/JavaText.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at `at`, which moves past it; U+FFFD for a malformed, overlong or surrogate sequence.
char32_t decodeUtf8(std::string_view text, size_t& at)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at++);
    if (lead < 0x80) {
        return lead;
    }
    // Number of continuation bytes; -1 for a stray one (0x80 to 0xBF). For E2 82 AC it is 2, the
    // mask 0x3F >> 2 keeps 0x2 of the lead, and the loop gives 0x82, then 0x20AC.
    int length = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (length < 0 || lead > 0xF4) {
        return kReplacement;
    }
    char32_t point = lead & (0x3F >> length);
    for (int i = 0; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so it is decoded afresh: E2 followed
        // by "A" gives U+FFFD and then "A".
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) {
            return kReplacement;
        }
        point = (point << 6) | (byte(at++) & 0x3F);
    }
    // Indexed by the continuation count. C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach, and is therefore rejected as overlong.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return point < kSmallest[length] || point > 0x10FFFF || surrogate ? kReplacement : point;
}

void encodeUtf8(char32_t point, std::string& out)
{
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

} // namespace

std::u16string utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    // Enough for the whole result, since no input byte yields more than one UTF-16 unit.
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        char32_t point = decodeUtf8(text, at);
        if (point >= 0x10000) {
            // A surrogate pair: U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D and lower
            // ten bits 0x200 give DE00.
            point -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (point >> 10));
            out += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        } else {
            out += static_cast<char16_t>(point);
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        bool high = unit >= 0xD800 && unit <= 0xDBFF;
        // A high surrogate counts only with a low one right behind it, which is then consumed by
        // ++i. Either half on its own becomes U+FFFD.
        bool pairs = high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (pairs) {
            encodeUtf8(0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00), out);
        } else {
            encodeUtf8(unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit, out);
        }
    }
    return out;
}

jstring newJavaString(JNIEnv* env, std::string_view text)
{
    std::u16string units = utf8ToUtf16(text);
    // The length is given explicitly, so a U+0000 inside the text does not end it.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJavaString(JNIEnv* env, jstring text)
{
    if (!text) {
        return "";
    }
    jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    // Copies into our own buffer, so there is no Java character array to release.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf16ToUtf8(units);
}
