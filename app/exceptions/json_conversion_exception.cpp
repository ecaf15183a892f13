/*
 * Formats conversion failures with where they occurred and lets each enclosing object or array add
 * its key to the front of the path.
 */
#include "exceptions/json_conversion_exception.h"

using namespace Qt::StringLiterals;

namespace vouchly::exceptions {

namespace {
std::string describe(const QString& path, const QString& expected, const QString& found) {
    // With an empty path the text reads like "JSON value: expected object, found array".
    const QString where = path.isEmpty() ? u"JSON value"_s : u"JSON key \""_s % path % u'"';
    const QString text = where % u": expected "_s % expected % u", found "_s % found;
    return text.toStdString();
}
} // namespace

JsonConversionException::JsonConversionException(QString path, QString expected, QString found)
    : std::runtime_error(describe(path, expected, found)), _path(std::move(path)),
      _expected(std::move(expected)), _found(std::move(found)) {}

JsonConversionException JsonConversionException::nestedIn(const QString& key) const {
    QString path = key;
    if (!_path.isEmpty()) {
        // An index joins without a dot. "latitude" nested in "location", then "[2]", then "data"
        // becomes "data[2].location.latitude".
        path += _path.startsWith(u'[') ? _path : u'.' % _path;
    }
    return {path, _expected, _found};
}

} // namespace vouchly::exceptions
