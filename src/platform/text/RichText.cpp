/*
 * Reads a text from front to back and gives one styled character for each code point, sprite or
 * line break. Parse tries each "<" as a tag, and Apply either changes the current style or says
 * no, in which case the bracket is shown as written. Add stamps the style in force onto each
 * character. Sizes and colors nest on stacks, while bold and italic are plain switches.
 */
#include "platform/text/RichText.h"

#include "platform/text/Strings.h"
#include "platform/text/Utf8.h"

namespace Platform {
namespace {

// Limits the search for ">", so a text full of lone brackets is not scanned to its end for each of
// them.
constexpr std::size_t LongestTag = 80;
constexpr float LargestSize = 2000;

std::optional<float> ParseTagSize(std::string_view text, float base) {
    const bool relative = text.ends_with('%');
    const auto number = Strings::ParseNumber<float>(text.substr(0, text.size() - (relative ? 1 : 0)));
    // Written this way round so that a NaN is refused along with zero and negative numbers.
    if (!number || !(*number > 0)) {
        return std::nullopt;
    }
    // With a base of 50, "80%" gives 40; "5000" is cut to 2000.
    return std::min(relative ? base * *number / 100 : *number, LargestSize);
}

std::string_view Unquote(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

class Parser {
public:
    Parser(const TextStyle& style, std::span<const SpritePtr> sprites, std::vector<StyledCharacter>& characters)
        : style(style), sprites(sprites), characters(characters) {
        characters.clear();
    }

    void Parse(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end =
                style.richText && text.front() == '<' ? text.substr(0, LongestTag).find('>') : std::string_view::npos;
            if (end != std::string_view::npos && Apply(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else if (const char32_t codePoint = Utf8::Take(text); codePoint != U'\r') {
                // Take has already removed the code point from the text. After a failed tag that
                // is just the "<", and what follows is read as ordinary text.
                Add(style.uppercase ? Utf8::ToUpper(codePoint) : codePoint);
            }
        }
    }

private:
    void Add(char32_t codePoint, SpritePtr sprite = nullptr) {
        // The innermost open size and color win. Bold or italic from the style cannot be switched
        // off by a closing tag.
        characters.push_back({codePoint == U'\t' ? U' ' : codePoint, sizes.empty() ? style.size : sizes.back(),
                              style.bold || bold, style.italic || italic,
                              colors.empty() ? std::nullopt : std::optional(colors.back()), std::move(sprite)});
    }

    /// Says whether it was a tag.
    bool Apply(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        if (equals != std::string_view::npos) {
            return ApplyValue(tag.substr(0, equals), Unquote(tag.substr(equals + 1)));
        }
        if (tag == "b" || tag == "/b") {
            // No depth is kept, so the first closing tag ends bold however many were opened.
            bold = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            italic = tag == "i";
        } else if (tag == "br") {
            Add(U'\n');
        } else if (tag == "/color") {
            Pop(colors);
        } else if (tag == "/size") {
            Pop(sizes);
        } else {
            return false;
        }
        return true;
    }

    bool ApplyValue(std::string_view name, std::string_view value) {
        if (name == "color") {
            return Push(colors, Color::Parse(value));
        }
        if (name == "size") {
            // Percentages refer to the style's size, not the enclosing tag's: at size 40, 50%
            // inside 80% gives 20, not 16.
            return Push(sizes, ParseTagSize(value, style.size));
        }
        if (name != "sprite" && name != "sprite name") {
            return false;
        }
        const auto index = Strings::ParseNumber<std::size_t>(value);
        for (std::size_t at = 0; at < sprites.size(); ++at) {
            // A value that is no number leaves the index empty, which equals no position, so only
            // the name can match. The first match in list order wins, and empty slots are passed
            // over.
            if (sprites[at] && (at == index || sprites[at]->Name() == value)) {
                Add(StyledCharacter::Object, sprites[at]);
                return true;
            }
        }
        return false;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        // A value that could not be read leaves the stack alone, and the false result makes the
        // tag appear as text.
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    template <class T>
    static void Pop(std::vector<T>& stack) {
        // A closing tag with nothing open is swallowed without effect.
        if (!stack.empty()) {
            stack.pop_back();
        }
    }

    // The style and characters are held by reference and the sprites as a view, so the parser must
    // not outlive the call that made it.
    const TextStyle& style;
    std::span<const SpritePtr> sprites;
    std::vector<StyledCharacter>& characters;
    std::vector<Color> colors;
    std::vector<float> sizes;
    bool bold = false;
    bool italic = false;
};

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style,
                                           std::span<const SpritePtr> sprites) {
    std::vector<StyledCharacter> characters;
    ParseRichText(text, style, sprites, characters);
    return characters;
}

void ParseRichText(std::string_view text, const TextStyle& style, std::span<const SpritePtr> sprites,
                   std::vector<StyledCharacter>& characters) {
    // Each text gets a new parser, so tags left open at the end do not carry over to the next.
    Parser(style, sprites, characters).Parse(text);
}

} // namespace Platform
