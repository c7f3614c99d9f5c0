#pragma once

#include "core/util/JsonExtensions.h"
#include "platform/scene/Fields.h"

namespace Platform {

/// Lets a record that has only a JSON form be a field of a data asset.
template <class T>
    requires requires(T& record, Revizidur::JsonHelper::JsonMembers& members) { record.DescribeJson(members); } &&
             (!requires(T& record, Fields& fields) { record.Describe(fields); })
struct FieldTraits<T> {
    static void Read(T& record, const Json& json, ReadContext& context) {
        try {
            record = Revizidur::JsonHelper::JsonExtensions::FromValue<T>(json);
        } catch (const std::exception& failure) {
            context.Fail(failure.what());
        }
    }
};

} // namespace Platform
