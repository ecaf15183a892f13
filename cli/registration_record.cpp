/*
 * Parses a registration record file into RegistrationRecord, reading the container's two digests
 * and, per object, its ids, its place in the file and its decryption inputs. Any parse or shape
 * failure becomes a CommandError.
 */
#include "registration_record.h"

#include "exit_code.h"

#include "exceptions/json_conversion_exception.h"
#include "models/json_codec.h"

#include <QFile>

using namespace Qt::StringLiterals;
using vouchly::models::Json;
using vouchly::models::JsonObjectReader;

namespace {

QByteArray base64Value(const vouchly::models::TextMap& parameters, const QString& key, qsizetype expectedSize) {
    // A missing key decodes to nothing and fails the size check, which is the only check made on
    // the text: key must be 32 bytes and iv 16.
    const QByteArray bytes = QByteArray::fromBase64(parameters.value(key).toLatin1());
    if (bytes.size() != expectedSize) {
        throw CommandError{ExitCode::BadContainer,
                           u"the record's encryption parameter \"%1\" is not %2 bytes of Base64"_s.arg(key).arg(expectedSize)};
    }
    return bytes;
}

RegisteredObject readObject(const Json& json) {
    const JsonObjectReader reader(json);
    RegisteredObject object;
    object.objectId = reader.text("object_id");
    object.path = reader.text("path");
    object.name = reader.text("name");
    object.stored.offset = reader.exactInteger("offset");
    object.stored.length = reader.exactInteger("length");
    object.stored.compressed = reader.boolean("compressed");
    object.stored.sha256 = reader.text("hash");
    const vouchly::models::TextMap parameters = reader.textMap("encryption_parameters");
    object.stored.key = base64Value(parameters, u"key"_s, 32);
    object.stored.iv = base64Value(parameters, u"iv"_s, 16);
    // Offsets and lengths are read as exact integers but may still be negative, which this
    // refuses.
    if (object.stored.offset < 0 || object.stored.length < 0) {
        throw CommandError{ExitCode::BadContainer, u"object %1 has a negative offset or length"_s.arg(object.objectId)};
    }
    return object;
}

} // namespace

RegistrationRecord RegistrationRecord::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw CommandError{ExitCode::MissingInput, u"cannot read record %1: %2"_s.arg(path, file.errorString())};
    }
    try {
        const Json json = Json::parse(file.readAll().toStdString());
        const JsonObjectReader reader(json);
        RegistrationRecord record;
        record.vekId = reader.text("vek_id");
        record.sha256 = reader.text("hash");
        record.sha1 = reader.text("hashsha1");
        record.objects = reader.objectList<RegisteredObject>("objects", readObject);
        return record;
    } catch (const Json::exception& error) {
        // Syntax errors and records of the wrong shape both give BadContainer; only a file that
        // cannot be opened gives MissingInput.
        throw CommandError{ExitCode::BadContainer, u"%1 is not a JSON record: %2"_s.arg(path, QString::fromUtf8(error.what()))};
    } catch (const vouchly::exceptions::JsonConversionException& error) {
        throw CommandError{ExitCode::BadContainer, u"%1 is not a registration record: %2"_s.arg(path, QString::fromUtf8(error.what()))};
    }
}
