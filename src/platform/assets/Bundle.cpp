/*
 * Packs an asset's header and blobs into one string of bytes and takes such a string apart again.
 * Reading works on a view that Take shortens from the front, so each call starts where the last
 * one stopped and the order of calls has to follow the layout. Take throws when fewer bytes are
 * left than a length claims.
 */
#include "platform/assets/Bundle.h"

#include "platform/storage/JsonText.h"

#include <stdexcept>

// The layout: a signature, the number of parts, then each part as its size and its bytes. The first part is the
// header as JSON text. Numbers are 32-bit, least significant byte first.

namespace Platform {

namespace {

constexpr std::string_view Signature = "BNDL";
constexpr int NumberSize = 4;

void PutNumber(std::string& bytes, std::size_t number) {
    for (int index = 0; index < NumberSize; ++index) {
        // 300 becomes the bytes 44, 1, 0, 0, as 300 = 44 + 1 * 256.
        bytes.push_back(static_cast<char>(number >> (8 * index)));
    }
}

void PutPart(std::string& bytes, std::string_view part) {
    PutNumber(bytes, part.size());
    bytes += part;
}

std::string_view Take(std::string_view& bytes, std::size_t count) {
    if (count > bytes.size()) {
        throw std::runtime_error("The bundle is cut short");
    }
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

std::size_t TakeNumber(std::string_view& bytes) {
    const std::string_view digits = Take(bytes, NumberSize);
    std::size_t number = 0;
    for (int index = 0; index < NumberSize; ++index) {
        // Without the cast to unsigned char, a byte above 127 could be sign-extended and set all
        // the higher bits.
        number |= std::size_t{static_cast<unsigned char>(digits[index])} << (8 * index);
    }
    return number;
}

std::string_view TakePart(std::string_view& bytes) {
    const std::size_t size = TakeNumber(bytes);
    return Take(bytes, size);
}

} // namespace

std::string Bundle::Pack() const {
    std::string bytes(Signature);
    PutNumber(bytes, blobs.size() + 1);
    PutPart(bytes, header.dump());
    for (const std::string& blob : blobs) {
        PutPart(bytes, blob);
    }
    return bytes;
}

Bundle Bundle::Unpack(std::string_view bytes) {
    if (Take(bytes, Signature.size()) != Signature) {
        throw std::runtime_error("This is not a bundle");
    }
    // Take has already moved the view past the signature, so this steps back to the first byte.
    // With a header of 2 bytes the first blob begins at 4 + 4 + 4 + 2 + 4 = 18.
    const char* const start = bytes.data() - Signature.size();
    const std::size_t parts = TakeNumber(bytes);
    Bundle bundle{.header = JsonText::Parse(TakePart(bytes))};
    for (std::size_t part = 1; part < parts; ++part) {
        const std::string_view blob = TakePart(bytes);
        bundle.blobs.emplace_back(blob);
        bundle.offsets.push_back(blob.data() - start);
    }
    return bundle;
}

} // namespace Platform
