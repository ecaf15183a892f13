/*
 * Implements in-memory test doubles for each platform service, plus a FakePlatform that installs
 * them as the current platform. Preferences live in a QVariant hash and the folders under one
 * temporary directory. Opened URLs and dialog titles are recorded, and dialog answers are taken
 * from queues the test fills before the call. FakePlatform holds shared pointers to the same
 * objects it installs, so a test can still set answers or inspect records through it after
 * install().
 */
#include "platform/fakes/fake_platform.h"

#include <QDir>

namespace vouchly::platform::fakes {

namespace {
// Hands out the next prepared answer and removes it from the queue; an empty queue gives nothing,
// which the dialogs pass on as a cancel.
template <typename T>
std::optional<T> takeFront(std::deque<T>& answers) {
    if (answers.empty()) {
        return std::nullopt;
    }
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}
} // namespace

std::optional<QString> InMemoryPreferencesStore::getString(const QString& key) const {
    auto found = values.constFind(key);
    // A value stored with the other type reads as absent: after setBool("k", true), getString("k")
    // gives nothing rather than "true".
    if (found == values.constEnd() || found->typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return found->toString();
}

void InMemoryPreferencesStore::setString(const QString& key, const QString& value) { values.insert(key, value); }

std::optional<bool> InMemoryPreferencesStore::getBool(const QString& key) const {
    auto found = values.constFind(key);
    if (found == values.constEnd() || found->typeId() != QMetaType::Bool) {
        return std::nullopt;
    }
    return found->toBool();
}

void InMemoryPreferencesStore::setBool(const QString& key, bool value) { values.insert(key, value); }

void InMemoryPreferencesStore::remove(const QString& key) { values.remove(key); }

TemporaryDirectories::TemporaryDirectories() {
    // The runtime folder must exist and be private, as the real one is.
    QDir(_root.path()).mkpath(QStringLiteral("runtime"));
    // Owner-only read, write and execute. Only the runtime folder is created here; the other four
    // paths lie under the root but are not created by this object.
    QFile::setPermissions(privateRuntime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString TemporaryDirectories::temporary() const { return _root.filePath(QStringLiteral("tmp")); }
QString TemporaryDirectories::privateRuntime() const { return _root.filePath(QStringLiteral("runtime")); }
QString TemporaryDirectories::applicationSupport() const { return _root.filePath(QStringLiteral("support")); }
QString TemporaryDirectories::documents() const { return _root.filePath(QStringLiteral("Documents")); }
QString TemporaryDirectories::downloads() const { return _root.filePath(QStringLiteral("Downloads")); }

bool RecordingUrlLauncher::openUrl(const QUrl& url) {
    opened.append(url);
    // Reports success for every URL and only records it.
    return true;
}

QStringList PreparedNativeDialogs::pickFiles(const QString& title) {
    titlesAsked.append(title);
    // An empty list is the cancel answer when no list is queued.
    return takeFront(fileAnswers).value_or(QStringList{});
}

std::optional<QString> PreparedNativeDialogs::pickFolder(const QString& title) {
    titlesAsked.append(title);
    return takeFront(folderAnswers);
}

std::optional<QString> PreparedNativeDialogs::pickFile(const QString& title, const QStringList&) {
    titlesAsked.append(title);
    return takeFront(singleFileAnswers);
}

std::optional<QString> PreparedNativeDialogs::saveFile(const QString& title, const QString&, const QStringList&) {
    titlesAsked.append(title);
    return takeFront(saveAnswers);
}

FakePlatform::FakePlatform()
    : preferences(std::make_shared<InMemoryPreferencesStore>()),
      directories(std::make_shared<TemporaryDirectories>()),
      urlLauncher(std::make_shared<RecordingUrlLauncher>()),
      dialogs(std::make_shared<PreparedNativeDialogs>()),
      packageInfo(std::make_shared<FixedPackageInfo>()),
      connectivity(std::make_shared<FixedConnectivity>()),
      instanceLock(std::make_shared<FixedSingleInstanceLock>()) {}

void FakePlatform::install() const {
    // Copies the shared pointers into the Platform, so the installed services are the very objects
    // held in this struct's members.
    platform::install(Platform{preferences, directories, urlLauncher, dialogs, packageInfo, connectivity,
                               instanceLock});
}

} // namespace vouchly::platform::fakes
