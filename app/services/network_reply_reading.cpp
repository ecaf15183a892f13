#include "services/network_reply_reading.h"

#include <QCoroNetworkReply>

#include <memory>

namespace vouchly::services {

namespace {
bool isTransportFailure(QNetworkReply::NetworkError error) {
    // Qt numbers connection and proxy failures below 200; errors from 200 on describe
    // an HTTP answer that did arrive (a 4xx or 5xx status).
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}
} // namespace

int httpStatusOf(const QNetworkReply& reply) {
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isTransportFailure(reply.error()) || !status.isValid()) {
        throw TransportError(reply.errorString().toStdString());
    }
    return status.toInt();
}

QCoro::Task<ApiResponse> readWholeResponse(QNetworkReply* reply) {
    const std::unique_ptr<QNetworkReply, DeleteLater> owner(reply);
    if (!reply->isFinished()) {
        co_await reply;
    }
    ApiResponse response;
    response.statusCode = httpStatusOf(*reply);
    response.headers = reply->rawHeaderPairs();
    response.body = reply->readAll();
    co_return response;
}

} // namespace vouchly::services
