/*
 * Fills described fields from JSON, copies them between objects and finds actions by name.
 * ReadFrom matches each key to a field and calls that field's reader. The ReadPlain overloads read
 * single values, some by way of a simpler one, as int does with std::int64_t. A ReadContext::Step
 * lives for as long as a member or an item is being read, and a value of the wrong kind ends in
 * context.Fail.
 */
#include "platform/scene/Fields.h"

#include "platform/text/Strings.h"

namespace Platform {
namespace {

constexpr std::string_view SourceKey = "$source";

// The callers use the value straight afterwards, so this counts on Fail not to return. At most 60
// characters of the JSON are quoted.
void Expect(bool holds, std::string_view wanted, const Json& json, const ReadContext& context) {
    if (!holds) {
        context.Fail(fmt::format("expected {}, not {:.60}", wanted, json.dump()));
    }
}

/// Reads `least` numbers or more into the front of `vector`.
template <class Vector>
void ReadVector(Vector& vector, size_t least, const Json& json, ReadContext& context) {
    // A single number fills every component: 2 gives (2, 2, 2) for a Vec3.
    if (json.is_number()) {
        vector = Vector(json.get<float>());
        return;
    }
    const auto most = static_cast<size_t>(Vector::length());
    // With a `least` of 2, [1, 2] is enough for a Vec3: x and y are set, and z stays as it was.
    Expect(json.is_array() && json.size() >= least && json.size() <= most, fmt::format("{} numbers", most), json,
           context);
    ReadItems(json, context,
              [&](size_t index, const Json& item) { ReadPlain(vector[static_cast<int>(index)], item, context); });
}

} // namespace

// The view points into `json`, which has to outlive it. It is empty when there is no such text.
std::string_view SourceOf(const Json& json) {
    if (!json.is_object()) {
        return {};
    }
    const auto source = json.find(SourceKey);
    return source != json.end() && source->is_string() ? std::string_view(source->get_ref<const std::string&>())
                                                       : std::string_view();
}

void Fields::ReadFrom(const Json& json, ReadContext& context, bool (*isOthers)(std::string_view key)) const {
    const ReadContext::Step step(context, {}, SourceOf(json));
    Expect(json.is_object() || json.is_null(), "a map", json, context);
    // As ReadMembers does, without making a JSON text of each key.
    for (auto member = json.begin(); member != json.end(); ++member) {
        const std::string& key = member.key();
        if (key == SourceKey || (isOthers != nullptr && isOthers(key))) {
            continue;
        }
        const ReadContext::Step memberStep(context, key, SourceOf(*member));
        const auto field = std::ranges::find(fields, key, &Field::name);
        // A field without a reader cannot be set from JSON, so its key is refused like an unknown
        // one.
        if (field == fields.end() || field->read == nullptr) {
            std::string known;
            for (const Field& candidate : fields) {
                known += candidate.name.empty() ? "" : fmt::format(" {}", candidate.name);
            }
            context.Fail("no such field; there are:" + known);
        }
        // Null leaves the field as it was; the loop below refuses it where the field is required.
        if (!member->is_null()) {
            field->read(field->value, *member, context);
        }
    }
    for (const Field& field : fields) {
        if (field.required && (!json.contains(field.name) || json.at(field.name).is_null())) {
            context.Fail(fmt::format("the field \"{}\" is missing", field.name));
        }
    }
}

// Fields are paired by position, not by name, so both lists must hold the same fields in the same
// order; a shorter `other` makes at() throw.
void Fields::CopyFrom(const Fields& other, Cloner& cloner) const {
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i].copy(fields[i].value, other.fields.at(i).value, cloner);
    }
}

std::function<void()> Fields::FindAction(std::string_view name) const {
    const auto found = std::ranges::find(actions, name, [](const auto& action) { return action.first; });
    return found != actions.end() ? found->second : nullptr;
}

