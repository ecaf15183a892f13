#pragma once

#include "core/app_services.h"
#include "widgets/common/coalesced_call.h"

#include <QWidget>

class QVBoxLayout;

namespace vouchly::screens {

// The first screen after sign-in: a greeting, the five containers opened most recently
// on this machine and a pointer to the product's web portal. Rebuilt whenever the home
// frame's model notifies.
class DashboardContent : public QWidget {
    Q_OBJECT
public:
    // Where "click" leads: the product's public web portal.
    static constexpr const char* kPortalUrl = "https://www.kelvarion.com/";

    explicit DashboardContent(core::AppServices& services, QWidget* parent = nullptr);

    // "2024-05-17 09:03": the time in this machine's zone, 24-hour clock, no seconds.
    static QString formatLastAccessed(const QDateTime& time);

protected:
    void changeEvent(QEvent* event) override;

private:
    void _rebuild();

    core::AppServices& _services;
    QVBoxLayout* _column;
    QWidget* _body = nullptr;
    int _build = 0;
    widgets::CoalescedCall _themeOrLanguageChanged{this, [this] { _rebuild(); }};
};

} // namespace vouchly::screens
