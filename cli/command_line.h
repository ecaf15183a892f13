#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// The options and operands of one sub-command: "--name VALUE", "--name=VALUE" or "-o VALUE"
// for the options it declares, everything else an operand ("--" ends the options).
// Throws CommandError (Usage) for an unknown option or a missing value.
class CommandLine {
public:
    CommandLine(const QStringList& arguments, const QSet<QString>& valueOptions);

    QString value(const QString& option, const QString& fallback = {}) const;
    bool has(const QString& option) const;
    const QStringList& operands() const { return _operands; }

    // The option's value; a usage error naming it when it is missing.
    QString required(const QString& option) const;

private:
    QHash<QString, QString> _values;
    QStringList _operands;
};