void ReadMembers(const Json& json, ReadContext& context, const std::function<void(const Json&, const Json&)>& read) {
    Expect(json.is_object() || json.is_null(), "a map", json, context);
    // Null has no members, so it reads as an empty map. Unlike in ReadFrom, a null member is still
    // handed to `read`.
    for (auto member = json.begin(); member != json.end(); ++member) {
        if (member.key() != SourceKey) {
            const ReadContext::Step step(context, member.key(), SourceOf(*member));
            read(member.key(), *member);
        }
    }
}

void ReadItems(const Json& json, ReadContext& context, const std::function<void(size_t, const Json&)>& read) {
    Expect(json.is_array(), "a list", json, context);
    for (size_t i = 0; i < json.size(); ++i) {
        const ReadContext::Step step(context, std::to_string(i), SourceOf(json[i]));
        read(i, json[i]);
    }
}

void ReadPlain(bool& value, const Json& json, ReadContext& context) {
    Expect(json.is_boolean(), "true or false", json, context);
    value = json.get<bool>();
}

void ReadPlain(int& value, const Json& json, ReadContext& context) {
    // Read wide first, so that 3000000000 is refused rather than wrapped round.
    const auto wide = ReadAs<std::int64_t>(json, context);
    Expect(std::in_range<int>(wide), "a smaller number", json, context);
    value = static_cast<int>(wide);
}

void ReadPlain(std::int64_t& value, const Json& json, ReadContext& context) {
    // An unsigned number beyond the range of std::int64_t, such as 2^63, must not reach this get,
    // which would turn it negative.
    if (json.is_number_integer() &&
        (!json.is_number_unsigned() || std::in_range<std::int64_t>(json.get<std::uint64_t>()))) {
        value = json.get<std::int64_t>();
        return;
    }
    // The keys of a map arrive as texts.
    const std::string text = json.is_string() ? json.get<std::string>() : json.dump();
    const auto number = Strings::ParseNumber<std::int64_t>(text);
    Expect(number.has_value(), "a whole number", json, context);
    value = number.value_or(0);
}

void ReadPlain(float& value, const Json& json, ReadContext& context) {
    value = static_cast<float>(ReadAs<double>(json, context));
}

void ReadPlain(double& value, const Json& json, ReadContext& context) {
    Expect(json.is_number(), "a number", json, context);
    value = json.get<double>();
}

void ReadPlain(std::string& value, const Json& json, ReadContext& context) {
    Expect(json.is_string() || json.is_number(), "a text", json, context);
    if (json.is_string()) {
        value = json.get_ref<const std::string&>();
    } else {
        value = json.dump();
    }
}

void ReadPlain(Vec2& value, const Json& json, ReadContext& context) {
    ReadVector(value, 2, json, context);
}

void ReadPlain(Vec3& value, const Json& json, ReadContext& context) {
    ReadVector(value, 2, json, context);
}

void ReadPlain(Vec4& value, const Json& json, ReadContext& context) {
    ReadVector(value, 4, json, context);
}

void ReadPlain(Rect& value, const Json& json, ReadContext& context) {
    // Going through Vec4 means that a single number is accepted here too and fills all four.
    const auto numbers = ReadAs<Vec4>(json, context);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadPlain(Color& value, const Json& json, ReadContext& context) {
    const std::optional<Color> color = Color::Parse(ReadAs<std::string>(json, context));
    Expect(color.has_value(), R"("#rrggbb" or "#rrggbbaa")", json, context);
    value = *color;
}

void ReadPlain(LayerMask& value, const Json& json, ReadContext& context) {
    // Starts afresh, so that the list replaces the earlier mask instead of adding to it.
    value = LayerMask::Of();
    for (const Layer layer : ReadAs<std::vector<Layer>>(json, context)) {
        value.bits |= LayerMask::Of(layer).bits;
    }
}

void ReadPlain(Json& value, const Json& json, ReadContext& /*context*/) {
    // Taken whole, with any "$source" keys in it.
    value = json;
}

} // namespace Platform
