// What a component's .cpp needs in order to describe, inject and register it.
#pragma once

#include "platform/inject/Container.h"
#include "platform/math/Color.h"
#include "platform/scene/ActionEvent.h"
#include "platform/scene/Cloner.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/Registry.h"
#include "platform/storage/Json.h"

#include <atomic>
#include <map>

namespace Platform {

/// Teaches Fields a type. A specialisation has `static void Read(T&, const Json&, ReadContext&)` and, where plain
/// assignment is not the way to clone it, `static void Copy(T& to, const T& from, Cloner&)`.
template <class T>
struct FieldTraits;

template <class T>
void ReadField(T& value, const Json& json, ReadContext& context) {
    FieldTraits<T>::Read(value, json, context);
}

template <class T>
void CopyField(T& to, const T& from, Cloner& cloner) {
    if constexpr (requires { FieldTraits<T>::Copy(to, from, cloner); }) {
        FieldTraits<T>::Copy(to, from, cloner);
    } else {
        to = from;
    }
}

/// The fields of one object, as its `Describe` lists them. Reading, validation and cloning all work from this list.
/// Any struct with a `Describe(Fields&)` can be a field itself. Names must be literals.
class Fields {
public:
    template <class T>
    static Fields Of(T& object) {
        // Objects of one type list about as many fields as one another, so the list is made long enough at once.
        static std::atomic<std::size_t> longest = 0;
        Fields fields;
        fields.fields.reserve(longest.load(std::memory_order_relaxed));
        object.Describe(fields);
        if (fields.fields.size() > longest.load(std::memory_order_relaxed)) {
            longest.store(fields.fields.size(), std::memory_order_relaxed);
        }
        return fields;
    }

    template <class T>
    void Required(std::string_view name, T& value) {
        fields.push_back({name, &value, &Read<T>, &Copy<T>, true});
    }

    /// Keeps its value when the content leaves it out.
    template <class T>
    void Optional(std::string_view name, T& value) {
        fields.push_back({name, &value, &Read<T>, &Copy<T>, false});
    }

    /// Run-time state that a clone takes along and that content cannot set.
    template <class T>
    void State(T& value) {
        fields.push_back({{}, &value, nullptr, &Copy<T>, false});
    }

    /// Something that a template can hook to an ActionEvent.
    void Action(std::string_view name, std::function<void()> action) { actions.emplace_back(name, std::move(action)); }

    /// Fails on a required field that is missing and on a key that is not a field. Keys for which `isOthers` holds
    /// belong to something else and are passed over.
    void ReadFrom(const Json& json, ReadContext& context, bool (*isOthers)(std::string_view key) = nullptr) const;
    void CopyFrom(const Fields& other, Cloner& cloner) const;

    /// Empty when there is no such action.
    std::function<void()> FindAction(std::string_view name) const;

private:
    struct Field {
        std::string_view name;
        void* value;
        void (*read)(void*, const Json&, ReadContext&);
        void (*copy)(void*, const void*, Cloner&);
        bool required;
    };

    template <class T>
    static void Read(void* value, const Json& json, ReadContext& context) {
        ReadField(*static_cast<T*>(value), json, context);
    }

    template <class T>
    static void Copy(void* to, const void* from, Cloner& cloner) {
        CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), cloner);
    }

    std::vector<Field> fields;
    std::vector<std::pair<std::string_view, std::function<void()>>> actions;
};

// The readers of plain values. A number is accepted as a text, and one number as a whole vector.
void ReadPlain(bool& value, const Json& json, ReadContext& context);
void ReadPlain(int& value, const Json& json, ReadContext& context);
void ReadPlain(std::int64_t& value, const Json& json, ReadContext& context);
void ReadPlain(float& value, const Json& json, ReadContext& context);
void ReadPlain(double& value, const Json& json, ReadContext& context);
void ReadPlain(std::string& value, const Json& json, ReadContext& context);
void ReadPlain(Vec2& value, const Json& json, ReadContext& context);
/// With two numbers, z keeps its value.
void ReadPlain(Vec3& value, const Json& json, ReadContext& context);
void ReadPlain(Vec4& value, const Json& json, ReadContext& context);
void ReadPlain(Rect& value, const Json& json, ReadContext& context);
void ReadPlain(Color& value, const Json& json, ReadContext& context);
void ReadPlain(LayerMask& value, const Json& json, ReadContext& context);
void ReadPlain(Json& value, const Json& json, ReadContext& context);

