#pragma once

#include <QString>

#include <stdexcept>

namespace vouchly::exceptions {

// A JSON value could not be turned into a record: a required key was missing or null, or
// a value had the wrong JSON type or an unacceptable content. The text names where the
// value sits ("data[2].location.latitude") and what was expected there, so a failure
// reported from the field says which part of the answer was wrong.
class JsonConversionException : public std::runtime_error {
public:
    // `path` is empty for the value handed to the conversion itself.
    JsonConversionException(QString path, QString expected, QString found);

    const QString& path() const { return _path; }
    const QString& expected() const { return _expected; }
    const QString& found() const { return _found; }

    // The same failure seen from the object that holds the failing value under `key`
    // (an object key, or an array index written as "[3]").
    JsonConversionException nestedIn(const QString& key) const;

private:
    QString _path;
    QString _expected;
    QString _found;
};

} // namespace vouchly::exceptions
