#pragma once

#include "core/app_services.h"
#include "screens/home/drawer_menu_manager.h"
#include "widgets/common/coalesced_call.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVariantAnimation;
class QVBoxLayout;

namespace vouchly::screens {

class HeaderActions;

// The frame around every screen but sign-in: a title bar with the header actions, the
// collapsible side drawer and the content area. It stays while only its content area
// changes between frame routes.
class HomeScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kExpandedWidth = 300;
    static constexpr int kCollapsedWidth = 80;
    static constexpr int kAnimationMs = 300;

    explicit HomeScreen(core::AppServices& services, QWidget* parent = nullptr);

    // Takes ownership; the previous content is deleted.
    void setContent(QWidget* content);
    QWidget* content() const { return _content; }
    HeaderActions* headerActions() const { return _headerActions; }

    // Shows a floating notice at the bottom of the window for 3 seconds.
    static void showSnackBar(QWidget* anyWidget, const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _restyle();
    void _rebuildDrawer();
    void _animateDrawerWidth();
    void _installJobNotifications();
    void _handLabelsToJobs();
    QWidget* _userCard(const providers::UserData& user, bool expanded);
    QWidget* _entryButton(const DrawerEntry& entry, bool expanded, const QString& currentLocation);

    core::AppServices& _services;
    providers::HomeScreenProvider& _provider;
    DrawerMenuManager _drawerMenu;
    QLabel* _title;
    HeaderActions* _headerActions;
    QScrollArea* _drawer;
    QVariantAnimation* _drawerAnimation;
    QWidget* _contentArea;
    QPointer<QWidget> _content;
    int _drawerBuild = 0;
    widgets::CoalescedCall _drawerChanged{this, [this] { _rebuildDrawer(); }};
    widgets::CoalescedCall _themeOrLanguageChanged{this, [this] {
        _restyle();
        _rebuildDrawer();
        if (_notificationsInstalled) {
            _handLabelsToJobs(); // completion texts follow the language
        }
    }};
    bool _notificationsInstalled = false;
};

} // namespace vouchly::screens
