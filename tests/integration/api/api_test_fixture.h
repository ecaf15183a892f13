#pragma once

#include "core/navigator_key.h"
#include "services/api_service.h"
#include "services/in_memory_session_storage.h"

#include "platform/fakes/fake_platform.h"
#include "support/coroutine_test_helpers.h"
#include "support/qt_test_helpers.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace vouchly::testing {

// Installed before anything reads the platform (ApiService reads its preferences).
struct InstalledFakePlatform : platform::fakes::FakePlatform {
    InstalledFakePlatform() { install(); }
};

// Stands in for the UI while a test runs: records where it was sent.
class RecordingUiContext : public core::UiContext {
public:
    RecordingUiContext() { core::navigatorKey().attach(this); }
    ~RecordingUiContext() override { core::navigatorKey().detach(this); }

    QString currentLocation() const override { return locations.value(locations.size() - 1); }
    void go(const QString& location) override { locations.append(location); }
    QCoro::Task<bool> askConfirmation(QString, QString, QString, QString) override { co_return false; }
    void showMessage(const QString&, const QString&, const QString&) override {}
    void showError(const QString&) override {}

    QStringList locations;
};

// Puts the proxy variables back as they were when the test ends.
class ProxyVariablesGuard {
public:
    ProxyVariablesGuard();
    ~ProxyVariablesGuard();

private:
    QList<QPair<const char*, std::optional<QByteArray>>> _saved;
};

// A signed-out ApiService whose process-wide session is emptied for each test, with no
// proxy variables set unless the test sets them.
class ApiServiceTest : public ::testing::Test {
protected:
    void SetUp() override { await(api.logout()); }

    // The stored session values, by key, for comparison.
    QMap<QString, QString> sessionValues();

    ProxyVariablesGuard proxyVariables;
    InstalledFakePlatform platform;
    services::InMemorySessionStorage sessionStorage;
    services::ApiService api{sessionStorage};
};

} // namespace vouchly::testing
