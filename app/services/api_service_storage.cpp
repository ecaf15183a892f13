// The object-storage operations of ApiService: upload slots, streamed upload and
// download, and the registration of an upload with its container.
#include "services/api_service.h"

#include "core/error_scope.h"
#include "exceptions/api_service_exception.h"
#include "exceptions/plain_exception.h"
#include "services/api_path.h"

#include <QCoroNetworkReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QSaveFile>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace vouchly::services {

namespace {
// Upper bound for each read from the reply in _downloadFile.
constexpr qint64 kDownloadChunkSize = 256 * 1024;
// How much of the answer Qt may hold before the file catches up.
constexpr qint64 kDownloadReadBuffer = 1024 * 1024;

// Clamped to [0, 1], e.g. 300 of 200 gives 1.0; callers pass only a positive total.
double fractionOf(qint64 done, qint64 total) {
    return std::clamp(static_cast<double>(done) / static_cast<double>(total), 0.0, 1.0);
}

// Reports upload progress from Qt's signal, where an exception must not escape: the first
// failure of the callback is kept and ends the upload.
class UploadProgress {
public:
    // A total of 0 for an empty file suppresses every intermediate report.
    UploadProgress(ApiService::ProgressCallback callback, qint64 total)
        : _callback(std::move(callback)), _total(total) {}

    // E.g. total 1000 and 250 bytes sent gives 0.25.
    void bytesSent(qint64 sent, QNetworkReply& reply) {
        // Qt ends an upload with a (0, 0) report, which says nothing.
        if (_total > 0 && sent > 0) {
            report(fractionOf(sent, _total), reply);
        }
    }
    // Called whatever the outcome, so a failed transfer still reports 1.0 unless the callback had
    // already failed or reached 1.0.
    void finished(QNetworkReply& reply) {
        if (!_reportedComplete) {
            report(1.0, reply);
        }
    }
    // Called after the reply has finished, so the callback's exception surfaces from the coroutine
    // rather than from the signal.
    void rethrowFailure() const {
        if (_failure) {
            std::rethrow_exception(_failure);
        }
    }

private:
    // At most one report of 1.0 is made, and none after the callback has failed.
    void report(double fraction, QNetworkReply& reply) {
        if (!_callback || _failure || _reportedComplete) {
            return;
        }
        // Set before the call, so a callback that throws at 1.0 still counts as complete.
        _reportedComplete = fraction >= 1.0;
        try {
            _callback(fraction);
        } catch (...) {
            _failure = std::current_exception();
            // Aborting finishes the reply, which resumes the waiting upload.
            reply.abort();
        }
    }

    ApiService::ProgressCallback _callback;
    qint64 _total;
    bool _reportedComplete = false;
    std::exception_ptr _failure;
};
} // namespace

QCoro::Task<models::UploadUrlResponseDto> ApiService::getUploadLink() {
    const ApiResponse response = co_await _sendRequest(HttpMethod::Get, _url(u"/api/v1/veks/upload_link"_s));
    response.expectStatus({200}, u"Failed to get upload link"_s);
    co_return models::UploadUrlResponseDto::fromJson(response.json());
}

// Registration happens only after the store answered 200, using the file identifier from the
// store's answer.
QCoro::Task<> ApiService::uploadVek(QString filePath, QString vekId, QString sha1, models::UploadUrlResponseDto slot,
                                    ProgressCallback onUploadProgress) {
    const models::B2FileInfoDto stored = co_await _uploadFile(filePath, sha1, slot, std::move(onUploadProgress));
    const models::RegisterUploadDto registration{stored.fileId, sha1};
    const ApiResponse response = co_await _sendRequest(
        HttpMethod::Post, _url(u"/api/v1/veks/"_s + pathSegment(vekId) + u"/register_upload"_s), registration.toJson());
    response.expectStatus({200}, u"Failed to register upload file"_s);
}

QCoro::Task<models::B2FileInfoDto> ApiService::_uploadFile(QString filePath, QString sha1,
                                                           models::UploadUrlResponseDto slot,
                                                           ProgressCallback onUploadProgress) {
    // Spaces are removed, e.g. "my file.vek" is sent as "/incoming/myfile.vek".
    const QString fileName = QFileInfo(filePath).fileName().remove(u' ');
    QNetworkRequest request{QUrl(slot.uploadUrl)};
    // The slot's token is sent as-is, with no "Bearer" prefix.
    request.setRawHeader("Authorization", slot.authorizationToken.toUtf8());
    request.setRawHeader("X-Bz-File-Name", QString(u"/incoming/"_s + fileName).toUtf8());
    request.setRawHeader("X-Bz-Content-Sha1", sha1.toUtf8());
    request.setRawHeader("Content-Type", "application/octet-stream");

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        throw exceptions::PlainException(u"Cannot read "_s + filePath + u": "_s + file.errorString());
    }
    // The file size becomes the Content-Length and the base for progress fractions.
    const qint64 total = file.size();
    request.setHeader(QNetworkRequest::ContentLengthHeader, total);
    // Read from disk as the connection takes it, never whole into memory.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);

    // _sendRequest is not used: no session token, no 401 sign-out and no "Request failed: "
    // wrapping apply to the store.
    const HttpClient client = _createProxyAwareHttpClient();
    const std::unique_ptr<QNetworkReply, DeleteLater> reply(client->post(request, &file));
    UploadProgress progress(std::move(onUploadProgress), total);
    // The reply is the connection's context, so the lambda is dropped together with the reply.
    QObject::connect(reply.get(), &QNetworkReply::uploadProgress, reply.get(),
                     [&progress, replyPointer = reply.get()](qint64 sent, qint64) {
                         progress.bytesSent(sent, *replyPointer);
                     });
    // Waits until the reply finishes, including after an abort from the progress callback.
    co_await reply.get();
    progress.finished(*reply);
    progress.rethrowFailure();

    // Any status other than 200 raises with an empty body text; the store's answer is not read.
    const int status = httpStatusOf(*reply);
    if (status != 200) {
        throw exceptions::ApiServiceException(u"Failed to upload file to B2"_s, status, QString());
    }
    const QString answer = QString::fromUtf8(reply->readAll());
    // A syntax error raises nlohmann's parse error, not a record conversion error.
    co_return models::B2FileInfoDto::fromJson(models::Json::parse(answer.toStdString()));
}

