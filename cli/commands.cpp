/*
 * Implements the tool's four sub-commands on top of the container services and turns every
 * expected failure into a CommandError with its exit code. Seal gathers file entries from the
 * operands, hands them to VekSealer and prints the returned registration record as JSON; inspect
 * prints the header fields. Verify and extract both read the header and a registration record,
 * refuse a record for another container, then work object by object through one VekObjectReader:
 * verify only after hashing the whole file, extract only after every target path has been
 * resolved.
 */
#include "commands.h"

#include "command_line.h"
#include "exit_code.h"
#include "progress_bar.h"
#include "registration_record.h"
#include "safe_target_path.h"

#include "models/file_entry_rules.h"
#include "models/json_codec.h"
#include "services/crypto_service.h"
#include "services/digest.h"
#include "services/serial_worker.h"
#include "services/vek_inspector.h"
#include "services/vek_object_reader.h"
#include "services/vek_sealer.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace vouchly;
namespace rules = models::file_entry_rules;

namespace {

void printLine(const QString& text) {
    // Text goes out in the local 8-bit encoding followed by a newline.
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fputs("\n", stdout);
}

void requireInputFile(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        throw CommandError{ExitCode::MissingInput, u"no such file: %1"_s.arg(path)};
    }
}

models::VekFileHeader readHeader(const QString& vekPath) {
    requireInputFile(vekPath);
    try {
        // Any std::runtime_error while reading the header is reported as BadContainer rather than
        // as a generic failure.
        return services::VekInspector().fromFile(vekPath);
    } catch (const std::runtime_error& error) {
        throw CommandError{ExitCode::BadContainer, QString::fromUtf8(error.what())};
    }
}

// Files of a picked folder in a stable order (sorted paths), hidden files included.
QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator iterator(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (iterator.hasNext()) {
        files.append(iterator.next());
    }
    // Sorting removes any dependence on the order in which the file system lists entries.
    std::sort(files.begin(), files.end());
    return files;
}

QList<models::FileModel> entriesFor(const QStringList& operands, const QString& compress) {
    QList<models::FileModel> entries;
    const auto add = [&entries](const QString& filePath, const QString& folder) {
        const QFileInfo info(filePath);
        const QString name = info.fileName();
        // finalName sees every entry added before this one, across all operands.
        const QString finalName = rules::finalName(name, rules::extensionPart(name), entries);
        entries.append(rules::newFileModel(finalName, folder, info.absoluteFilePath(),
                                           rules::nameWithoutExtension(name), info.size()));
    };
    for (const QString& operand : operands) {
        const QFileInfo info(operand);
        if (info.isDir()) {
            const QString root = info.absoluteFilePath();
            for (const QString& file : filesBelow(root)) {
                add(file, rules::folderPathFor(root, file));
            }
        } else if (info.isFile()) {
            // A file named directly sits at the container root, folder "/".
            add(operand, u"/"_s);
        } else {
            throw CommandError{ExitCode::MissingInput, u"no such file or folder: %1"_s.arg(operand)};
        }
    }
    // "auto" keeps whatever newFileModel set; "always" and "never" overwrite every entry's flag.
    if (compress != u"auto"_s) {
        for (models::FileModel& entry : entries) {
            entry.compressed = compress == u"always"_s;
        }
    }
    return entries;
}

QString containerName(const QString& output) {
    const QString fileName = QFileInfo(output).fileName();
    // Case-sensitive: "out.vek" gives "out", but "out.VEK" is kept whole.
    return fileName.endsWith(u".vek"_s) ? fileName.chopped(4) : fileName;
}

