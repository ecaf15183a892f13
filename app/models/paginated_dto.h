#pragma once

#include "models/json_codec.h"

#include <QList>

#include <functional>

namespace vouchly::models {

// The envelope of every paged list answer. Reading insists that "skip", "limit", "count"
// and "total_count" are all JSON integers (3.0 fails), but only the count and the
// converted elements are kept. There is no written form.
template <typename T> struct PaginatedDto {
    qint64 count = 0;
    QList<T> data;

    static PaginatedDto fromJson(const Json& json, const std::function<T(const Json&)>& convertElement) {
        const JsonObjectReader reader(json);
        reader.exactInteger("skip");
        reader.exactInteger("limit");
        PaginatedDto page;
        page.count = reader.exactInteger("count");
        reader.exactInteger("total_count");
        page.data = reader.objectList<T>("data", convertElement);
        return page;
    }

    // Elements converted with the record's own conversion.
    static PaginatedDto fromJson(const Json& json) { return fromJson(json, &T::fromJson); }

    friend bool operator==(const PaginatedDto&, const PaginatedDto&) = default;
};

} // namespace vouchly::models
