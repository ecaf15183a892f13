#pragma once

#include "models/json_codec.h"

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <string>

namespace vouchly::models::testing {

// The golden text of tests/fixtures/records/<name>.json without its final line break.
inline std::string fixtureText(const QString& name) {
    QFile file(QStringLiteral(VOUCHLY_TEST_FIXTURES_DIR "/records/") + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture " << name.toStdString();
        return {};
    }
    std::string text = file.readAll().toStdString();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

inline QDateTime utc(int year, int month, int day, int hour, int minute, int second, int millisecond = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, millisecond), Qt::UTC);
}

} // namespace vouchly::models::testing
