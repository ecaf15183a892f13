/*
 * Binds each platform interface to a Qt facility: QSettings for preferences, QStandardPaths for
 * folders, QDesktopServices for links, QFileDialog for pickers, build constants for package info,
 * QNetworkInformation for connectivity and a QLockFile for the single-instance check. The
 * implementations sit in an anonymous namespace and are reached only through makeQtPlatform, which
 * returns them as shared pointers inside a Platform. The lock is built from the private runtime
 * folder of the same directories object that goes into the Platform, so both name the same folder.
 */
#include "platform/qt/qt_platform.h"

#include "core/build_info.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLockFile>
#include <QNetworkInformation>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace vouchly::platform::qt {

namespace {

class SettingsPreferencesStore : public PreferencesStore {
public:
    // An absent key yields an invalid QVariant and so nullopt; a stored value of any type is
    // converted with toString.
    std::optional<QString> getString(const QString& key) const override {
        const QVariant value = _settings.value(key);
        if (!value.isValid()) {
            return std::nullopt;
        }
        return value.toString();
    }
    void setString(const QString& key, const QString& value) override { _settings.setValue(key, value); }
    // A missing key gives nullopt rather than false, so callers can tell an unset flag from one
    // switched off; stored values go through QVariant::toBool.
    std::optional<bool> getBool(const QString& key) const override {
        const QVariant value = _settings.value(key);
        if (!value.isValid()) {
            return std::nullopt;
        }
        return value.toBool();
    }
    void setBool(const QString& key, bool value) override { _settings.setValue(key, value); }
    void remove(const QString& key) override { _settings.remove(key); }

private:
    // Mutable because the const getters call QSettings::value. Default construction makes
    // QSettings use the application's organization and application names.
    mutable QSettings _settings;
};

class StandardDirectories : public WellKnownDirectories {
public:
    QString temporary() const override { return QStandardPaths::writableLocation(QStandardPaths::TempLocation); }
    QString privateRuntime() const override {
#if defined(Q_OS_MACOS) || defined(Q_OS_WIN)
        // Already a per-user folder there.
        return temporary();
#else
        // $XDG_RUNTIME_DIR, or a 0700 folder of the user's that Qt creates and checks.
        return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
    }
    QString applicationSupport() const override {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    QString documents() const override {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    QString downloads() const override {
        return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    }
};

class DesktopUrlLauncher : public UrlLauncher {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

// Builds a Qt name filter whose description and pattern list are the same text: {"pdf", "txt"}
// gives "*.pdf *.txt (*.pdf *.txt)". No extensions give an empty filter, so the dialog lists every
// file.
QString filterFor(const QStringList& extensions) {
    if (extensions.isEmpty()) {
        return {};
    }
    QStringList patterns;
    for (const QString& extension : extensions) {
        patterns.append(u"*."_s + extension);
    }
    return patterns.join(u' ') + u" (" + patterns.join(u' ') + u')';
}

// The QFileDialog getters return an empty string when the user cancels; this turns that into
// nullopt.
std::optional<QString> nonEmpty(const QString& path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

class FileDialogs : public NativeDialogs {
public:
    // A cancelled multi-pick comes back as an empty list, not as nullopt.
    QStringList pickFiles(const QString& title) override { return QFileDialog::getOpenFileNames(nullptr, title); }
    std::optional<QString> pickFolder(const QString& title) override {
        return nonEmpty(QFileDialog::getExistingDirectory(nullptr, title));
    }
    std::optional<QString> pickFile(const QString& title, const QStringList& extensions) override {
        return nonEmpty(QFileDialog::getOpenFileName(nullptr, title, {}, filterFor(extensions)));
    }
    std::optional<QString> saveFile(const QString& title, const QString& suggestedPath,
                                    const QStringList& extensions) override {
        return nonEmpty(QFileDialog::getSaveFileName(nullptr, title, suggestedPath, filterFor(extensions)));
    }
};

class BuildPackageInfo : public PackageInfo {
public:
    QString version() const override { return QString::fromLatin1(core::build::kVersion); }
    QString buildNumber() const override { return QString::fromLatin1(core::build::kBuildNumber); }
};

class NetworkInformationConnectivity : public Connectivity {
public:
    QStringList connectionKinds() const override {
        QNetworkInformation* information = QNetworkInformation::instance();
        // instance() is null until a backend is loaded. Each call that finds none tries to load
        // one again, and a failed load falls through to the "other" answer below.
        if (!information && QNetworkInformation::loadDefaultBackend()) {
            information = QNetworkInformation::instance();
        }
        if (!information) {
            return {u"other"_s}; // no backend: assume a connection rather than block the user
        }
        // Reachability is checked before the medium, so a disconnected state reports "none"
        // whatever medium is listed.
        if (information->reachability() == QNetworkInformation::Reachability::Disconnected) {
            return {u"none"_s};
        }
        // Every answer holds exactly one kind; any medium not named here, Unknown included, maps
        // to "other".
        switch (information->transportMedium()) {
        case QNetworkInformation::TransportMedium::WiFi:
            return {u"wifi"_s};
        case QNetworkInformation::TransportMedium::Ethernet:
            return {u"ethernet"_s};
        case QNetworkInformation::TransportMedium::Cellular:
            return {u"mobile"_s};
        default:
            return {u"other"_s};
        }
    }
};

class LockFileSingleInstance : public SingleInstanceLock {
public:
    explicit LockFileSingleInstance(QString directory) : _directory(std::move(directory)) {}
    // The file lock is created and tried only on the first call. Later calls return the stored
    // answer without touching the file, and the QLockFile stays in _lock for the object's life so
    // a held lock stays held. A timeout of 0 makes tryLock return at once instead of waiting.
    bool isFirstInstance() override {
        if (!_lock) {
            // mkpath creates the folder and any missing parents. Its result is not checked, so a
            // failure here shows up only as tryLock failing.
            QDir().mkpath(_directory);
            _lock = std::make_unique<QLockFile>(QDir(_directory).filePath(u"kelvarion-vouchly-plus.lock"_s));
            // QLockFile removes a lock whose owner process is gone.
            _first = _lock->tryLock(0);
        }
        return _first;
    }

private:
    QString _directory;
    std::unique_ptr<QLockFile> _lock;
    bool _first = false;
};

} // namespace

// The directories object is kept in a local so the lock can be placed in its privateRuntime()
// folder. That path is read once, here, and not looked up again.
Platform makeQtPlatform() {
    auto directories = std::make_shared<StandardDirectories>();
    return Platform{std::make_shared<SettingsPreferencesStore>(),
                    directories,
                    std::make_shared<DesktopUrlLauncher>(),
                    std::make_shared<FileDialogs>(),
                    std::make_shared<BuildPackageInfo>(),
                    std::make_shared<NetworkInformationConnectivity>(),
                    std::make_shared<LockFileSingleInstance>(directories->privateRuntime())};
}

} // namespace vouchly::platform::qt
