#pragma once

#include "services/api_response.h"

#include <QCoroTask>
#include <QNetworkReply>

#include <stdexcept>

namespace vouchly::services {

// Releases a Qt object from the event loop, safe inside its own signals.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// The connection failed before an answer arrived (refused, unknown host, TLS rejected,
// proxy unreachable, cut off mid-answer). The text is the network stack's own.
class TransportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The HTTP status of a reply whose answer head has arrived; throws TransportError when
// the connection failed instead.
int httpStatusOf(const QNetworkReply& reply);

// Waits for the reply to finish and takes the whole answer. The reply is released.
QCoro::Task<ApiResponse> readWholeResponse(QNetworkReply* reply);

} // namespace vouchly::services
