/*
 * Declares a test double for each platform service, each with public fields that a test sets
 * beforehand or reads afterwards. FakePlatform creates one of each and installs them together. The
 * only double with private state is TemporaryDirectories, whose QTemporaryDir owns the folder tree
 * and by default removes it when the object is destroyed.
 */
#pragma once

#include "platform/platform.h"

#include <QHash>
#include <QList>
#include <QTemporaryDir>
#include <QVariant>

#include <deque>

namespace vouchly::platform::fakes {

class InMemoryPreferencesStore : public PreferencesStore {
public:
    std::optional<QString> getString(const QString& key) const override;
    void setString(const QString& key, const QString& value) override;
    std::optional<bool> getBool(const QString& key) const override;
    void setBool(const QString& key, bool value) override;
    void remove(const QString& key) override;

    // Holds each value as a QVariant of the type it was set with; getString and getBool check that
    // type before returning it.
    QHash<QString, QVariant> values;
};

// Every well-known folder under one temporary directory that goes with the object.
class TemporaryDirectories : public WellKnownDirectories {
public:
    TemporaryDirectories();
    // The directory under which every folder of this object lies, so a test can inspect files
    // directly.
    QString root() const { return _root.path(); }
    QString temporary() const override;
    QString privateRuntime() const override;
    QString applicationSupport() const override;
    QString documents() const override;
    QString downloads() const override;

private:
    // Removed with its contents when this object is destroyed, so the returned paths point at
    // nothing after that.
    QTemporaryDir _root;
};

class RecordingUrlLauncher : public UrlLauncher {
public:
    bool openUrl(const QUrl& url) override;
    QList<QUrl> opened;
};

// Answers each picker call with the next prepared answer; cancels when none is left.
class PreparedNativeDialogs : public NativeDialogs {
public:
    QStringList pickFiles(const QString& title) override;
    std::optional<QString> pickFolder(const QString& title) override;
    std::optional<QString> pickFile(const QString& title, const QStringList& extensions) override;
    std::optional<QString> saveFile(const QString& title, const QString& suggestedPath,
                                    const QStringList& extensions) override;

    // There is one queue per picker kind, so a call of one kind never consumes another kind's
    // answers.
    std::deque<QStringList> fileAnswers;
    std::deque<QString> folderAnswers;
    std::deque<QString> singleFileAnswers;
    std::deque<QString> saveAnswers;
    // Every picker call appends its title, including calls that end in a cancel.
    QStringList titlesAsked;
};

class FixedPackageInfo : public PackageInfo {
public:
    QString version() const override { return versionText; }
    QString buildNumber() const override { return buildNumberText; }
    QString versionText = QStringLiteral("1.0.0");
    QString buildNumberText = QStringLiteral("1");
};

class FixedConnectivity : public Connectivity {
public:
    QStringList connectionKinds() const override { return kinds; }
    // Online over ethernet by default; set this to {"none"} to act offline.
    QStringList kinds{QStringLiteral("ethernet")};
};

class FixedSingleInstanceLock : public SingleInstanceLock {
public:
    bool isFirstInstance() override { return first; }
    // Set this to false to act as a second running instance.
    bool first = true;
};

// A complete set of fakes, installed as the current platform by install().
struct FakePlatform {
    FakePlatform();
    void install() const;

    std::shared_ptr<InMemoryPreferencesStore> preferences;
    std::shared_ptr<TemporaryDirectories> directories;
    std::shared_ptr<RecordingUrlLauncher> urlLauncher;
    std::shared_ptr<PreparedNativeDialogs> dialogs;
    std::shared_ptr<FixedPackageInfo> packageInfo;
    std::shared_ptr<FixedConnectivity> connectivity;
    std::shared_ptr<FixedSingleInstanceLock> instanceLock;
};

} // namespace vouchly::platform::fakes
