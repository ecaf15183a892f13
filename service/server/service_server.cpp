/*
 * Assembles the HTTP or HTTPS server. The constructor checks the options, builds the shared
 * context and the matching server type, and then addRoutes installs the exception, error and
 * logging handlers and has each API object register its routes. bind picks the port and passes it
 * to the context, and then run, or start on its own thread, serves until stop.
 */
#include "server/service_server.h"

#include "server/auth_api.h"
#include "server/feedback_api.h"
#include "server/http_error.h"
#include "server/json_io.h"
#include "server/org_api.h"
#include "server/storage_api.h"
#include "server/vek_api.h"
#include "server/vek_license_api.h"
#include "server/vek_object_api.h"
#include "tiles/tile_api.h"

#include <httplib.h>

#include <iostream>
#include <stdexcept>

namespace vouchly::service {

namespace {

// Refuses unusable options before the database file is created.
ServiceOptions checked(ServiceOptions options) {
    // Exactly one of the two being set is refused; both empty means plain HTTP, and both set means
    // TLS.
    if (options.tlsCertificateFile.empty() != options.tlsKeyFile.empty()) {
        throw std::runtime_error("--tls-cert and --tls-key go together");
    }
    return options;
}

} // namespace

ServiceServer::ServiceServer(ServiceOptions options)
    : _context(std::make_unique<ServiceContext>(checked(std::move(options)))) {
    const auto& settings = _context->options();
    if (settings.tlsCertificateFile.empty()) {
        _server = std::make_unique<httplib::Server>();
    } else {
        auto secure = std::make_unique<httplib::SSLServer>(settings.tlsCertificateFile.c_str(), settings.tlsKeyFile.c_str());
        // A certificate or key that cannot be loaded leaves is_valid false and stops construction
        // with an error.
        if (!secure->is_valid()) {
            throw std::runtime_error("cannot use the TLS certificate or key");
        }
        _server = std::move(secure);
    }
    addRoutes();
}

// Stopping here joins the thread that start() launched, because a std::thread that is still
// joinable when it is destroyed calls std::terminate.
ServiceServer::~ServiceServer() { stop(); }

void ServiceServer::addRoutes() {
    auto& server = *_server;
    // A handler that throws HttpError gets that status and message; any other exception is written
    // to stderr, and the client sees only a generic 500.
    server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const HttpError& refusal) {
            sendError(response, refusal.status(), refusal.what());
        } catch (const std::exception& failure) {
            std::cerr << "internal error: " << failure.what() << std::endl;
            sendError(response, 500, "Internal server error");
        } catch (...) {
            sendError(response, 500, "Internal server error");
        }
    });
    // Statuses that no route answered itself (unknown paths, bad requests) get a JSON body too.
    server.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
        // A non-empty body means a route or the exception handler has already written an answer,
        // and that answer is kept.
        if (!response.body.empty()) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        sendError(response, response.status, response.status == 404 ? "No such resource" : "The request was refused");
        return httplib::Server::HandlerResponse::Handled;
    }));
    // One line per request: the path without its query, so no token or key ever reaches it.
    server.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        if (_context->options().accessLog) {
            _context->options().accessLog(formatIsoUtc(_context->now()) + " " + request.remote_addr + " " +
                                          request.method + " " + request.path + " " + std::to_string(response.status));
        }
    });

    // Each API object gets the same context, and the server owns all of them for its whole
    // lifetime.
    _auth = std::make_unique<AuthApi>(*_context);
    _orgs = std::make_unique<OrgApi>(*_context);
    _storage = std::make_unique<StorageApi>(*_context);
    _veks = std::make_unique<VekApi>(*_context);
    _objects = std::make_unique<VekObjectApi>(*_context);
    _licenses = std::make_unique<VekLicenseApi>(*_context);
    _feedback = std::make_unique<FeedbackApi>(*_context);
    _tiles = std::make_unique<tiles::TileApi>();
    // Storage first: its fixed paths (upload_link) must win over /veks/{vekId}.
    _auth->addRoutes(server);
    _orgs->addRoutes(server);
    _storage->addRoutes(server);
    _veks->addRoutes(server);
    _objects->addRoutes(server);
    _licenses->addRoutes(server);
    _feedback->addRoutes(server);
    _tiles->addRoutes(server);
}

void ServiceServer::bind() {
    const auto& settings = _context->options();
    // With port 0 the library returns the port it picked; a fixed port that cannot be bound
    // becomes -1, and either failure throws below.
    if (settings.port == 0) {
        _port = _server->bind_to_any_port(settings.host);
    } else {
        _port = _server->bind_to_port(settings.host, settings.port) ? settings.port : -1;
    }
    if (_port <= 0) {
        throw std::runtime_error("cannot listen on " + settings.host + ":" + std::to_string(settings.port));
    }
    // The context needs the real port for publicBaseUrl's fallback when a request's Host header
    // cannot be used.
    _context->setListeningAddress(settings.host, _port);
}

void ServiceServer::run() { _server->listen_after_bind(); }

void ServiceServer::start() {
    bind();
    // bind() has already run on the caller's thread, so a bind failure throws to the caller, and
    // the new thread only listens.
    _thread = std::thread([this] { run(); });
    // stop() only reaches a server that is already listening.
    while (!_server->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void ServiceServer::stop() {
    _server->stop();
    // The join is skipped after bind() and run() on the caller's thread, since no thread was
    // started then.
    if (_thread.joinable()) {
        _thread.join();
    }
}

std::string ServiceServer::baseUrl() const {
    const auto& settings = _context->options();
    const bool ipv6 = settings.host.find(':') != std::string::npos;
    return std::string(settings.tlsCertificateFile.empty() ? "http://" : "https://") +
           (ipv6 ? "[" + settings.host + "]" : settings.host) + ":" + std::to_string(_port);
}

} // namespace vouchly::service