// Both digests of the whole file in one read, SHA-1 beside SHA-256 on a helper thread.
std::pair<QString, QString> containerDigests(const QString& path, ProgressBar& progress) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        throw CommandError{ExitCode::MissingInput, u"cannot read %1: %2"_s.arg(path, file.errorString())};
    }
    services::Digest sha256(services::Digest::Algorithm::Sha256);
    services::Digest sha1(services::Digest::Algorithm::Sha1);
    services::SerialWorker sha1Worker;
    // At least 1 so the fraction never divides by zero; an empty file breaks out of the loop
    // before any update.
    const double size = std::max<double>(1.0, static_cast<double>(file.size()));
    qint64 done = 0;
    for (;;) {
        // A fresh buffer on each pass; the SHA-1 task captures piece by value, so it keeps its
        // bytes after this iteration ends.
        QByteArray piece(services::CryptoService::chunkSize, Qt::Uninitialized);
        const qint64 count = file.read(piece.data(), piece.size());
        if (count < 0) {
            throw CommandError{ExitCode::MissingInput, u"cannot read %1: %2"_s.arg(path, file.errorString())};
        }
        if (count == 0) {
            break;
        }
        piece.truncate(count);
        sha1Worker.post([&sha1, piece] { sha1.update(piece); });
        sha256.update(piece);
        done += count;
        progress.update(static_cast<double>(done) / size);
    }
    // drain() comes before sha1.hex() so the hash is taken after the posted pieces rather than
    // while the helper may still be updating it.
    sha1Worker.drain();
    return {sha256.hex(), sha1.hex()};
}

void checkRecordMatches(const models::VekFileHeader& header, const RegistrationRecord& record) {
    // A mismatched vek id is BadData, not a usage error: the files were named correctly but do not
    // belong together.
    if (header.vekId != record.vekId) {
        throw CommandError{ExitCode::BadData,
                           u"the container is %1 but the record describes %2"_s.arg(header.vekId, record.vekId)};
    }
}

QList<RegisteredObject> selectedObjects(const RegistrationRecord& record, const CommandLine& commandLine) {
    // Without --object every object is selected; with it, the first object whose id matches, or a
    // usage error if none does.
    if (!commandLine.has(u"--object"_s)) {
        return record.objects;
    }
    const QString objectId = commandLine.value(u"--object"_s);
    for (const RegisteredObject& object : record.objects) {
        if (object.objectId == objectId) {
            return {object};
        }
    }
    throw CommandError{ExitCode::Usage, u"the record has no object %1"_s.arg(objectId)};
}

} // namespace

void runSeal(const QStringList& arguments) {
    // Every declared option takes a value; anything else starting with "-" is refused by
    // CommandLine.
    const CommandLine commandLine(arguments, {u"-o"_s, u"--org"_s, u"--server"_s, u"--user"_s, u"--people"_s, u"--compress"_s});
    const QString output = commandLine.required(u"-o"_s);
    const QString compress = commandLine.value(u"--compress"_s, u"auto"_s);
    // Checked before entriesFor, so a bad --compress fails without touching the inputs.
    if (compress != u"auto"_s && compress != u"always"_s && compress != u"never"_s) {
        throw CommandError{ExitCode::Usage, u"--compress takes auto, always or never"_s};
    }
    if (commandLine.operands().isEmpty()) {
        throw CommandError{ExitCode::Usage, u"nothing to seal: name files or folders"_s};
    }
    const QList<models::FileModel> files = entriesFor(commandLine.operands(), compress);
    QStringList people;
    for (const QString& person : commandLine.value(u"--people"_s).split(u',', Qt::SkipEmptyParts)) {
        // Each comma-separated person is trimmed and lowercased and empty items are dropped: " A
        // ,,b" gives "a" and "b".
        people.append(person.trimmed().toLower());
    }
    const services::CryptoService crypto;
    const QString orgId = commandLine.value(u"--org"_s, u"local"_s);
    ProgressBar progress(u"sealing"_s);
    // The vek id is the org id, a dot and a fresh id, with "local" as the default org. Progress is
    // scaled so a sealer fraction of 0.45 shows 50% and anything from 0.9 up shows 100%, since the
    // bar clamps above 1.
    services::VekSealer sealer(crypto, orgId + u'.' + crypto.createId(), containerName(output), QString(), files, false,
                               false, [&progress](double fraction) { progress.update(fraction / 0.9); }, orgId,
                               output, people, commandLine.value(u"--server"_s), commandLine.value(u"--user"_s));
    const models::RegisterVekDto record = sealer.seal();
    // Completes the bar in case the sealer's last fraction was below 0.9.
    progress.update(1.0);
    // The record, keys included, goes to stdout while progress goes to stderr, so redirecting
    // stdout captures only the JSON.
    printLine(QString::fromStdString(record.toJson().dump(2)));
}

