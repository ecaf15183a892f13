/*
 * Reads service records by checking types and writes a few Qt values as JSON. Each
 * JsonObjectReader accessor finds its key through required or present, checks the JSON type, and
 * converts the value to a Qt value. A wrong value throws JsonConversionException carrying the key,
 * a phrase for what was expected and a description of what was found. The reader keeps only a
 * reference to the object it was given, so that object must outlive the reader. The to_json
 * overloads write Timestamp and TextMap values into the ordered JSON form.
 */
#include "models/json_codec.h"

#include <cmath>

using namespace Qt::StringLiterals;
using vouchly::exceptions::JsonConversionException;

namespace vouchly::models {

namespace {
// Fixed phrases that fill the "expected" part of each JsonConversionException raised below.
const QString expectedText = u"a string"_s;
const QString expectedBoolean = u"true or false"_s;
const QString expectedNumber = u"a number"_s;
const QString expectedInteger = u"an integer within 64 bits"_s;
const QString expectedExactInteger = u"an integer written without fraction or exponent"_s;
const QString expectedTextArray = u"an array of strings"_s;
const QString expectedTextObject = u"an object whose values are strings"_s;
const QString expectedDateTime = u"an ISO 8601 date-time string"_s;
// Used as the "found" part when the key is absent, so a missing key reads differently from an
// explicit null, which describeJsonValue renders as null.
const QString missingKey = u"no value (the key is missing)"_s;

// 2^63: the first value a qint64 cannot hold; every double below it and at or above -2^63
// converts exactly after truncation.
constexpr double integerLimit = 9223372036854775808.0;
} // namespace

// These are public so that the object and objectList templates in the header, and the record
// conversions, can use the same phrases.
const QString JsonObjectReader::expectedObject = u"an object"_s;
const QString JsonObjectReader::expectedObjectArray = u"an array of objects"_s;

// A null timestamp becomes JSON null, but dateTime rejects null when reading, so a written null
// does not read back.
void to_json(Json& json, const Timestamp& timestamp) {
    if (timestamp.isNull()) {
        json = nullptr;
    } else {
        json = timestamp.toIso8601();
    }
}

// Each entry becomes one string member. Because Json is ordered_json, members appear in the order
// the map yields them.
void to_json(Json& json, const TextMap& map) {
    json = Json::object();
    for (const auto& [key, value] : map) {
        json[key.toStdString()] = value;
    }
}

// Scalars are shown as their JSON text, for example 42, true or null. Strings, objects and arrays
// are shown only by kind, so text content never enters a message. Binary and discarded values fall
// through to the library's type name.
QString describeJsonValue(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::boolean:
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return QString::fromStdString(value.dump());
    case Json::value_t::string:
        return u"a string"_s;
    case Json::value_t::object:
        return u"an object"_s;
    case Json::value_t::array:
        return u"an array"_s;
    case Json::value_t::binary:
    case Json::value_t::discarded:
        break;
    }
    return QString::fromUtf8(value.type_name());
}

// The key part is empty because the whole value is wrong, not one member. The object and
// objectList helpers use nestedIn to prepend the outer path.
JsonObjectReader::JsonObjectReader(const Json& json) : _json(json) {
    if (!json.is_object()) {
        throw JsonConversionException(QString(), expectedObject, describeJsonValue(json));
    }
}

// The length is passed explicitly, so the view does not need to be null-terminated.
QString JsonObjectReader::keyText(std::string_view key) {
    return QString::fromUtf8(key.data(), qsizetype(key.size()));
}

void JsonObjectReader::reject(std::string_view key, const QString& expected, const QString& found) const {
    throw JsonConversionException(keyText(key), expected, found);
}

// This returns the exception instead of throwing it, so callers write "throw mismatch(...)" and
// each failing path visibly ends there.
JsonConversionException JsonObjectReader::mismatch(std::string_view key, const QString& expected,
                                                   const Json& found) {
    return {keyText(key), expected, describeJsonValue(found)};
}

