#include "services/api_path.h"

#include <QUrl>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace vouchly::services {

QString pathSegment(const QString& value) {
    if (value == u"."_s || value == u".."_s) {
        throw std::invalid_argument("\"" + value.toStdString() + "\" cannot be used as an identifier in a request path");
    }
    // Sub-delimiters and "@" are data in a segment; ":" is left to be encoded.
    static const QByteArray keptAsIs = QByteArrayLiteral("!$&'()*+,;=@");
    return QString::fromLatin1(QUrl::toPercentEncoding(value, keptAsIs));
}

} // namespace vouchly::services