void runInspect(const QStringList& arguments) {
    // inspect declares no options, so any argument starting with "-" other than "-" and "--" is a
    // usage error.
    const CommandLine commandLine(arguments, {});
    if (commandLine.operands().size() != 1) {
        throw CommandError{ExitCode::Usage, u"inspect takes one container file"_s};
    }
    const models::VekFileHeader header = readHeader(commandLine.operands().first());
    models::Json json;
    json["magic_number"] = header.magicNumber;
    json["version"] = header.version;
    json["metadata"] = header.metadata;
    json["vek_id"] = header.vekId;
    json["server_url"] = header.serverUrl;
    printLine(QString::fromStdString(json.dump(2)));
}

void runVerify(const QStringList& arguments) {
    const CommandLine commandLine(arguments, {u"--record"_s});
    if (commandLine.operands().size() != 1) {
        throw CommandError{ExitCode::Usage, u"verify takes one container file"_s};
    }
    const QString vekPath = commandLine.operands().first();
    const models::VekFileHeader header = readHeader(vekPath);
    const RegistrationRecord record = RegistrationRecord::load(commandLine.required(u"--record"_s));
    checkRecordMatches(header, record);
    {
        ProgressBar progress(u"container"_s);
        const auto [sha256, sha1] = containerDigests(vekPath, progress);
        // The record's digests are lowercased before comparing; SHA-256 is checked before SHA-1.
        if (sha256 != record.sha256.toLower()) {
            throw CommandError{ExitCode::BadData, u"the container's SHA-256 differs from the record's"_s};
        }
        if (sha1 != record.sha1.toLower()) {
            throw CommandError{ExitCode::BadData, u"the container's SHA-1 differs from the record's"_s};
        }
    }
    printLine(u"container %1: SHA-256 and SHA-1 match"_s.arg(record.vekId));
    const services::VekObjectReader reader(services::CryptoService(), vekPath);
    for (const RegisteredObject& object : record.objects) {
        ProgressBar progress(object.name);
        // The line below prints only when verify returns normally.
        reader.verify(object.stored, [&progress](double fraction) { progress.update(fraction); });
        printLine(u"object %1 (%2): plaintext SHA-256 matches"_s.arg(object.objectId, object.name));
    }
}

void runExtract(const QStringList& arguments) {
    const CommandLine commandLine(arguments, {u"--record"_s, u"--object"_s, u"-o"_s});
    if (commandLine.operands().size() != 1) {
        throw CommandError{ExitCode::Usage, u"extract takes one container file"_s};
    }
    const QString vekPath = commandLine.operands().first();
    const QString directory = commandLine.required(u"-o"_s);
    const models::VekFileHeader header = readHeader(vekPath);
    const RegistrationRecord record = RegistrationRecord::load(commandLine.required(u"--record"_s));
    checkRecordMatches(header, record);
    const QList<RegisteredObject> objects = selectedObjects(record, commandLine);
    // Every path is checked before anything is written.
    QStringList targets;
    for (const RegisteredObject& object : objects) {
        // safeTargetPath throws for any unsafe folder or name, so one bad object stops the whole
        // extraction before a file is created.
        targets.append(safeTargetPath(directory, object.path, object.name));
    }
    const services::VekObjectReader reader(services::CryptoService(), vekPath);
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Creates the object's folder path below the output directory, including that directory
        // itself.
        if (!QDir().mkpath(QFileInfo(targets[i]).absolutePath())) {
            throw CommandError{ExitCode::Unwritable, u"cannot create the folder of %1"_s.arg(targets[i])};
        }
        ProgressBar progress(objects[i].name);
        reader.saveTo(objects[i].stored, targets[i], [&progress](double fraction) { progress.update(fraction); });
        // The full target path of each object is printed after it is saved.
        printLine(targets[i]);
    }
}
