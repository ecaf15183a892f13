/*
 * Entry point of the command-line tool: picks the sub-command named by the first argument, runs it
 * with the rest, and maps whatever it throws to a message on stderr and an exit status.
 */
#include "commands.h"
#include "exit_code.h"

#include "exceptions/container_data_exception.h"
#include "exceptions/file_access_exception.h"

#include <QCoreApplication>

#include <cstdio>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// Printed in full for every help request; its exit-status table must stay in step with ExitCode.
constexpr const char* usage = R"(vek - seal, inspect, verify and extract VEK containers

Usage:
  vek seal -o OUT.vek [--org ID] [--server URL] [--user ID] [--people a,b]
           [--compress auto|always|never] FILES_OR_FOLDERS...
      Writes the container and prints its registration record (JSON, with the
      objects' keys: keep it private). Folders keep their relative paths.
  vek inspect FILE.vek
      Prints the header.
  vek verify FILE.vek --record REG.json
      Checks the container's SHA-256 and SHA-1 and every object's plaintext
      SHA-256 without writing any plaintext.
  vek extract FILE.vek --record REG.json [--object ID] -o DIR
      Recreates each object (or the one named) under DIR at its folder path.
  vek --help

A progress bar is drawn on standard error when it is a terminal.

Exit status:
  0 success            1 other failure        2 bad command line
  3 missing input      4 unreadable header or record, or an unsafe path in it
  5 wrong key or tampered data (a digest, the cipher or gzip disagrees)
  6 output not writable
)";

// Prefixes the message with "vek: ", writes it to stderr and returns the code as the process
// status.
int fail(ExitCode code, const QString& message) {
    std::fprintf(stderr, "vek: %s\n", message.toLocal8Bit().constData());
    return static_cast<int>(code);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    // With no arguments the usage goes to stderr with status 2, as a mistake; help asked for goes
    // to stdout with status 0.
    if (arguments.isEmpty() || arguments.first() == u"--help"_s || arguments.first() == u"-h"_s ||
        arguments.first() == u"help"_s) {
        std::fputs(usage, arguments.isEmpty() ? stderr : stdout);
        return static_cast<int>(arguments.isEmpty() ? ExitCode::Usage : ExitCode::Ok);
    }
    const std::map<QString, std::function<void(const QStringList&)>> commands{
        {u"seal"_s, runSeal}, {u"inspect"_s, runInspect}, {u"verify"_s, runVerify}, {u"extract"_s, runExtract}};
    // takeFirst leaves only the sub-command's own arguments, which is what each run function
    // expects.
    const QString name = arguments.takeFirst();
    const auto command = commands.find(name);
    if (command == commands.end()) {
        return fail(ExitCode::Usage, u"unknown command %1 (see vek --help)"_s.arg(name));
    }
    // Any argument equal to "--help" after a known command prints the usage instead of running the
    // command.
    if (arguments.contains(u"--help"_s)) {
        std::fputs(usage, stdout);
        return static_cast<int>(ExitCode::Ok);
    }
    using vouchly::exceptions::ContainerDataException;
    using vouchly::exceptions::FileAccessException;
    // The specific handlers stay above the std::exception one, which would otherwise catch any of
    // them that derive from it; file access errors split by kind, a write failure giving 6 and any
    // other 3.
    try {
        command->second(arguments);
        return static_cast<int>(ExitCode::Ok);
    } catch (const CommandError& error) {
        return fail(error.code, error.message);
    } catch (const ContainerDataException& error) {
        return fail(ExitCode::BadData, QString::fromUtf8(error.what()));
    } catch (const FileAccessException& error) {
        return fail(error.kind() == FileAccessException::Kind::Write ? ExitCode::Unwritable : ExitCode::MissingInput,
                    QString::fromUtf8(error.what()));
    } catch (const std::exception& error) {
        return fail(ExitCode::Failure, QString::fromUtf8(error.what()));
    }
}