template <class T>
T ReadAs(const Json& json, ReadContext& context) {
    T value{};
    ReadField(value, json, context);
    return value;
}

/// Where the bake found an object of content, as a file and line; empty when it does not say. It lives as long as
/// `json` does.
std::string_view SourceOf(const Json& json);

/// Calls `read` with each key, as a JSON text, and value of an object; or with each index and item of a list.
void ReadMembers(const Json& json, ReadContext& context, const std::function<void(const Json&, const Json&)>& read);
void ReadItems(const Json& json, ReadContext& context, const std::function<void(size_t, const Json&)>& read);

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

template <OneOf<bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, Rect, Color, LayerMask, Json> T>
struct FieldTraits<T> {
    static void Read(T& value, const Json& json, ReadContext& context) { ReadPlain(value, json, context); }
};

template <NamedEnum E>
struct FieldTraits<E> {
    static void Read(E& value, const Json& json, ReadContext& context) {
        const auto name = ReadAs<std::string>(json, context);
        const std::optional<E> parsed = ParseEnum<E>(name);
        if (!parsed) {
            context.Fail(fmt::format("\"{}\" is not one of {}", name, fmt::join(DescribeEnum(value).names, ", ")));
        }
        value = *parsed;
    }
};

template <class T>
    requires requires(T& value, Fields& fields) { value.Describe(fields); }
struct FieldTraits<T> {
    static void Read(T& value, const Json& json, ReadContext& context) { Fields::Of(value).ReadFrom(json, context); }

    static void Copy(T& to, const T& from, Cloner& cloner) {
        // Describing only takes addresses.
        Fields::Of(to).CopyFrom(Fields::Of(const_cast<T&>(from)), cloner);
    }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, ReadContext& context) {
        value = ReadAs<T>(json, context);
    }

    static void Copy(std::optional<T>& to, const std::optional<T>& from, Cloner& cloner) {
        to.reset();
        if (from) {
            CopyField(to.emplace(), *from, cloner);
        }
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(std::vector<T>& values, const Json& json, ReadContext& context) {
        values.clear();
        ReadItems(json, context, [&](size_t, const Json& item) { ReadField(values.emplace_back(), item, context); });
    }

    static void Copy(std::vector<T>& to, const std::vector<T>& from, Cloner& cloner) {
        to.clear();
        for (const T& item : from) {
            CopyField(to.emplace_back(), item, cloner);
        }
    }
};

template <class Key, class T, class Order>
struct FieldTraits<std::map<Key, T, Order>> {
    using Map = std::map<Key, T, Order>;

    static void Read(Map& values, const Json& json, ReadContext& context) {
        values.clear();
        ReadMembers(json, context, [&](const Json& key, const Json& item) {
            ReadField(values[ReadAs<Key>(key, context)], item, context);
        });
    }

    static void Copy(Map& to, const Map& from, Cloner& cloner) {
        to.clear();
        for (const auto& [key, item] : from) {
            CopyField(to[key], item, cloner);
        }
    }
};

template <>
struct FieldTraits<ActionEvent> {
    static void Read(ActionEvent& event, const Json& json, ReadContext& context);
    static void Copy(ActionEvent& to, const ActionEvent& from, Cloner& cloner);
};

/// Written as a node's name or the end of its path; see ReadContext::FindNode.
template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, ReadContext& context) {
        const auto path = ReadAs<std::string>(json, context);
        Node* node = context.FindNode(path, [](Node& candidate) { return PartOf(candidate) != nullptr; });
        if (node == nullptr) {
            context.Fail(fmt::format("there is no \"{}\" that is a {}", path, KeyOf<T>.name));
        }
        value = PartOf(*node);
    }

    static void Copy(Ref<T>& to, const Ref<T>& from, Cloner& cloner) {
        to = dynamic_cast<T*>(cloner.Remap(from.AsObject()));
    }

private:
    static T* PartOf(Node& node) {
        if constexpr (std::same_as<T, Node>) {
            return &node;
        } else {
            return node.Get<T>();
        }
    }
};

} // namespace Platform