QCoro::Task<models::DownloadLinkDto> ApiService::getDownloadLink(QString vekId) {
    const ApiResponse response = co_await _sendRequest(
        HttpMethod::Get, _url(u"/api/v1/veks/"_s + pathSegment(vekId) + u"/downloads/download_link"_s));
    response.expectStatus({200}, u"Failed to get download link"_s);
    co_return models::DownloadLinkDto::fromJson(response.json());
}

// A failure getting the link propagates unchanged because it is outside the try.
QCoro::Task<> ApiService::downloadVek(QString vekId, QString targetPath, ProgressCallback onProgress) {
    const models::DownloadLinkDto link = co_await getDownloadLink(vekId);
    QString failure;
    bool completed = false;
    try {
        co_await _downloadFile(link.downloadUrl, targetPath, std::move(onProgress));
        completed = true;
    } catch (...) {
        failure = core::currentExceptionText();
    }
    // Every failure inside _downloadFile, including one thrown by the progress callback, becomes
    // ApiServiceException with status 0.
    if (!completed) {
        throw exceptions::ApiServiceException(u"Failed to download vek"_s, 0, failure);
    }
}

QCoro::Task<> ApiService::_downloadFile(QString url, QString targetPath, ProgressCallback onProgress) {
    const QFileInfo target(targetPath);
    // mkpath also succeeds when the folders already exist.
    if (!QDir().mkpath(target.absolutePath())) {
        throw exceptions::PlainException(u"Cannot create the folder "_s + target.absolutePath());
    }
    // Written beside the target and renamed over it only when complete.
    QSaveFile file(targetPath);
    // Without a commit, QSaveFile discards its temporary file, so every throw below leaves
    // targetPath untouched.
    if (!file.open(QIODevice::WriteOnly)) {
        throw exceptions::PlainException(u"Cannot write "_s + targetPath + u": "_s + file.errorString());
    }

    const HttpClient client = _createProxyAwareHttpClient();
    const std::unique_ptr<QNetworkReply, DeleteLater> reply(client->get(QNetworkRequest{QUrl(url)}));
    // Limits how much unread data Qt holds, so memory stays bounded while the file is written.
    reply->setReadBufferSize(kDownloadReadBuffer);

    std::optional<qint64> total; // known once the answer's head is in; 0 when it names no length
    qint64 received = 0;
    for (;;) {
        const bool hasData = reply->bytesAvailable() > 0;
        // The status is checked once, when the first data arrives or the reply finishes with none.
        if (!total && (hasData || reply->isFinished())) {
            const int status = httpStatusOf(*reply);
            if (status != 200) {
                throw exceptions::PlainException(u"Download answered with HTTP status "_s + QString::number(status));
            }
            // A missing Content-Length gives 0, which disables the fractional reports below.
            total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        }
        if (hasData) {
            const QByteArray chunk = reply->read(kDownloadChunkSize);
            if (file.write(chunk) != chunk.size()) {
                throw exceptions::PlainException(u"Cannot write "_s + targetPath + u": "_s + file.errorString());
            }
            received += chunk.size();
            // E.g. total 1,000,000 after a first 262,144-byte chunk reports about 0.26.
            if (*total >= 1 && onProgress) {
                onProgress(fractionOf(received, *total));
            }
            // Drains what is buffered before checking for completion or waiting again.
            continue;
        }
        if (reply->isFinished()) {
            break;
        }
        // A negative timeout waits without limit.
        co_await qCoro(reply.get()).waitForReadyRead(std::chrono::milliseconds(-1));
    }
    httpStatusOf(*reply); // a connection cut off mid-answer fails here
    // Reported even when the length was unknown.
    if (onProgress) {
        onProgress(1.0);
    }
    // The commit renames the temporary file over targetPath; if it fails the old target stays in
    // place.
    if (!file.commit()) {
        throw exceptions::PlainException(u"Cannot write "_s + targetPath + u": "_s + file.errorString());
    }
}

} // namespace vouchly::services
