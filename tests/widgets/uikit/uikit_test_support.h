#pragma once

#include "generated/intl/s.h"
#include "widgets/common/app_theme.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace vouchly::testing {

// A shown window of a fixed size, in the light theme and in English; whatever dialog a
// test leaves open is closed afterwards.
class UiKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        intl::S::load(QStringLiteral("en"));
        widgets::applyAppTheme(false);
        window.resize(1200, 900);
        window.show();
    }
    void TearDown() override {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget != &window && widget->isWindow() && widget->isVisible()) {
                widget->hide();
                widget->deleteLater();
            }
        }
        QApplication::processEvents();
        intl::S::load(QStringLiteral("en"));
    }

    template <typename T = QWidget> static T* openWindow(const QString& objectName) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == objectName && widget->isVisible()) {
                return qobject_cast<T*>(widget);
            }
        }
        return nullptr;
    }

    QWidget window;
};

} // namespace vouchly::testing
