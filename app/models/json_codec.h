#pragma once

// The shared reading and writing rules of the service's records: which JSON values a field
// accepts, how a failure is reported, and how Qt values are written.

#include "exceptions/json_conversion_exception.h"
#include "models/text_map.h"
#include "models/timestamp.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string_view>

namespace vouchly::models {

// Objects keep their keys in insertion order, so a record's keys are written in its order.
using Json = nlohmann::ordered_json;

} // namespace vouchly::models

// Writing: QString as UTF-8 text, an empty optional as null. Reading never goes through
// these (it goes through JsonObjectReader, which enforces the types), so there is no from_json.
namespace nlohmann {
template <> struct adl_serializer<QString> {
    template <typename BasicJson> static void to_json(BasicJson& json, const QString& text) {
        json = text.toStdString();
    }
};

template <typename T> struct adl_serializer<std::optional<T>> {
    template <typename BasicJson> static void to_json(BasicJson& json, const std::optional<T>& value) {
        if (value) {
            json = *value;
        } else {
            json = nullptr;
        }
    }
};
} // namespace nlohmann

namespace vouchly::models {

// A null timestamp is written as null, any other in the ISO 8601 form of Timestamp::toIso8601.
void to_json(Json& json, const Timestamp& timestamp);
void to_json(Json& json, const TextMap& map);

template <typename Record> Json toJsonArray(const QList<Record>& records) {
    Json array = Json::array();
    for (const Record& record : records) {
        array.push_back(record.toJson());
    }
    return array;
}

// How a value is described in a conversion failure. Texts are described by their type
// only, so that no secret carried in a text ends up in an error message.
QString describeJsonValue(const Json& value);

// Reads the keys of one JSON object under the common rules. Every reader fails with
// JsonConversionException naming the key when the value is missing, null or of the wrong
// type, unless it says otherwise. Keys the reader is not asked for are ignored.
class JsonObjectReader {
public:
    // Fails unless `json` is a JSON object.
    explicit JsonObjectReader(const Json& json);

    QString text(std::string_view key) const;
    // A string, or nothing for a missing key or null.
    std::optional<QString> optionalText(std::string_view key) const;
    bool boolean(std::string_view key) const;
    // A boolean, or `fallback` for a missing key or null.
    bool booleanOr(std::string_view key, bool fallback) const;
    // Any JSON number; a fraction is truncated toward zero (3.9 gives 3, -3.9 gives -3).
    qint64 integer(std::string_view key) const;
    // Only a JSON integer, written without fraction or exponent: 3.0 fails.
    qint64 exactInteger(std::string_view key) const;
    // Any JSON number, integers included.
    double number(std::string_view key) const;
    QStringList textList(std::string_view key) const;
    // A list of strings, or an empty list for a missing key or null.
    QStringList optionalTextList(std::string_view key) const;
    // An object whose every value is a string, in the object's key order.
    TextMap textMap(std::string_view key) const;
    // An ISO 8601 string, see Timestamp::parseIso8601.
    Timestamp dateTime(std::string_view key) const;

    // A nested object converted with `convert`; a failure inside names the full path.
    template <typename T> T object(std::string_view key, const std::function<T(const Json&)>& convert) const {
        const Json& value = required(key, expectedObject);
        if (!value.is_object()) {
            throw mismatch(key, expectedObject, value);
        }
        try {
            return convert(value);
        } catch (const exceptions::JsonConversionException& failure) {
            throw failure.nestedIn(keyText(key));
        }
    }

    // An array of objects, each converted with `convert`, in order.
    template <typename T>
    QList<T> objectList(std::string_view key, const std::function<T(const Json&)>& convert) const {
        const Json& array = required(key, expectedObjectArray);
        if (!array.is_array()) {
            throw mismatch(key, expectedObjectArray, array);
        }
        QList<T> records;
        records.reserve(qsizetype(array.size()));
        for (std::size_t index = 0; index < array.size(); ++index) {
            const QString where = keyText(key) % u'[' % QString::number(index) % u']';
            if (!array[index].is_object()) {
                throw exceptions::JsonConversionException(where, expectedObject,
                                                          describeJsonValue(array[index]));
            }
            try {
                records.append(convert(array[index]));
            } catch (const exceptions::JsonConversionException& failure) {
                throw failure.nestedIn(where);
            }
        }
        return records;
    }

    // Fails for `key` with what was expected and the value found there.
    [[noreturn]] void reject(std::string_view key, const QString& expected, const QString& found) const;

    static const QString expectedObject;
    static const QString expectedObjectArray;

private:
    static QString keyText(std::string_view key);
    // The value under `key`, failing when it is missing or null.
    const Json& required(std::string_view key, const QString& expected) const;
    // The value under `key`, or nullptr when it is missing or null.
    const Json* present(std::string_view key) const;
    static exceptions::JsonConversionException mismatch(std::string_view key, const QString& expected,
                                                        const Json& found);
    QStringList textArray(std::string_view key, const Json& array) const;
    // A JSON integer that fits a qint64.
    static qint64 integerValue(std::string_view key, const Json& value, const QString& expected);

    const Json& _json;
};

} // namespace vouchly::models