// Null counts as absent, so the optional readers treat {"k": null} and {} alike.
const Json* JsonObjectReader::present(std::string_view key) const {
    const auto found = _json.find(key);
    if (found == _json.end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

// A missing key reports "no value (the key is missing)". A null key reports "null" through
// describeJsonValue.
const Json& JsonObjectReader::required(std::string_view key, const QString& expected) const {
    const auto found = _json.find(key);
    if (found == _json.end()) {
        reject(key, expected, missingKey);
    }
    if (found->is_null()) {
        throw mismatch(key, expected, *found);
    }
    return *found;
}

QString JsonObjectReader::text(std::string_view key) const {
    const Json& value = required(key, expectedText);
    if (!value.is_string()) {
        throw mismatch(key, expectedText, value);
    }
    return QString::fromStdString(value.get_ref<const std::string&>());
}

// Only presence is checked here. The text call looks the key up again and enforces the type, so a
// number under the key still fails instead of reading as absent.
std::optional<QString> JsonObjectReader::optionalText(std::string_view key) const {
    if (!present(key)) {
        return std::nullopt;
    }
    return text(key);
}

bool JsonObjectReader::boolean(std::string_view key) const {
    const Json& value = required(key, expectedBoolean);
    if (!value.is_boolean()) {
        throw mismatch(key, expectedBoolean, value);
    }
    return value.get<bool>();
}

// As with optionalText, a value that is present but not a boolean fails instead of giving the
// fallback.
bool JsonObjectReader::booleanOr(std::string_view key, bool fallback) const {
    return present(key) ? boolean(key) : fallback;
}

// A float is truncated first, so 3.9 gives 3 and -3.9 gives -3. 1e19 truncates to a value at or
// above 2^63, so it falls through to integerValue, which rejects it as a float. Integers go
// straight to integerValue.
qint64 JsonObjectReader::integer(std::string_view key) const {
    const Json& value = required(key, expectedInteger);
    if (value.is_number_float()) {
        const double truncated = std::trunc(value.get<double>());
        // The range is half-open because -2^63 fits a qint64 exactly and 2^63 does not.
        if (truncated >= -integerLimit && truncated < integerLimit) {
            return qint64(truncated);
        }
    }
    return integerValue(key, value, expectedInteger);
}

qint64 JsonObjectReader::exactInteger(std::string_view key) const {
    return integerValue(key, required(key, expectedExactInteger), expectedExactInteger);
}

// The library counts both signed and unsigned JSON integers as integers. An unsigned value such as
// 9223372036854775808 exceeds the qint64 maximum and is rejected, and so is every float.
qint64 JsonObjectReader::integerValue(std::string_view key, const Json& value, const QString& expected) {
    const bool fits =
        value.is_number_integer() &&
        (!value.is_number_unsigned() || value.get<quint64>() <= quint64(std::numeric_limits<qint64>::max()));
    if (!fits) {
        throw mismatch(key, expected, value);
    }
    return value.get<qint64>();
}

double JsonObjectReader::number(std::string_view key) const {
    const Json& value = required(key, expectedNumber);
    if (!value.is_number()) {
        throw mismatch(key, expectedNumber, value);
    }
    return value.get<double>();
}

// An empty array gives an empty list. A bad element is reported with its index, for example
// "tags[2]".
QStringList JsonObjectReader::textArray(std::string_view key, const Json& array) const {
    if (!array.is_array()) {
        throw mismatch(key, expectedTextArray, array);
    }
    QStringList texts;
    texts.reserve(qsizetype(array.size()));
    for (std::size_t index = 0; index < array.size(); ++index) {
        if (!array[index].is_string()) {
            throw JsonConversionException(keyText(key) % u'[' % QString::number(index) % u']', expectedText,
                                          describeJsonValue(array[index]));
        }
        texts.append(QString::fromStdString(array[index].get_ref<const std::string&>()));
    }
    return texts;
}

QStringList JsonObjectReader::textList(std::string_view key) const {
    return textArray(key, required(key, expectedTextArray));
}

// A missing key or null gives an empty list, but a present value that is not an array still fails.
QStringList JsonObjectReader::optionalTextList(std::string_view key) const {
    const Json* value = present(key);
    return value ? textArray(key, *value) : QStringList();
}

// A bad entry is reported as "key.entry", for example "encryption_parameters.iv". Entries are
// inserted in the object's stored order.
TextMap JsonObjectReader::textMap(std::string_view key) const {
    const Json& object = required(key, expectedTextObject);
    if (!object.is_object()) {
        throw mismatch(key, expectedTextObject, object);
    }
    TextMap map;
    for (const auto& [entryKey, entryValue] : object.items()) {
        if (!entryValue.is_string()) {
            throw JsonConversionException(keyText(key) % u'.' % QString::fromStdString(entryKey),
                                          expectedText, describeJsonValue(entryValue));
        }
        map.insert(QString::fromStdString(entryKey),
                   QString::fromStdString(entryValue.get_ref<const std::string&>()));
    }
    return map;
}

// Unlike other failures, an unparsable date is quoted in full in the message.
Timestamp JsonObjectReader::dateTime(std::string_view key) const {
    const Json& value = required(key, expectedDateTime);
    if (!value.is_string()) {
        throw mismatch(key, expectedDateTime, value);
    }
    const QString text = QString::fromStdString(value.get_ref<const std::string&>());
    const std::optional<Timestamp> timestamp = Timestamp::parseIso8601(text);
    if (!timestamp) {
        // A date is no secret, and seeing it tells what form the service sent.
        reject(key, expectedDateTime, u'"' % text % u'"');
    }
    return *timestamp;
}

} // namespace vouchly::models
