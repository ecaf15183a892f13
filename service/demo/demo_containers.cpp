/*
 * Fills a service with sample data: three containers sealed from in-memory files, each registered
 * through the service's own API and given backdated history. For every container the source files
 * are written to a temporary folder and sealed with VekSealer into the target folder. Then, under
 * the context lock and inside one database transaction, the container is registered, linked to its
 * licences, stored as an upload and given random activity. One fixed-seed generator is shared by
 * all three, so the same run order gives the same activity each time.
 */
#include "demo/demo_containers.h"

#include "server/crypto.h"
#include "server/database.h"
#include "server/service_context.h"
#include "server/vek_api.h"

#include "models/file_model.h"
#include "services/crypto_service.h"
#include "services/vek_sealer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace vouchly::service::demo {

namespace {

// Prefix of every demo vek id, and the org the containers are sealed and registered under.
constexpr const char* demoOrg = "kelvarion-demo";
// The user recorded as creator, owner and uploader of every demo container.
constexpr const char* creator = "ana@demo.test";

// One file to seal: its content is held in memory and written out before sealing; isPublic and
// compressed go straight onto the FileModel.
struct DemoFile {
    QString name;
    QString mimeType;
    bool isPublic;
    bool compressed;
    QByteArray content;
};

// One container: fileName is its output name in the target folder, sharedWith and licences are the
// people it is shared with and its licence ids in order, and daysAgo is how far back its creation
// is dated.
struct DemoVek {
    QString fileName;
    QString name;
    QString description;
    bool namePublic;
    bool descriptionPublic;
    QStringList sharedWith;
    std::vector<std::string> licences;
    std::vector<DemoFile> files;
    int daysAgo;
};

// Renders a 640x400 bar chart in the given colour and returns it as PNG bytes. Bars are 60 wide at
// 95-pixel steps and stand on y=360: the fourth starts at x=345 and rises 260 to y=100.
QByteArray chartPng(QColor accent) {
    QImage image(640, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int heights[] = {120, 180, 150, 260, 310, 240};
    for (int i = 0; i < 6; ++i) {
        painter.fillRect(60 + i * 95, 360 - heights[i], 60, heights[i], accent);
    }
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(40, 360, 620, 360);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Three demo containers, oldest first, each with at least one file; their name and description
// public flags differ.
std::vector<DemoVek> demoVeks() {
    return {
        DemoVek{u"Quarterly report.vek"_s,
                u"Quarterly report"_s,
                u"Figures and commentary for the second quarter"_s,
                false,
                true,
                {u"ben@demo.test"_s, u"cara@example.test"_s},
                {"demo-terms", "demo-nda"},
                {DemoFile{u"report.txt"_s, u"text/plain"_s, false, true,
                          "Quarterly report\n\nRevenue grew by 12 percent; costs stayed flat.\n"
                          "The new office opens in September.\n"},
                 DemoFile{u"figures.csv"_s, u"text/csv"_s, true, true,
                          "month,revenue,costs\nApril,120,80\nMay,135,82\nJune,151,81\n"},
                 DemoFile{u"chart.png"_s, u"image/png"_s, false, false, chartPng(QColor(45, 86, 122))}},
                14},
        DemoVek{u"Site photos.vek"_s,
                u"Site photos"_s,
                u"Progress pictures from the building site"_s,
                true,
                false,
                {u"ben@demo.test"_s},
                {"demo-terms"},
                {DemoFile{u"north-wall.png"_s, u"image/png"_s, false, false, chartPng(QColor(76, 175, 80))},
                 DemoFile{u"notes.txt"_s, u"text/plain"_s, false, true, "North wall finished on time.\n"}},
                9},
        DemoVek{u"Public notice.vek"_s,
                u"Public notice"_s,
                u"An announcement anyone may read"_s,
                true,
                true,
                {},
                {},
                {DemoFile{u"notice.txt"_s, u"text/plain"_s, true, true,
                          "Our offices are closed on public holidays.\n"}},
                4},
    };
}

// The registration in the client's form, written with the service's own JSON code.
Json registrationOf(const models::RegisterVekDto& record, const std::string& createdAt) {
    Json objects = Json::array();
    for (const auto& object : record.objects) {
        Json parameters = Json::object();
        for (const auto& [key, value] : object.encryptionParameters) {
            parameters[key.toStdString()] = value.toStdString();
        }
        objects.push_back(Json{{"object_id", object.objectId.toStdString()},
                               {"path", object.path.toStdString()},
                               {"name", object.name.toStdString()},
                               {"description", object.description.toStdString()},
                               {"mime_type", object.mimeType.toStdString()},
                               {"length", object.length},
                               {"compressed", object.compressed},
                               {"offset", object.offset},
                               {"hash", object.hash.toStdString()},
                               {"encrypted_hash", object.encryptedHash.toStdString()},
                               {"encryption_type", object.encryptionType.toStdString()},
                               {"encryption_parameters", parameters},
                               {"is_public", object.isPublic},
                               {"allow_extraction", object.allowExtraction}});
    }
    Json sharedWith = Json::array();
    for (const QString& person : record.sharedWith) {
        sharedWith.push_back(person.toStdString());
    }
    // Owners are only the creator; missing digests become empty strings, unset public flags false,
    // and invites are never sent.
    return Json{{"org_id", record.orgId.toStdString()},
                {"vek_id", record.vekId.toStdString()},
                {"name", record.name.toStdString()},
                {"description", record.description.toStdString()},
                {"hash", record.hash.value_or(QString()).toStdString()},
                {"created_by", record.createdBy.toStdString()},
                {"owners", Json::array({record.createdBy.toStdString()})},
                {"creation_timestamp", createdAt},
                {"shared_with", sharedWith},
                {"objects", objects},
                {"is_name_public", record.isNamePublic.value_or(false)},
                {"is_description_public", record.isDescriptionPublic.value_or(false)},
                {"hashsha1", record.hashSha1.value_or(QString()).toStdString()},
                {"send_invites", false}};
}

// Keeps the sealed file in object storage as if Ana had uploaded it.
void storeFile(ServiceContext& context, const std::string& vekId, const std::filesystem::path& file,
               const std::string& sha1, TimePoint at) {
    // The file is kept under a random hex id; copy_file throws if a file by that name already
    // exists.
    const std::string fileId = randomHex(16);
    std::filesystem::copy_file(file, context.storageDirectory() / fileId);
    auto& database = context.database();
    database
        .prepare("INSERT INTO stored_files (file_id, file_name, content_type, length, sha1, md5, uploaded_by, "
                 "uploaded_at) VALUES (?, ?, 'application/octet-stream', ?, ?, '', ?, ?)")
        .bind(1, fileId)
        .bind(2, "/incoming/" + file.filename().string())
        .bind(3, static_cast<std::int64_t>(std::filesystem::file_size(file)))
        .bind(4, sha1)
        .bind(5, creator)
        .bind(6, toMillis(at))
        .run();
    // Points the registered container at its stored file.
    database.prepare("UPDATE veks SET stored_file_id = ? WHERE vek_id = ?").bind(1, fileId).bind(2, vekId).run();
}

// What happened to a container since it was made, from the demo's places abroad.
void recordActivity(ServiceContext& context, const std::string& vekId, const models::RegisterVekDto& record,
                    TimePoint createdAt, std::mt19937& random) {
    const std::vector<std::string> addresses = {"192.0.2.10",    "192.0.2.20",   "198.51.100.30", "198.51.100.40",
                                                "203.0.113.50", "203.0.113.60", "203.0.113.70",  "127.0.0.1"};
    const std::vector<std::string> people = {"ben@demo.test", "cara@example.test", "guest@partner.test"};
    // Minutes from creation to now: for a container dated 4 days back, 5760.
    const auto span = std::chrono::duration_cast<std::chrono::minutes>(context.now() - createdAt).count();
    // Between 12 and 21 events.
    const int count = 12 + static_cast<int>(random() % 10);
    std::vector<TimePoint> times;
    for (int i = 0; i < count; ++i) {
        // Offsets run from 1 to span-1 minutes, so every event falls strictly between creation and
        // now; for 5760 they lie in 1..5759.
        times.push_back(createdAt + std::chrono::minutes(1 + static_cast<std::int64_t>(random() % (span - 1))));
    }
    // Sorted so the events are recorded in time order.
    std::sort(times.begin(), times.end());
    for (const TimePoint time : times) {
        EventRecord event{.vekId = vekId, .userId = people[random() % people.size()],
                          .ipAddress = addresses[random() % addresses.size()], .time = time};
        // Cases 0 to 2 give one fixed event each; 3 and 4 both give a key access, so about two
        // events in five touch an object's key.
        switch (random() % 5) {
        case 0:
            event.eventType = "VekAccess";
            event.message = "VEK details opened";
            break;
        case 1:
            event.eventType = "VekDownload";
            event.message = "VEK downloaded";
            break;
        case 2:
            event.eventType = "LicenseSigned";
            event.message = "License signed: Terms of Use";
            break;
        default: {
            // Every demo container has at least one file, so objects is never empty here.
            const auto& object = record.objects[static_cast<qsizetype>(random() % record.objects.size())];
            // About one key access in three is logged as refused with Warning severity.
            const bool refused = random() % 3 == 0;
            event.eventType = "KeyAccess";
            event.objectId = object.objectId.toStdString();
            event.fileType = object.mimeType.toStdString();
            event.severity = refused ? "Warning" : "Information";
            event.message = std::string(refused ? "Key refused for " : "Key released for ") + object.name.toStdString() +
                            "//" + object.mimeType.toStdString();
        }
        }
        context.events().record(event);
    }
}

} // namespace

void DemoContainers::create(ServiceContext& context, const std::string& serverUrl, const std::filesystem::path& folder) {
    // The output folder is created if needed; the source files live in a temporary folder that is
    // removed when sources goes out of scope.
    std::filesystem::create_directories(folder);
    QTemporaryDir sources;
    if (!sources.isValid()) {
        throw std::runtime_error("demo: no temporary folder for the source files");
    }
    // Fixed seed, so the fabricated activity repeats from run to run.
    std::mt19937 random(20250501);
    const services::CryptoService crypto;
    for (const DemoVek& demo : demoVeks()) {
        QList<models::FileModel> files;
        for (const DemoFile& source : demo.files) {
            // Each QFile closes when its iteration ends, so the content is flushed before the
            // sealer reads localPath.
            QFile file(sources.filePath(source.name));
            if (!file.open(QIODevice::WriteOnly) || file.write(source.content) != source.content.size()) {
                throw std::runtime_error("demo: cannot write a source file");
            }
            models::FileModel model;
            model.name = source.name;
            model.mimeType = source.mimeType;
            model.isPublic = source.isPublic;
            model.compressed = source.compressed;
            model.localPath = file.fileName();
            // The extension is the text after the last dot, with a dot in front: "chart.png" gives
            // ".png".
            model.extension = u"."_s + source.name.section(u'.', -1);
            model.size = source.content.size();
            model.description = u"Demo file "_s + source.name;
            files.append(model);
        }
        const QString vekId = QString::fromLatin1(demoOrg) + u'.' + crypto.createId();
        const std::filesystem::path output = folder / demo.fileName.toStdString();
        // No progress callback; the container is written at output and its registration record is
        // returned.
        services::VekSealer sealer(crypto, vekId, demo.name, demo.description, files, demo.namePublic,
                                   demo.descriptionPublic, {}, QString::fromLatin1(demoOrg),
                                   QString::fromStdString(output.string()), demo.sharedWith,
                                   QString::fromStdString(serverUrl), QString::fromLatin1(creator));
        const models::RegisterVekDto record = sealer.seal();

        // Creation is dated whole days back: 14 days gives now minus 336 hours.
        const TimePoint createdAt = context.now() - std::chrono::hours(24 * demo.daysAgo);
        const std::string id = vekId.toStdString();
        // The context lock is held for the whole transaction below.
        auto lock = context.lock();
        auto& database = context.database();
        database.transaction([&] {
            VekApi(context).registerVek(registrationOf(record, formatIsoUtc(createdAt)), creator, "127.0.0.1");
            // Every event already stored for this vek, such as any logged during registerVek, is
            // moved to the creation time; recordActivity runs afterwards so its spread-out times
            // survive.
            database.prepare("UPDATE events SET happened_at = ? WHERE vek_id = ?").bind(1, toMillis(createdAt)).bind(2, id).run();
            // Licences keep their list order through position, starting at 0.
            for (std::size_t i = 0; i < demo.licences.size(); ++i) {
                database.prepare("INSERT INTO vek_licenses (vek_id, license_id, position) VALUES (?, ?, ?)")
                    .bind(1, id)
                    .bind(2, demo.licences[i])
                    .bind(3, static_cast<std::int64_t>(i))
                    .run();
            }
            // The file's SHA-1 comes from the record, and is empty if the record has none.
            storeFile(context, id, output, record.hashSha1.value_or(QString()).toStdString(), createdAt);
            recordActivity(context, id, record, createdAt, random);
        });
    }
}

} // namespace vouchly::service::demo
