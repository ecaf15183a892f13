// vouchly-service: the local stand-in for the Kelvarion Vouchly service, its object storage
// and the map tiles. See README.md for the flags, the demo accounts and the seed format.
#include "demo/demo_containers.h"
#include "server/demo_data.h"
#include "server/seed_loader.h"
#include "server/service_server.h"

#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>

using vouchly::service::Json;
using vouchly::service::SeedLoader;
using vouchly::service::ServiceOptions;
using vouchly::service::ServiceServer;

namespace {

constexpr const char* usage = R"(Usage: vouchly-service [options]

  --db PATH          SQLite database file (default vouchly-service.sqlite); uploaded
                     files are kept next to it in PATH.files/
  --seed FILE.json   load organisations, users, licences and places into an empty database
  --demo             load the built-in demo data into an empty database; its
                     sealed containers are also written to PATH.demo/
  --host ADDR        address to listen on (default 127.0.0.1)
  --port N           port to listen on (default 8080; 0 picks a free port)
  --tls-cert FILE    serve HTTPS with this certificate (PEM) ...
  --tls-key FILE     ... and this private key (PEM)
  --help             show this text

The first line printed is "listening on http://HOST:PORT"; an access log follows.
)";

struct CommandLine {
    ServiceOptions options;
    std::string seedFile;
    bool demo = false;
};

// Returns false after printing the reason when the arguments are not usable.
bool parse(int argc, char** argv, CommandLine& line, bool& helpOnly) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            helpOnly = true;
            return true;
        }
        if (flag == "--demo") {
            line.demo = true;
            continue;
        }
        static const std::set<std::string> withValue = {"--db", "--seed", "--host", "--port", "--tls-cert", "--tls-key"};
        if (!withValue.contains(flag)) {
            std::cerr << "vouchly-service: unknown option " << flag << "; see --help\n";
            return false;
        }
        if (i + 1 >= argc) {
            std::cerr << "vouchly-service: " << flag << " needs a value; see --help\n";
            return false;
        }
        const std::string value = argv[++i];
        if (flag == "--db") {
            line.options.databasePath = value;
        } else if (flag == "--seed") {
            line.seedFile = value;
        } else if (flag == "--host") {
            line.options.host = value;
        } else if (flag == "--port") {
            try {
                std::size_t used = 0;
                line.options.port = std::stoi(value, &used);
                if (used != value.size() || line.options.port < 0 || line.options.port > 65535) {
                    throw std::invalid_argument(value);
                }
            } catch (const std::exception&) {
                std::cerr << "vouchly-service: --port needs a number from 0 to 65535\n";
                return false;
            }
        } else if (flag == "--tls-cert") {
            line.options.tlsCertificateFile = value;
        } else {
            line.options.tlsKeyFile = value;
        }
    }
    return true;
}

// Loads into an empty database only; returns whether it did.
bool loadInto(ServiceServer& server, const Json& seed, const char* what) {
    SeedLoader loader(server.context());
    if (!loader.databaseIsEmpty()) {
        std::cerr << "vouchly-service: the database already holds data; " << what << " not loaded\n";
        return false;
    }
    loader.load(seed);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    CommandLine line;
    bool helpOnly = false;
    if (!parse(argc, argv, line, helpOnly)) {
        return 2;
    }
    if (helpOnly) {
        std::cout << usage;
        return 0;
    }
    auto logMutex = std::make_shared<std::mutex>();
    line.options.accessLog = [logMutex](const std::string& entry) {
        std::lock_guard lock(*logMutex);
        std::cout << entry << std::endl;
    };
    try {
        ServiceServer server(line.options);
        if (!line.seedFile.empty()) {
            std::ifstream file(line.seedFile);
            if (!file) {
                std::cerr << "vouchly-service: cannot read " << line.seedFile << "\n";
                return 1;
            }
            std::stringstream text;
            text << file.rdbuf();
            loadInto(server, vouchly::service::parseJsonText(text.str()), "the seed");
        }
        const bool demoLoaded = line.demo && loadInto(server, vouchly::service::demoSeed(), "the demo data");
        server.bind();
        // The containers name the server's address in their headers, known only once bound.
        if (demoLoaded) {
            vouchly::service::demo::DemoContainers::create(server.context(), server.baseUrl(),
                                                           line.options.databasePath + ".demo");
        }
        {
            std::lock_guard lock(*logMutex);
            std::cout << "listening on " << server.baseUrl() << std::endl;
        }
        server.run();
    } catch (const std::exception& failure) {
        std::cerr << "vouchly-service: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
