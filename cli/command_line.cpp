/*
 * Splits a sub-command's arguments in one pass into declared options with their values and into
 * operands, then answers lookups on the result; an option given twice keeps the last value, since
 * the hash insert replaces it.
 */
#include "command_line.h"

#include "exit_code.h"

using namespace Qt::StringLiterals;

CommandLine::CommandLine(const QStringList& arguments, const QSet<QString>& valueOptions) {
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" stays an operand, and after "--" every argument is an operand even if it
        // starts with "-".
        if (optionsEnded || !argument.startsWith(u'-') || argument == u"-"_s) {
            _operands.append(argument);
            continue;
        }
        if (argument == u"--"_s) {
            optionsEnded = true;
            continue;
        }
        QString name = argument;
        QString value;
        bool inlineValue = false;
        // Only long options split at "=": "--org=x" gives name "--org" and value "x", while "-o=x"
        // stays whole and is then refused as unknown.
        if (const qsizetype equals = argument.indexOf(u'='); argument.startsWith(u"--"_s) && equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
            inlineValue = true;
        }
        if (!valueOptions.contains(name)) {
            throw CommandError{ExitCode::Usage, u"unknown option %1"_s.arg(name)};
        }
        if (!inlineValue) {
            if (i + 1 >= arguments.size()) {
                throw CommandError{ExitCode::Usage, u"option %1 needs a value"_s.arg(name)};
            }
            // Takes the next argument whatever it looks like, so "-o --org" sets -o to "--org".
            value = arguments[++i];
        }
        _values.insert(name, value);
    }
}

QString CommandLine::value(const QString& option, const QString& fallback) const {
    return _values.value(option, fallback);
}

bool CommandLine::has(const QString& option) const { return _values.contains(option); }

QString CommandLine::required(const QString& option) const {
    if (!has(option)) {
        throw CommandError{ExitCode::Usage, u"missing %1"_s.arg(option)};
    }
    return value(option);
}
