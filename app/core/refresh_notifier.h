#pragma once

#include <QObject>

namespace vouchly::core {

// The router's refresh signal: the router re-evaluates its current location whenever
// the value changes. Starts at 0.
class RefreshNotifier : public QObject {
    Q_OBJECT
public:
    int value() const { return _value; }
    void setValue(int value) {
        if (value != _value) {
            _value = value;
            Q_EMIT changed();
        }
    }

Q_SIGNALS:
    void changed();

private:
    int _value = 0;
};

RefreshNotifier& refreshNotifier();

} // namespace vouchly::core
