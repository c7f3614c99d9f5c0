#pragma once

#include "core/util/Prelude.h"
#include "platform/inject/TypeKey.h"

#include <any>
#include <functional>
#include <map>
#include <string>

namespace Revizidur::PopupSystem {

/// The named inputs of a popup: `{{"boxType", BoxType::Basic}, {"onCompleted", Guard([this] { ... })}}`.
///
/// A value is read as the very type it was put in as, except that any text is a std::string and anything that can be
/// called without arguments is an action. The popup may outlive its opener, so guard actions and pass nodes as Refs.
class PopupArgs {
public:
    struct Entry {
        template <class T>
        Entry(std::string name, T value) : name(std::move(name)) {
            if constexpr (std::is_convertible_v<T, std::function<void()>>) {
                this->value = std::function<void()>(std::move(value));
            } else if constexpr (std::is_convertible_v<T, std::string_view>) {
                this->value = std::string(std::move(value));
            } else {
                this->value = std::move(value);
            }
        }

        std::string name;
        std::any value;
    };

    PopupArgs() = default;
    PopupArgs(std::initializer_list<Entry> entries);

    template <class T>
    void Set(std::string name, T value) {
        Entry entry(std::move(name), std::move(value));
        values.insert_or_assign(std::move(entry.name), std::move(entry.value));
    }

    /// Takes over the entries of `other` whose names are not here yet.
    void AddMissing(const PopupArgs& other) { values.insert(other.values.begin(), other.values.end()); }

    bool Has(std::string_view name) const { return values.contains(name); }

    /// Throws when the entry is absent or of another type.
    template <class T>
    const T& Get(std::string_view name) const {
        const auto found = values.find(name);
        const T* value = found != values.end() ? std::any_cast<T>(&found->second) : nullptr;
        if (value == nullptr) {
            ThrowMissing(name, KeyOf<T>);
        }
        return *value;
    }

    /// Throws only when the entry is of another type.
    template <class T>
    T GetOr(std::string_view name, const T& fallback = {}) const {
        return Has(name) ? Get<T>(name) : fallback;
    }

    /// Always callable: an absent or empty action does nothing.
    std::function<void()> GetAction(std::string_view name) const;

private:
    [[noreturn]] static void ThrowMissing(std::string_view name, const TypeKey& type);

    std::map<std::string, std::any, std::less<>> values;
};

} // namespace Revizidur::PopupSystem
