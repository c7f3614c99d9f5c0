/*
 * Converts between UTF-8 and code points. The number of leading one bits tells what a byte is:
 * none for ASCII, one for a follower, two to four for the start of a sequence that long.
 */
#include "platform/text/Utf8.h"

#include <bit>

namespace Platform::Utf8 {
namespace {

constexpr char32_t Replacement = 0xfffd;
constexpr int BitsPerFollower = 6;
constexpr unsigned FollowerBits = 0x3f;
constexpr unsigned FollowerMark = 0x80;

} // namespace

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    // A stray follower or an impossible lead costs just this one byte.
    if (length == 1 || length > 4) {
        return Replacement;
    }
    char32_t codePoint = lead & (0x7f >> length);
    for (int index = 1; index < length; ++index) {
        // The byte that breaks the sequence stays in `text`, since it may start the next code
        // point.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) {
            return Replacement;
        }
        codePoint = codePoint << BitsPerFollower | (text.front() & FollowerBits);
        text.remove_prefix(1);
    }
    return codePoint > 0x10ffff ? Replacement : codePoint;
}

void Append(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    const int followers = 1 + (codePoint >= 0x800 ? 1 : 0) + (codePoint >= 0x10000 ? 1 : 0);
    // The cast keeps the low byte, where the shift has left one mark bit more than there are
    // followers. U+00E9 has one follower and becomes 0xC3, 0xA9.
    text += static_cast<char>(0xff80 >> followers | codePoint >> (BitsPerFollower * followers));
    for (int index = followers - 1; index >= 0; --index) {
        text += static_cast<char>(FollowerMark | (codePoint >> (BitsPerFollower * index) & FollowerBits));
    }
}

char32_t ToUpper(char32_t codePoint) {
    const auto within = [codePoint](char32_t first, char32_t last) { return codePoint >= first && codePoint <= last; };
    // The gap between the two Latin-1 ranges leaves out the division sign, which has no capital.
    if (within(U'a', U'z') || within(U'à', U'ö') || within(U'ø', U'þ') || within(U'а', U'я')) {
        return codePoint - (U'a' - U'A');
    }
    return within(U'ѐ', U'џ') ? codePoint - (U'ё' - U'Ё') : codePoint;
}

} // namespace Platform::Utf8
